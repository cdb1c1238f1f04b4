#pragma once

#include <QByteArray>

/// Keeps copies of texts in one block of memory that lives as long as the
/// arena. A question file of very long lines otherwise costs a page fault
/// for every 4 KiB it keeps; on Linux the block asks for huge pages, which
/// take that down to one fault per 2 MiB.
///
/// The texts handed out refer to the block without owning it: they must not
/// be read after the arena is gone.
class TextArena
{
public:
    TextArena() = default;
    ~TextArena();
    TextArena(const TextArena &) = delete;
    TextArena &operator=(const TextArena &) = delete;

    /// Reserves room for `capacity` bytes of texts. Only address space is
    /// taken until texts are kept. Does nothing for small capacities, on
    /// systems without the facility, or once the arena has a block.
    void reserve(qsizetype capacity);

    /// A copy of `size` bytes at `data`: in the arena while it has room,
    /// an ordinary one otherwise.
    QByteArray keep(const char *data, qsizetype size);

private:
    char *m_base = nullptr;
    qsizetype m_capacity = 0;
    qsizetype m_used = 0;
};
