#!/bin/sh
# Plays report_days.txt on a new resort: report_days.sh PALMQUAY_BINARY [OUT_DIR]
# Three days end with their reports, each closed: the last save is day 3's,
# and a picture of each report is kept in OUT_DIR (default: ./report-days).
set -e
bin=${1:?usage: report_days.sh PALMQUAY_BINARY [OUT_DIR]}
out=${2:-report-days}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/data"
cd "$out"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --developer --scale 2 --seed 11 --user-data data \
  --frames 8680 --script "$here/report_days.txt" --screenshot report_days_end.png
for f in report_short.png report_day1.png report_day1_scrolled.png report_day2.png report_day3_previous.png report_day3.png; do
  [ -s "$f" ] || { echo "no picture $f"; exit 1; }
done
grep -q '"day":3,' data/dataq.json || { echo "the last save is not day 3's"; exit 1; }
echo "three reports closed, day 3 saved"
