#!/bin/sh
# Plays hud_dialogs_play.txt on the saved resort of lists_save with no page
# address set: every button of both bars and of the toolbar is pressed, and
# the developer panel saves the day. The save must hold the first-use points
# of the legend, the tips book, the hide toggle and the shop, and the follow
# dialog's failed like may have paid nothing.
#   hud_dialogs_play.sh PALMQUAY_BINARY [OUT_DIR]
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
begin hud_dialogs_play hud-dialogs-play "$@"
fresh_out "$here/lists_save"
unset PALMQUAY_SPONSOR_SITE PALMQUAY_STUDIO_SITE PALMQUAY_SPONSOR_SOCIAL PALMQUAY_STUDIO_SOCIAL \
  PALMQUAY_STUDIO_VIDEOS PALMQUAY_TRACKING_HOST

play_quiet hud --developer --scale 2 --seed 7 --user-data data --frames 1960 --script "$here/hud_dialogs_play.txt"
saved_day 2 hud
for flag in click_legend click_tips click_hideBuildings click_extraUpgrade; do
  has "\"$flag\":1" "the first use of $flag gave no research point"
done
grep -q '"likeSponsor"\|"likeQM"' data/dataq.json && fail "a follow flag was saved"
pictures hud_report hud_legend1 hud_legend2 hud_legend3 hud_legend4 hud_legend5 hud_follow_failed hud_follow \
  hud_menu hud_hidden hud_tips_open hud_tips_first hud_tips_later hud_extra hud_star hud_star_closed hud_achievements hud_developer hud_end
echo "hud_dialogs_play: every button of the bars and the toolbar pressed, the day saved from the developer panel"
