#pragma once

#include "testview.h"

#include <QMetaEnum>
#include <QStringList>

/// Writes down every request of a test run as one readable line, in order:
/// "caption Vopros=Вопрос 1 из 3", "show Image7", "hide Abt", "timer on",
/// "review Вопрос: ...".
class RecordingView : public TestView
{
public:
    void setCaption(Control control, const QString &text) override
    {
        calls << QStringLiteral("caption %1=%2").arg(name(control), text);
    }
    void setVisible(Control control, bool visible) override
    {
        calls << (visible ? QStringLiteral("show ") : QStringLiteral("hide ")) + name(control);
    }
    void setTimerEnabled(bool enabled) override
    {
        calls << (enabled ? QStringLiteral("timer on") : QStringLiteral("timer off"));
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

    static QString name(Control control)
    {
        static const char *const names[] = {
            "Abt",    "Bbt",    "Cbt",    "Dbt",      "Ebt",   "Otvet1",  "Otvet2",
            "Otvet3", "Otvet4", "Otvet5", "Qwestion", "Vopros", "Image7", "Image8",
            "PanOtv", "PanRes", "Textt",  "Ocenka",   "persent", "pravo", "Nepravo",
            "Pravot"};
        return QString::fromLatin1(names[int(control)]);
    }

    QStringList calls;
    QStringList review;
};
