#!/bin/sh
# Two runs of the game share one user-data folder: the first plays day 1 of
# a new resort to its autosave, the second loads that save from the title
# menu and plays on to the autosave of day 2. Each save must be there, of its
# day, and nothing may be put aside or reported.
#   save_and_load.sh PALMQUAY_BINARY [OUT_DIR]
set -e
bin=${1:?usage: save_and_load.sh PALMQUAY_BINARY [OUT_DIR]}
out=${2:-save-and-load}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out"
cd "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
  echo "save_and_load: $*" >&2
  exit 1
}
# The save holds the day; no file was moved aside; the run said nothing.
check() {
  run=$1
  day=$2
  for f in data/*.damaged-*; do
    [ -e "$f" ] && fail "$run: the save was put aside as $f"
  done
  if [ -s "$run.log" ]; then
    cat "$run.log" >&2
    fail "$run: the game reported a problem"
  fi
  [ -f data/dataq.json ] || fail "$run: no save was written"
  grep -q "\"day\":$day," data/dataq.json || fail "$run: the save is not of day $day"
  return 0
}

"$bin" --headless --seed 7 --user-data data --frames 3800 --script "$here/save_day1.txt" 2> day1.log
check day1 1
"$bin" --headless --seed 7 --user-data data --frames 3400 --script "$here/load_day2.txt" 2> day2.log
check day2 2
grep -q '"day":1,' data/dataq.json.bak || fail "the save of day 1 is not kept as the backup"
echo "save_and_load: day 1 saved, loaded and day 2 saved"
