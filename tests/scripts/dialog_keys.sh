#!/bin/sh
# H and V (the drag and arrow tools) pressed under the daily report, the
# money notice and the resort-upgrade shop change nothing: the saved resort
# in the red is played through its dialogs with the keys and again without
# them, and both runs must save the same day with the same money, byte for
# byte. Pressed under the report, the keys used to start the clock behind it
# and charge the day's wages again.
#   dialog_keys.sh PALMQUAY_BINARY [OUT_DIR]
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
begin dialog_keys dialog-keys "$@"
fresh_out
for run in keys plain; do
  mkdir -p $run/data
  cp "$here/deficit_save/dataq.json" $run/data/dataq.json
done
grep -v -e ' key ' -e ' screenshot ' "$here/dialog_keys_play.txt" > plain.txt
grep -q ' key [HV]$' "$here/dialog_keys_play.txt" || fail "the script presses no H or V"

(cd keys && play --scale 2 --seed 7 --user-data data --frames 3950 --script "$here/dialog_keys_play.txt")
(cd plain && play --scale 2 --seed 7 --user-data data --frames 3950 --script ../plain.txt)
(cd keys && pictures keys_report keys_notice keys_shop keys_day_end keys_notice_again)
for run in keys plain; do
  (cd $run && grep -q '"day":' data/dataq.json) || fail "$run: nothing was saved"
done
money() { grep -o '"money":-\{0,1\}[0-9]*' "$1/data/dataq.json" | head -1; }
day() { grep -o '"day":[0-9]*' "$1/data/dataq.json" | head -1; }
[ "$(day plain)" = '"day":4' ] || fail "the plain run saved $(day plain), not day 4"
[ "$(day keys)" = "$(day plain)" ] || fail "the keys changed the saved day: $(day keys) against $(day plain)"
[ "$(money keys)" = "$(money plain)" ] || fail "the keys changed the money: $(money keys) against $(money plain)"
cmp -s keys/data/dataq.json plain/data/dataq.json || fail "the keys changed the save"
echo "dialog_keys: H and V under the report, the notice and the shop left $(day keys) and $(money keys) alone"
