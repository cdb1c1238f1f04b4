#include "labelfit.h"

#include "label.h"
#include "mainwindow.h"

LabelFit::LabelFit()
    : m_window(std::make_unique<MainWindow>())
    , m_questionLabel(m_window->findChild<const Label *>(QStringLiteral("Qwestion")))
    // The five answer labels share one size and font.
    , m_answerLabel(m_window->findChild<const Label *>(QStringLiteral("Otvet1")))
{
    if (!m_questionLabel || !m_answerLabel)
        qFatal("LabelFit: the main window has no question or answer label");
}

LabelFit::~LabelFit() = default;

bool LabelFit::fits(Field field, const QString &text) const
{
    switch (field) {
    case Field::Question:
        return m_questionLabel->fits(text);
    case Field::Note:
    case Field::Separator:
        return true;
    default:
        return m_answerLabel->fits(text);
    }
}
