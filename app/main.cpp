// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"
#include "program.h"
#include "questionfile.h"
#include "translation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The program takes no command-line options, Qt's own included.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    Fonts::registerFaces();
    useLanguage(TestLanguage::Russian);
    QApplication::setApplicationName(QCoreApplication::translate("main", "История Казахстана"));

    Program program;
    if (const std::optional<LoadError> error = program.start(questionFilePath())) {
        showLoadError(*error);
        return 1;
    }
    return app.exec();
}
