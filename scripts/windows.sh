#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows command: builds the program and the editor as static .exe files
# for 64-bit Windows on Debian, runs their tests under Wine and writes into
# build/windows/ the three downloads, kazhistory-<version>-win64.zip, the
# installer kazhistory-<version>-setup.exe (NSIS) and the Windows Installer
# package kazhistory-<version>-win64.msi (wixl), with beside them what the
# GPL and the LGPL ask to offer with the programs: the program's source,
# kazhistory-<version>-source.tar.gz, and the Debian source package of the
# Qt built in, qt-source-<Qt's Debian version>/. Both installers are then
# installed, started and uninstalled silently under Wine.
#
# The first run builds a static Qt for MinGW-w64 from the source of Debian's
# own Qt base package, of the same version as the installed native Qt, whose
# tools (moc, rcc, uic) serve as the host tools. That Qt is kept in
# ${XDG_CACHE_HOME:-~/.cache}/kazhistory/ and reused until the native Qt's
# version changes. Builds run with -j$KHT_JOBS (default: 2). Arguments go to
# ctest, e.g. -R engine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

jobs=${KHT_JOBS:-2}

scripts/deps.sh windows
# shellcheck source=scripts/windows-env.sh
source scripts/windows-env.sh

# --- A static Qt for x86_64-w64-mingw32 ------------------------------------

cache=$qt_cache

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
    local apt=$cache/apt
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
    rm -rf "$cache/download"
    mkdir -p "$cache/download"
    (cd "$cache/download" &&
        apt-get "${private[@]}" -qq --download-only source "qt6-base=$qt_version")
}

unpack_qt_source() {
    rm -rf "$cache/src"
    dpkg-source --no-check -x "$cache/download"/qt6-base_*.dsc "$cache/src" >/dev/null
}

# The cross compiler, as CMake sees it.
write_toolchain() {
    cat >"$cache/mingw-w64.cmake" <<'EOF'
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
    cmake -S "$cache/src" -B "$cache/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$cache/mingw-w64.cmake" \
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
        >"$cache/configure.log"
}

build_qt() {
    if ! cmake --build "$cache/build" -j"$jobs" >"$cache/build.log" 2>&1; then
        tail -n 30 "$cache/build.log" >&2
        echo "Building Qt failed; the whole log is $cache/build.log" >&2
        exit 1
    fi
    rm -rf "$qt_prefix"
    cmake --install "$cache/build" >"$cache/install.log"
    touch "$qt_stamp"
}

if [[ ! -e $qt_stamp ]]; then
    echo "Building a static Qt $qt_version for Windows in $cache (once; about 40 minutes on two cores)"
    mkdir -p "$cache"
    if [[ ! -e $cache/src/.unpacked ]]; then
        fetch_qt_source
        unpack_qt_source
        touch "$cache/src/.unpacked"
    fi
    write_toolchain
    configure_qt
    build_qt
fi

# --- The program and its tests ---------------------------------------------

build=build/windows
"$qt_prefix/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKHT_TESTS=ON -DKHT_TOOLS=OFF -DKHT_BENCH=OFF \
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

# --- The zip ---------------------------------------------------------------

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=kazhistory-$version-win64
stage=$build/package/$name
source_name=kazhistory-$version-source.tar.gz
qt_source_name=qt-source-$qt_version
rm -rf "$build/package" "$build/$name.zip"
mkdir -p "$stage/licenses"
for program in kazhistory kazhistory-editor; do
    x86_64-w64-mingw32-strip -o "$stage/$program.exe" "$build/$program.exe"
done
# Both samples, the Russian one (put in place by the installers where no
# question file is) and the Kazakh one, for the teacher to open.
cp resources/sample/Dtest.dat "$stage/Dtest.dat"
cp resources/sample/Dtest-kk.dat "$stage/Dtest-kk.dat"
# Notepad shows UTF-8 with a byte order mark and CR LF line ends correctly.
to_notepad() { scripts/notepad-text.sh "$1"; }
# The guide in Russian and in Kazakh: the editor's F1 guides, from one source.
to_notepad docs/guide-ru.md >"$stage/README.txt"
to_notepad docs/guide-kk.md >"$stage/README-kk.txt"

# Every licence and notice that what the programs carry asks to be passed on,
# as Debian's copyright files word them (packaging/copyright says which part
# is under which).
licenses=$stage/licenses
to_notepad LICENSE >"$licenses/GPL-3.0.txt"
to_notepad packaging/copyright >"$licenses/kazhistory-copyright.txt"
to_notepad /usr/share/doc/qt6-translations-l10n/copyright >"$licenses/qt6-translations-l10n.txt"
to_notepad "$cache/src/debian/copyright" >"$licenses/qt6-base-copyright.txt"
to_notepad "$cache/src/LICENSES/LGPL-3.0-only.txt" >"$licenses/Qt-LGPL-3.0.txt"
to_notepad "$cache/src/LICENSES/GPL-3.0-only.txt" >"$licenses/Qt-GPL-3.0.txt"
to_notepad /usr/share/doc/mingw-w64-x86-64-dev/copyright >"$licenses/mingw-w64.txt"
to_notepad /usr/share/doc/gcc-mingw-w64-base/copyright >"$licenses/gcc-mingw-w64.txt"
for package in fonts-liberation2 fonts-urw-base35 fonts-wine; do
    to_notepad "/usr/share/doc/$package/copyright" >"$licenses/$package.txt"
done

# Each font package, its version and the command that fetches its source.
font_sources() {
    local package
    for package in fonts-liberation2 fonts-urw-base35 fonts-wine; do
        dpkg-query -W -f="  \${Package} \${Version}: apt-get source \${source:Package}=\${source:Version}\n" \
            "$package"
    done
}
cat >"$build/licenses-readme.txt" <<EOF
Лицензии и исходные тексты
==========================

«История Казахстана» (kazhistory.exe) и «Редактор теста»
(kazhistory-editor.exe) — свободные программы: их можно копировать,
передавать другим и изменять на условиях GNU General Public License
версии 3 или (по вашему выбору) любой более поздней версии
(GPL-3.0.txt). Программы предоставляются без каких-либо гарантий.

Что встроено в программы, кто его авторы и на каких условиях оно
распространяется, перечислено в kazhistory-copyright.txt; остальные
файлы этой папки — лицензии и уведомления встроенных частей.

Исходные тексты
---------------

Рядом с архивом kazhistory-$version-win64.zip, установщиком
kazhistory-$version-setup.exe и пакетом kazhistory-$version-win64.msi
(там, откуда вы их получили) лежат:

  $source_name
      исходный текст обеих программ той версии, из которой они
      собраны, вместе со сценарием сборки scripts/windows.sh;
  $qt_source_name\\
      исходный текст библиотеки Qt, встроенной в программы: пакет
      исходных текстов Debian qt6-base $qt_version без изменений
      (файл .dsc и архивы к нему).

Кто передаёт программы дальше, должен передавать вместе с ними и эти
файлы или дать возможность взять их там же, откуда берутся программы.

Замена Qt (GNU LGPL версии 3)
-----------------------------

Qt встроена в программы статически и используется на условиях GNU
Lesser General Public License версии 3 (Qt-LGPL-3.0.txt). Вы вправе
изменить Qt и собрать программы заново с изменённой Qt. На Debian 12:
распакуйте $source_name; распакуйте Qt командой
dpkg-source -x qt6-base_$qt_version.dsc в папку
~/.cache/kazhistory/qt-$qt_version-mingw-static/src (в имени папки —
версия установленного пакета qt6-base-dev) и создайте в ней пустой файл
.unpacked; внесите свои изменения и запустите scripts/windows.sh. Он
соберёт Qt из этой папки и обе программы с ней.

Шрифты
------

Шрифты, встроенные в программы, скопированы без изменений из пакетов
Debian 12; их исходные тексты — пакеты исходных текстов Debian:

$(font_sources)

Licences and source
===================

«История Казахстана» (kazhistory.exe) and «Редактор теста»
(kazhistory-editor.exe) are free software: you may copy, pass on and
change them under the GNU General Public License, version 3 or (at your
option) any later version (GPL-3.0.txt). They come with no warranty.

kazhistory-copyright.txt lists what is built into the programs, who made
it and under which licence; the other files here are the licences and
notices of those parts.

Beside kazhistory-$version-win64.zip, kazhistory-$version-setup.exe and
kazhistory-$version-win64.msi, wherever you got them from, lie
$source_name, the source of both programs as built, with the
build script scripts/windows.sh, and $qt_source_name\\, Debian's
source package of the Qt built into them (qt6-base $qt_version, unaltered:
the .dsc file and its archives). Whoever passes the programs on passes
these files on with them, or offers them from the same place.

Qt is linked in statically and used under the GNU Lesser General Public
License, version 3 (Qt-LGPL-3.0.txt). You may change Qt and build the
programs again with it. On Debian 12: unpack $source_name; unpack
Qt with dpkg-source -x qt6-base_$qt_version.dsc into
~/.cache/kazhistory/qt-$qt_version-mingw-static/src (the folder is named
after the installed qt6-base-dev's version) and create an empty file
.unpacked there; make your changes and run scripts/windows.sh, which builds
Qt from that folder and both programs with it.

The fonts built in are unaltered copies from Debian 12's packages listed
above, whose source is Debian's source packages named there.
EOF
to_notepad "$build/licenses-readme.txt" >"$licenses/README.txt"

(cd "$build/package" && zip -q -r -X "../$name.zip" "$name")
for file in README.txt README-kk.txt Dtest.dat Dtest-kk.dat; do
    unzip -l "$build/$name.zip" "$name/$file" >/dev/null || {
        echo "The zip lacks $file." >&2
        exit 1
    }
done

# --- The sources beside the downloads --------------------------------------

# The program's source at this commit, or the tree as it is where it is no
# git clone (built from a source archive).
source_archive=$build/$source_name
if git rev-parse --verify -q HEAD >/dev/null 2>&1; then
    if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
        echo "Warning: the tree has uncommitted changes; $source_archive holds" \
             "the last commit, not all that was built." >&2
    fi
    git archive --format=tar.gz --prefix="kazhistory-$version/" -o "$source_archive" HEAD
else
    tar -czf "$source_archive" --exclude=./build --transform "s,^\\.,kazhistory-$version," -C . .
fi

# Qt's source exactly as it was built: the downloaded source package, its
# files checked against the checksums its .dsc names.
if ! compgen -G "$cache/download/qt6-base_*.dsc" >/dev/null; then
    fetch_qt_source
fi
dsc=$(echo "$cache"/download/qt6-base_*.dsc)
grep -qx "Version: $qt_version" "$dsc" || {
    echo "$dsc is not qt6-base $qt_version, the Qt that was built." >&2
    exit 1
}
awk '/^Checksums-Sha256:/ { files = 1; next } /^[^ ]/ { files = 0 } files && NF == 3 { print $1 "  " $3 }' \
    "$dsc" | (cd "$cache/download" && sha256sum --check --quiet)
rm -rf "${build:?}/$qt_source_name"
mkdir -p "$build/$qt_source_name"
cp "$dsc" "$build/$qt_source_name/"
awk '/^Files:/ { files = 1; next } /^[^ ]/ { files = 0 } files && NF == 3 { print $3 }' "$dsc" |
    while read -r file; do cp "$cache/download/$file" "$build/$qt_source_name/"; done

# --- The installers --------------------------------------------------------

# The licences' files by name, for the installer to put in place and the
# uninstaller to remove one by one.
installer=$build/installer
rm -rf "$installer"
mkdir -p "$installer"
{
    echo '!macro InstallLicenses'
    for file in "$licenses"/*; do echo "    File \"$root/$file\""; done
    echo '!macroend'
    echo '!macro UninstallLicenses'
    for file in "$licenses"/*; do echo "    Delete \"\$INSTDIR\\licenses\\${file##*/}\""; done
    echo '!macroend'
} >"$installer/licenses.nsh"
setup=$build/kazhistory-$version-setup.exe
# makensis reads paths from the script's folder: all of them are absolute.
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DVERSION4="$version.0.0" \
    -DSTAGE="$root/$stage" -DICON="$root/resources/app.ico" \
    -DLICENSES="$root/$installer/licenses.nsh" -DOUTFILE="$root/$setup" \
    packaging/windows/kazhistory.nsi

# wixl finds files by paths relative to the working folder only. It writes
# the tables' texts in the code page of the Windows language it is told and
# leaves the database's code page unset, so the Russian texts are written as
# Windows-1251. No ANSI code page holds Kazakh's letters, so the database is
# then marked as UTF-8 (65001), which msibuild does by writing every text
# again in it, and the Kazakh names of kazhistory-kk.sql go in after that:
# Windows Installer reads them right whatever the PC's own language. The
# summary information stays Windows-1251, where Windows Installer wants an
# ANSI code page; it holds Russian only.
msi=$build/kazhistory-$version-win64.msi
find "$licenses" -type f | sort |
    wixl-heat -p "$stage/" --directory-ref INSTALLDIR --component-group Licenses \
        --var var.Stage --win64 >"$installer/licenses.wxs"
WINDOWS_LANGUAGE=ru wixl -a x64 -D Version="$version" -D Stage="$stage" -D Win64=yes \
    -D Icon=resources/app.ico -o "$msi" packaging/windows/kazhistory.wxs "$installer/licenses.wxs"
printf '\r\n\r\n65001\t_ForceCodepage\r\n' >"$installer/_ForceCodepage.idt"
(cd "$installer" && WINDOWS_LANGUAGE=ru msibuild "$root/$msi" -i _ForceCodepage.idt)
kazakh_names=()
while IFS= read -r line; do
    [[ -z $line || $line == --* ]] || kazakh_names+=(-q "$line")
done <packaging/windows/kazhistory-kk.sql
msibuild "$msi" "${kazakh_names[@]}"
# A statement that matched no row changes nothing and says nothing.
for table in Directory Shortcut; do
    msiinfo export "$msi" "$table" | grep -q 'Қазақстан тарихы' || {
        echo "$msi: the Kazakh names are not in its $table table." >&2
        exit 1
    }
done

# --- The installers under Wine ---------------------------------------------

# Each is installed silently, its two programs started from where it put
# them, and uninstalled silently: what it put in place must be gone, and the
# question file in C:\Windows\Temp, which neither uninstaller touches, must
# stay. Each must refuse to install over the other, silently with a non-zero
# exit code and nothing written. The setup's waiting uninstall commands (the
# guide's and the one registered in Apps & features) must have removed
# everything when they return; a plain uninstall.exe /S, which returns early,
# once Wine has nothing left running. No uninstaller may leave its copy in
# Temp. The programs run on Wine's X11 driver in a virtual display: the
# offscreen platform of the tests is not built into them.
# shellcheck source=scripts/virtual-display.sh
source scripts/virtual-display.sh
start_xvfb 1024x768x24
start_openbox
unset WINEQT_QPA_PLATFORM WINEQT_QPA_FONTDIR

drive_c=$WINEPREFIX/drive_c
program_dir_win='C:\Program Files\KazHistory'
program_dir=$drive_c/Program\ Files/KazHistory
question_file=$drive_c/windows/temp/Dtest.dat
start_menu='Microsoft/Windows/Start Menu/Programs'
# Each language's Start-menu folder and entries, the guide's last.
menu_ru=(История\ Казахстана История\ Казахстана Редактор\ теста Инструкция)
menu_kk=(Қазақстан\ тарихы Қазақстан\ тарихы Тест\ редакторы Нұсқаулық)
setup_win=$(winepath -w "$root/$setup")
msi_win=$(winepath -w "$root/$msi")
setup_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\KazHistory'
product_code=$(msiinfo export "$msi" Property | sed -n 's/^ProductCode\t\([^\r]*\).*/\1/p')
msi_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product_code"
# The test window's client area in the design, which no message box has.
window_size=$(sed -n 's/.*ClientSize{\([0-9]*\), *\([0-9]*\)}.*/\1x\2/p' ui/mainwindowdesign.h)

fail() { echo "Installer test ($1): $2" >&2; exit 1; }

# The test program has no option that ends it: it must show its main window,
# recognised by the design's size, while it runs, and is then ended. A file it
# cannot use would show a message box instead.
test_program_starts() {
    local pid windows shown=
    wine "$program_dir_win\\kazhistory.exe" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 120); do
        windows=$(xwininfo -root -tree 2>/dev/null || true)
        if [[ $windows == *" ${window_size}+"* ]]; then
            shown=1
            break
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.5
    done
    wineserver --kill
    wait "$pid" || true
    [[ -n $shown ]]
}

# A language's Start-menu folder with its three entries, the guide's
# pointing at the guide $3 (README.txt or README-kk.txt).
check_menu() {
    local kind=$1 language=$2 guide=$3 menu file
    local -n names=menu_$language
    menu=$(start_menu_folder "${names[0]}") ||
        fail "$kind" "no Start-menu folder «${names[0]}»"
    for file in "${names[@]:1}"; do
        [[ -f $menu/$file.lnk ]] || fail "$kind" "no Start-menu entry «$file» in «${names[0]}»"
    done
    strings -e l "$menu/${names[3]}.lnk" | grep -q -e "^$guide\$" -e "\\\\$guide\$" ||
        fail "$kind" "«${names[3]}» does not open $guide"
}

# Every file, the Start-menu entries of the languages $3 (ru, kk or both)
# and the Apps & features key in place.
check_files() {
    local kind=$1 key=$2 languages=$3 file
    for file in kazhistory.exe kazhistory-editor.exe Dtest.dat Dtest-kk.dat README.txt README-kk.txt; do
        cmp -s "$stage/$file" "$program_dir/$file" || fail "$kind" "$file is not installed"
    done
    for file in "$licenses"/*; do
        cmp -s "$file" "$program_dir/licenses/${file##*/}" ||
            fail "$kind" "licenses/${file##*/} is not installed"
    done
    case $languages in
    ru) check_menu "$kind" ru README.txt
        ! start_menu_folder "${menu_kk[0]}" >/dev/null || fail "$kind" "a Kazakh Start-menu folder" ;;
    kk) check_menu "$kind" kk README-kk.txt
        ! start_menu_folder "${menu_ru[0]}" >/dev/null || fail "$kind" "a Russian Start-menu folder" ;;
    both) check_menu "$kind" ru README.txt
        check_menu "$kind" kk README-kk.txt ;;
    esac
    wine reg query "$key" >/dev/null 2>&1 || fail "$kind" "no Apps & features entry $key"
}

check_installed() {
    local kind=$1 key=$2 languages=$3 menu
    check_files "$kind" "$key" "$languages"
    menu=$(start_menu_folder "${menu_ru[0]}" || start_menu_folder "${menu_kk[0]}")
    menu=${menu%/*}
    wine "$program_dir_win\\kazhistory-editor.exe" --help >/dev/null 2>&1 ||
        fail "$kind" "kazhistory-editor.exe --help did not return 0"
    test_program_starts || fail "$kind" "kazhistory.exe showed no test window"
    echo "$kind: installed in $program_dir_win with both guides and samples, menu entries ($languages) in ${menu#"$drive_c"/}, both programs start"
}

check_removed() {
    local kind=$1 key=$2
    [[ ! -e $program_dir ]] || fail "$kind" "left behind: $(find "$program_dir" | tr '\n' ' ')"
    ! start_menu_folder "${menu_ru[0]}" >/dev/null || fail "$kind" "the Start-menu folder is left"
    ! start_menu_folder "${menu_kk[0]}" >/dev/null || fail "$kind" "the Kazakh Start-menu folder is left"
    ! wine reg query "$key" >/dev/null 2>&1 || fail "$kind" "the entry $key is left"
}

# NSIS's uninstaller copies itself into a ~nsu*.tmp folder; NSIS's other
# temporary files and folders are ns*.tmp. Checked once Wine has nothing
# left running.
check_no_temp_files() {
    local kind=$1 left
    wineserver --wait
    left=$(find "$drive_c/users" "$drive_c/windows/temp" -maxdepth 5 \
        \( -name '~nsu*' -o -name 'ns*.tmp' \) -print)
    [[ -z $left ]] || fail "$kind" "left in Temp: $(tr '\n' ' ' <<<"$left")"
}

# The Start menu's folder $1 for all users; Wine's msiexec puts a
# per-machine package's shortcuts into the user's own Start menu (its msi
# does not switch ProgramMenuFolder for ALLUSERS), where Windows does not.
start_menu_folder() {
    local folder
    for folder in "$drive_c/ProgramData/$start_menu/$1" "$drive_c"/users/*/AppData/Roaming/"$start_menu/$1"; do
        [[ -d $folder ]] && { echo "$folder"; return 0; }
    done
    return 1
}

# Runs the lines $2... as a batch file in Wine's cmd, as an IT person's
# script would.
run_script() {
    local script=$installer/$1.cmd
    shift
    { echo '@echo off'; printf '%s\n' "$@"; } | sed 's/$/\r/' >"$script"
    wine cmd /d /c "$(winepath -w "$script")"
}

# The NSIS installer where no question file is: the sample is put in place.
# Without /LANG= a silent install speaks Wine's language, which follows the
# environment's: Kazakh where that is Kazakh, Russian otherwise.
kind=setup.exe
language=ru folder=${menu_ru[0]}
if [[ ${LC_ALL:-${LC_MESSAGES:-${LANG:-}}} == kk* ]]; then
    language=kk folder=${menu_kk[0]}
fi
rm -f "$question_file"
wine "$setup_win" /S || fail "$kind" "the silent install failed"
wineserver --wait
cmp -s resources/sample/Dtest.dat "$question_file" || fail "$kind" "the sample test is not in place"
[[ -n $(find "$drive_c/ProgramData/$start_menu/$folder" -name '*.lnk') ]] ||
    fail "$kind" "the Start-menu entries are not for all users"
check_installed "$kind" "$setup_key" "$language"

# The MSI over it: refused, the setup's installation as it was.
kind='msi over setup.exe'
code=0
wine msiexec /i "$msi_win" /qn || code=$?
wineserver --wait
[[ $code != 0 ]] || fail "$kind" "the MSI installed over the setup's installation"
! wine reg query "$msi_key" >/dev/null 2>&1 || fail "$kind" "the MSI is registered"
check_files "$kind" "$setup_key" "$language"
# Wine passes on a Windows exit code modulo 256.
[[ $code != $((1603 % 256)) ]] || code="1603 ($code under Wine)"
echo "$kind: refused (exit code $code), the setup's installation unchanged"

# The guide's silent uninstall: everything gone when it returns.
kind=setup.exe
run_script uninstall \
    "start \"\" /wait \"$program_dir_win\\uninstall.exe\" /S _?=$program_dir_win" \
    "del \"$program_dir_win\\uninstall.exe\"" \
    "rd \"$program_dir_win\"" || fail "$kind" "the guide's silent uninstall failed"
check_removed "$kind" "$setup_key"
check_no_temp_files "$kind"
echo "$kind: the guide's silent uninstall returned with nothing left, nothing in Temp"
cmp -s resources/sample/Dtest.dat "$question_file" || fail "$kind" "the question file is gone"

# Again, in Kazakh, uninstalled by the command registered in Apps &
# features for silent uninstalls, as a tool that reads it runs it.
wine "$setup_win" /S /NOSAMPLE /LANG=kk || fail "$kind" "the silent install in Kazakh failed"
wineserver --wait
check_files "$kind" "$setup_key" kk
wine reg query "$setup_key" /v InstallerLanguage | grep -q 'REG_SZ *1087' ||
    fail "$kind" "the uninstaller's language is not Kazakh"
echo "$kind /LANG=kk: installed with the Start-menu folder «${menu_kk[0]}», its entries and the Kazakh guide"
quiet=$(wine reg query "$setup_key" /v QuietUninstallString |
    sed -n 's/^ *QuietUninstallString *REG_SZ *//p' | tr -d '\r')
run_script quiet-uninstall "$quiet" || fail "$kind" "QuietUninstallString failed: $quiet"
check_removed "$kind" "$setup_key"
check_no_temp_files "$kind"
echo "$kind: QuietUninstallString returned with nothing left, nothing in Temp"

# And by a plain uninstall.exe /S, which returns before it has finished.
wine "$setup_win" /S /NOSAMPLE /LANG=ru || fail "$kind" "the silent install failed"
wineserver --wait
check_files "$kind" "$setup_key" ru
wine "$program_dir_win\\uninstall.exe" /S || fail "$kind" "the silent uninstall failed"
check_no_temp_files "$kind"
check_removed "$kind" "$setup_key"
echo "$kind: uninstall.exe /S, once finished, left nothing, nothing in Temp"
cmp -s resources/sample/Dtest.dat "$question_file" || fail "$kind" "the question file is gone"

# The MSI where a teacher's question file is: it stays as it is.
kind=msi
teacher=$installer/teacher-Dtest.dat
sed '1s/^30/30 teacher/' resources/sample/Dtest.dat >"$teacher"
cp "$teacher" "$question_file"
wine msiexec /i "$msi_win" /qn || fail "$kind" "the silent install failed"
wineserver --wait
cmp -s "$teacher" "$question_file" || fail "$kind" "the teacher's question file was replaced"
check_installed "$kind" "$msi_key" both

# The setup over it: refused with nothing written.
kind='setup.exe over msi'
code=0
wine "$setup_win" /S || code=$?
[[ $code != 0 ]] || fail "$kind" "the setup installed over the MSI's installation"
check_no_temp_files "$kind"
! wine reg query "$setup_key" >/dev/null 2>&1 || fail "$kind" "the setup's key was written"
[[ ! -e $program_dir/uninstall.exe ]] || fail "$kind" "the setup's uninstaller was written"
check_files "$kind" "$msi_key" both
echo "$kind: refused (exit code $code), nothing written"

kind=msi
wine msiexec /x "$msi_win" /qn || fail "$kind" "the silent uninstall failed"
wineserver --wait
check_removed "$kind" "$msi_key"
echo "$kind: uninstalled, nothing left"
cmp -s "$teacher" "$question_file" || fail "$kind" "the question file is gone"
rm -f "$question_file"

echo
echo "$build/$name.zip:"
unzip -l "$build/$name.zip"
ls -l "$build/$name.zip" "$setup" "$msi" "$source_archive" "$build/$qt_source_name"
