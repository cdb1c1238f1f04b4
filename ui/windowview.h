#pragma once

#include "testview.h"

#include <QHash>
#include <QStringList>

class MainWindow;
class QTimer;
class QWidget;

/// Lets a test run drive the main window. Each of the engine's controls is
/// the window's child of the same objectName; the indicator timer is the
/// window's; the review lines are kept here for the correct-answers window,
/// which is made only when the user first opens it.
///
/// It also keeps what assistive technology reads in step with the texts:
/// each letter button is named after the answer beside it ("Ответ A: …"),
/// each result value after its caption ("Оценка: 3"), and the result
/// screen's button describes the whole result. A verdict shown again while
/// it is still up is announced again.
class WindowView : public TestView
{
public:
    /// Expects \a window to hold a child for every Control.
    explicit WindowView(MainWindow &window);

    void setText(Control control, const QString &text) override;
    void setVisible(Control control, bool visible) override;
    void setIndicatorTimerRunning(bool running) override;
    void appendReviewLine(const QString &line) override;

    /// Every review line so far, in order.
    const QStringList &reviewLines() const { return m_reviewLines; }

private:
    /// Names \a control's widget for assistive technology after its new
    /// \a text, where the text alone would not say what it is.
    void nameAfterText(Control control, const QString &text);
    /// Describes the result screen's button by every result value named so far.
    void describeResult();

    QHash<Control, QWidget *> m_controls;
    QTimer *m_indicatorTimer;
    QStringList m_reviewLines;
};
