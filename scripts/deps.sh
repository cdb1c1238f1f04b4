#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs from Debian's packages whatever one command needs and this machine
# lacks; prints nothing when all is there. Written for Debian 12 "bookworm".
#
# Usage: scripts/deps.sh run|test|bench|screenshots|windows|package
set -euo pipefail

# Building and running the program, Qt's Russian texts that are built into
# it, and the faces its windows are drawn in (see the README's Fonts);
# DejaVu is also what the widget tests draw with.
program=(
    cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    qt6-translations-l10n qt6-l10n-tools
    fonts-liberation2 fonts-urw-base35 fonts-wine fonts-dejavu-core
)
# The sanitizer and fuzzer runtime of Debian's default clang, whatever its version.
sanitizers=(clang libclang-rt-dev)
# Qt's platform interface, through which the accessibility tests switch
# accessibility on as a screen reader would.
qt_private=(qt6-base-private-dev)
# pdftotext, with which the paper test's tests read its PDF back: its words
# and where its pages break; pdftoppm and pdfinfo, with which the README's
# pictures of its pages are made.
pdf_text=(poppler-utils)
# A virtual X display with a window manager.
display=(xvfb openbox)
# The Debian package: dpkg-shlibdeps and file, which CPack uses to compute the
# package's dependencies, and the checks of the menu entry and the package.
package=(dpkg-dev file desktop-file-utils lintian)
# The Windows build: the MinGW-w64 cross compiler with POSIX threads, Wine to
# run its tests, dpkg-dev to unpack Qt's source package, zip for the package,
# NSIS (makensis) for the installer, wixl and msitools (msibuild, msiinfo; both
# from Debian's msitools source) for the MSI, and x11-utils (xwininfo), with
# which the installers' test sees the installed program's window.
windows=(g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev zip nsis wixl msitools x11-utils)

case ${1:-} in
    run) packages=("${program[@]}") ;;
    test) packages=("${program[@]}" "${sanitizers[@]}" "${qt_private[@]}" "${pdf_text[@]}") ;;
    bench) packages=("${program[@]}" "${display[@]}" python3) ;;
    screenshots) packages=("${program[@]}" "${display[@]}" "${pdf_text[@]}") ;;
    package) packages=("${program[@]}" "${package[@]}") ;;
    windows) packages=("${program[@]}" "${display[@]}" "${windows[@]}") ;;
    *) echo "usage: $0 run|test|bench|screenshots|windows|package" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

install_line="apt-get install --no-install-recommends ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    as_root=(sudo -n)
elif command -v sudo >/dev/null && [[ -t 0 ]]; then
    as_root=(sudo)  # asks for the password on this terminal
else
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Installing them needs root, and sudo cannot be used here." >&2
    echo "Ask an administrator to run:" >&2
    echo "    $install_line" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
if ! "${as_root[@]}" apt-get update -qq ||
   ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "Installing failed; as root, this installs what is missing:" >&2
    echo "    $install_line" >&2
    exit 1
fi
