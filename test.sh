#!/usr/bin/env bash
# Builds everything and runs the tests. Arguments go to CTest: ./test.sh -L display
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure "$@"
