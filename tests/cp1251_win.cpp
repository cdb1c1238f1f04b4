// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp1251.h"

#include <qt_windows.h>

QByteArray toCp1251(const QString &text)
{
    // Qt without ICU has no Windows-1251 encoder; the system has one.
    if (text.isEmpty())
        return {};
    const auto wide = reinterpret_cast<const wchar_t *>(text.utf16());
    BOOL lost = FALSE;
    QByteArray bytes(text.size(), Qt::Uninitialized); // one byte per character
    const int size = WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, wide, int(text.size()),
                                         bytes.data(), int(bytes.size()), nullptr, &lost);
    verifyCp1251(size == text.size() && !lost, text);
    return bytes;
}
