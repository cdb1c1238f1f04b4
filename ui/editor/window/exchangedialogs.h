// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draftquestion.h"
#include "exchangefile.h"
#include "testfiledialog.h"

#include <QString>

#include <memory>

class QFileDialog;
class QWidget;

// The editor's part in trading tests with Moodle and in printing them: what
// it asks and tells the teacher. Every box comes up above the test window.

/// Adds the Moodle formats, GIFT and Aiken, to the types of \a dialog, a
/// dialog that saves the test. Choosing a type changes the extension of the
/// name typed, and a name typed without one gets that type's.
void offerExchangeTypes(QFileDialog &dialog);

/// Tells the teacher what the import of \a path left out and what to check,
/// each with its line; nothing where all went in as it was. Where no
/// question could be taken, says so instead.
void reportImport(QWidget *parent, const QString &path, const ImportedTest &test);

/// Writes \a questions to \a path in \a format for Moodle, \a heading (the
/// words after a question file's count) included where the format has room.
/// Says what did not go in, or why the file could not be written. Returns
/// whether it was written.
bool exportForMoodle(QWidget *parent, const QString &path, ExchangeFormat format,
                     const QList<DraftQuestion> &questions, const QString &heading);

/// The dialog that asks where to put the test on paper, a PDF file,
/// starting beside the test's file \a testPath (or in the home folder for
/// a new test).
std::unique_ptr<QFileDialog> pdfDialog(QWidget *parent, const QString &testPath);

/// Asks where to put the test on paper in pdfDialog(), shown by \a choose.
/// A name without an extension gets «.pdf». Empty if the user cancelled.
QString askPdfPath(const PathChooser &choose, QWidget *parent, const QString &testPath);

/// Writes the paper of \a questions with its key to \a path (PaperTest), in
/// the language of a test saved in \a encoding. Says why where it could not.
/// Returns whether it was written.
bool printToPdf(QWidget *parent, const QString &path, const QList<DraftQuestion> &questions,
                TextEncoding encoding);
