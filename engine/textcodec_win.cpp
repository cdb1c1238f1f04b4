// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1251 on Windows: the system's own converter. A Qt built without ICU
// has no decoder for it, while every Windows has the code page.
#include "textcodec.h"

#include <qt_windows.h>

#include <algorithm>

namespace Cp1251 {

bool available()
{
    static const bool valid = IsValidCodePage(1251) != 0;
    return valid;
}

QString decode(const QByteArray &bytes)
{
    // A single-byte code page: one byte gives one UTF-16 unit, and a text
    // may be cut into pieces anywhere, which keeps each count within an int.
    constexpr qsizetype Piece = 1 << 30;
    QString text(bytes.size(), Qt::Uninitialized);
    qsizetype used = 0;
    for (qsizetype from = 0; from < bytes.size(); from += Piece) {
        const int size = int(std::min(Piece, bytes.size() - from));
        const int got = MultiByteToWideChar(1251, 0, bytes.constData() + from, size,
                                            reinterpret_cast<wchar_t *>(text.data() + used),
                                            size);
        if (got == 0)
            return {};
        used += got;
    }
    text.truncate(used);
    return text;
}

} // namespace Cp1251
