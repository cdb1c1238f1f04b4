// SPDX-License-Identifier: GPL-3.0-or-later
#include "otherprogram.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace OtherProgram {

namespace {

// Opens \a path and takes a \a lock on it without waiting, then lets both go;
// 0 if that worked, else the system's error.
int tryLock(const QString &path, int lock)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int result = flock(fd, lock | LOCK_NB) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

} // namespace

const int Refused = EWOULDBLOCK;

int openForReading(const QString &path)
{
    return tryLock(path, LOCK_SH);
}

int openForWriting(const QString &path)
{
    return tryLock(path, LOCK_EX);
}

Writer::Writer(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    if (flock(fd, LOCK_EX) != 0) {
        ::close(fd);
        return;
    }
    m_handle = fd;
}

Writer::~Writer()
{
    if (holds())
        ::close(int(m_handle));
}

} // namespace OtherProgram
