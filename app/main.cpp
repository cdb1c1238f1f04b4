#include "program.h"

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

    Program program;
    if (const std::optional<LoadError> error = program.start(QuestionFilePath)) {
        showLoadError(error->message);
        return 1;
    }
    return app.exec();
}
