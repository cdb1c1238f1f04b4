#pragma once

// The window the shaped-button tests put their button in.

#include <QLineEdit>
#include <QList>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>
#include <QtTest>

/// A window holding a \a Button at ButtonPos and a line edit that can hold
/// the focus. It records the mouse presses that reach the window itself, and
/// sends mouse events through the window system's path, so that the button's
/// mask decides who gets them, as it does for real pointer input.
template <typename Button>
class ButtonWindow : public QWidget
{
public:
    static constexpr QPoint ButtonPos{10, 10};

    QList<QPoint> presses;
    Button *button = new Button(this);
    QLineEdit *edit = new QLineEdit(this);

    explicit ButtonWindow(const QSize &buttonSize)
    {
        resize(120, 100);
        edit->setGeometry(10, 75, 100, 20);
        button->setGeometry(QRect(ButtonPos, buttonSize));
    }

    bool showExposed()
    {
        show();
        return QTest::qWaitForWindowExposed(this);
    }

    bool showActive()
    {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }

    // Points are in the button's coordinates.
    void press(const QPoint &inButton)
    {
        QTest::mousePress(windowHandle(), Qt::LeftButton, {}, ButtonPos + inButton);
    }
    void release(const QPoint &inButton)
    {
        QTest::mouseRelease(windowHandle(), Qt::LeftButton, {}, ButtonPos + inButton);
    }
    void moveTo(const QPoint &inButton)
    {
        QTest::mouseMove(windowHandle(), ButtonPos + inButton);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        presses << event->position().toPoint();
    }
};
