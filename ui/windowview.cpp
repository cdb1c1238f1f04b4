#include "windowview.h"

#include "effectlabel.h"
#include "label.h"
#include "mainwindow.h"

#include <QMetaEnum>

WindowView::WindowView(MainWindow &window)
    : m_indicatorTimer(window.indicatorTimer())
{
    const QMetaEnum controls = QMetaEnum::fromType<Control>();
    for (int i = 0; i < controls.keyCount(); ++i) {
        const auto control = Control(controls.value(i));
        auto *widget = window.findChild<QWidget *>(QLatin1String(controls.key(i)));
        if (!widget)
            qFatal("The main window has no control named %s", controls.key(i));
        m_controls.insert(control, widget);
    }
}

void WindowView::setText(Control control, const QString &text)
{
    QWidget *widget = m_controls.value(control);
    if (auto *label = qobject_cast<Label *>(widget))
        label->setText(text);
    else if (auto *effectLabel = qobject_cast<EffectLabel *>(widget))
        effectLabel->setText(text);
}

void WindowView::setVisible(Control control, bool visible)
{
    m_controls.value(control)->setVisible(visible);
}

void WindowView::setIndicatorTimerRunning(bool running)
{
    // A running timer keeps its pending tick.
    if (!running)
        m_indicatorTimer->stop();
    else if (!m_indicatorTimer->isActive())
        m_indicatorTimer->start();
}

void WindowView::appendReviewLine(const QString &line)
{
    m_reviewLines.append(line);
}
