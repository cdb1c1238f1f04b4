// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loaderror.h"
#include "question.h"
#include "rotation.h"
#include "textencoding.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class CorrectAnswersWindow;
class MainWindow;
class TestRun;

/// The running program: the main window, the test run that tells it what
/// happens, and the correct-answers window, made when the user first opens
/// it. A click travels from a letter button to MainWindow::answerChosen, to
/// TestRun::answer, and back to the window as the run's events.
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

    /// Shows the main window and starts the test on \a questions, already in
    /// memory (1 to MaxQuestions of them), their texts in \a encoding, from
    /// question \a first + 1 on (from 0; those before it are skipped). No
    /// file is read. The exit button then closes only the main window, so
    /// that the program showing the test, the question editor, goes on.
    void startPreview(const QList<Question> &questions, TextEncoding encoding, int first = 0);

    /// Null after a failed start.
    MainWindow *mainWindow() const { return m_mainWindow.get(); }
    /// Null until the user first opens it.
    CorrectAnswersWindow *correctAnswersWindow() const;
    const TestRun &testRun() const { return *m_run; }
    /// The lines the correct-answers window lists: so far, in order.
    QStringList correctAnswerLines() const;

    /// Opens the correct-answers window modally, making it the first time.
    void showCorrectAnswers();

private:
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<TestRun> m_run;
    QPointer<CorrectAnswersWindow> m_correctAnswersWindow; // a child of the main window
    bool m_preview = false;
};

/// Shows why the question file cannot be used, in a modal message box:
/// in the file's language where its texts were read, in Russian and then in
/// Kazakh where the file's language is not known (loadErrorMessage()).
void showLoadError(const LoadError &error);
