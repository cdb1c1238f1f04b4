// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowparts.h"

#include "panel.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QRect>

namespace WindowParts {

namespace {

QImage readPng(const QString &resource)
{
    // QImageReader gives "@2x" pictures a device pixel ratio of 2 by their name.
    // Naming the format skips probing every image plugin: -2.1 M instructions at start-up.
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

bool highDpi()
{
    return qGuiApp->devicePixelRatio() > 1;
}

} // namespace

QImage picture(const char *name)
{
    return readPng(QStringLiteral(":/%1%2.png")
                       .arg(QLatin1String(name), highDpi() ? QStringLiteral("@2x") : QString()));
}

QIcon programIcon()
{
    // What QIcon::addFile() adds, the "@2x" pictures on a high-DPI screen
    // included, read as the pictures are: -2.0 M instructions at start-up.
    QIcon icon;
    for (int size : {16, 32, 48}) {
        const QString name = QStringLiteral(":/icon%1").arg(size);
        icon.addPixmap(QPixmap::fromImage(readPng(name + QStringLiteral(".png"))));
        if (highDpi())
            icon.addPixmap(QPixmap::fromImage(readPng(name + QStringLiteral("@2x.png"))));
    }
    return icon;
}

EffectLabelLook plain(const QFont &font, const QColor &color)
{
    return {font, color, EffectLabel::Style::Plain, Qt::white, QPoint()};
}

EffectLabelLook raised(const QFont &font, const QColor &color, const QColor &highlight,
                       const QPoint &shadowOffset)
{
    return {font, color, EffectLabel::Style::Raised, highlight, shadowOffset};
}

EffectLabel *addEffectLabel(QWidget *parent, const char *name, const QPoint &at,
                            const EffectLabelLook &look, const QString &text)
{
    auto *label = new EffectLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->move(at);
    label->setFont(look.font);
    label->setColor(look.color);
    label->setStyle(look.style);
    label->setHighlightColor(look.highlight);
    label->setShadowOffset(look.shadowOffset);
    label->setText(text);
    return label;
}

Panel *addPanel(QWidget *parent, const char *name, const QRect &box, const QColor &color,
                bool bevelled)
{
    auto *panel = new Panel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(box);
    panel->setColor(color);
    panel->setBevelled(bevelled);
    return panel;
}

namespace {

const char *windowClassName = nullptr;

// Qt tells assistive technology that a plain widget is a filler, even when
// it is a window; a screen reader announces a window as the one the user
// is in, by its title.
QAccessibleInterface *windowInterface(const QString &className, QObject *object)
{
    if (windowClassName && className == QLatin1String(windowClassName))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void announceAsWindow(const char *className)
{
    windowClassName = className;
    QAccessible::installFactory(windowInterface);
}

} // namespace WindowParts
