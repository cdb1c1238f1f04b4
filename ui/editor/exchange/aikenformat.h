// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exportedtext.h"
#include "importedtest.h"

#include <QStringList>

/// Moodle's Aiken format: a plain text of multiple-choice questions, each
///
///     Question text, on one line
///     A. first choice            (or "A) first choice")
///     B. second choice
///     ANSWER: B
///
/// with a blank line between questions.
namespace AikenFormat {

/// True if \a lines, a file's lines, hold an Aiken question: a choice line
/// right before an "ANSWER:" line.
bool looksLike(const QStringList &lines);

/// The questions of \a lines. A question over several lines is joined into
/// one. What is not a question with its choices and one right letter is left
/// out and remarked on: a question without an ANSWER line, a letter that no
/// choice has, several letters.
ImportedTest read(const QStringList &lines);

/// \a questions in UTF-8 with CR LF line ends. Each question keeps its
/// answers in the test's order, so the right one is always A: Moodle shuffles
/// the choices itself when it shows them (its default for a question). The
/// teacher's notes and \a heading have no place in the format; a remark says
/// so.
ExportedText write(const QList<DraftQuestion> &questions, const QString &heading = QString());

/// The places in \a questions, from 0, of the questions that Moodle would
/// misread once written: a question's line that starts as a choice's line
/// ("A. ", "B) ", in Latin capitals) or as the ANSWER line is taken for
/// one, and the question is lost. write() names them in a remark. A question
/// that write() leaves out is not among them.
QList<int> misreadQuestions(const QList<DraftQuestion> &questions);

} // namespace AikenFormat
