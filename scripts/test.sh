#!/usr/bin/env bash
# Sets up, builds and runs every test; then does it once more under
# AddressSanitizer and UndefinedBehaviorSanitizer (skip that with PQ_NO_SANITIZE=1).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

"$here/scripts/setup.sh" "$here/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$here/build-test" --output-on-failure -j"$jobs"

if [ "${PQ_NO_SANITIZE:-0}" != "1" ]; then
  "$here/scripts/setup.sh" "$here/build-asan" -DCMAKE_BUILD_TYPE=Debug -DPQ_SANITIZE=ON -DPQ_BENCH=OFF
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir "$here/build-asan" --output-on-failure -j"$jobs"
fi
