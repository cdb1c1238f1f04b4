// SPDX-License-Identifier: GPL-3.0-or-later
#include "programundertest.h"

#include "correctanswerswindow.h"
#include "effectlabel.h"
#include "label.h"
#include "loaderrortext.h"
#include "mainwindow.h"
#include "questionfiles.h"
#include "statictext.h"

#include <QAbstractButton>
#include <QTest>

bool ProgramUnderTest::start(const QList<FixtureQuestion> &questions, QChar rightSlot)
{
    return startOnFile(questionFileBytes(questions), drawWithRightSlot(rightSlot));
}

bool ProgramUnderTest::startOnFile(const std::optional<QByteArray> &contents, RotationDraw draw)
{
    verifyFolder();
    if (QTest::currentTestFailed())
        return false;
    m_path = m_dir.filePath(QStringLiteral("Dtest.dat"));
    if (contents)
        writeFile(m_path, *contents);
    if (QTest::currentTestFailed())
        return false;
    m_program = std::make_unique<Program>(std::move(draw));
    if (const std::optional<LoadError> error = m_program->start(m_path)) {
        m_error = loadErrorBoxText(*error);
        ++m_errorReports;
    }
    return m_program->mainWindow();
}

void ProgramUnderTest::verifyFolder() const
{
    QVERIFY2(m_dir.isValid(), "ProgramUnderTest: no temporary folder");
}

MainWindow *ProgramUnderTest::mainWindow() const
{
    return m_program ? m_program->mainWindow() : nullptr;
}

CorrectAnswersWindow *ProgramUnderTest::correctAnswers() const
{
    return m_program ? m_program->correctAnswersWindow() : nullptr;
}

QStringList ProgramUnderTest::correctAnswerLines() const
{
    return m_program ? m_program->correctAnswerLines() : QStringList();
}

QString ProgramUnderTest::caption(const char *name) const
{
    const QWidget *widget = control(name);
    if (const auto *label = qobject_cast<const Label *>(widget))
        return label->text();
    if (const auto *effect = qobject_cast<const EffectLabel *>(widget))
        return effect->text();
    if (const auto *text = qobject_cast<const StaticText *>(widget))
        return text->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

QWidget *ProgramUnderTest::slotButton(QChar slot) const
{
    const QString name = QString(slot) + QStringLiteral("bt");
    return mainWindow() ? mainWindow()->findChild<QWidget *>(name) : nullptr;
}

void ProgramUnderTest::answer(const QString &letters) const
{
    for (const QChar slot : letters) {
        if (QWidget *button = slotButton(slot))
            clickThroughWindow(button);
    }
}

void clickThroughWindow(QWidget *control, std::optional<QPoint> local)
{
    QWidget *window = control->window();
    const QPoint at = local.value_or(control->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(window, at));
}

void typeKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}
