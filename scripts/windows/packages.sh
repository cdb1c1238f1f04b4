# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The third step of scripts/windows.sh, sourced by it: the downloads and,
# beside them, what the GPL and the LGPL ask to offer with the programs.
#
# Expects: the programs in $build (program.sh); Qt's source package in
# $qt_cache/download/ and its unpacked tree in $qt_cache/src/ (qt.sh).
# Makes, in $build:
#   $name.zip                   the zip of the folder $stage (package/$name/):
#                               both programs, both samples, both guides, and
#                               the licences in $licenses
#   kazhistory-<version>-source.tar.gz
#                               $source_archive, the program's source
#   $qt_source_name/            Debian's source package of the Qt built in
#   $setup, $msi                the NSIS installer and the Windows Installer
#                               package, of the same files as the zip
# and in $installer (installer/) the files the installers are made from,
# where the installers' check keeps its own too.

download_names
stage=$build/package/$name
licenses=$stage/licenses
source_name=kazhistory-$version-source.tar.gz
source_archive=$build/$source_name
qt_source_name=qt-source-$qt_version
installer=$build/installer

# Notepad shows UTF-8 with a byte order mark and CR LF line ends correctly.
# Converts the file $1, or the standard input.
to_notepad() { scripts/notepad-text.sh "$@"; }

# Writes the template $1 without its header (up to its first empty line)
# and with @NAME@ replaced by value for each NAME=value of $2...
fill_in() {
    local text pair
    text=$(awk 'body { print } /^$/ { body = 1 }' "$1")
    for pair in "${@:2}"; do
        text=${text//"@${pair%%=*}@"/"${pair#*=}"}
    done
    printf '%s\n' "$text"
}

# --- The zip ---------------------------------------------------------------

rm -rf "$build/package" "$build/$name.zip"
mkdir -p "$licenses"
for program in kazhistory kazhistory-editor; do
    x86_64-w64-mingw32-strip -o "$stage/$program.exe" "$build/$program.exe"
done
# Both samples, the Russian one (put in place by the installers where no
# question file is) and the Kazakh one, for the teacher to open.
cp resources/sample/Dtest.dat "$stage/Dtest.dat"
cp resources/sample/Dtest-kk.dat "$stage/Dtest-kk.dat"
# The guide in Russian and in Kazakh: the editor's F1 guides, from one source.
to_notepad docs/guide-ru.md >"$stage/README.txt"
to_notepad docs/guide-kk.md >"$stage/README-kk.txt"

# Every licence and notice that what the programs carry asks to be passed on,
# as Debian's copyright files word them (packaging/copyright says which part
# is under which).
fonts=(fonts-liberation2 fonts-urw-base35 fonts-wine)
to_notepad LICENSE >"$licenses/GPL-3.0.txt"
to_notepad packaging/copyright >"$licenses/kazhistory-copyright.txt"
to_notepad /usr/share/doc/qt6-translations-l10n/copyright >"$licenses/qt6-translations-l10n.txt"
to_notepad "$qt_cache/src/debian/copyright" >"$licenses/qt6-base-copyright.txt"
to_notepad "$qt_cache/src/LICENSES/LGPL-3.0-only.txt" >"$licenses/Qt-LGPL-3.0.txt"
to_notepad "$qt_cache/src/LICENSES/GPL-3.0-only.txt" >"$licenses/Qt-GPL-3.0.txt"
to_notepad /usr/share/doc/mingw-w64-x86-64-dev/copyright >"$licenses/mingw-w64.txt"
to_notepad /usr/share/doc/gcc-mingw-w64-base/copyright >"$licenses/gcc-mingw-w64.txt"
for package in "${fonts[@]}"; do
    to_notepad "/usr/share/doc/$package/copyright" >"$licenses/$package.txt"
done
# The README of the licences, with each font package, its version and the
# command that fetches its source.
fill_in packaging/windows/licenses-readme.txt \
    VERSION="$version" SOURCE_NAME="$source_name" \
    QT_VERSION="$qt_version" QT_SOURCE_NAME="$qt_source_name" \
    FONT_SOURCES="$(dpkg-query -W -f="  \${Package} \${Version}: apt-get source \${source:Package}=\${source:Version}\n" \
        "${fonts[@]}")" |
    to_notepad >"$licenses/README.txt"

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
# files checked against the checksums its .dsc names. The .dsc is read once,
# up to its signature: its version, and its files with their SHA-256 sums.
dsc=$(echo "$qt_cache"/download/qt6-base_*.dsc)
dsc_version='' dsc_files=() dsc_checksums='' in_checksums=''
while IFS= read -r line; do
    case $line in
    '-----BEGIN PGP SIGNATURE-----') break ;;
    'Version: '*) dsc_version=${line#Version: } ;;
    Checksums-Sha256:) in_checksums=1 ;;
    ' '*)
        if [[ -n $in_checksums ]]; then
            read -r sum _ file <<<"$line"
            dsc_files+=("$file")
            dsc_checksums+="$sum  $file"$'\n'
        fi ;;
    *) in_checksums= ;;
    esac
done <"$dsc"
[[ $dsc_version == "$qt_version" && ${#dsc_files[@]} -gt 0 ]] || {
    echo "$dsc is not qt6-base $qt_version, the Qt that was built." >&2
    exit 1
}
printf '%s' "$dsc_checksums" | (cd "$qt_cache/download" && sha256sum --check --quiet)
rm -rf "${build:?}/$qt_source_name"
mkdir -p "$build/$qt_source_name"
cp "$dsc" "$build/$qt_source_name/"
for file in "${dsc_files[@]}"; do
    cp "$qt_cache/download/$file" "$build/$qt_source_name/"
done

# --- The installers --------------------------------------------------------

# The licences' files by name, for the installer to put in place and the
# uninstaller to remove one by one.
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
# A statement that matched no row changes nothing and says nothing. grep
# reads to the end: with -q it may stop first, and msiinfo's broken pipe
# would fail the check under pipefail.
for table in Directory Shortcut; do
    msiinfo export "$msi" "$table" | grep 'Қазақстан тарихы' >/dev/null || {
        echo "$msi: the Kazakh names are not in its $table table." >&2
        exit 1
    }
done
