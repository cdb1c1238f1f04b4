#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the sample question files shipped with the program.
#
# tools/sample-test.txt (Russian) and tools/sample-test-kk.txt (Kazakh) are
# kept in UTF-8 with LF line ends so that they can be edited and reviewed as
# ordinary text; the program reads CR LF line ends (a lone LF would be taken
# as part of the text). This script converts a source into a question file
# and checks the result: the question count, the eight-line blocks, no empty
# question or answer, no "&" (shown by the program as an underline), no
# repeated answers within a question and lengths that fit the question and
# answer boxes.
#
# The file is written in Windows-1251, the question file's own encoding, or,
# with "utf-8", in UTF-8 with the byte-order mark, as the editor saves a test
# whose letters Windows-1251 does not have (Kazakh's ә ғ қ ң ө ұ ү һ і).
#
# Usage: tools/make-sample-test.sh [source [output [windows-1251|utf-8]]]
#   tools/make-sample-test.sh
#       the Russian sample, resources/sample/Dtest.dat
#   tools/make-sample-test.sh tools/sample-test-kk.txt resources/sample/Dtest-kk.dat utf-8
#       the Kazakh sample
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")
src=${1:-$here/sample-test.txt}
out=${2:-$root/resources/sample/Dtest.dat}
encoding=${3:-windows-1251}

# What fits on screen, roughly: a question takes two or three lines of the
# question box, an answer about two lines of its button. The editor's
# "kazhistory-editor --check" measures the real fit in the test window's
# own labels.
max_questions=30
max_question_len=140
max_answer_len=90

die() { echo "make-sample-test: $*" >&2; exit 1; }

case $encoding in
    windows-1251 | utf-8) ;;
    *) die "unknown encoding: $encoding (windows-1251 or utf-8)" ;;
esac

[[ -f $src ]] || die "no source file: $src"
if grep -q $'\r' "$src"; then
    die "$src contains CR characters; keep the source with LF line ends"
fi
if grep -q $'\x1a' "$src"; then
    die "$src contains Ctrl+Z, which ends the data for the program"
fi
[[ -z $(tail -c 1 "$src") ]] || die "$src does not end with a line end"
if [[ $(head -c 3 "$src") == $'\xEF\xBB\xBF' ]]; then
    die "$src starts with a byte-order mark; the script writes the mark itself"
fi

mkdir -p "$(dirname "$out")"
tmp=$(mktemp "$out.XXXXXX")
trap 'rm -f "$tmp"' EXIT

if [[ $encoding == windows-1251 ]]; then
    # No //TRANSLIT: a character without a Windows-1251 code must stop the
    # build, not turn silently into "?".
    if ! iconv -f UTF-8 -t CP1251 "$src" | sed 's/$/\r/' > "$tmp"; then
        die "cannot convert $src to Windows-1251 (see the iconv message above)"
    fi
else
    # The mark first, as the editor writes it; iconv from UTF-8 to itself
    # stops at a byte sequence that is not UTF-8.
    if ! { printf '\xEF\xBB\xBF' && iconv -f UTF-8 -t UTF-8 "$src" | sed 's/$/\r/'; } > "$tmp"; then
        die "$src is not well-formed UTF-8 (see the iconv message above)"
    fi
fi

# Checked on the converted bytes in the C locale. In Windows-1251 one byte is
# one character; in UTF-8 a character is one byte that is not a continuation
# byte (80 to BF), which chars() counts.
LC_ALL=C awk -v RS='\r\n' -v utf8="$([[ $encoding == utf-8 ]] && echo 1 || echo 0)" \
    -v maxq="$max_questions" -v qlen="$max_question_len" -v alen="$max_answer_len" '
    function fail(msg) { printf "line %d: %s\n", NR, msg > "/dev/stderr"; bad = 1 }
    function chars(s) { if (utf8) gsub(/[\200-\277]/, "", s); return length(s) }
    NR == 1 {
        if (utf8) sub(/^\357\273\277/, "")
        if ($0 !~ /^[0-9]+$/ || $0 + 0 < 1 || $0 + 0 > maxq)
            fail("the first line must be the question count, 1 to " maxq)
        count = $0 + 0
        next
    }
    {
        pos = (NR - 2) % 8 + 1       # 1 question, 2 note, 3-7 answers, 8 separator
        if (pos == 1) {
            delete seen
            if ($0 == "") fail("empty question")
            else if (chars($0) > qlen) fail("question longer than " qlen " characters")
        } else if (pos >= 3 && pos <= 7) {
            if ($0 == "") fail("empty answer " (pos - 2))
            else if (chars($0) > alen) fail("answer " (pos - 2) " longer than " alen " characters")
            if ($0 in seen) fail("answer " (pos - 2) " repeats answer " seen[$0])
            seen[$0] = pos - 2
        } else if (pos == 8 && $0 != "") {
            fail("the separator line after a block must be empty")
        }
        if (pos != 2 && pos != 8) {
            if (index($0, "&")) fail("\"&\" is shown as an underline; do not use it")
            if ($0 ~ /^[ \t]|[ \t]$/) fail("leading or trailing blank")
        }
    }
    END {
        if (NR == 0) { print "empty file" > "/dev/stderr"; exit 1 }
        blocks = (NR - 1) / 8
        if ((NR - 1) % 8 != 0)
            { printf "%d lines after the count do not form whole blocks of 8\n", NR - 1 > "/dev/stderr"; bad = 1 }
        else if (blocks != count)
            { printf "the count says %d, the file has %d blocks\n", count, blocks > "/dev/stderr"; bad = 1 }
        exit bad
    }' "$tmp" || die "$src is not a valid question file"

chmod 644 "$tmp"
mv -f "$tmp" "$out"
trap - EXIT
echo "make-sample-test: wrote $out"
