// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up up to its first frame: what app/main.cpp does, with
// the question file given on the command line, answers in a fixed order, and
// a quit once the main window's first frame showing question 1 is complete.
//
// Prints "launch-to-main-ns N" and "launch-to-frame-ns N", counted from the
// time bench_spawn put in KHT_BENCH_LAUNCH_NS just before starting us, and
// "cpu-to-frame-ns N", the CPU time this process had used by the first frame.
// With KHT_BENCH_SMAPS=FILE it also writes its memory map there at that point.

#include "benchclock.h"
#include "fonts.h"
#include "frameprobe.h"
#include "loaderrortext.h"
#include "program.h"
#include "smapsdump.h"
#include "mainwindow.h"
#include "testrun.h"
#include "translation.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {
constexpr int GiveUpMs = 20000;
}

int main(int argc, char *argv[])
{
    const int64_t mainNs = BenchClock::nowNs();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s QUESTION_FILE\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);

    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    Fonts::registerFaces();
    useLanguage(TestLanguage::Russian);
    QApplication::setApplicationName(QCoreApplication::translate("main", "История Казахстана"));

    Program program([] { return 0; });
    // The probe must be listening before the window is shown, and the window
    // is shown inside Program::start(), so it watches for the window's birth.
    std::unique_ptr<FrameProbe> probe;
    struct Catcher : QObject
    {
        std::unique_ptr<FrameProbe> *probe = nullptr;
        const Program *program = nullptr;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *window = qobject_cast<MainWindow *>(watched);
            if (window && !*probe && event->type() == QEvent::Show) {
                const Program *started = program;
                probe->reset(new FrameProbe(window, [started] {
                    return started->testRun().state().questionsShown == 1;
                }));
                QObject::connect(probe->get(), &FrameProbe::frameDone, qApp,
                                 &QCoreApplication::quit, Qt::QueuedConnection);
            }
            return false;
        }
    } catcher;
    catcher.probe = &probe;
    catcher.program = &program;
    app.installEventFilter(&catcher);

    if (const std::optional<LoadError> error = program.start(path)) {
        std::fprintf(stderr, "%s\n", qPrintable(loadErrorMessage(*error)));
        return 1;
    }
    app.removeEventFilter(&catcher);
    if (!probe) {
        std::fprintf(stderr, "the main window was never shown\n");
        return 1;
    }

    QTimer::singleShot(GiveUpMs, &app, [] { QCoreApplication::exit(3); });
    const int code = app.exec();
    dumpSmapsIfAsked();
    if (code != 0 || !probe->done())
        return code != 0 ? code : 3;
    std::printf("launch-to-main-ns %lld\nlaunch-to-frame-ns %lld\ncpu-to-frame-ns %lld\n",
                static_cast<long long>(BenchClock::sinceLaunchNs(mainNs)),
                static_cast<long long>(BenchClock::sinceLaunchNs(probe->doneNs())),
                static_cast<long long>(probe->doneCpuNs()));
    return 0;
}
