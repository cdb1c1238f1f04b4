#!/usr/bin/env bash
# Remakes docs/screenshots/*.png from the real program on the bundled sample
# test, in a virtual X display with a window manager.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/screenshots"

"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DKHT_TOOLS=ON -DKHT_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target screenshots -j"$(nproc)"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
sleep 1

mkdir -p "$root/docs/screenshots"
DISPLAY=$display "$build/tools/screenshots" "$root/resources/sample/Dtest.dat" \
    "$root/docs/screenshots"
ls -l "$root/docs/screenshots"
