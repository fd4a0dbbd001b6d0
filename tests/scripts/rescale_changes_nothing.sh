#!/bin/sh
# A change of render scale mid-game changes nothing but the pictures: the
# resort of screenshots_play.txt is played at scale 2 with a change to 3 and
# back to 2, at scale 2 throughout, and at scale 3 from the start. The saves
# of day 1 must be the same bytes, and each picture taken after a change
# the same as the one taken at that scale from the start.
#   rescale_changes_nothing.sh PALMQUAY_BINARY [OUT_DIR]
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
begin rescale_changes_nothing rescale-changes-nothing "$@"
fresh_out
mkdir -p changed/data at2/data at3/data
grep -v ' screenshot ' "$here/screenshots_play.txt" > plain.txt
# Changes while guests walk; pictures after each change has been drawn.
{ cat plain.txt; echo "1250 scale 3"; echo "1400 screenshot big.png"; echo "1410 scale 2"; echo "1600 screenshot small.png"; } > changed.txt
{ cat plain.txt; echo "1600 screenshot small.png"; } > at2.txt
{ cat plain.txt; echo "1400 screenshot big.png"; } > at3.txt

(cd changed && play_quiet changed --developer --scale 2 --seed 11 --user-data data --frames 2800 --script ../changed.txt)
(cd at2 && play_quiet at2 --developer --scale 2 --seed 11 --user-data data --frames 2800 --script ../at2.txt)
(cd at3 && play_quiet at3 --developer --scale 3 --seed 11 --user-data data --frames 2800 --script ../at3.txt)
for run in changed at2 at3; do
  (cd $run && saved_day 1 $run)
done
(cd changed && pictures big small)
cmp -s changed/data/dataq.json at2/data/dataq.json || fail "the save with changes of scale differs from the one without"
cmp -s at3/data/dataq.json at2/data/dataq.json || fail "the save played at scale 3 differs from the one at scale 2"
cmp -s changed/big.png at3/big.png || fail "the picture after the change to scale 3 differs from scale 3 from the start"
cmp -s changed/small.png at2/small.png || fail "the picture after the change back to 2 differs from scale 2 throughout"
echo "rescale_changes_nothing: the same save, and pictures as sharp as a fresh start at each scale"
