// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionreader.h"

#include "textcodec.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

using QuestionFormat::CR;
using QuestionFormat::EndMark;
using QuestionFormat::isBlank;
using QuestionFormat::LF;

struct Span
{
    qsizetype begin = 0;
    qsizetype size = 0;
};

// Where the texts of one block lie in the data, kept until all are found.
struct QuestionSpans
{
    Span text;
    Span note;
    std::array<Span, AnswerCount> answers;
};

// Walks the data line by line: a text ends at a line end or at the end.
// Before the first byte 26 the data is cut there; after it, a byte 26 is
// text like any other.
class Cursor
{
public:
    // Lines end at lineEnd, CR or LF; the walk starts at from.
    Cursor(const QByteArray &data, char lineEnd, qsizetype from)
        : m_data(data)
        , m_lineEnd(lineEnd)
        , m_pos(from)
    {
    }

    // Up to the next line end or the end; the line end stays unread.
    Span takeText()
    {
        const qsizetype left = m_data.size() - m_pos;
        const char *from = m_data.constData() + m_pos;
        const void *end = left > 0 ? std::memchr(from, m_lineEnd, size_t(left)) : nullptr;
        const Span text{m_pos, end ? static_cast<const char *>(end) - from : left};
        m_pos += text.size;
        return text;
    }

    // With CR line ends a lone LF is text, so only an LF right after the CR
    // belongs to the line end.
    void skipLine()
    {
        takeText();
        if (m_pos < m_data.size()) {
            ++m_pos;
            if (m_lineEnd == CR && m_pos < m_data.size() && m_data[m_pos] == LF)
                ++m_pos;
        }
    }

    bool atEnd() const { return m_pos >= m_data.size(); }

private:
    const QByteArray &m_data;
    const char m_lineEnd;
    qsizetype m_pos;
};

// Nothing after the text is needed any more: the data ends where it began.
QByteArray cutOff(QByteArray &data, Span span)
{
    QByteArray text(data.constData() + span.begin, span.size);
    data.truncate(span.begin);
    data.squeeze();
    return text;
}

bool holdsText(const QByteArray &data, Span span)
{
    return QuestionFormat::hasText(QByteArrayView(data).sliced(span.begin, span.size));
}

// How often \a byte occurs in data[from, to); memchr, not std::count, which
// takes 8 instructions a byte on a 240 MiB file instead of under one.
qsizetype countOf(const QByteArray &data, qsizetype from, qsizetype to, char byte)
{
    qsizetype found = 0;
    const char *p = data.constData() + from;
    const char *const end = data.constData() + to;
    while (p < end) {
        const void *hit = std::memchr(p, byte, size_t(end - p));
        if (!hit)
            break;
        ++found;
        p = static_cast<const char *>(hit) + 1;
    }
    return found;
}

// Number of lines in data[from, to): line ends, and a last line without one.
int linesIn(const QByteArray &data, qsizetype from, qsizetype to, char lineEnd)
{
    if (to <= from)
        return 0;
    const int ends = int(countOf(data, from, to, lineEnd));
    qsizetype last = to - 1;
    // The LF of a CR LF belongs to the line end before it.
    if (lineEnd == CR && data[last] == LF && last > from && data[last - 1] == CR)
        --last;
    return data[last] == lineEnd ? ends : ends + 1;
}

// The lines holding text after the byte 26 at \a mark, which the reader
// reads no further: numbered from the mark's line on, in file order. The
// data ends at the mark afterwards.
QList<UnusedLine> cutOffAfterMark(QByteArray &data, qsizetype mark, char lineEnd)
{
    QList<UnusedLine> lines;
    QList<Span> texts;
    Cursor cursor(data, lineEnd, mark + 1);
    for (int line = int(countOf(data, 0, mark, lineEnd)) + 1; !cursor.atEnd(); ++line) {
        const Span text = cursor.takeText();
        if (holdsText(data, text)) {
            lines.append({UnusedLine::Kind::AfterEndMark, line, -1, {}});
            texts.append(text);
        }
        cursor.skipLine();
    }
    // Last to first, as the questions' texts: a file of 240 MiB after its
    // mark then peaks at 248 MiB of memory instead of 488 MiB.
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        lines[i].text = cutOff(data, texts[i]);
    data.truncate(mark);
    return lines;
}

// Notepad's "Unicode" is UTF-16 with the mark. Decoded and read as UTF-8, it
// reads exactly as the same text saved in UTF-8 does.
std::optional<FileFacts::Utf16> utf16MarkOf(const QByteArray &data)
{
    if (data.startsWith("\xFF\xFE"))
        return FileFacts::Utf16::LittleEndian;
    if (data.startsWith("\xFE\xFF"))
        return FileFacts::Utf16::BigEndian;
    return std::nullopt;
}

// Whether a UTF-16 unit, its high and low byte, is a character the texts of
// a test are written with: a digit, blank, line end or Latin letter (0x00),
// a Latin letter with a mark (0x01), a combining accent or Greek (0x03), a
// Cyrillic letter, Kazakh ones included (0x04), or a dash, quote, ellipsis
// or «№» (0x20, 0x21).
bool isTestCharacter(uchar high, uchar low)
{
    switch (high) {
    case 0x00:
        return QuestionFormat::mayStandInText(low) || low == uchar(CR);
    case 0x01:
    case 0x03:
    case 0x04:
    case 0x20:
    case 0x21:
        return true;
    default:
        return false;
    }
}

// A file without the mark is known as UTF-16 by its pattern. No test in
// Windows-1251 or UTF-8 holds a zero byte (the writer never writes one), so a
// file without one is never UTF-16; a file with one is UTF-16 if its first
// characters read as a test's characters in one byte order: at least three
// in four of the first 256. Russian and Kazakh texts in UTF-16 fit all but
// their rare signs; in Windows-1251 or UTF-8 only the units whose first byte
// happens to be a blank fit (under a fifth), in binary data hardly any.
constexpr qsizetype Utf16ProbeUnits = 256;

std::optional<FileFacts::Utf16> unmarkedUtf16(const QByteArray &data)
{
    if (!data.contains('\0'))
        return std::nullopt;
    const qsizetype units = std::min(data.size() / 2, Utf16ProbeUnits);
    qsizetype littleEndian = 0;
    qsizetype bigEndian = 0;
    for (qsizetype i = 0; i < units; ++i) {
        const auto first = uchar(data[2 * i]);
        const auto second = uchar(data[2 * i + 1]);
        littleEndian += isTestCharacter(second, first);
        bigEndian += isTestCharacter(first, second);
    }
    const auto fits = [units](qsizetype fitting) { return units > 0 && fitting * 4 >= units * 3; };
    // A unit that fits either way (two blanks, say) decides nothing; Windows
    // writes little-endian.
    if (fits(littleEndian) && littleEndian >= bigEndian)
        return FileFacts::Utf16::LittleEndian;
    if (fits(bigEndian))
        return FileFacts::Utf16::BigEndian;
    return std::nullopt;
}

} // namespace

ReadResult parseQuestions(const QString &path, QByteArray data)
{
    FileFacts found;
    if (const auto utf16 = utf16MarkOf(data)) {
        QStringDecoder decoder(*utf16 == FileFacts::Utf16::LittleEndian
                                   ? QStringDecoder::Utf16LE
                                   : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        data = QString(decoder.decode(QByteArrayView(data).sliced(2))).toUtf8();
        found.utf16 = *utf16;
        found.byteOrderMark = true;
        found.encoding = TextEncoding::Utf8;
    } else if (!data.startsWith(utf8ByteOrderMark())) {
        // A file marked as UTF-8 is UTF-8, whatever bytes follow the mark.
        if (const auto unmarked = unmarkedUtf16(data))
            return LoadError::utf16WithoutMark(path, *unmarked == FileFacts::Utf16::BigEndian);
    }
    // The line ends are those of the text before the mark, where the reader stops.
    const qsizetype mark = data.indexOf(EndMark);
    const qsizetype end = mark < 0 ? data.size() : mark;
    found.lfLineEnds = std::memchr(data.constData(), CR, size_t(end)) == nullptr;
    const char lineEnd = found.lfLineEnds ? LF : CR;
    QList<UnusedLine> afterMark;
    if (mark >= 0)
        afterMark = cutOffAfterMark(data, mark, lineEnd);

    qsizetype from = 0;
    if (found.utf16 != FileFacts::Utf16::No) {
        // Decoded above; what remains of the mark is gone with it.
    } else if (data.startsWith(utf8ByteOrderMark())) {
        found.byteOrderMark = true;
        found.encoding = TextEncoding::Utf8;
        from = utf8ByteOrderMark().size();
    } else if (readsAsUtf8(data)) {
        found.encoding = TextEncoding::Utf8;
    }
    if (found.encoding == TextEncoding::Windows1251 && !Cp1251::available())
        return LoadError::noDecoder(path);

    const QuestionFormat::CountRun count = QuestionFormat::readCount(data, from);
    if (!count.isCount()) {
        const QString run = decodeText(data.mid(count.begin, count.size), found.encoding);
        return count.number ? LoadError::countOutOfRange(path, run) : LoadError::noCount(path, run);
    }
    // Empty lines may stand before the count; the first block follows its line.
    found.firstBlockLine = int(countOf(data, from, count.begin, lineEnd)) + 2;
    Cursor cursor(data, lineEnd, count.end());
    const Span rest = cursor.takeText();
    found.countLineRest = data.mid(rest.begin, rest.size);
    cursor.skipLine();

    const int blocks = int(*count.number);
    std::array<QuestionSpans, MaxQuestions> spans;
    for (int i = 0; i < blocks; ++i) {
        QuestionSpans &block = spans[size_t(i)];
        block.text = cursor.takeText();
        cursor.skipLine();
        block.note = cursor.takeText();
        cursor.skipLine();
        for (Span &answer : block.answers) {
            answer = cursor.takeText();
            cursor.skipLine();
        }
        const Span separator = cursor.takeText();
        if (holdsText(data, separator)) {
            found.filledSeparators.append(i);
            found.unusedLines.append({UnusedLine::Kind::Separator,
                                      QuestionFormat::blockLine(found.firstBlockLine, i,
                                                                QuestionFormat::SeparatorOffset),
                                      i, data.mid(separator.begin, separator.size)});
        }
        cursor.skipLine();
    }
    for (int line = QuestionFormat::blockLine(found.firstBlockLine, blocks);
         !cursor.atEnd(); ++line) {
        const Span text = cursor.takeText();
        if (holdsText(data, text)) {
            found.textAfterLastBlock = true;
            found.unusedLines.append({UnusedLine::Kind::AfterLastBlock, line, -1,
                                      data.mid(text.begin, text.size)});
        }
        cursor.skipLine();
    }
    found.unusedLines += afterMark;
    found.lineCount = linesIn(data, from, data.size(), lineEnd);
    qsizetype lastText = data.size();
    while (lastText > from && isBlank(data[lastText - 1]))
        --lastText;
    const int textLines = linesIn(data, from, lastText, lineEnd) - found.firstBlockLine + 1;
    found.blocksInFile = textLines > 0
        ? (textLines + QuestionFormat::BlockLines - 1) / QuestionFormat::BlockLines
        : 0;

    LoadedTest test;
    test.questions.resize(blocks);
    // Last to first, each text cut off the data behind it: a 240 MiB file of
    // 180 MiB of texts then peaks at 249 MiB of memory instead of 428 MiB.
    for (int i = blocks - 1; i >= 0; --i) {
        Question &question = test.questions[i];
        const QuestionSpans &block = spans[size_t(i)];
        for (int n = AnswerCount - 1; n >= 0; --n)
            question.answers[size_t(n)] = cutOff(data, block.answers[size_t(n)]);
        question.note = cutOff(data, block.note);
        question.text = cutOff(data, block.text);
    }
    test.facts = std::move(found);
    return test;
}

std::optional<Misalignment> findMisalignment(const LoadedTest &test)
{
    const auto blank = [](const QByteArray &text) { return !QuestionFormat::hasText(text); };
    for (const int block : test.facts.filledSeparators) {
        for (int later = block + 1; later < test.questions.size(); ++later) {
            const Question &question = test.questions[later];
            if (blank(question.text)
                || std::any_of(question.answers.begin(), question.answers.end(), blank))
                return Misalignment{QuestionFormat::blockLine(test.facts.firstBlockLine, block,
                                                              QuestionFormat::SeparatorOffset),
                                    block + 1};
        }
    }
    return std::nullopt;
}

ReadResult readQuestionFile(const QString &path, QuestionFile &file)
{
    if (std::optional<LoadError> error = file.open(path))
        return *std::move(error);
    ReadResult result = parseQuestions(path, file.readAll());
    if (std::holds_alternative<LoadError>(result))
        file.close();
    return result;
}
