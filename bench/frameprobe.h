// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

/// Tells when a frame in which one widget was painted is complete.
///
/// A widget's paint and the flush of the window's back buffer to the window
/// system run inside one event (the expose or the update request). The probe
/// sees the widget's Paint event and posts itself a call; that call runs when
/// the event that painted has returned, which is when the frame is on its
/// way to the screen. The time is taken there. A paint into a picture
/// (QWidget::render()) does not count.
class FrameProbe : public QObject
{
    Q_OBJECT

public:
    /// Watches `widget`. A paint counts only while `ready` (if given) is true.
    explicit FrameProbe(QWidget *widget, std::function<bool()> ready = {});

    /// Forgets the last frame and waits for the next one.
    void arm();

    /// Runs the event loop until the frame is complete or `timeoutMs` has
    /// passed; returns at once if it is already complete. False on time-out.
    bool wait(int timeoutMs);

    bool done() const { return m_doneNs >= 0; }
    /// BenchClock::nowNs() when the frame was complete; -1 before.
    int64_t doneNs() const { return m_doneNs; }
    /// BenchClock::processCpuNs() when the frame was complete.
    int64_t doneCpuNs() const { return m_doneCpuNs; }

signals:
    void frameDone();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finishFrame();

    QPointer<QWidget> m_widget;
    std::function<bool()> m_ready;
    bool m_painted = false;
    int64_t m_doneNs = -1;
    int64_t m_doneCpuNs = -1;
};
