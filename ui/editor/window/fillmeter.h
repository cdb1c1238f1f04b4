// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "labelfit.h"

#include <QLabel>

/// How much of its box in the test window a field's text fills, as words:
/// «заполнено 80 %», red once the text no longer fits. Empty for no text.
class FillMeter : public QLabel
{
    Q_OBJECT

public:
    explicit FillMeter(QWidget *parent = nullptr);

    void setFill(const LabelFit::Fill &fill);
    LabelFit::Fill fill() const { return m_fill; }

protected:
    void changeEvent(QEvent *event) override;

private:
    /// Sets the tooltip, the width and the words, in the language now spoken.
    void retranslate();

    LabelFit::Fill m_fill;
};
