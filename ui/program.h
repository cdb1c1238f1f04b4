#pragma once

#include "loaderror.h"
#include "rotation.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class CorrectAnswersWindow;
class MainWindow;
class TestRun;
class WindowView;

/// The running program: the main window, the test run that drives it, and
/// the correct-answers window, made when the user first opens it.
class Program
{
public:
    explicit Program(RotationDraw draw = clockSeededDraw());
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    /// Shows the main window and starts the test on \a questionFile; question
    /// 1 is on screen when it returns. If the file cannot be used, the window
    /// is destroyed before it is ever painted and the reason is returned.
    std::optional<LoadError> start(const QString &questionFile);

    /// Null after a failed start.
    MainWindow *mainWindow() const { return m_mainWindow.get(); }
    /// Null until the user first opens it.
    CorrectAnswersWindow *correctAnswersWindow() const;
    const TestRun &testRun() const { return *m_run; }
    /// The lines the correct-answers window lists: so far, in order.
    const QStringList &correctAnswerLines() const;

    /// Opens the correct-answers window modally, making it the first time.
    void showCorrectAnswers();

private:
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<WindowView> m_view;
    std::unique_ptr<TestRun> m_run;
    QPointer<CorrectAnswersWindow> m_correctAnswersWindow; // a child of the main window
};

/// A modal message box titled with the application name.
void showLoadError(const QString &message);
