// SPDX-License-Identifier: GPL-3.0-or-later
#include "unusedlines.h"
#include "questionformat.h"

#include <QCoreApplication>

namespace {

// The context of these texts in a translation.
struct UnusedLineText
{
    Q_DECLARE_TR_FUNCTIONS(UnusedLineText)
};

} // namespace

UnusedText::Kind kindOf(UnusedLine::Kind kind)
{
    switch (kind) {
    case UnusedLine::Kind::Separator:
        return UnusedText::Kind::Separator;
    case UnusedLine::Kind::AfterLastBlock:
        return UnusedText::Kind::AfterLastBlock;
    case UnusedLine::Kind::AfterEndMark:
        break;
    }
    return UnusedText::Kind::AfterEndMark;
}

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
        line.kind = kindOf(unused.kind);
        line.question = QuestionFormat::questionOfLine(facts.firstBlockLine, count, unused.line);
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
