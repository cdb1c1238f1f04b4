// SPDX-License-Identifier: GPL-3.0-or-later
#include "realign.h"

#include <algorithm>

namespace {

using QuestionFormat::BlockLines;

// The file's lines from its first block on, as the reader walked them: each
// block's texts and separator, then what follows the last block. Lines that
// held only blanks come back empty; what follows a byte 26 stays out, as it
// does for the reader.
QStringList fileLines(const QList<DraftQuestion> &questions, const FileFacts &facts,
                      const FileLeftovers &leftovers)
{
    QStringList lines;
    for (const DraftQuestion &question : questions)
        lines << question.texts() << QString();
    for (const UnusedText &unused : leftovers.lines) {
        const int at = unused.line - facts.firstBlockLine;
        if (unused.kind == UnusedText::Kind::AfterEndMark || at < 0)
            continue;
        while (lines.size() <= at)
            lines << QString();
        lines[at] = unused.text;
    }
    return lines;
}

// A reading of the lines with a count, and what it costs the teacher: each
// line no question keeps, and each empty question or answer.
struct Reading
{
    QList<DraftQuestion> questions;
    FileFacts facts; // of the UTF-8 file below, its first block on line 2
    int cost = 0;
};

std::optional<Reading> readLines(const QStringList &lines, int count)
{
    QByteArray data = utf8ByteOrderMark() + QByteArray::number(count) + QuestionFormat::lineEnd();
    for (const QString &line : lines)
        data += line.toUtf8() + QuestionFormat::lineEnd();
    ReadResult result = parseQuestions(QString(), std::move(data));
    // Texts of zero bytes can make the lines look like UTF-16 without the mark.
    auto *test = std::get_if<LoadedTest>(&result);
    if (!test)
        return std::nullopt;
    Reading reading;
    reading.facts = test->facts;
    reading.cost = int(test->facts.unusedLines.size());
    for (const Question &question : test->questions) {
        const DraftQuestion draft = decodeQuestion(question, TextEncoding::Utf8);
        reading.cost += !QuestionFormat::hasText(draft.text);
        for (const QString &answer : draft.answers)
            reading.cost += !QuestionFormat::hasText(answer);
        reading.questions.append(draft);
    }
    return reading;
}

// The place in the file as it is of place \a at in the lines after the
// insertions \a made, in the order they were made; an inserted line counts
// as the line after it.
int placeBefore(int at, const QList<int> &made)
{
    for (auto each = made.crbegin(); each != made.crend(); ++each) {
        if (at > *each)
            --at;
    }
    return at;
}

} // namespace

std::optional<Realignment> realignTest(const QList<DraftQuestion> &questions,
                                       const FileFacts &facts, const FileLeftovers &leftovers)
{
    const int count = int(questions.size());
    const bool unread = std::any_of(leftovers.lines.begin(), leftovers.lines.end(),
                                    [](const UnusedText &line) {
                                        return line.kind != UnusedText::Kind::AfterEndMark;
                                    });
    if (!unread || !QuestionFormat::isQuestionCount(count))
        return std::nullopt;

    QStringList lines = fileLines(questions, facts, leftovers);
    std::optional<Reading> best = readLines(lines, count);
    if (!best)
        return std::nullopt;
    const qsizetype unreadBefore = best->facts.unusedLines.size();
    QList<int> made;
    for (bool gained = true; gained;) {
        gained = false;
        for (const int block : best->facts.filledSeparators) {
            std::optional<Reading> pick;
            int pickAt = -1;
            for (int offset = 1; offset < BlockLines; ++offset) {
                // The lines are counted from the first block's.
                const int at = QuestionFormat::blockLine(0, block, offset);
                QStringList tried = lines;
                tried.insert(at, QString());
                std::optional<Reading> reading = readLines(tried, count);
                if (reading && reading->cost < best->cost
                    && (!pick || reading->cost <= pick->cost)) {
                    pick = std::move(reading);
                    pickAt = at;
                }
            }
            if (pick) {
                lines.insert(pickAt, QString());
                made << pickAt;
                best = std::move(pick);
                gained = true;
                break;
            }
        }
    }
    int countAfter = count;
    const int held = std::min(best->facts.blocksInFile, MaxQuestions);
    if (held > count) {
        std::optional<Reading> all = readLines(lines, held);
        if (all && all->cost < best->cost) {
            best = std::move(all);
            countAfter = held;
        }
    }
    // A block a line too long also reads better with a line more, one block
    // later; but its lines stay unread, and its questions come out wrong.
    if (best->facts.unusedLines.size() >= unreadBefore)
        return std::nullopt;

    Realignment result;
    result.questions = best->questions;
    result.countBefore = count;
    result.countAfter = countAfter;
    for (int i = 0; i < made.size(); ++i)
        result.emptyLinesBefore << facts.firstBlockLine + placeBefore(made[i], made.mid(0, i));
    std::sort(result.emptyLinesBefore.begin(), result.emptyLinesBefore.end());

    // The file's own facts, but for what the realigned reading changed; its
    // lines numbered as in the file as it is.
    result.facts = facts;
    result.facts.filledSeparators = best->facts.filledSeparators;
    result.facts.textAfterLastBlock = best->facts.textAfterLastBlock;
    result.facts.blocksInFile = best->facts.blocksInFile;
    result.facts.unusedLines.clear();
    result.leftovers.countLineRest = leftovers.countLineRest;
    result.leftovers.countLine = leftovers.countLine;
    const int readFrom = best->facts.firstBlockLine;
    for (UnusedLine line : best->facts.unusedLines) {
        // The question is the realigned reading's; the line the file's as it is.
        UnusedText unused;
        unused.kind = kindOf(line.kind);
        unused.question = QuestionFormat::questionOfLine(readFrom, countAfter, line.line);
        line.line = facts.firstBlockLine + placeBefore(line.line - readFrom, made);
        unused.line = line.line;
        unused.text = decodeText(line.text, TextEncoding::Utf8);
        line.text = encodeText(unused.text, facts.encoding).value_or(line.text);
        result.facts.unusedLines.append(line);
        result.leftovers.lines.append(unused);
    }
    for (const UnusedLine &line : facts.unusedLines) {
        if (line.kind == UnusedLine::Kind::AfterEndMark)
            result.facts.unusedLines.append(line);
    }
    for (const UnusedText &line : leftovers.lines) {
        if (line.kind == UnusedText::Kind::AfterEndMark)
            result.leftovers.lines.append(line);
    }
    std::stable_sort(result.leftovers.lines.begin(), result.leftovers.lines.end(),
                     [](const UnusedText &a, const UnusedText &b) { return a.line < b.line; });
    return result;
}
