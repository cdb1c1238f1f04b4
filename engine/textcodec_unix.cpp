// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1251 on Linux and other Unix systems: Qt's decoder, which a Qt
// built with ICU has.
#include "textcodec.h"

#include <QStringDecoder>

namespace Cp1251 {

bool available()
{
    static const bool valid = QStringDecoder("windows-1251").isValid();
    return valid;
}

QString decode(const QByteArray &bytes)
{
    // Stateless for a single-byte code page, but a fresh decoder per text
    // keeps one text's trailing bytes from ever reaching the next.
    QStringDecoder decoder("windows-1251");
    if (!decoder.isValid())
        return {};
    return decoder.decode(bytes);
}

} // namespace Cp1251
