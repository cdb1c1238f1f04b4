#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/notepad-text.sh [FILE]
#
# Writes FILE (or the standard input), UTF-8 with LF line ends, to standard output as Notepad shows
# it correctly: with a byte order mark and CR LF line ends. A first line that
# is an HTML comment (a Markdown file's SPDX line) is left out: the reader of
# README.txt is a teacher. scripts/windows.sh makes the downloads' guides with
# it (README.txt from docs/guide-ru.md, README-kk.txt from docs/guide-kk.md)
# and the licences' copies.
set -e
printf '\357\273\277'
sed '1{/^<!--.*-->$/d;}; s/$/\r/' "$@"
