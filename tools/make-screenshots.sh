#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes docs/screenshots/*.png from the real program on the bundled sample
# test, in a virtual X display with a window manager.
#
# Usage: tools/make-screenshots.sh [SCALE]
# With a SCALE other than 1 (QT_SCALE_FACTOR, e.g. 2) the windows are drawn
# as on a high-DPI screen and the pictures are named question@2x.png etc.
set -euo pipefail
scale=${1:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/screenshots"

"$root/scripts/deps.sh" screenshots
cmake -S "$root" -B "$build" -G Ninja -DKHT_TOOLS=ON -DKHT_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target screenshots -j"$(nproc)"

export QT_QPA_PLATFORM=xcb
export QT_SCALE_FACTOR=$scale
# shellcheck source=scripts/virtual-display.sh
source "$root/scripts/virtual-display.sh"
start_xvfb 2048x1536x24 # room for the windows at twice the size
start_openbox

mkdir -p "$root/docs/screenshots"
"$build/tools/screenshots" "$root/resources/sample/Dtest.dat" "$root/docs/screenshots"
# A question with every Kazakh letter, in the stand-in serif face.
if [[ $scale == 1 ]]; then
    kazakh=$(mktemp -d)
    "$build/tools/screenshots" "$root/tools/kazakh-letters.txt" "$kazakh"
    cp "$kazakh/question.png" "$root/docs/screenshots/kazakh-letters.png"
    rm -rf "$kazakh"
    # The Kazakh sample, which the program shows in Kazakh.
    kazakh=$(mktemp -d)
    "$build/tools/screenshots" "$root/resources/sample/Dtest-kk.dat" "$kazakh"
    for shot in question indicator result answers; do
        cp "$kazakh/$shot.png" "$root/docs/screenshots/kazakh-$shot.png"
    done
    rm -rf "$kazakh"
    # A question file that is not there: said in Russian and in Kazakh.
    missing=$(mktemp -d)
    "$build/tools/screenshots" "$missing/Dtest.dat" "$missing" || true
    cp "$missing/error.png" "$root/docs/screenshots/error-both-languages.png"
    rm -rf "$missing"
fi
ls -l "$root/docs/screenshots"
