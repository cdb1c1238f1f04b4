// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exportedtext.h"
#include "importedtest.h"

#include <QStringList>

/// Moodle's GIFT format: questions separated by blank lines, each
///
///     ::name::Question text {=right ~wrong ~wrong}
///
/// with the answers in braces ("=" right, "~" wrong), "//" comment lines,
/// and a backslash before any of ~ = # { } : \ that is text.
namespace GiftFormat {

/// True if \a lines, a file's lines, hold something only GIFT writes: a
/// question name, a category, or answers in braces.
bool looksLike(const QStringList &lines);

/// The multiple-choice questions of \a lines with one right answer. Every
/// other question (true-false, short answer, numbers, matching, essays,
/// several right answers), categories and descriptions are left out; answer
/// feedback and grades in per cent are dropped from a question taken; each
/// with a remark. A question written with its answers inside the sentence
/// takes "_____" in their place, as Moodle shows it. Texts in HTML become
/// plain text. Comment lines right before a question are its note.
ImportedTest read(const QStringList &lines);

/// \a questions in UTF-8 with CR LF line ends, one line each, named Q1, Q2,
/// ... by their number in the test: the right answer first (Moodle shuffles
/// the choices when it shows them), the teacher's note as a comment line
/// before it, and \a heading as a comment at the top.
ExportedText write(const QList<DraftQuestion> &questions, const QString &heading = QString());

/// \a text with a backslash before every character GIFT gives a meaning to,
/// and a line break as "\n".
QString escaped(const QString &text);

} // namespace GiftFormat
