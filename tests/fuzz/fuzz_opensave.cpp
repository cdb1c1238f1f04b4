// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a question file, opened in the editor and
// saved again. Every line with text must come through: kept in the saved
// file (a question's text, or the words after the count), or named to the
// teacher as a line the file would lose (OpenedTest::leftovers).
#include "questionreader.h"
#include "testfile.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

namespace {

bool holdsText(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) > 32; });
}

// A line of the file as the format defines it, worked out here afresh.
struct Line
{
    int number;
    QByteArray bytes;
    bool afterEndMark;
};

// The file's lines: a marked UTF-16 file is read as UTF-8; a byte 26 ends
// what the reader reads, and whatever follows it is split the same way, the
// rest of the mark's own line keeping the mark's line number.
QList<Line> linesOf(QByteArray data)
{
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(data.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                           : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        data = QString(decoder.decode(QByteArrayView(data).sliced(2))).toUtf8();
    } else if (data.startsWith("\xEF\xBB\xBF")) {
        data.remove(0, 3);
    }
    const qsizetype mark = data.indexOf('\x1a');
    const QByteArray read = mark < 0 ? data : data.left(mark);
    const char end = read.contains('\r') ? '\r' : '\n';
    QList<Line> lines;
    const auto split = [&](const QByteArray &part, int first, bool afterMark) {
        const QList<QByteArray> pieces = part.split(end);
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            QByteArray piece = pieces[i];
            if (i > 0 && end == '\r' && piece.startsWith('\n'))
                piece.remove(0, 1);
            lines.append({first + int(i), piece, afterMark});
        }
    };
    split(read, 1, false);
    if (mark >= 0)
        split(data.mid(mark + 1), lines.constLast().number, true);
    return lines;
}

const UnusedText *reported(const FileLeftovers &leftovers, int line, UnusedText::Kind kind)
{
    for (const UnusedText &unused : leftovers.lines) {
        if (unused.line == line && unused.kind == kind)
            return &unused;
    }
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dtest.dat"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            std::abort();
    }
    const auto opened = openTest(path);
    if (!std::holds_alternative<OpenedTest>(opened))
        return 0;
    const OpenedTest &test = std::get<OpenedTest>(opened);
    const FileFacts &facts = test.facts;
    const int count = int(test.questions.size());

    // What a teacher's Save writes, read back as the test program reads it.
    const std::optional<QByteArray> saved =
        testFileBytes(test.questions, test.leftovers.countLineRest);
    if (!saved) {
        // Refused only for a control character in a text, which the
        // editor's checks name to the teacher.
        const bool control = std::any_of(
            test.questions.begin(), test.questions.end(), [](const DraftQuestion &question) {
                for (int f = int(Field::Question); f <= int(Field::Answer5); ++f) {
                    const QString text = question.textOf(Field(f));
                    if (std::any_of(text.begin(), text.end(), [](QChar c) {
                            return c.unicode() < 32 && c != u'\t' && c != u'\n';
                        }))
                        return true;
                }
                return false;
            });
        if (!control)
            std::abort();
        return 0;
    }
    const ReadResult reread = parseQuestions(path, *saved);
    if (!std::holds_alternative<LoadedTest>(reread))
        std::abort();
    const LoadedTest &kept = std::get<LoadedTest>(reread);
    if (kept.questions.size() != count || !kept.facts.unusedLines.isEmpty())
        std::abort();
    QList<DraftQuestion> keptQuestions;
    for (const Question &question : kept.questions)
        keptQuestions.append(decodeQuestion(question, kept.facts.encoding));
    if (keptQuestions != test.questions)
        std::abort();

    const int blocksEnd = facts.firstBlockLine + QuestionFormat::BlockLines * count;
    for (const Line &line : linesOf(bytes)) {
        if (!holdsText(line.bytes))
            continue;
        const QString text = decodeText(line.bytes, facts.encoding);
        if (line.afterEndMark) {
            const UnusedText *unused = reported(test.leftovers, line.number,
                                                UnusedText::Kind::AfterEndMark);
            if (!unused || unused->text != text)
                std::abort();
        } else if (line.number < facts.firstBlockLine - 1) {
            std::abort(); // the count is the first text of the file
        } else if (line.number == facts.firstBlockLine - 1) {
            // The count itself is written anew; what follows it is kept,
            // a control character in it as a blank.
            const QString rest = decodeText(facts.countLineRest, facts.encoding);
            QString written = rest;
            for (QChar &c : written) {
                if (c.unicode() < 32 && c != u'\t' && c != u'\n')
                    c = u' ';
            }
            if (!text.contains(rest.trimmed())
                || (holdsText(facts.countLineRest)
                    && decodeText(kept.facts.countLineRest, kept.facts.encoding).trimmed()
                        != written.trimmed()))
                std::abort();
        } else if (line.number >= blocksEnd) {
            const UnusedText *unused = reported(test.leftovers, line.number,
                                                UnusedText::Kind::AfterLastBlock);
            if (!unused || unused->text != text)
                std::abort();
        } else {
            const int block = (line.number - facts.firstBlockLine) / QuestionFormat::BlockLines;
            const int field = (line.number - facts.firstBlockLine) % QuestionFormat::BlockLines;
            if (field == QuestionFormat::BlockLines - 1) {
                const UnusedText *unused = reported(test.leftovers, line.number,
                                                    UnusedText::Kind::Separator);
                if (!unused || unused->text != text || unused->question != block + 1)
                    std::abort();
            } else if (keptQuestions[block].textOf(Field(field)) != text) {
                std::abort();
            }
        }
    }
    return 0;
}
