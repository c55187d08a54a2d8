#!/bin/sh
# Configures and builds into a folder: build.sh DIR [extra cmake options...]
# JOBS sets the number of parallel compile jobs (all cores by default).
set -eu
cd "$(dirname "$0")/.."
dir="$1"
shift
cmake -S . -B "$dir" -DCITYGAME_WERROR=ON "$@" >/dev/null
cmake --build "$dir" -j"${JOBS:-$(nproc)}"
