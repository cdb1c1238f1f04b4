#pragma once

#include <QObject>
#include <QString>

namespace TestControls {
Q_NAMESPACE

/// The controls of the main window that a test run drives. Each enumerator
/// is the control's design name, which the window gives it as its
/// objectName; the windows find the widgets by these names.
enum class Control {
    Abt, Bbt, Cbt, Dbt, Ebt,                // letter buttons, slots A to E
    Otvet1, Otvet2, Otvet3, Otvet4, Otvet5, // answer labels, slots A to E
    Qwestion,                               // question text
    Vopros,                                 // progress text
    Image7,                                 // "Правильно" indicator
    Image8,                                 // "Ошибка" indicator
    PanOtv,                                 // answers panel
    PanRes,                                 // result panel
    Textt,                                  // result heading
    Ocenka,                                 // grade
    persent,                                // per cent of right answers
    pravo,                                  // right count
    Nepravo,                                // wrong count
    Pravot,                                 // "Правильные ответы" button
};
Q_ENUM_NS(Control)

/// The design name of \a control, e.g. "Otvet1".
QString nameOf(Control control);

} // namespace TestControls

using TestControls::Control;

/// All that a test run asks of the windows.
class TestView
{
public:
    virtual ~TestView() = default;

    virtual void setText(Control control, const QString &text) = 0;
    virtual void setVisible(Control control, bool visible) = 0;
    /// Starts or stops the indicator timer. Starting a running timer must
    /// not restart its period.
    virtual void setIndicatorTimerRunning(bool running) = 0;
    /// Appends one line to the list of correct answers.
    virtual void appendReviewLine(const QString &line) = 0;
};
