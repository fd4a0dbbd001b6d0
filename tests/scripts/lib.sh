# The steps the scripted-player runners share. A runner sets `here` to its
# own folder and sources this file:
#   here=$(cd "$(dirname "$0")" && pwd)
#   . "$here/lib.sh"
#   begin NAME DEFAULT_OUT_DIR "$@"
#   fresh_out [SAVE_DIR]
# Then `play`, `play_quiet`, `saved_day`, `has` and `pictures` run the game
# and check what it left in the output folder.

# begin NAME DEFAULT_OUT_DIR PALMQUAY_BINARY [OUT_DIR]: sets `runner`, `bin`
# and `out`; the game runs headless without a window or sound.
begin() {
  runner=$1
  bin=${3:?usage: $runner.sh PALMQUAY_BINARY [OUT_DIR]}
  out=${4:-$2}
  export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
}

# fresh_out [SAVE_DIR]: an empty output folder with the user-data folder
# `data` (holding SAVE_DIR's dataq.json when given), made the current one.
fresh_out() {
  rm -rf "$out"
  mkdir -p "$out/data"
  if [ -n "${1:-}" ]; then
    cp "$1/dataq.json" "$out/data/dataq.json"
  fi
  cd "$out"
}

fail() {
  echo "$runner: $*" >&2
  exit 1
}

# play ARGS...: one headless run of the game.
play() {
  "$bin" --headless "$@"
}

# play_quiet RUN ARGS...: a run whose complaints go to RUN.log; a failed run
# or any complaint fails the runner.
play_quiet() {
  run=$1
  shift
  status=0
  "$bin" --headless "$@" 2> "$run.log" || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$run.log" >&2
    fail "$run: the game ended with status $status"
  fi
  if [ -s "$run.log" ]; then
    cat "$run.log" >&2
    fail "$run: the game reported a problem"
  fi
}

# has PATTERN MESSAGE: the save holds PATTERN, or the runner fails with
# MESSAGE.
has() {
  grep -q -- "$1" data/dataq.json || fail "$2"
}

# saved_day DAY [RUN]: the save is there and is of day DAY.
saved_day() {
  who=${2:+$2: }
  [ -f data/dataq.json ] || fail "${who}day $1 was not saved"
  has "\"day\":$1," "${who}the save is not of day $1"
}

# pictures NAME...: each NAME.png was written and is not empty.
pictures() {
  for f in "$@"; do
    [ -s "$f.png" ] || fail "no picture $f.png"
  done
}
