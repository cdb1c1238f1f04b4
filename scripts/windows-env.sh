# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by scripts/windows.sh, bench/wine.sh and tools/make-wine-screenshots.sh:
# where the static Qt for Windows lives, the Wine that runs what it builds,
# and the names of the downloads scripts/windows.sh writes. Expects $root,
# the work tree, as the working folder.

# The static Qt is built from Debian's source of the installed native Qt and
# kept until that version changes.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_cache=${XDG_CACHE_HOME:-$HOME/.cache}/kazhistory/qt-$qt_version-mingw-static
qt_prefix=$qt_cache/qt
qt_stamp=$qt_prefix/.built-from-$qt_version

# The build of scripts/windows.sh, where its downloads are written.
windows_build=build/windows

# Sets version, the program's, and the downloads' names: name, the zip's
# and its folder's (without .zip), setup and msi, the installers' paths.
# Fails where the build is not configured.
download_names() {
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$windows_build/CMakeCache.txt" 2>/dev/null) &&
        [[ -n $version ]] || return 1
    name=kazhistory-$version-win64
    setup=$windows_build/kazhistory-$version-setup.exe
    msi=$windows_build/kazhistory-$version-win64.msi
}

# A Wine prefix of our own; Wine's offers to install Mono and Gecko are declined.
export WINEPREFIX=$root/$windows_build/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# Makes the Wine prefix the first time.
make_wine_prefix() {
    if [[ ! -e $WINEPREFIX/system.reg ]]; then
        echo "Making a Wine prefix in $WINEPREFIX"
        mkdir -p "$WINEPREFIX"
        wineboot --init >/dev/null 2>&1
        # Smoothed text as Windows 10 and 11 draw it by default (ClearType);
        # a new Wine prefix has ClearType off.
        wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothing /d 2 /f >/dev/null 2>&1
        wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothingType /t REG_DWORD /d 2 /f \
            >/dev/null 2>&1
        wineserver --wait
    fi
}

# Stops unless the static Qt is there.
need_static_qt() {
    if [[ ! -e $qt_stamp ]]; then
        echo "No static Qt for Windows in $qt_prefix: run scripts/windows.sh first." >&2
        exit 1
    fi
}
