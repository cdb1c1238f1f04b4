#include "program.h"

#include "tform1.h"
#include "tpravotv.h"

#include <QCoreApplication>
#include <QMessageBox>

void showLoadError(const QString &message)
{
    QMessageBox::critical(nullptr, QCoreApplication::applicationName(), message);
}

Windows createWindows(const QString &questionFile, const ErrorReport &report, RotationDraw draw)
{
    Windows windows;
    windows.Form1 = std::make_unique<TForm1>(questionFile, std::move(draw));
    windows.Form1->show(); // reads the file and shows question 1
    // Copied: it lives in the window, which is gone before the report.
    if (const std::optional<LoadError> error = windows.Form1->loadError()) {
        windows.Form1.reset();
        report(error->message);
        return windows;
    }
    windows.PravOtv = new TPravOtv(windows.Form1.get());
    windows.Form1->setCorrectAnswersWindow(windows.PravOtv);
    return windows;
}
