#!/bin/sh
# Runs the title tour headless: title_tour.sh PALMQUAY_BINARY [OUT_DIR]
# The pictures go to OUT_DIR/shots (default: ./title-tour).
set -e
bin=${1:?usage: title_tour.sh PALMQUAY_BINARY [OUT_DIR]}
out=${2:-title-tour}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out/shots" "$out/data"
cp "$here/title_tour_save/dataq.json" "$out/data/dataq.json"
cd "$out"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --developer --seed 7 ${PQ_SCALE:+--scale $PQ_SCALE} \
  --user-data data --script "$here/title_tour.txt" --screenshot shots/end.png
