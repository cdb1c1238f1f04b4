#include "textarena.h"

#include <cstring>

#ifdef Q_OS_LINUX
#  include <sys/mman.h>
#endif

namespace {

/// Below this a file's texts fit in a few pages anyway.
constexpr qsizetype MinArena = 8 * 1024 * 1024;

} // namespace

TextArena::~TextArena()
{
#ifdef Q_OS_LINUX
    if (m_base)
        munmap(m_base, size_t(m_capacity));
#endif
}

void TextArena::reserve(qsizetype capacity)
{
#ifdef Q_OS_LINUX
    if (m_base || capacity < MinArena)
        return;
    void *block = mmap(nullptr, size_t(capacity), PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (block == MAP_FAILED)
        return;
    madvise(block, size_t(capacity), MADV_HUGEPAGE); // a hint; fine if refused
    m_base = static_cast<char *>(block);
    m_capacity = capacity;
#else
    Q_UNUSED(capacity);
#endif
}

QByteArray TextArena::keep(const char *data, qsizetype size)
{
    if (!m_base || size == 0 || size > m_capacity - m_used)
        return QByteArray(data, size);
    char *copy = m_base + m_used;
    std::memcpy(copy, data, size_t(size));
    m_used += size;
    return QByteArray::fromRawData(copy, size);
}
