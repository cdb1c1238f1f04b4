// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

/// The editor's file dialogs. Teachers name question files «Dtest.dat»,
/// «тест.txt» or, as the test program's own file was once shipped, with no
/// extension at all.
namespace TestFileDialog {

/// Asks for a question file to open, starting in \a folder. The first
/// filter shows .dat and .txt files and files without an extension, in Qt's
/// own dialog and in Windows' (whose pattern «*.» means "no extension");
/// «Все файлы» shows every file. Empty if the user cancelled.
QString openFileName(QWidget *parent, const QString &folder);

/// Asks where to save the test, starting at \a start; the types offered
/// include Moodle's (offerExchangeTypes()). A name typed without an
/// extension gets «.dat», or the extension of the Moodle type chosen; if a
/// file of that name is there already, the user is asked before it is
/// replaced. Empty if the user cancelled.
QString saveFileName(QWidget *parent, const QString &start);

/// Makes Qt's own \a dialog, once its widgets exist, show files without an
/// extension beside those its name filter shows, which no pattern of
/// its filters can say. Does nothing for a native dialog.
void showFilesWithoutExtension(QFileDialog &dialog);

} // namespace TestFileDialog
