// SPDX-License-Identifier: GPL-3.0-or-later
// The question file on Windows: a HANDLE, shared for reading only while the
// test runs.
#include "questionfile.h"

#include <QDir>

#include <qt_windows.h>

#include <algorithm>

QString questionFilePath()
{
    return QStringLiteral("C:\\Windows\\Temp\\Dtest.dat");
}

std::optional<LoadError> QuestionFile::open(const QString &path)
{
    using F = LoadError::OpenFailure;
    close();
    const auto wpath = reinterpret_cast<const wchar_t *>(path.utf16());
    // A directory is asked about first: opening one fails as if access were denied.
    // Devices and pipes may have no attributes at all; the open below sorts them out.
    const DWORD attrs = GetFileAttributesW(wpath);
    if (attrs == INVALID_FILE_ATTRIBUTES) {
        const DWORD err = GetLastError();
        if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND)
            return LoadError::missing(path);
    } else if (attrs & FILE_ATTRIBUTE_DIRECTORY) {
        return LoadError::notRegular(path, LoadError::FileType::Directory);
    }

    // Share read only: others may read the file while the test runs, not write it.
    HANDLE h = CreateFileW(wpath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND)
            return LoadError::missing(path);
        if (err == ERROR_ACCESS_DENIED)
            return LoadError::cannotOpen(path, F::NoPermission);
        if (err == ERROR_SHARING_VIOLATION)
            return LoadError::cannotOpen(path, F::LockedForWriting);
        return LoadError::cannotOpen(path, F::System, int(err));
    }
    const DWORD type = GetFileType(h);
    if (type != FILE_TYPE_DISK) {
        CloseHandle(h);
        return LoadError::notRegular(path, type == FILE_TYPE_PIPE ? LoadError::FileType::Fifo
                                                                   : LoadError::FileType::Device);
    }
    m_handle = reinterpret_cast<qintptr>(h);
    return std::nullopt;
}

qint64 QuestionFile::sizeOnDisk() const
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(reinterpret_cast<HANDLE>(m_handle), &size))
        return 0;
    return qint64(size.QuadPart);
}

qsizetype QuestionFile::readSome(char *into, qsizetype size)
{
    // ReadFile takes a 32-bit count.
    const DWORD want = DWORD(std::min<qsizetype>(size, 1 << 30));
    DWORD got = 0;
    if (!ReadFile(reinterpret_cast<HANDLE>(m_handle), into, want, &got, nullptr))
        return 0;
    return qsizetype(got);
}

void QuestionFile::close()
{
    if (m_handle != -1)
        CloseHandle(reinterpret_cast<HANDLE>(m_handle));
    m_handle = -1;
}

bool QuestionFile::isHeld(const QString &path)
{
    // open() shares the file for reading only: asking to write it is refused
    // for as long as it is open.
    const QString native = QDir::toNativeSeparators(path);
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(native.utf16()),
                                      GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(handle);
    return false;
}
