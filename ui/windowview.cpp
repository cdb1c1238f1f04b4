#include "windowview.h"

#include "effectlabel.h"
#include "label.h"
#include "mainwindow.h"
#include "statictext.h"

#include <QMetaEnum>

namespace {

struct AnswerSlot
{
    Control answerLabel;
    Control letterButton;
    QChar letter;
};
constexpr AnswerSlot AnswerSlots[] = {
    {Control::Otvet1, Control::Abt, u'A'}, {Control::Otvet2, Control::Bbt, u'B'},
    {Control::Otvet3, Control::Cbt, u'C'}, {Control::Otvet4, Control::Dbt, u'D'},
    {Control::Otvet5, Control::Ebt, u'E'},
};

/// The result values, each with the words a screen reader says before it.
struct ResultValue
{
    Control control;
    const char16_t *caption;
};
constexpr ResultValue ResultValues[] = {
    {Control::persent, u"Результат: "},
    {Control::Ocenka, u"Оценка: "},
    {Control::pravo, u"Правильных ответов: "},
    {Control::Nepravo, u"Неправильных ответов: "},
};

} // namespace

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
    nameAfterText(control, text);
}

void WindowView::nameAfterText(Control control, const QString &text)
{
    for (const AnswerSlot &slot : AnswerSlots) {
        if (slot.answerLabel == control) {
            const auto *answer = static_cast<const Label *>(m_controls.value(control));
            m_controls.value(slot.letterButton)
                ->setAccessibleName(QStringLiteral("Ответ %1: %2").arg(QString(slot.letter),
                                                                       answer->shownText()));
        }
    }
    for (const ResultValue &value : ResultValues) {
        if (value.control == control) {
            m_controls.value(control)->setAccessibleName(QString::fromUtf16(value.caption)
                                                          + text);
            describeResult();
        }
    }
}

void WindowView::describeResult()
{
    // Read out when the focus reaches the button at the end of the test.
    QStringList sentences;
    for (const ResultValue &value : ResultValues) {
        const QString name = m_controls.value(value.control)->accessibleName();
        if (!name.isEmpty())
            sentences << name + u'.';
    }
    m_controls.value(Control::Pravot)->setAccessibleDescription(sentences.join(u' '));
}

void WindowView::setVisible(Control control, bool visible)
{
    QWidget *widget = m_controls.value(control);
    // A screen reader reads a notice out as it is shown; a new verdict while
    // the last one is still up must be read out too.
    const auto *notice = qobject_cast<StaticText *>(widget);
    if (visible && notice && notice->isNotice() && !notice->isHidden())
        widget->hide();
    widget->setVisible(visible);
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
