// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small pieces the test window is built from.

#include "effectlabel.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPoint>

class Panel;
class QRect;
class QWidget;

namespace WindowParts {

/// One of the program's own PNG pictures from the resources, by its name
/// ("tile"). Where a screen has more than one device pixel per pixel it is
/// the picture drawn at twice the size ("tile@2x").
QImage picture(const char *name);

/// The program's icon: the pictures "icon16", "icon32" and "icon48", and on
/// a screen with more than one device pixel per pixel their "@2x" pictures too.
QIcon programIcon();

/// The look of a self-sizing label.
struct EffectLabelLook
{
    QFont font;
    QColor color;
    EffectLabel::Style style;
    QColor highlight;
    QPoint shadowOffset;
};

EffectLabelLook plain(const QFont &font, const QColor &color);

/// Raised, with \a highlight above and left of the text, and a drop shadow
/// at \a shadowOffset unless that is null.
EffectLabelLook raised(const QFont &font, const QColor &color, const QColor &highlight,
                       const QPoint &shadowOffset = QPoint());

/// A self-sizing label named \a name with its top-left corner at \a at.
EffectLabel *addEffectLabel(QWidget *parent, const char *name, const QPoint &at,
                            const EffectLabelLook &look, const QString &text);

/// A panel named \a name filling \a box.
Panel *addPanel(QWidget *parent, const char *name, const QRect &box, const QColor &color,
                bool bevelled = false);

/// Lets assistive technology know a window of class \a className as a
/// window, which Qt would report as a filler.
void announceAsWindow(const char *className);

} // namespace WindowParts
