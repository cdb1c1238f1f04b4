// SPDX-License-Identifier: GPL-3.0-or-later
#include "unusedlines.h"
#include "questionformat.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>

namespace {

// The context of these texts in a translation.
struct UnusedLineText
{
    Q_DECLARE_TR_FUNCTIONS(UnusedLineText)
};

// The reader reads a marked UTF-16 file as the same text in UTF-8, and only
// then looks for the byte 26.
QByteArray asTheReaderSeesIt(const QByteArray &data)
{
    const bool little = data.startsWith("\xFF\xFE");
    if (!little && !data.startsWith("\xFE\xFF"))
        return data;
    QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless);
    return QString(decoder.decode(QByteArrayView(data).sliced(2))).toUtf8();
}

} // namespace

FileLeftovers leftoversOf(const FileFacts &facts, int count)
{
    FileLeftovers leftovers;
    leftovers.countLine = facts.firstBlockLine - 1;
    if (QuestionFormat::hasText(facts.countLineRest))
        leftovers.countLineRest = decodeText(facts.countLineRest, facts.encoding);
    for (const UnusedLine &unused : facts.unusedLines) {
        UnusedText line;
        line.line = unused.line;
        line.text = decodeText(unused.text, facts.encoding);
        if (unused.kind == UnusedLine::Kind::Separator) {
            line.kind = UnusedText::Kind::Separator;
            line.question = unused.block + 1;
        } else {
            line.kind = UnusedText::Kind::AfterLastBlock;
            line.question = count;
        }
        leftovers.lines.append(line);
    }
    leftovers.lastLine = facts.lineCount;
    // A block is whole once its fifth answer's line is in the file.
    for (int question = 0; question < count; ++question) {
        const int lastAnswerLine = QuestionFormat::blockLine(facts.firstBlockLine, question,
                                                             QuestionFormat::LastAnswerOffset);
        if (lastAnswerLine > facts.lineCount) {
            leftovers.firstCutShort = question + 1;
            break;
        }
    }
    return leftovers;
}

QList<UnusedText> linesAfterEndMark(const QByteArray &data, const FileFacts &facts, int count)
{
    const QByteArray seen = asTheReaderSeesIt(data);
    const qsizetype mark = seen.indexOf(QuestionFormat::EndMark);
    if (mark < 0)
        return {};
    const char lineEnd = facts.lfLineEnds ? QuestionFormat::LF : QuestionFormat::CR;
    int line = int(std::count(seen.constBegin(), seen.constBegin() + mark, lineEnd)) + 1;
    QList<UnusedText> lines;
    const QList<QByteArray> pieces = seen.mid(mark + 1).split(lineEnd);
    for (qsizetype i = 0; i < pieces.size(); ++i, ++line) {
        QByteArrayView piece(pieces[i]);
        // The LF of a CR LF ends the line before, as the reader has it.
        if (i > 0 && lineEnd == QuestionFormat::CR && piece.startsWith(QuestionFormat::LF))
            piece = piece.sliced(1);
        if (!QuestionFormat::hasText(piece))
            continue;
        UnusedText unused;
        unused.kind = UnusedText::Kind::AfterEndMark;
        unused.line = line;
        unused.question = line < facts.firstBlockLine
            ? 0
            : std::min(count, QuestionFormat::blockAt(facts.firstBlockLine, line) + 1);
        unused.text = decodeText(piece.toByteArray(), facts.encoding);
        lines.append(unused);
    }
    return lines;
}

QString describeUnusedLine(const UnusedText &line)
{
    // A whole question's worth is enough to know the line by.
    constexpr int Longest = 300;
    QString text = line.text.trimmed();
    if (text.size() > Longest)
        text = text.left(Longest) + QStringLiteral("…");
    switch (line.kind) {
    case UnusedText::Kind::Separator:
        return UnusedLineText::tr("Строка %1, после вопроса %2: «%3»")
            .arg(line.line)
            .arg(line.question)
            .arg(text);
    case UnusedText::Kind::AfterLastBlock:
        return UnusedLineText::tr("Строка %1, после последнего вопроса: «%2»")
            .arg(line.line)
            .arg(text);
    case UnusedText::Kind::AfterEndMark:
        break;
    }
    return UnusedLineText::tr("Строка %1, после знака конца файла (Ctrl+Z): «%2»")
        .arg(line.line)
        .arg(text);
}
