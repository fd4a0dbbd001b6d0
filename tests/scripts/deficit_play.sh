#!/bin/sh
# Plays deficit_play.txt on its saved resort: deficit_play.sh PALMQUAY_BINARY [OUT_DIR]
# The pictures go to OUT_DIR (default: ./deficit-play).
set -e
bin=${1:?usage: deficit_play.sh PALMQUAY_BINARY [OUT_DIR]}
out=${2:-deficit-play}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/data"
cp "$here/deficit_save/dataq.json" "$out/data/dataq.json"
cd "$out"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --scale 2 --seed 7 --user-data data \
  --frames 3360 --script "$here/deficit_play.txt" --screenshot deficit_end.png
