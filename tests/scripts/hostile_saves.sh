#!/bin/sh
# Each saved resort under hostile_saves/ holds something the game could never
# make (a guest's couple flag that is not its kind's, a name longer than the
# name box, guests sharing ids). Each is loaded from the title menu, mended,
# and played a day to its autosave: the save must be there, of that day, and
# nothing may be put aside or fail to save.
#   hostile_saves.sh PALMQUAY_BINARY [OUT_DIR]
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
begin hostile_saves hostile-saves "$@"
top=$(cd "$(dirname "$out")" && pwd)/$(basename "$out")
rm -rf "$top"
mkdir -p "$top"
for save in "$here"/hostile_saves/*/; do
  name=$(basename "$save")
  out="$top/$name"
  fresh_out "$save"
  status=0
  "$bin" --headless --seed 7 --user-data data --frames 3400 --script "$here/hostile_load.txt" 2> run.log || status=$?
  [ "$status" -eq 0 ] || { cat run.log >&2; fail "$name: the game ended with status $status"; }
  if grep -E "could not|not saved|stopped" run.log >&2; then
    fail "$name: the load or a save failed"
  fi
  for f in data/*.damaged-*; do
    [ -e "$f" ] && fail "$name: the save was put aside as $f"
  done
  saved_day 5 "$name"
  [ -f hostile_load_end.png ] || fail "$name: no picture of the day's end"
  echo "hostile_saves: $name mended, played and saved"
done
