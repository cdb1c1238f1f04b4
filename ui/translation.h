#pragma once

class QCoreApplication;

/// Makes Qt's own texts Russian, like the rest of the program: the buttons
/// of message boxes, the context menu of the correct-answers memo. The
/// translation is built into the program, so this holds on every machine.
/// Returns false if it could not be loaded; Qt's texts stay English then.
bool installRussianTranslation(QCoreApplication &app);
