// SPDX-License-Identifier: GPL-3.0-or-later
#include "frameprobe.h"

#include "benchclock.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

FrameProbe::FrameProbe(QWidget *widget, std::function<bool()> ready)
    : m_widget(widget)
    , m_ready(std::move(ready))
{
    widget->installEventFilter(this);
}

void FrameProbe::arm()
{
    m_painted = false;
    m_doneNs = -1;
    m_doneCpuNs = -1;
}

bool FrameProbe::wait(int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &FrameProbe::frameDone, &loop, &QEventLoop::quit);
    guard.start(timeoutMs);
    loop.exec();
    return done();
}

bool FrameProbe::eventFilter(QObject *watched, QEvent *event)
{
    // Only a paint on screen counts, not one into a picture (QWidget::render())
    // before the window is on screen.
    const QWindow *window = m_widget->window()->windowHandle();
    if (watched == m_widget && event->type() == QEvent::Paint && !m_painted && window
        && window->isExposed() && (!m_ready || m_ready())) {
        m_painted = true;
        QMetaObject::invokeMethod(this, &FrameProbe::finishFrame, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void FrameProbe::finishFrame()
{
    m_doneNs = BenchClock::nowNs();
    m_doneCpuNs = BenchClock::processCpuNs();
    emit frameDone();
}
