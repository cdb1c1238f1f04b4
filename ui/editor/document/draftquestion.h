// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "question.h"
#include "questionformat.h"
#include "testlanguage.h"
#include "textencoding.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

/// Which text of a question, in the order of its block in the file.
enum class Field { Question, Note, Answer1, Answer2, Answer3, Answer4, Answer5, Separator };

/// The field of answer \a n, counted from 1.
constexpr Field answerField(int n)
{
    return Field(int(Field::Answer1) + n - 1);
}

/// A question as the editor holds it: its texts decoded, as typed.
struct DraftQuestion
{
    QString text;
    QString note;
    std::array<QString, AnswerCount> answers;

    /// The text of \a field; empty for the separator.
    QString textOf(Field field) const;
    void setText(Field field, const QString &text);
    /// Every text, in block order: the question, the note, answers 1 to 5.
    QStringList texts() const;
    /// How the texts bear on the encoding the test is saved in.
    QuestionFormat::EncodingFit encodingFit() const
    {
        return QuestionFormat::encodingFitOf(texts());
    }

    bool operator==(const DraftQuestion &other) const;
    bool operator!=(const DraftQuestion &other) const { return !(*this == other); }
};

/// \a question's texts decoded from \a encoding.
DraftQuestion decodeQuestion(const Question &question, TextEncoding encoding);

/// A test ready to be written or shown: its texts in the encoding it is
/// saved in.
struct EncodedTest
{
    QList<Question> questions;
    TextEncoding encoding = TextEncoding::Windows1251;
    /// The words after the count as the file keeps them
    /// (QuestionFormat::keptCountLineRest()), in the same encoding.
    QByteArray countLineRest;
};

/// The encoding a test of \a questions with \a countLineRest after the count
/// is saved in: QuestionFormat::savingEncoding() of their fits.
TextEncoding savingEncoding(const QList<DraftQuestion> &questions,
                            const QString &countLineRest = QString());

/// The language of a test of \a questions saved in \a encoding, by the
/// engine's rule (testLanguage()): their texts and answers, not the notes; a
/// Windows-1251 test is Russian.
TestLanguage testLanguage(const QList<DraftQuestion> &questions, TextEncoding encoding);

/// \a questions and \a countLineRest in savingEncoding(); empty where the
/// file could not be read back the same: no questions, more than
/// MaxQuestions, or a character in a text that may not stand there
/// (QuestionFormat::mayStandInText()).
std::optional<EncodedTest> encodeTest(const QList<DraftQuestion> &questions,
                                      const QString &countLineRest = QString());
