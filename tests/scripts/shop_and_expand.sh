#!/bin/sh
# A scripted player buys a resort upgrade in the shop and the first land
# expansion in the expansion dialog. The first run saves day 1 of a new
# resort; the save is then made a star-5 resort with 30000 money, the
# research points of its stars and the first expansion unlocked; the second
# run loads it from the title menu, buys the treadmill and the expansion and
# plays on to the save of day 2, which must hold both purchases and the
# fitness centre unlocked, and nothing may be reported.
#   shop_and_expand.sh PALMQUAY_BINARY [OUT_DIR]
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
begin shop_and_expand shop-and-expand "$@"
fresh_out

play_quiet day1 --seed 7 --user-data data --frames 3120 --script "$here/shop_day1.txt"
saved_day 1

# The first money and star of the saved record, the first expansion's unlock
# and the research points of five stars.
sed -i -E -e '0,/"money":-?[0-9]+/s//"money":30000/' -e '0,/"star":[0-9]+/s//"star":5/' \
  -e 's/"Expand1":false,"Expand2":false,"PLANT_1"/"Expand1":true,"Expand2":false,"PLANT_1"/' \
  -e 's/("totalRP":\{[^}]*"Khusus":)[0-9.]+/\11100/' data/dataq.json
has '"money":30000,"star":5,' "the saved resort could not be given its money and stars"
has '"Expand1":true,"Expand2":false,"PLANT_1"' "the saved resort could not be given the first expansion"
has '"Khusus":1100' "the saved resort could not be given its research points"

play_quiet play --seed 7 --scale 2 --user-data data --frames 4050 --script "$here/shop_and_expand_play.txt"
saved_day 2
has '"EXPAND":1,' "the first expansion was not bought"
has '"treadmill":true' "the treadmill was not bought"
grep -o '"UNLOCKED":{[^}]*}' data/dataq.json | grep -q '"Gym":true' || fail "the fitness centre was not unlocked"
echo "shop_and_expand: the treadmill and the first expansion bought, the fitness centre unlocked"
