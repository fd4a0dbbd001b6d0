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
bin=${1:?usage: shop_and_expand.sh PALMQUAY_BINARY [OUT_DIR]}
out=${2:-shop-and-expand}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out"
cd "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
  echo "shop_and_expand: $*" >&2
  exit 1
}
quiet() {
  if [ -s "$1.log" ]; then
    cat "$1.log" >&2
    fail "$1: the game reported a problem"
  fi
}
has() {
  grep -q "$1" data/dataq.json || fail "$2"
}

"$bin" --headless --seed 7 --user-data data --frames 3120 --script "$here/shop_day1.txt" 2> day1.log
quiet day1
[ -f data/dataq.json ] || fail "day 1 was not saved"
has '"day":1,' "the save is not of day 1"

# The first money and star of the saved record, the first expansion's unlock
# and the research points of five stars.
sed -i -E -e '0,/"money":-?[0-9]+/s//"money":30000/' -e '0,/"star":[0-9]+/s//"star":5/' \
  -e 's/"Expand1":false,"Expand2":false,"PLANT_1"/"Expand1":true,"Expand2":false,"PLANT_1"/' \
  -e 's/("totalRP":\{[^}]*"Khusus":)[0-9.]+/\11100/' data/dataq.json
has '"money":30000,"star":5,' "the saved resort could not be given its money and stars"
has '"Expand1":true,"Expand2":false,"PLANT_1"' "the saved resort could not be given the first expansion"
has '"Khusus":1100' "the saved resort could not be given its research points"

"$bin" --headless --seed 7 --scale 2 --user-data data --frames 4050 --script "$here/shop_and_expand_play.txt" 2> play.log
quiet play
has '"day":2,' "day 2 was not saved"
has '"EXPAND":1,' "the first expansion was not bought"
has '"treadmill":true' "the treadmill was not bought"
grep -o '"UNLOCKED":{[^}]*}' data/dataq.json | grep -q '"Gym":true' || fail "the fitness centre was not unlocked"
echo "shop_and_expand: the treadmill and the first expansion bought, the fitness centre unlocked"
