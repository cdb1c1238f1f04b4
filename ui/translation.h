// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

/// Makes Qt's own texts Russian, like the rest of the program: the buttons
/// of message boxes, the context menu of the correct-answers memo. All the
/// test program needs. The translation is built into the program, so this
/// holds on every machine.
/// Returns false if it could not be loaded; Qt's texts stay English then.
bool installQtTranslation(QCoreApplication &app);

/// What the editor needs, its window and its command line: Qt's own texts,
/// as installQtTranslation() gives them, and the editor's words after a
/// number in their Russian forms («1 знак», «2 знака», «5 знаков»).
/// Returns false if either could not be loaded.
bool installRussianTranslation(QCoreApplication &app);
