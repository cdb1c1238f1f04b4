// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draftquestion.h"
#include "questionchecks.h"
#include "unusedlines.h"

#include <QMessageBox>

// The editor's questions to the teacher, and the one procedure that is
// mostly questions: installing a test for the test program.

/// The editor's name, the title of its message boxes.
QString editorTitle();

/// Asks \a text in a message box titled editorTitle(). The buttons are
/// named by Qt, in the language the program's translation speaks
/// (useLanguage()). Like every box of the editor, it comes up
/// above the test window, which stays on top of other windows.
QMessageBox::StandardButton askUser(QWidget *parent, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton byDefault);

/// Tells \a text in a message box titled editorTitle() with \a icon and
/// an OK button, above the test window as askUser() does.
void tellUser(QWidget *parent, QMessageBox::Icon icon, const QString &text);

/// What the teacher chose to do with text a file about to be written
/// would lose.
enum class LostLinesChoice { Realign, Drop, Cancel };

/// Names each of \a lines, text of the file that no question holds, and
/// asks what to do before a file without them is written: realign the test
/// (offered where \a canRealign), write it without them (the button says
/// \a dropText, «Сохранить без этих строк»), or neither.
LostLinesChoice askAboutLostLines(QWidget *parent, const QList<UnusedText> &lines,
                                  bool canRealign, const QString &dropText);

/// «Установить для теста»: saves \a questions to \a path, the test program's
/// question file, as saveTest() does, with \a countLineRest after the count.
/// Says so at once while the test program is open and holds the file. Asks
/// first if \a problems, the remarks on the questions as they are, hold an
/// error (which pupils would see) and if a file is there already; then says
/// how it went, and, where rights on the folder are missing, what to do.
/// Returns whether the test was installed.
bool installTest(QWidget *parent, const QString &path, const QList<DraftQuestion> &questions,
                 const QList<Problem> &problems, const QString &countLineRest = QString());
