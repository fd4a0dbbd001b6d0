#!/bin/sh
# Plays lists_play.txt on its saved resort: lists_play.sh PALMQUAY_BINARY [OUT_DIR]
# The pictures go to OUT_DIR (default: ./lists-play).
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
begin lists_play lists-play "$@"
fresh_out "$here/lists_save"
play_quiet lists --developer --scale 2 --seed 7 --user-data data --frames 4950 --script "$here/lists_play.txt" \
  --screenshot lists_end.png
pictures lists_room lists_room_p2 lists_room_renamed lists_room_upgraded lists_room_destroyed lists_staff_rooms \
  lists_staff_janitors lists_staff_after lists_facility lists_guests lists_plants lists_plant_jump lists_guest_jump \
  lists_day_report lists_room_loaded
saved_day 2
has '"nama_tampil":"SEA BREEZE"' "the new name of the first cottage was not saved"
echo "lists_play: every list opened and used"
