// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draftquestion.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// A test written out for another program: the file's bytes, how many
/// questions went in, and what did not, for the teacher.
struct ExportedText
{
    QByteArray bytes;
    int questions = 0;
    /// In the language spoken, one sentence each.
    QStringList remarks;
};

/// A question as another program takes it: its texts as the test window
/// shows them (a single "&" dropped, "&&" as "&") without the blanks at their
/// ends (QuestionFormat::withoutOuterBlanks()), the right answer apart and
/// the wrong ones that show no text left out.
struct ExportedQuestion
{
    QString text;
    QString right;
    QStringList wrong;
    QString note;
};

/// Question \a index of a test, \a question, ready to export; empty where
/// another program would refuse it (no text, no right answer, no wrong
/// one), and then the reason is added to \a remarks.
std::optional<ExportedQuestion> exportedQuestion(const DraftQuestion &question, int index,
                                                 QStringList &remarks);

/// The lines a text format writes for question \a index of the test (from
/// 0), \a question.
using QuestionLines = std::function<QStringList(const ExportedQuestion &question, int index)>;

/// \a questions written out in a text format, in UTF-8: the lines
/// \a opening, then each question that another program takes
/// (exportedQuestion()) as \a linesOf gives it, an empty line between two;
/// every line ends with CR LF. The questions left out are remarked on, in
/// the order of the test; a format adds its own remarks after them.
ExportedText writeQuestions(const QList<DraftQuestion> &questions, const QStringList &opening,
                            const QuestionLines &linesOf);
