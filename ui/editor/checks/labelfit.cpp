// SPDX-License-Identifier: GPL-3.0-or-later
#include "labelfit.h"

#include "label.h"
#include "mainwindowdesign.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace Design = MainWindowDesign;

LabelFit::LabelFit()
    : m_question(makeBox(Design::questionFont(), Design::QuestionBox.size(),
                         Design::QuestionAlignment))
    // The five answer labels share one size and font.
    , m_answer(makeBox(Design::answerFont(), Design::AnswerLabelBoxes[0].size(),
                       Design::AnswerAlignment))
{
}

LabelFit::Box LabelFit::makeBox(const QFont &font, const QSize &size, Qt::Alignment alignment)
{
    Box box{font, size, alignment, 0};
    // Counted by the label's own measure, so that a box's lines full are
    // exactly what still fits.
    QString text = QStringLiteral("Ж");
    while (Label::textFits(font, size, alignment, text)) {
        ++box.lines;
        text += QStringLiteral("\nЖ");
    }
    box.lines = std::max(box.lines, 1);
    return box;
}

const LabelFit::Box *LabelFit::boxOf(Field field) const
{
    switch (field) {
    case Field::Question:
        return &m_question;
    case Field::Note:
    case Field::Separator:
        return nullptr;
    default:
        return &m_answer;
    }
}

bool LabelFit::fits(Field field, const QString &text) const
{
    const Box *box = boxOf(field);
    return !box || Label::textFits(box->font, box->size, box->alignment, text);
}

LabelFit::Fill LabelFit::measure(Field field, const QString &text) const
{
    const Box *box = boxOf(field);
    if (!box || text.isEmpty())
        return {};
    const QRect needed = Label::textRect(box->font, box->size, box->alignment, text);
    const bool fits = needed.width() <= box->size.width() && needed.height() <= box->size.height();

    // Whole lines jump by a third of the question box at once; counting the
    // last line by its width lets the share grow with every word. The lines
    // are laid out as the label wraps them, its "&" shown as on screen.
    QTextLayout layout(QuestionFormat::shownText(text), box->font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const qreal width = box->size.width();
    int lines = 0;
    qreal lastWidth = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lastWidth = line.naturalTextWidth();
        ++lines;
    }
    layout.endLayout();
    const qreal byLines =
        lines == 0 ? 0 : (lines - 1 + std::min(lastWidth / width, qreal(1))) / box->lines;
    // Only a word wider than the label makes the width count.
    const qreal byWidth = needed.width() > width ? needed.width() / width : 0;
    const int percent = int(std::ceil(100 * std::max(byLines, byWidth) - 1e-9));
    // The layout above only shows the share; whether it fits is the label's word.
    return {fits ? std::min(percent, 100) : std::max(percent, 101), fits};
}
