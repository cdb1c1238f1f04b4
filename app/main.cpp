#include "program.h"
#include "tform1.h"

#include <QApplication>

namespace {

#ifdef Q_OS_WIN
const QString QuestionFilePath = QStringLiteral("C:\\Windows\\Temp\\Dtest.dat");
#else
const QString QuestionFilePath = QStringLiteral("/var/tmp/Dtest.dat");
#endif

} // namespace

int main(int argc, char *argv[])
{
    // The program takes no command-line options, Qt's own included.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("История Казахстана"));

    const Windows windows = createWindows(QuestionFilePath);
    if (!windows.Form1)
        return 1;
    return app.exec();
}
