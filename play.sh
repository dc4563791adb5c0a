#!/usr/bin/env bash
# Builds the game and its data, and starts it. Arguments go to the game: ./play.sh -developer
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake --build build --target tallis
exec build/game/tallis "$@"
