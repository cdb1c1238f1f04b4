// SPDX-License-Identifier: GPL-3.0-or-later
#include "fillmeter.h"

#include "problemlist.h"

#include <QEvent>

FillMeter::FillMeter(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    retranslate();
}

void FillMeter::retranslate()
{
    setToolTip(tr("Сколько места текст займёт в своём поле в окне теста. Больше 100 % — "
                  "текст не поместится, и ученик увидит его обрезанным."));
    // Room for «заполнено 100 %», so that the field beside it keeps its width.
    setMinimumWidth(fontMetrics().horizontalAdvance(tr("заполнено %1\u00a0%").arg(888)));
    setFill(m_fill);
}

void FillMeter::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QLabel::changeEvent(event);
}

void FillMeter::setFill(const LabelFit::Fill &fill)
{
    m_fill = fill;
    // A no-break space keeps the sign with its number, as Russian typesetting does.
    setText(fill.percent == 0 ? QString() : tr("заполнено %1\u00a0%").arg(fill.percent));
    if (fill.fits) {
        setPalette(QPalette()); // the window's own again
    } else {
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, colorOf(Problem::Severity::Error));
        setPalette(palette);
    }
}
