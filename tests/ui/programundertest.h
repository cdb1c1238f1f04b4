// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow.h"
#include "program.h"
#include "questionfixture.h"

#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <optional>

class CorrectAnswersWindow;

/// The program, started on a question file of the test's own in a temporary
/// folder. A refused file is recorded instead of shown in a message box, so a
/// failing start cannot block a test.
class ProgramUnderTest
{
public:
    /// Writes `questions` and starts on them, answer 1 always in `rightSlot`.
    /// Returns whether the main window came up; error() says why not.
    bool start(const QList<FixtureQuestion> &questions, QChar rightSlot = u'A');

    /// Starts on a file holding exactly `contents`; with no contents the
    /// file is not written at all. Where the file cannot be written, fails
    /// the test and returns false.
    bool startOnFile(const std::optional<QByteArray> &contents, RotationDraw draw);

    QString questionFile() const { return m_path; }
    /// The load error's message; empty when none was reported.
    QString error() const { return m_error; }
    int errorReports() const { return m_errorReports; }

    MainWindow *mainWindow() const;
    /// Null until the result screen's button has opened it.
    CorrectAnswersWindow *correctAnswers() const;
    /// The lines the correct-answers window lists, so far.
    QStringList correctAnswerLines() const;

    /// The main window's control named `name`, or null.
    template <class T = QWidget>
    T *control(const char *name) const
    {
        return mainWindow() ? mainWindow()->findChild<T *>(QLatin1String(name)) : nullptr;
    }

    /// The text a label, effect label, static text or button shows;
    /// "<no Name>" when there is no such control.
    QString caption(const char *name) const;

    /// The letter button of `slot` ('A' to 'E').
    QWidget *slotButton(QChar slot) const;

    /// Answers the questions on screen one by one with the letter buttons
    /// named in `letters` ("CAB"), by mouse.
    void answer(const QString &letters) const;

private:
    /// Fails the test where the temporary folder could not be made.
    void verifyFolder() const;

    // Declared first so that it outlives the program, which keeps the file open.
    QTemporaryDir m_dir;
    std::unique_ptr<Program> m_program;
    QString m_path;
    QString m_error;
    int m_errorReports = 0;
};

/// Clicks `control` at `local` (its centre when empty) with events that
/// enter through its window, as the window system delivers them: a mask or
/// a modal window decides what the click reaches.
void clickThroughWindow(QWidget *control, std::optional<QPoint> local = std::nullopt);

/// A key press and release delivered to `window`'s focus widget through
/// the window, as typed by the user.
void typeKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
