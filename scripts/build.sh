#!/bin/sh
# Configures and builds into a folder: build.sh DIR [extra cmake options...]
set -eu
cd "$(dirname "$0")/.."
dir="$1"
shift
cmake -S . -B "$dir" -DCITYGAME_WERROR=ON "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
