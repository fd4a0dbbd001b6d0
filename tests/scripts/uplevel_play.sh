#!/bin/sh
# Plays uplevel_play.txt on its saved resort: uplevel_play.sh PALMQUAY_BINARY [OUT_DIR]
# The pictures go to OUT_DIR (default: ./uplevel-play).
set -e
bin=${1:?usage: uplevel_play.sh PALMQUAY_BINARY [OUT_DIR]}
out=${2:-uplevel-play}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/data"
cp "$here/uplevel_save/dataq.json" "$out/data/dataq.json"
cd "$out"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --scale 2 --seed 7 --user-data data \
  --frames 700 --script "$here/uplevel_play.txt" --screenshot uplevel_end.png
