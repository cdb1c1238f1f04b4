#pragma once

#include "rotation.h"

#include <QString>

#include <functional>
#include <memory>

class TForm1;
class TPravOtv;

/// The program's two windows. The main window owns the other one.
struct Windows
{
    std::unique_ptr<TForm1> Form1;
    TPravOtv *PravOtv = nullptr;
};

/// Tells the user why the test cannot start.
using ErrorReport = std::function<void(const QString &message)>;

/// A modal message box titled with the application name.
void showLoadError(const QString &message);

/// Creates and shows the main window, which starts the test on
/// `questionFile`, then creates the hidden correct-answers window.
/// If the file cannot be used, reports why, leaves no window behind and
/// returns empty windows (Form1 is null).
Windows createWindows(const QString &questionFile, const ErrorReport &report = showLoadError,
                      RotationDraw draw = ClockSeededDraw());
