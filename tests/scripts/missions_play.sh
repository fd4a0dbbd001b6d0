#!/bin/sh
# A scripted player meets the first mission of a new resort on the ticker
# (tests/scripts/missions_play.txt) and plays on to the save of day 1, which
# must hold that mission cleared, the next one not, and the money with the
# mission's reward; nothing may be reported.
#   missions_play.sh PALMQUAY_BINARY [OUT_DIR]
set -e
bin=${1:?usage: missions_play.sh PALMQUAY_BINARY [OUT_DIR]}
out=${2:-missions-play}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out"
cd "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
  echo "missions_play: $*" >&2
  exit 1
}
has() {
  grep -q "$1" data/dataq.json || fail "$2"
}

"$bin" --headless --seed 7 --user-data data --frames 3120 --script "$here/missions_play.txt" 2> play.log
if [ -s play.log ]; then
  cat play.log >&2
  fail "the game reported a problem"
fi
[ -f data/dataq.json ] || fail "day 1 was not saved"
has '"day":1,' "the save is not of day 1"
has '{"initial":"build_room","cleared":true' "the first mission is not cleared"
has '{"initial":"connect_tiles","cleared":false' "the second mission was cleared unseen"
has '"money":9428,' "the money is not the cottage, the reward and the wages away from 10000"
for f in missions_first missions_check_pop missions_check missions_sliding_out missions_next_in missions_next \
         missions_saved; do
  [ -f "$f.png" ] || fail "no screenshot $f.png"
done
