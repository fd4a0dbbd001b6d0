#!/bin/sh
# Drawing never changes the game: one scripted resort is played twice with
# the same seed, once with its screenshot lines and once without them, and
# the two saves of day 1 must be the same bytes.
#   screenshots_change_nothing.sh PALMQUAY_BINARY [OUT_DIR]
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
begin screenshots_change_nothing screenshots-change-nothing "$@"
fresh_out
mkdir -p shots/data plain/data
grep -v ' screenshot ' "$here/screenshots_play.txt" > plain.txt
grep -q ' screenshot ' "$here/screenshots_play.txt" || fail "the script takes no screenshots"
grep -q ' screenshot ' plain.txt && fail "the screenshot lines were not taken out"

(cd shots && play_quiet shots --developer --scale 2 --seed 11 --user-data data --frames 2800 \
  --script "$here/screenshots_play.txt")
(cd plain && play_quiet plain --developer --scale 2 --seed 11 --user-data data --frames 2800 --script ../plain.txt)
for run in shots plain; do
  (cd $run && saved_day 1 $run)
done
(cd shots && pictures shot1300 shot2680)
cmp -s shots/data/dataq.json plain/data/dataq.json ||
  fail "the save with screenshots differs from the save without them"
echo "screenshots_change_nothing: the same save with and without screenshots"
