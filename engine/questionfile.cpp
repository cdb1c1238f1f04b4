#include "questionfile.h"

#include <cstring>

#ifdef Q_OS_WIN
#  include <windows.h>
#else
#  include <cerrno>
#  include <fcntl.h>
#  include <sys/file.h>
#  include <sys/stat.h>
#  include <unistd.h>
#endif

namespace {

constexpr qsizetype ChunkSize = 256 * 1024;
constexpr char EndMark = 26;

#ifndef Q_OS_WIN
QString reasonFor(int err)
{
    switch (err) {
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на чтение файла");
    case ELOOP:
        return QStringLiteral("слишком много символических ссылок подряд");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинный путь");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case EWOULDBLOCK:
        return QStringLiteral("файл сейчас записывает другая программа");
    default:
        return QStringLiteral("системная ошибка %1 (%2)")
            .arg(err)
            .arg(QString::fromLocal8Bit(std::strerror(err)));
    }
}

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("папка");
    if (S_ISFIFO(mode))
        return QStringLiteral("именованный канал");
    if (S_ISSOCK(mode))
        return QStringLiteral("сокет");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("устройство");
    return QStringLiteral("не обычный файл");
}
#endif

} // namespace

QuestionFile::~QuestionFile()
{
    close();
}

#ifdef Q_OS_WIN

std::optional<LoadError> QuestionFile::open(const QString &path)
{
    close();
    const auto wpath = reinterpret_cast<const wchar_t *>(path.utf16());
    const DWORD attrs = GetFileAttributesW(wpath);
    if (attrs == INVALID_FILE_ATTRIBUTES) {
        const DWORD err = GetLastError();
        if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND)
            return LoadError::missing(path);
        return LoadError::cannotOpen(path, QStringLiteral("системная ошибка %1").arg(err));
    }
    if (attrs & FILE_ATTRIBUTE_DIRECTORY)
        return LoadError::notRegular(path, QStringLiteral("папка"));

    // Share read only: others may read the file while the test runs, not write it.
    HANDLE h = CreateFileW(wpath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND)
            return LoadError::missing(path);
        if (err == ERROR_ACCESS_DENIED)
            return LoadError::cannotOpen(path, QStringLiteral("нет прав на чтение файла"));
        if (err == ERROR_SHARING_VIOLATION)
            return LoadError::cannotOpen(path,
                                         QStringLiteral("файл сейчас записывает другая программа"));
        return LoadError::cannotOpen(path, QStringLiteral("системная ошибка %1").arg(err));
    }
    if (GetFileType(h) != FILE_TYPE_DISK) {
        CloseHandle(h);
        return LoadError::notRegular(path, QStringLiteral("устройство"));
    }
    m_handle = reinterpret_cast<qintptr>(h);
    m_open = true;
    return std::nullopt;
}

qsizetype QuestionFile::readChunk(char *into, qsizetype size)
{
    DWORD got = 0;
    if (!ReadFile(reinterpret_cast<HANDLE>(m_handle), into, DWORD(size), &got, nullptr))
        return 0; // a failed read counts as the end of the file
    return qsizetype(got);
}

void QuestionFile::closeHandle()
{
    CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}

#else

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
        return LoadError::cannotOpen(path, reasonFor(err));
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return LoadError::cannotOpen(path, reasonFor(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return LoadError::notRegular(path, kindOf(st.st_mode));
    }
    if (flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return LoadError::cannotOpen(path, reasonFor(EWOULDBLOCK));
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_texts.reserve(qsizetype(st.st_size)); // the texts kept never exceed the file
    m_handle = fd;
    m_open = true;
    return std::nullopt;
}

qsizetype QuestionFile::readChunk(char *into, qsizetype size)
{
    ssize_t got;
    do {
        got = ::read(int(m_handle), into, size_t(size));
    } while (got < 0 && errno == EINTR);
    return got > 0 ? qsizetype(got) : 0; // a failed read counts as the end of the file
}

void QuestionFile::closeHandle()
{
    ::close(int(m_handle)); // releases the lock too
}

#endif

bool QuestionFile::refill()
{
    if (m_atEnd || m_handle == -1)
        return false;
    m_buf.resize(ChunkSize);
    const qsizetype got = readChunk(m_buf.data(), ChunkSize);
    m_buf.resize(got);
    m_pos = 0;
    if (got == 0) {
        m_atEnd = true;
        return false;
    }
    cutAtEndMark(0);
    return m_pos < m_buf.size();
}

void QuestionFile::close()
{
    if (m_handle != -1)
        closeHandle();
    m_handle = -1;
    m_open = false;
    m_atEnd = false;
    m_buf.clear();
    m_scratch.clear();
    m_pos = 0;
}

void QuestionFile::openBytes(const QByteArray &data)
{
    close();
    m_buf = data;
    m_pos = 0;
    m_atEnd = true;
    m_open = true;
    cutAtEndMark(0);
}

void QuestionFile::cutAtEndMark(qsizetype from)
{
    const char *begin = m_buf.constData();
    const void *mark = std::memchr(begin + from, EndMark, size_t(m_buf.size() - from));
    if (mark) {
        m_buf.truncate(static_cast<const char *>(mark) - begin);
        m_atEnd = true;
    }
}

void QuestionFile::scanToCr(QByteArray *collect)
{
    for (;;) {
        if (m_pos == m_buf.size() && !refill())
            return;
        const char *begin = m_buf.constData() + m_pos;
        const qsizetype avail = m_buf.size() - m_pos;
        const void *cr = std::memchr(begin, '\r', size_t(avail));
        const qsizetype len = cr ? static_cast<const char *>(cr) - begin : avail;
        if (collect)
            collect->append(begin, len);
        m_pos += len;
        if (cr)
            return;
    }
}

QByteArray QuestionFile::takeText()
{
    // Most texts lie whole in the buffer: copy them out once, at their size.
    if (m_pos < m_buf.size()) {
        const char *begin = m_buf.constData() + m_pos;
        if (const void *cr = std::memchr(begin, '\r', size_t(m_buf.size() - m_pos))) {
            const qsizetype len = static_cast<const char *>(cr) - begin;
            m_pos += len;
            return m_texts.keep(begin, len);
        }
    }
    // A text across buffer loads is gathered in a buffer kept from text to
    // text, so that long lines are not grown and copied again and again.
    m_scratch.resize(0);
    scanToCr(&m_scratch);
    return m_texts.keep(m_scratch.constData(), m_scratch.size());
}

void QuestionFile::skipText()
{
    scanToCr(nullptr);
}
