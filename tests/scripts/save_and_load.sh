#!/bin/sh
# Two runs of the game share one user-data folder: the first plays day 1 of
# a new resort to its autosave, the second loads that save from the title
# menu and plays on to the autosave of day 2. Each save must be there, of its
# day, and nothing may be put aside or reported.
#   save_and_load.sh PALMQUAY_BINARY [OUT_DIR]
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
begin save_and_load save-and-load "$@"
fresh_out

# No file was moved aside and the save holds the day.
check() {
  for f in data/*.damaged-*; do
    [ -e "$f" ] && fail "$1: the save was put aside as $f"
  done
  saved_day "$2" "$1"
}

play_quiet day1 --seed 7 --user-data data --frames 3800 --script "$here/save_day1.txt"
check day1 1
play_quiet day2 --seed 7 --user-data data --frames 3400 --script "$here/load_day2.txt"
check day2 2
grep -q '"day":1,' data/dataq.json.bak || fail "the save of day 1 is not kept as the backup"
echo "save_and_load: day 1 saved, loaded and day 2 saved"
