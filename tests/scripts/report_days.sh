#!/bin/sh
# Plays report_days.txt on a new resort: report_days.sh PALMQUAY_BINARY [OUT_DIR]
# Three days end with their reports, each closed: the last save is day 3's,
# and a picture of each report is kept in OUT_DIR (default: ./report-days).
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
begin report_days report-days "$@"
fresh_out
play --developer --scale 2 --seed 11 --user-data data --frames 8680 --script "$here/report_days.txt" \
  --screenshot report_days_end.png
pictures report_short report_day1 report_day1_scrolled report_day2 report_day3_previous report_day3
has '"day":3,' "the last save is not day 3's"
echo "three reports closed, day 3 saved"
