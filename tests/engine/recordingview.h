#pragma once

#include "testview.h"

#include <QStringList>

/// Writes down every request of a test run as one readable line, in order:
/// "text Vopros=Вопрос 1 из 3", "show Image7", "hide Abt", "timer on",
/// "review Вопрос: ...".
class RecordingView : public TestView
{
public:
    void setText(Control control, const QString &text) override
    {
        calls << QStringLiteral("text %1=%2").arg(TestControls::nameOf(control), text);
    }
    void setVisible(Control control, bool visible) override
    {
        calls << (visible ? QStringLiteral("show ") : QStringLiteral("hide "))
                + TestControls::nameOf(control);
    }
    void setIndicatorTimerRunning(bool running) override
    {
        calls << (running ? QStringLiteral("timer on") : QStringLiteral("timer off"));
    }
    void appendReviewLine(const QString &line) override
    {
        calls << QStringLiteral("review ") + line;
        review << line;
    }

    /// The calls made since the last take(), and forget them.
    QStringList take()
    {
        QStringList taken;
        taken.swap(calls);
        return taken;
    }

    QStringList calls;
    QStringList review;
};
