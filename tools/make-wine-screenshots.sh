#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes docs/screenshots/*-wine.png: the screenshot tool built for Windows
# with the static Qt of scripts/windows.sh (run that first), run under Wine
# in a virtual X display with a window manager. Wine has none of the design
# faces, so these show the stand-ins built into the Windows program. Then
# the first page, in Kazakh, of the installer scripts/windows.sh built; with
# the argument "setup", that page alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# shellcheck source=scripts/windows-env.sh
source scripts/windows-env.sh
need_static_qt

# The installer's first page in Kazakh, from the setup scripts/windows.sh
# built, its window with the frame openbox draws, cut from the screen by
# ImageMagick's import, as docs/screenshots/setup-kk-wine.png. The first
# page writes nothing; the setup is ended there.
shoot_setup() {
    # download_names sets all four.
    # shellcheck disable=SC2034
    local version name setup='' msi setup_pid window=''
    if ! download_names || [[ ! -e $setup ]]; then
        echo "No ${setup:-setup in $windows_build}: run scripts/windows.sh for the installer's page." >&2
        return 1
    fi
    command -v import >/dev/null || {
        echo "No import (apt-get install imagemagick) for the installer's page." >&2
        return 1
    }
    wine "$setup" /LANG=kk >/dev/null 2>&1 &
    setup_pid=$!
    for _ in $(seq 120); do
        window=$(xwininfo -root -tree | awk '/"«Қазақстан тарихы» орнату"/ && !found { print $1; found = 1 }')
        [[ -n $window ]] && break
        sleep 0.5
    done
    [[ -n $window ]] || { echo "The setup showed no Kazakh window." >&2; return 1; }
    # Until the page has been drawn.
    sleep 2
    import -frame -window "$window" docs/screenshots/setup-kk-wine.png
    wineserver --kill
    wait "$setup_pid" || true
    # Ended so, the setup leaves its folder of plug-ins, ns*.tmp, in Temp,
    # where the installers' test of scripts/windows.sh finds no NSIS file.
    find "$WINEPREFIX/drive_c/users" "$WINEPREFIX/drive_c/windows/temp" -maxdepth 5 \
        -name 'ns*.tmp' -prune -exec rm -rf {} +
}

# "setup" as the argument: the installer's page alone, without building the
# screenshot tool.
if [[ ${1:-} == setup ]]; then
    make_wine_prefix
    # shellcheck source=scripts/virtual-display.sh
    source scripts/virtual-display.sh
    start_xvfb 1024x768x24
    start_openbox
    shoot_setup
    ls -l docs/screenshots/setup-kk-wine.png
    exit
fi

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

shoot_setup
ls -l docs/screenshots/*-wine*.png
