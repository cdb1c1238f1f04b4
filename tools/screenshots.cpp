// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's screenshots from the real windows: the question screen,
// a verdict indicator, the result screen and the correct-answers window; or,
// for a file the program refuses, its error box ("error").
// Needs a real X display with a window manager (see make-screenshots.sh).
// Drawn at a device pixel ratio other than 1 (QT_SCALE_FACTOR), the pictures
// have every device pixel and names like "question@2x.png".
//
//   screenshots QUESTION_FILE OUTPUT_DIR

#include "correctanswerswindow.h"
#include "flatbutton.h"
#include "mainwindow.h"
#include "loaderrortext.h"
#include "program.h"
#include "testrun.h"
#include "translation.h"
#include "windowshot.h"

#include <QAbstractButton>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

QString g_out;

void shoot(QWidget *window, const char *name)
{
    shoot(window, g_out, name);
}

void answer(MainWindow &window, const char *button)
{
    window.findChild<QAbstractButton *>(QString::fromLatin1(button))->click();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s QUESTION_FILE OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("История Казахстана"));
    useLanguage(TestLanguage::Russian); // as the program's entry does
    g_out = QString::fromLocal8Bit(argv[2]);

    // Always r = 1: answer 1 sits in slot E.
    Program program([] { return 1; });
    if (const std::optional<LoadError> error = program.start(QString::fromLocal8Bit(argv[1]))) {
        QTimer::singleShot(500, [] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                shoot(box, "error");
                box->close();
            }
        });
        showLoadError(*error);
        return 1;
    }
    MainWindow &form = *program.mainWindow();
    form.activateWindow();
    shoot(&form, "question");

    answer(form, "Abt"); // wrong
    shoot(&form, "indicator");

    const int count = int(program.testRun().state().questions.size());
    for (int q = 2; q <= count; ++q)
        answer(form, q % 4 == 0 ? "Bbt" : "Ebt");
    settle(900); // let the indicator go
    shoot(&form, "result");

    QTimer::singleShot(500, [&program] {
        shoot(program.correctAnswersWindow(), "answers");
        program.correctAnswersWindow()->accept();
    });
    form.findChild<FlatButton *>(QStringLiteral("Pravot"))->click();
    return 0;
}
