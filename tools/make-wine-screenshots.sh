#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes docs/screenshots/*-wine.png: the screenshot tool built for Windows
# with the static Qt of scripts/windows.sh (run that first), run under Wine
# in a virtual X display with a window manager. Wine has none of the design
# faces, so these show the stand-ins built into the Windows program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# shellcheck source=scripts/windows-env.sh
source scripts/windows-env.sh
need_static_qt

build=build/windows-screenshots
"$qt_prefix/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKHT_TESTS=OFF -DKHT_TOOLS=ON >/dev/null
cmake --build "$build" -j"${KHT_JOBS:-2}" --target screenshots

make_wine_prefix
# shellcheck source=scripts/virtual-display.sh
source scripts/virtual-display.sh
start_xvfb 1024x768x24
start_openbox

# The prefix's font smoothing as it was, put back however the script ends.
desktop='HKCU\Control Panel\Desktop'
desktop_value() {
    # reg ends its lines in CR LF.
    wine reg query "$desktop" /v "$1" 2>/dev/null | tr -d '\r' |
        awk -v name="$1" '$1 == name { print $3 }'
}
# make_wine_prefix sets both; its values stand in where they are missing.
smoothing=$(desktop_value FontSmoothing)
smoothing=${smoothing:-2}
smoothing_type=$(desktop_value FontSmoothingType)
smoothing_type=${smoothing_type:-2}
set_smoothing() {
    wine reg add "$desktop" /v FontSmoothing /d "$1" /f >/dev/null 2>&1
    wine reg add "$desktop" /v FontSmoothingType /t REG_DWORD /d "$(($2))" /f >/dev/null 2>&1
    wineserver --wait
}

shots=$(mktemp -d)
smoothing_changed=
trap 'rm -rf "$shots"; [[ -z $smoothing_changed ]] || set_smoothing "$smoothing" "$smoothing_type"; stop_display' EXIT
wine "$build/screenshots.exe" resources/sample/Dtest.dat "$(winepath -w "$shots")"
wineserver --wait
for name in question indicator result answers; do
    cp "$shots/$name.png" "docs/screenshots/$name-wine.png"
done
# A question with every Kazakh letter, in the serif face built in.
rm -f "$shots"/*.png
wine "$build/screenshots.exe" tools/kazakh-letters.txt "$(winepath -w "$shots")"
wineserver --wait
cp "$shots/question.png" docs/screenshots/kazakh-letters-wine.png
# The correct answers with font smoothing off, ClearType too, as some school
# images have it.
rm -f "$shots"/*.png
smoothing_changed=1
set_smoothing 0 1
wine "$build/screenshots.exe" resources/sample/Dtest.dat "$(winepath -w "$shots")"
wineserver --wait
cp "$shots/answers.png" docs/screenshots/answers-wine-nosmoothing.png
set_smoothing "$smoothing" "$smoothing_type"
smoothing_changed=
ls -l docs/screenshots/*-wine*.png
