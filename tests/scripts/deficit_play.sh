#!/bin/sh
# Plays deficit_play.txt on its saved resort: deficit_play.sh PALMQUAY_BINARY [OUT_DIR]
# The pictures go to OUT_DIR (default: ./deficit-play).
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
begin deficit_play deficit-play "$@"
fresh_out "$here/deficit_save"
play --scale 2 --seed 7 --user-data data --frames 3360 --script "$here/deficit_play.txt" --screenshot deficit_end.png
