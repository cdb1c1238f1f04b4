// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

/// Shows \a dialog, built and set up by one of the functions below, to
/// the teacher and gives the path chosen in it; empty if the user
/// cancelled. The editor's own is TestFileDialog::exec(); a test gives one
/// that chooses in the dialog as the teacher would, never showing it.
using PathChooser = std::function<QString(QFileDialog &dialog)>;

/// The editor's file dialogs. Teachers name question files «Dtest.dat»,
/// «тест.txt» or, as the test program's own file was once shipped, with no
/// extension at all.
namespace TestFileDialog {

/// Shows \a dialog until the user closes it: the first file chosen, or
/// empty if the user cancelled. The PathChooser of the program.
QString exec(QFileDialog &dialog);

/// The dialog that asks for a question file to open, starting in \a
/// folder. The first filter shows .dat and .txt files and files without an
/// extension, in Qt's own dialog and in Windows' (whose pattern «*.» means
/// "no extension"); «Все файлы» shows every file.
std::unique_ptr<QFileDialog> openDialog(QWidget *parent, const QString &folder);

/// Asks for a question file to open in openDialog(), shown by \a choose.
/// Empty if the user cancelled.
QString openFileName(const PathChooser &choose, QWidget *parent, const QString &folder);

/// The dialog that asks where to save the test, starting at \a start; the
/// types offered include Moodle's (offerExchangeTypes()). A name typed
/// without an extension gets «.dat», or the extension of the Moodle type
/// chosen.
std::unique_ptr<QFileDialog> saveDialog(QWidget *parent, const QString &start);

/// Asks where to save the test in saveDialog(), shown by \a choose. Where
/// the dialog left the extension off, as a system's own may, the name gets
/// «.dat», and if a file of that name is there already, the user is asked
/// before it is replaced. Empty if the user cancelled.
QString saveFileName(const PathChooser &choose, QWidget *parent, const QString &start);

/// Makes Qt's own \a dialog, once its widgets exist, show files without an
/// extension beside those its name filter shows, which no pattern of
/// its filters can say. Does nothing for a native dialog.
void showFilesWithoutExtension(QFileDialog &dialog);

} // namespace TestFileDialog
