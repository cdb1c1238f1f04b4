#pragma once

#include <QString>

/// The controls of the windows that a test run drives, named as the
/// windows name them.
enum class Control {
    Abt, Bbt, Cbt, Dbt, Ebt,                // answer buttons, slots A to E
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

/// All that a test run asks of the windows.
class TestView
{
public:
    virtual ~TestView() = default;

    virtual void setCaption(Control control, const QString &text) = 0;
    virtual void setVisible(Control control, bool visible) = 0;
    /// Enabling an enabled timer must not restart its period.
    virtual void setTimerEnabled(bool enabled) = 0;
    /// Appends one line to the review memo of the correct-answers window.
    virtual void appendReviewLine(const QString &line) = 0;
};
