// SPDX-License-Identifier: GPL-3.0-or-later
#include "otherprogram.h"

#include <qt_windows.h>

namespace OtherProgram {

namespace {

// Opens \a path with \a access, sharing everything, and closes it again;
// 0 if that worked, else the system's error.
int tryOpen(const QString &path, DWORD access)
{
    const HANDLE h = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), access,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return int(GetLastError());
    CloseHandle(h);
    return 0;
}

} // namespace

const int Refused = ERROR_SHARING_VIOLATION;

int openForReading(const QString &path)
{
    return tryOpen(path, GENERIC_READ);
}

int openForWriting(const QString &path)
{
    return tryOpen(path, GENERIC_WRITE);
}

Writer::Writer(const QString &path)
{
    const HANDLE h = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_WRITE,
                                 FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                 nullptr);
    if (h != INVALID_HANDLE_VALUE)
        m_handle = reinterpret_cast<qintptr>(h);
}

Writer::~Writer()
{
    if (holds())
        CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}

} // namespace OtherProgram
