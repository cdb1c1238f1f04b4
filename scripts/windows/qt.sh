# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The first step of scripts/windows.sh, sourced by it: a static Qt for
# x86_64-w64-mingw32 and its source.
#
# Expects: scripts/windows-env.sh sourced, $jobs (the builds' -j).
# Makes: the static Qt in $qt_prefix, built once from the source of
# Debian's qt6-base of the native Qt's version, with that Qt's tools (moc,
# rcc, uic) as the host tools, and kept with its stamp $qt_stamp until the
# version changes; in $qt_cache/download/, that source package as Debian
# ships it, which the downloads carry as the source of their Qt. A Qt
# built from a folder $qt_cache/src/ unpacked by hand (with its file
# .unpacked) stays as it is: the source package is fetched beside it.

# Debian's source package, through an apt configuration of our own: source
# entries made from the machine's own apt sources, whatever archive, mirror or
# proxy they point at, and our own lists and archives, so that the machine's
# apt configuration and package lists stay as they are. It is kept in
# download/: the Windows downloads carry it as the source of their Qt.

# Writes into the folder $1 the machine's deb entries for its own release as
# deb-src entries: sources.list from one-line lists, sources.list.d/ from
# deb822 .sources files. Entries of other suites (third-party archives) are
# left out.
write_machine_source_entries() {
    local release file
    release=$(. /etc/os-release && echo "$VERSION_CODENAME")
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f $file ]] || continue
        awk -v release="$release" '
            $1 == "deb" {
                for (i = 2; i <= NF; i++)
                    if ($i ~ ("^" release "([-/]|$)")) { $1 = "deb-src"; print; next }
            }' "$file"
    done >"$1/sources.list"
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f $file ]] || continue
        awk -v release="$release" '
            function flush() {
                if (stanza != "" && ours && enabled) printf "%s\n", stanza
                stanza = ""; ours = 0; enabled = 1
            }
            BEGIN { enabled = 1 }
            /^[ \t]*$/ { flush(); next }
            /^#/ { next }
            /^Types:/ { $0 = "Types: deb-src" }
            /^Suites:/ { if ($0 ~ ("[ \t]" release "([-/ \t]|$)")) ours = 1 }
            /^Enabled:[ \t]*no/ { enabled = 0 }
            { stanza = stanza $0 "\n" }
            END { flush() }' "$file"
    done >"$1/sources.list.d/machine.sources"
    if [[ ! -s $1/sources.list && ! -s $1/sources.list.d/machine.sources ]]; then
        echo "No apt source of Debian $release on this machine to fetch Qt's source from." >&2
        exit 1
    fi
}

fetch_qt_source() {
    local apt=$qt_cache/apt
    rm -rf "$apt/sources.list.d"
    mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$apt/sources.list.d"
    write_machine_source_entries "$apt"
    local private=(
        -o "Dir::Etc::SourceList=$apt/sources.list"
        -o "Dir::Etc::SourceParts=$apt/sources.list.d"
        -o "Dir::State::Lists=$apt/lists"
        -o "Dir::Cache=$apt"
        -o "Dir::Cache::Archives=$apt/archives"
        -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
        -o "APT::Sandbox::User=root"
    )
    apt-get "${private[@]}" -qq update
    rm -rf "$qt_cache/download"
    mkdir -p "$qt_cache/download"
    (cd "$qt_cache/download" &&
        apt-get "${private[@]}" -qq --download-only source "qt6-base=$qt_version")
}

unpack_qt_source() {
    rm -rf "$qt_cache/src"
    dpkg-source --no-check -x "$qt_cache/download"/qt6-base_*.dsc "$qt_cache/src" >/dev/null
}

# The cross compiler, as CMake sees it.
write_toolchain() {
    cat >"$qt_cache/mingw-w64.cmake" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
}

# Qt Core, Gui, Widgets and Test with the Windows and offscreen platform
# plugins; everything the program does not use is left out, which keeps the
# .exe small and the build short.
configure_qt() {
    cmake -S "$qt_cache/src" -B "$qt_cache/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qt_cache/mingw-w64.cmake" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DBUILD_SHARED_LIBS=OFF \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DFEATURE_optimize_size=ON \
        -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
        -DFEATURE_icu=OFF \
        -DFEATURE_tabletevent=OFF \
        -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
        -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
        -DFEATURE_mimetype_database=OFF -DFEATURE_sessionmanager=OFF \
        -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF \
        -DFEATURE_textmarkdownwriter=OFF -DFEATURE_androiddeployqt=OFF \
        >"$qt_cache/configure.log"
}

build_qt() {
    if ! cmake --build "$qt_cache/build" -j"$jobs" >"$qt_cache/build.log" 2>&1; then
        tail -n 30 "$qt_cache/build.log" >&2
        echo "Building Qt failed; the whole log is $qt_cache/build.log" >&2
        exit 1
    fi
    rm -rf "$qt_prefix"
    cmake --install "$qt_cache/build" >"$qt_cache/install.log"
    touch "$qt_stamp"
}

if [[ ! -e $qt_stamp ]]; then
    echo "Building a static Qt $qt_version for Windows in $qt_cache (once; about 40 minutes on two cores)"
    mkdir -p "$qt_cache"
    if [[ ! -e $qt_cache/src/.unpacked ]]; then
        fetch_qt_source
        unpack_qt_source
        touch "$qt_cache/src/.unpacked"
    fi
    write_toolchain
    configure_qt
    build_qt
fi
# The source package the downloads carry, fetched alone where Qt was built
# from a folder unpacked by hand.
if ! compgen -G "$qt_cache/download/qt6-base_*.dsc" >/dev/null; then
    fetch_qt_source
fi
