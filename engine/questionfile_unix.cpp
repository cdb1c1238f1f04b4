// SPDX-License-Identifier: GPL-3.0-or-later
// The question file on Linux and other Unix systems: a file descriptor, and a
// shared advisory lock while the test runs.
#include "questionfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

LoadError cannotOpen(const QString &path, int err)
{
    using F = LoadError::OpenFailure;
    switch (err) {
    case EACCES:
    case EPERM:
        return LoadError::cannotOpen(path, F::NoPermission);
    case ELOOP:
        return LoadError::cannotOpen(path, F::LinkLoop);
    case ENAMETOOLONG:
        return LoadError::cannotOpen(path, F::PathTooLong);
    case EMFILE:
    case ENFILE:
        return LoadError::cannotOpen(path, F::TooManyOpenFiles);
    case EWOULDBLOCK:
        return LoadError::cannotOpen(path, F::LockedForWriting);
    default:
        return LoadError::cannotOpen(path, F::System, err);
    }
}

LoadError::FileType typeOf(mode_t mode)
{
    using T = LoadError::FileType;
    if (S_ISDIR(mode))
        return T::Directory;
    if (S_ISFIFO(mode))
        return T::Fifo;
    if (S_ISSOCK(mode))
        return T::Socket;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return T::Device;
    return T::Other;
}

} // namespace

QString questionFilePath()
{
    return QStringLiteral("/var/tmp/Dtest.dat");
}

std::optional<LoadError> QuestionFile::open(const QString &path)
{
    close();
    const QByteArray native = path.toLocal8Bit();
    // O_NONBLOCK so that opening a FIFO returns at once; it is refused below.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR)
            return LoadError::missing(path);
        return cannotOpen(path, err);
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return cannotOpen(path, err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return LoadError::notRegular(path, typeOf(st.st_mode));
    }
    // Only a writer's lock refuses the file; where locks are not supported
    // at all (some network file systems) it is read unlocked.
    if (flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return LoadError::cannotOpen(path, LoadError::OpenFailure::LockedForWriting);
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_handle = fd;
    return std::nullopt;
}

qint64 QuestionFile::sizeOnDisk() const
{
    struct stat st;
    if (fstat(int(m_handle), &st) != 0)
        return 0;
    return qint64(st.st_size);
}

qsizetype QuestionFile::readSome(char *into, qsizetype size)
{
    ssize_t got;
    do {
        got = ::read(int(m_handle), into, size_t(size));
    } while (got < 0 && errno == EINTR);
    return got > 0 ? qsizetype(got) : 0;
}

void QuestionFile::close()
{
    if (m_handle != -1)
        ::close(int(m_handle)); // releases the lock too
    m_handle = -1;
}

bool QuestionFile::isHeld(const QString &path)
{
    // The shared lock open() takes refuses an exclusive one at once.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd); // releases the lock, if it was taken
    return held;
}
