// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testfiledialog.h"

#include <QObject>
#include <QString>

class LiveChecks;
class QWidget;
class TestDocument;
struct ImportedTest;
struct OpenedTest;

/// What the editor's «Файл» menu does with the test: a new one, open, save,
/// save as (a question file, or a GIFT or Aiken file for Moodle), print on
/// paper, install for the students, and realign a file whose lines are
/// shifted. Works on a TestDocument; asks and tells the teacher through the
/// editor's dialogs, above \a window; what the status line should say comes
/// as said().
///
/// A file is read once when it is opened. Its remarks are those of the
/// LiveChecks that follow the document, nothing here checks it again, and
/// installing goes by what they have found.
/// What the import of a Moodle file left out or changed is shown at once and
/// kept among the remarks (LiveChecks::setImportReport()) until the test is
/// saved.
class FileActions : public QObject
{
    Q_OBJECT

public:
    /// Works on \a document, whose remarks \a checks keep; both must outlive
    /// it. Dialogs come up above \a window, which also owns this object.
    /// \a installPath is where install() puts the test.
    FileActions(TestDocument &document, LiveChecks &checks, const QString &installPath,
                QWidget *window);

    /// Puts a new test with one empty question in place of the test, without
    /// asking about unsaved changes.
    void newTest();
    /// «Открыть…»: asks about unsaved changes, then for the file, then openFile().
    void open();
    /// Opens \a path in place of the test being edited, without asking about
    /// unsaved changes: a question file as that file, an Aiken or GIFT file as
    /// a new test, saying what the import left out. The file is read once. On
    /// failure shows the reason and keeps the test.
    bool openFile(const QString &path);
    /// Opens the test installed for the students, at the install path, as
    /// openFile() opens a question file. Where there is no file, keeps the
    /// test as it is; where the file cannot be opened, keeps it too and says
    /// so in the status line, asking nothing. True if it was opened.
    bool openInstalledTest();
    /// Saves to the file the test is edited as; asks for one if it has none.
    bool save();
    /// Asks where to save, then saveTo() or, for a Moodle type, exportTo().
    bool saveAs();
    /// Saves the test to \a path, which it is then edited as. On failure
    /// shows the reason; the file at \a path is as it was.
    bool saveTo(const QString &path);
    /// Writes the test for Moodle to \a path in the format its name says
    /// (exportFormatOf()); the test is still edited as the file it was.
    /// Says what did not go in, or why nothing was written.
    bool exportTo(const QString &path);
    /// «Печать в PDF»: asks where, then printTo().
    void printPaper();
    /// Writes the test on paper with its key to \a path, a PDF file.
    bool printTo(const QString &path);
    /// «Установить для теста»: writes the test to the install path
    /// (installTest()), asking first where it has errors, as the remarks
    /// kept now say.
    bool install();
    /// Shows the realigned test (TestDocument::realignment()) and, if the
    /// teacher agrees, puts it in place as one step to undo.
    bool realign();
    /// Asks about unsaved changes and saves if so asked; false if the
    /// teacher chose to stay with the test.
    bool maybeSave();
    /// Shows every file dialog through \a choose from now on, instead of
    /// TestFileDialog::exec().
    void setPathChooser(PathChooser choose);

signals:
    /// \a message for the status line.
    void said(const QString &message);
    /// A test from a file took the place of the one edited.
    void opened();
    /// The test was realigned (realign()).
    void realigned();

private:
    /// Puts the questions of \a test, imported from \a path, in place of the
    /// test as a new one, and says what the import left out.
    bool openImported(const QString &path, const ImportedTest &test);
    /// Puts \a test, read from \a path, in place of the test as that file.
    void showOpened(const QString &path, const OpenedTest &test);
    /// Before a file is written from the test: where the file it was read
    /// from held text no question holds, asks whether to realign or to
    /// write the file without it (\a dropText on the button). False if the
    /// teacher chose neither.
    bool settleLostLines(const QString &dropText);

    TestDocument &m_document;
    LiveChecks &m_checks;
    QString m_installPath;
    QWidget *m_window;
    PathChooser m_choosePath = TestFileDialog::exec;
};
