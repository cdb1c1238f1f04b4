// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draftquestion.h"
#include "questionreader.h"

#include <QColor>
#include <QList>
#include <QString>

class LabelFit;

/// One thing wrong with a test, or worth knowing about it.
struct Problem
{
    enum class Severity {
        Error,   ///< the test shows something wrong, or cannot be read
        Warning, ///< the test works, but not as the teacher meant it
        Notice,  ///< worth knowing, nothing to fix
    };
    enum class Kind {
        Empty,              ///< an empty question or answer
        SameAnswers,        ///< an answer equal to an earlier one
        BreaksFile,         ///< a control character a text may not hold
        TooManyQuestions,   ///< a question beyond MaxQuestions
        NoQuestions,        ///< a test with no question at all
        Ampersand,          ///< a single "&", which the label hides
        DoesNotFit,         ///< a text too long for its label in the test window
        PointsAtAnswers,    ///< "все ответы верны", "A и B", ...
        NotInWindows1251,   ///< letters that make the file UTF-8
        FilledSeparator,    ///< a separator line with text: blocks shifted
        TextAfterLastBlock, ///< more in the file than its count reads
    };

    Kind kind;
    Severity severity;
    /// The question, from 0; for a problem of the whole test, -1, or the
    /// count for what follows the last question.
    int question;
    Field field;
    /// What is wrong and what to do, as a sentence in the language spoken.
    QString message;

    bool operator==(const Problem &other) const
    {
        return kind == other.kind && severity == other.severity && question == other.question
            && field == other.field && message == other.message;
    }
    bool operator!=(const Problem &other) const { return !(*this == other); }
};

/// The problems of question \a index of \a questions, field by field in
/// block order. Answers are compared with the other answers of the same
/// question; texts are measured with \a fit.
QList<Problem> checkQuestion(const QList<DraftQuestion> &questions, int index,
                             const LabelFit &fit);

/// The problems question \a index has by its place alone: one past the
/// limit of questions is an error, whatever it says. checkQuestion() begins
/// with them.
QList<Problem> placeProblems(int index);

/// Every problem of \a questions: the test's own first, then question by
/// question. Letters outside Windows-1251, which decide the encoding of the
/// whole file, are one problem of the test here, not one per text.
QList<Problem> checkTest(const QList<DraftQuestion> &questions, const LabelFit &fit);

/// The problems checkTest() finds, put together from \a byQuestion, what
/// checkQuestion() found in each of \a questions: the test's own first,
/// then question by question. Only the texts with letters outside
/// Windows-1251 are read again, for the notice that names them.
QList<Problem> testProblems(const QList<DraftQuestion> &questions,
                            const QList<QList<Problem>> &byQuestion);

/// What the reader found out about a file that a teacher should fix: a
/// separator line with text (a block with a line too few or too many), and
/// text after the last block the count reads. \a count is the file's count.
QList<Problem> checkFileFacts(const FileFacts &facts, int count);

/// Where \a problem is, in the language spoken: «Вопрос 3, ответ 2», «Тест».
QString placeOf(const Problem &problem);

/// \a problem in one line, its place first: «Вопрос 3, ответ 2: ответ пуст.
/// Впишите его текст.» The message goes on after the colon in lower case.
QString describeProblem(const Problem &problem);

/// The word for \a severity in a line of the command line's report, as
/// compilers print them: «ошибка», «предупреждение», «примечание».
QString severityWord(Problem::Severity severity);
/// The colour a problem of \a severity is written in: red for errors, brown
/// for warnings, blue for notices.
QColor colorOf(Problem::Severity severity);

/// \a sentence as it goes on after a colon: its first letter in lower case,
/// unless the first word is written in capitals («UTF-8»).
QString afterColon(QString sentence);

/// The line of the file, from 1, that \a problem is on, for a file whose
/// first block starts on \a firstBlockLine; 0 for the whole test.
int lineOf(const Problem &problem, int firstBlockLine);

/// The characters of \a texts that Windows-1251 has no byte for, as Qt's
/// Windows-1251 encoder finds them (encodeText()), each once, in the order
/// they first stand. They make the file UTF-8; the notices on a text, on
/// the test and under the question form name these.
QString outsideWindows1251(const QStringList &texts);

/// \a characters quoted one by one, for a notice: «ә», «қ».
QString quotedCharacters(const QString &characters);

/// The phrase of \a answer that points at other answers or at a position
/// («все ответы верны», «А и Б»); empty if there is none.
QString pointingPhrase(const QString &answer);
