#include "commandline.h"
#include "editorwindow.h"
#include "translation.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    // A command measures texts with the test window's labels but opens no
    // window, so it needs no display.
    const bool command = CommandLine::isCommand(arguments);
    if (command && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own options are not taken: the arguments are the editor's.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Редактор теста"));

    if (command) {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return CommandLine::run(arguments, out, err);
    }

    installRussianTranslation(app);
    EditorWindow window;
    window.show();
    if (!arguments.isEmpty())
        window.openFile(arguments.first());
    return app.exec();
}
