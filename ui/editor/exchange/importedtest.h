// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draftquestion.h"

#include <QList>
#include <QString>
#include <QStringList>

/// Something a teacher should know about a file brought in from another
/// program: a part of it left out, or a question changed on the way in.
struct ImportRemark
{
    /// The line of the file it is on, from 1.
    int line = 0;
    /// The question of the test it concerns, from 0; -1 where what the line
    /// holds was left out.
    int question = -1;
    /// What happened, in the language spoken: a sentence without the place.
    QString message;

    /// The remark with its place, in the language spoken: «строка 12,
    /// вопрос 3: …».
    QString described() const;
};

/// A test read from an Aiken or GIFT file: the questions with one right
/// answer, made to the test's five answers, and what the teacher should know.
struct ImportedTest
{
    QList<DraftQuestion> questions;
    /// In the order of the file.
    QList<ImportRemark> remarks;

    /// Adds a question found at \a line: \a text, the right answer \a right
    /// first, then \a wrong in their order. Texts are trimmed, and an "&" is
    /// doubled so that the test window shows it. A question with fewer than
    /// AnswerCount answers gets empty ones, which the checks then point at;
    /// one with more keeps the first wrong ones; both are remarked on.
    /// Returns the question's index.
    int addQuestion(int line, const QString &text, const QString &right,
                    const QStringList &wrong, const QString &note = QString());
    /// Remarks on question \a question, found at \a line.
    void remark(int line, int question, const QString &message);
    /// Remarks that \a line was left out, for the reason \a message.
    void skip(int line, const QString &message);
    /// Every remark, described(), in file order.
    QStringList described() const;
};

/// The first words of \a text, for naming a question in a remark: at most
/// about 60 characters, cut at a word with "…", line breaks as spaces.
QString excerpt(const QString &text);
