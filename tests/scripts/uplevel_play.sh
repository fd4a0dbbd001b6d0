#!/bin/sh
# Plays uplevel_play.txt on its saved resort: uplevel_play.sh PALMQUAY_BINARY [OUT_DIR]
# The pictures go to OUT_DIR (default: ./uplevel-play).
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
begin uplevel_play uplevel-play "$@"
fresh_out "$here/uplevel_save"
play --scale 2 --seed 7 --user-data data --frames 700 --script "$here/uplevel_play.txt" --screenshot uplevel_end.png
