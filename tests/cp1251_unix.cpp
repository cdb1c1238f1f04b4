// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp1251.h"

#include <QStringEncoder>

QByteArray toCp1251(const QString &text)
{
    QStringEncoder cp1251("windows-1251");
    const QByteArray bytes = cp1251.encode(text);
    if (!cp1251.isValid() || cp1251.hasError())
        qFatal("toCp1251: text not representable in Windows-1251");
    return bytes;
}
