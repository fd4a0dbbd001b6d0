#!/bin/sh
# A scripted player works a loaded resort through its detail panels
# (tests/scripts/detail_panels_play.txt) and plays day 2 to its save, which
# must hold the upgrades, the janitors and the first-time flags of every
# panel action; nothing may be reported.
#   detail_panels_play.sh PALMQUAY_BINARY [OUT_DIR]
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
begin detail_panels_play detail-panels-play "$@"
fresh_out "$here/detail_panels_save"

play_quiet play --developer --scale 2 --seed 11 --user-data data --frames 3900 --script "$here/detail_panels_play.txt"
saved_day 2
has '{"initial":"one_facilityUpgrade","cleared":true' "the facility-upgrade mission is not cleared"
for flag in click_a_janitor click_a_visitor click_a_scenery click_a_tile click_lobby click_a_booth rotate_a_booth \
  fire_a_janitor destroy_scenery; do
  has "\"$flag\":1" "no $flag: that panel was not reached"
done
python3 - data/dataq.json <<'PY' || fail "the save lacks the upgrades or the janitors"
import json, sys
g = json.load(open(sys.argv[1]))["gameRecord"]
o = g["objects"]
levels = {b["jenis"]: b["level_"] for k in ("Cottage", "Facility", "JanitorRoom") for b in o[k]}
assert levels["Cottage"] == 2 and levels["Sauna"] == 2 and levels["JanitorRoom"] == 2, levels
janitors = sorted(j["level_"] for j in g["janitors"])
assert janitors == [1, 2], janitors
assert len(o["JanitorRoom"][0]["myJanitor"]) == 2
assert len(o["Scenery"]["#list"]) == 0
PY
pictures panels_cottage panels_cottage_up panels_sauna_up panels_ticker panels_stand panels_rotated panels_jroom \
  panels_jroom_list panels_promoted panels_janitor panels_plant panels_tile panels_guest2 panels_rehired
