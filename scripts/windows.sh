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
#
# Its steps are the files of scripts/windows/, sourced in this order; each
# says at its top what it expects and makes:
#   qt.sh                the static Qt, and Debian's source package of it
#   program.sh           the programs and their tests, run under Wine
#   packages.sh          the zip, the setup, the MSI and the source archives
#   installers-check.sh  both installers installed, checked and uninstalled
# scripts/windows-env.sh holds what they share with the other scripts that
# run the Windows build under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

jobs=${KHT_JOBS:-2}

scripts/deps.sh windows
# shellcheck source=scripts/windows-env.sh
source scripts/windows-env.sh
# shellcheck source=scripts/windows/qt.sh
source scripts/windows/qt.sh
# shellcheck source=scripts/windows/program.sh
source scripts/windows/program.sh "$@"
# shellcheck source=scripts/windows/packages.sh
source scripts/windows/packages.sh
# shellcheck source=scripts/windows/installers-check.sh
source scripts/windows/installers-check.sh

echo
echo "$build/$name.zip:"
unzip -l "$build/$name.zip"
ls -l "$build/$name.zip" "$setup" "$msi" "$source_archive" "$build/$qt_source_name"
