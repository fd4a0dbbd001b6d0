#!/bin/sh
# A scripted player meets the first mission of a new resort on the ticker
# (tests/scripts/missions_play.txt) and plays on to the save of day 1, which
# must hold that mission cleared, the next one not, and the money with the
# mission's reward; nothing may be reported.
#   missions_play.sh PALMQUAY_BINARY [OUT_DIR]
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
begin missions_play missions-play "$@"
fresh_out

play_quiet play --seed 7 --user-data data --frames 3120 --script "$here/missions_play.txt"
saved_day 1
has '{"initial":"build_room","cleared":true' "the first mission is not cleared"
has '{"initial":"connect_tiles","cleared":false' "the second mission was cleared unseen"
has '"money":9428,' "the money is not the cottage, the reward and the wages away from 10000"
pictures missions_first missions_check_pop missions_check missions_sliding_out missions_next_in missions_next \
  missions_saved
