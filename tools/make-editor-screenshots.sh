#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the README's pictures of the question editor from the real editor
# on the bundled sample tests: docs/screenshots/editor*.png in a virtual X
# display with a window manager, and the pages of the paper tests from the
# PDFs the editor writes.
#
# Usage: tools/make-editor-screenshots.sh [russian|kazakh|paper]...
#   russian  editor.png and the other shots in Russian, on Dtest.dat, the
#            guide (F1) among them
#   kazakh   editor-kk.png: the editor speaking Kazakh, on Dtest-kk.dat, and
#            editor-guide-kk.png, its Kazakh guide
#   paper    editor-paper.png, the Russian test's first page; paper-kk.png
#            and paper-kk-key.png, the Kazakh test's first page and its key
# With no part named, all three. BUILD_DIR names another build folder than
# build/screenshots, for a run beside another build there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-"$root/build/screenshots"}
shots="$root/docs/screenshots"
sample="$root/resources/sample"

parts=("$@")
[[ ${#parts[@]} -gt 0 ]] || parts=(russian kazakh paper)
for part in "${parts[@]}"; do
    case $part in
        russian | kazakh | paper) ;;
        *) echo "usage: $0 [russian|kazakh|paper]..." >&2; exit 2 ;;
    esac
done
wanted() { [[ " ${parts[*]} " == *" $1 "* ]]; }

"$root/scripts/deps.sh" screenshots
cmake -S "$root" -B "$build" -G Ninja -DKHT_TOOLS=ON -DKHT_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target editorscreenshots kazhistory-editor -j"$(nproc)"
mkdir -p "$shots"

if wanted russian || wanted kazakh; then
    export QT_QPA_PLATFORM=xcb
    # shellcheck source=scripts/virtual-display.sh
    source "$root/scripts/virtual-display.sh"
    start_xvfb 1280x1024x24
    start_openbox
    # Run from the top folder: the status line names the file opened as it
    # was given, here without the folders above the project.
    cd "$root"
    if wanted russian; then
        "$build/tools/editorscreenshots" resources/sample/Dtest.dat "$shots"
    fi
    if wanted kazakh; then
        "$build/tools/editorscreenshots" --kazakh resources/sample/Dtest-kk.dat "$shots"
    fi
fi

# At 80 dots an inch an A4 page is 662 by 936 pixels.
# Usage: page PDF PAGE NAME
page() {
    pdftoppm -r 80 -png -f "$2" -l "$2" -singlefile "$1" "$shots/$3"
}

if wanted paper; then
    # Each paper is in its test's language; the locale chooses only the
    # language of the command's own messages.
    paper="$build/paper"
    mkdir -p "$paper"
    "$build/app/editor/kazhistory-editor" --pdf "$sample/Dtest.dat" "$paper/ru.pdf"
    "$build/app/editor/kazhistory-editor" --pdf "$sample/Dtest-kk.dat" "$paper/kk.pdf"
    page "$paper/ru.pdf" 1 editor-paper
    page "$paper/kk.pdf" 1 paper-kk
    # The key is the last page.
    page "$paper/kk.pdf" "$(pdfinfo "$paper/kk.pdf" | awk '/^Pages:/ { print $2 }')" paper-kk-key
fi
ls -l "$shots"/editor*.png "$shots"/paper*.png 2>/dev/null || true
