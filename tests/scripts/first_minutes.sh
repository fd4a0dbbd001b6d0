#!/bin/sh
# The first minutes of a new resort, headless at scale 2: its opening and the
# whole tutorial walked to the first day's banner and on to the day's save,
# which must hold the cottage the walk built, then a second new resort whose
# tutorial is skipped; each must end cleanly with its screenshots.
#   first_minutes.sh PALMQUAY_BINARY [OUT_DIR]   (default: ./first-minutes)
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
begin first_minutes first-minutes "$@"
fresh_out
play_quiet walk --scale 2 --seed 7 --user-data data --frames 3300 --script "$here/tutorial_walk.txt"
pictures tutorial_01_introduction tutorial_10_navi_tiles_ghost tutorial_18_to_top tutorial_19_day_banner \
  tutorial_21_report
saved_day 1 walk
has '"Cottage":\[1,' "walk: the day's save holds no cottage: the tutorial's steps were not all clicked"
play_quiet skip --seed 7 --user-data data-skip --script "$here/tutorial_skip.txt"
pictures tutorial_skip_first_step tutorial_skip_day_banner
