#!/usr/bin/env bash
# Prints each benchmark figure with its target. An argument picks the figures whose name contains it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --build build --target bench
build/bench/bench "$@"
