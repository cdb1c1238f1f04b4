// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp1251.h"

#include <QStringEncoder>

QByteArray toCp1251(const QString &text)
{
    QStringEncoder cp1251("windows-1251");
    const QByteArray bytes = cp1251.encode(text);
    verifyCp1251(cp1251.isValid() && !cp1251.hasError(), text);
    return bytes;
}
