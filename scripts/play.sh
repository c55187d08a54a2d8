#!/bin/sh
# Installs what is missing, builds, and plays the game headless through the
# shop run (or the options given: play.sh --script FILE, --seconds S, ...).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ "$#" -eq 0 ]; then
  set -- --script content/scripts/shop_run.txt
fi
exec build/app/citygame --headless "$@"
