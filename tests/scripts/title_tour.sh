#!/bin/sh
# Runs the title tour headless: title_tour.sh PALMQUAY_BINARY [OUT_DIR]
# The pictures go to OUT_DIR/shots (default: ./title-tour).
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
begin title_tour title-tour "$@"
mkdir -p "$out/shots" "$out/data"
cp "$here/title_tour_save/dataq.json" "$out/data/dataq.json"
cd "$out"
play --developer --seed 7 ${PQ_SCALE:+--scale $PQ_SCALE} --user-data data --script "$here/title_tour.txt" \
  --screenshot shots/end.png
