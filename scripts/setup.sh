#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (only what is missing) and
# configures and builds into the given folder.
#   scripts/setup.sh BUILD_DIR [extra cmake args...]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"; shift || true

pkgs=(build-essential cmake ninja-build pkg-config
      libsdl2-dev libsdl2-mixer-dev libcairo2-dev libpango1.0-dev
      nlohmann-json3-dev libgtest-dev libbenchmark-dev
      fonts-comic-neue fonts-dejavu-core)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

cmake -S "$here" -B "$build" -G Ninja "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
