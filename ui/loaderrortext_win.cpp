// SPDX-License-Identifier: GPL-3.0-or-later
// The system's words for an error on Windows.
#include "loaderrortext.h"

#include <qt_windows.h>

QString systemErrorWords(int code)
{
    // strerror() knows only the C library's numbers, not GetLastError()'s;
    // the system words them itself, in the language of the user's Windows.
    wchar_t *text = nullptr;
    const DWORD size = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                          | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, DWORD(code), 0, reinterpret_cast<LPWSTR>(&text),
                                      0, nullptr);
    const QString words = QString::fromWCharArray(text, int(size));
    LocalFree(text);
    return words;
}
