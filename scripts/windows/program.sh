# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The second step of scripts/windows.sh, sourced by it: the program and the
# editor built for Windows with the static Qt, and every test run under Wine.
#
# Expects: the static Qt of qt.sh, $jobs; its arguments go to ctest
# (e.g. -R engine).
# Makes: $build (build/windows) with kazhistory.exe, kazhistory-editor.exe
# and the tests, linked -static; the Wine prefix of scripts/windows-env.sh.

build=$windows_build
"$qt_prefix/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKHT_TESTS=ON -DKHT_TOOLS=OFF -DKHT_BENCH=OFF -DKHT_WERROR=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine >/dev/null
cmake --build "$build" -j"$jobs"

make_wine_prefix

# Wine hands a Windows program no QT_* variable of ours; WINEQT_* ones reach
# it without their WINE prefix. The tests run on Qt's offscreen platform, whose
# font database on Windows reads one folder: the DejaVu faces the widget tests
# draw in. Test output goes to stdout, not to the debugger, with no console.
export WINEQT_QPA_PLATFORM=offscreen
export WINEQT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/dejavu
export WINEQT_FORCE_STDERR_LOGGING=1
ctest --test-dir "$build" --output-on-failure "$@"
wineserver --wait
