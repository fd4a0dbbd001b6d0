#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the game.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh" "$here/build" -DCMAKE_BUILD_TYPE=Release -DPQ_TESTS=OFF -DPQ_BENCH=OFF
exec "$here/build/palmquay" "$@"
