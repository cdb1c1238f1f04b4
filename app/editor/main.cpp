// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"
#include "editorwindow.h"
#include "fonts.h"
#include "translation.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// A command opens no window. It measures texts in the test window's fonts,
// which needs a platform; on a Linux machine with no display at all, where
// the usual one cannot start, the offscreen one stands in.
void chooseCommandPlatform()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Qt's own options are not taken: the arguments are the editor's.
    int qtArgc = argc > 0 ? 1 : 0;

    if (CommandLine::isCommand(arguments)) {
        chooseCommandPlatform();
        QGuiApplication app(qtArgc, argv);
        Fonts::registerFaces();
        // A command speaks the language of the locale it is run in, as
        // other command-line tools do; the window keeps its own choice.
        useLanguage(CommandLine::systemLanguage());
        QTextStream out(stdout);
        QTextStream err(stderr);
        return CommandLine::run(arguments, out, err);
    }

    QApplication app(qtArgc, argv);
    Fonts::registerFaces();
    useLanguage(EditorWindow::savedLanguage());
    QApplication::setApplicationName(QCoreApplication::translate("main", "Редактор теста"));
    EditorWindow window;
    window.show();
    if (arguments.isEmpty())
        window.openInstalledTest();
    else
        window.openFile(arguments.first());
    return app.exec();
}
