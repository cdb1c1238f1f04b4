// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "correctanswerswindow.h"
#include "loaderrortext.h"
#include "mainwindow.h"
#include "testrun.h"
#include "translation.h"

#include <QCoreApplication>
#include <QMessageBox>

Program::Program(RotationDraw draw)
    : m_mainWindow(std::make_unique<MainWindow>())
    , m_run(std::make_unique<TestRun>(*m_mainWindow, std::move(draw)))
{
    MainWindow *window = m_mainWindow.get();
    // The windows follow by QEvent::LanguageChange; the main window has
    // shown nothing of the run yet.
    QObject::connect(window, &MainWindow::languageChosen, window, [window](TestLanguage language) {
        if (language != currentLanguage()) {
            useLanguage(language);
            window->retranslate();
        }
    });
    QObject::connect(window, &MainWindow::answerChosen, window,
                     [this](Slot slot) { m_run->answer(slot); });
    QObject::connect(window->indicatorTimer(), &QTimer::timeout, window,
                     [this] { m_run->onIndicatorTimeout(); });
    QObject::connect(window, &MainWindow::correctAnswersRequested, window,
                     [this] { showCorrectAnswers(); });
    QObject::connect(window, &MainWindow::exitRequested, window, [this] {
        if (m_preview)
            m_mainWindow->close();
        else
            QCoreApplication::exit(0);
    });
}

Program::~Program() = default;

std::optional<LoadError> Program::start(const QString &questionFile)
{
    m_mainWindow->show();
    std::optional<LoadError> error = m_run->start(questionFile);
    if (error)
        m_mainWindow.reset();
    return error;
}

void Program::startPreview(const QList<Question> &questions, TextEncoding encoding, int first)
{
    m_preview = true;
    m_mainWindow->show();
    m_run->start(questions, encoding, first);
}

CorrectAnswersWindow *Program::correctAnswersWindow() const
{
    return m_correctAnswersWindow;
}

QStringList Program::correctAnswerLines() const
{
    return m_mainWindow ? m_mainWindow->reviewLines() : QStringList();
}

void Program::showCorrectAnswers()
{
    if (!m_correctAnswersWindow)
        m_correctAnswersWindow = new CorrectAnswersWindow(m_mainWindow->reviewLines(),
                                                          m_mainWindow.get());
    m_correctAnswersWindow->exec();
}

void showLoadError(const LoadError &error)
{
    QMessageBox::critical(nullptr, loadErrorBoxTitle(error), loadErrorBoxText(error));
}
