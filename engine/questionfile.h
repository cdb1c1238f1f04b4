#pragma once

#include "loaderror.h"
#include "textarena.h"

#include <QByteArray>
#include <QString>

#include <optional>

/// The question file, open for reading from the start of the test until the
/// result summary closes it.
///
/// Byte access is buffered. A byte 26 (Ctrl+Z) ends the data: nothing from it
/// on is ever returned, so the readers above only have to look for CR.
class QuestionFile
{
public:
    QuestionFile() = default;
    ~QuestionFile();
    QuestionFile(const QuestionFile &) = delete;
    QuestionFile &operator=(const QuestionFile &) = delete;

    /// Opens `path` read-only; never creates it. Only a regular file (or a
    /// link to one) is accepted: anything else is refused before a byte is
    /// read, so a FIFO or a device cannot block or stream without end.
    /// While open, other programs may read the file but not write it
    /// (a deny-write share on Windows, a shared advisory lock elsewhere).
    /// Returns the reason on failure; the file is then closed.
    std::optional<LoadError> open(const QString &path);

    /// Serves `data` as if it were the file's contents (for the fuzzer).
    void openBytes(const QByteArray &data);

    void close();
    bool isOpen() const { return m_open; }

    /// The next byte, or -1 at the end of the data; does not consume it.
    int peek()
    {
        if (m_pos == m_buf.size() && !refill())
            return -1;
        return static_cast<unsigned char>(m_buf[m_pos]);
    }
    void advance() { ++m_pos; }

    /// Takes the bytes up to, not including, the next CR or the end of the
    /// data, and leaves the CR unread. The text stays valid after close(),
    /// for as long as this object lives.
    QByteArray takeText();
    /// The same without keeping the bytes.
    void skipText();

private:
    bool refill();
    /// Consumes bytes up to the next CR or the end, appending them to
    /// `collect` if given.
    void scanToCr(QByteArray *collect);
    /// Reads up to `size` bytes from the open handle; 0 at the end or on an error.
    qsizetype readChunk(char *into, qsizetype size);
    void closeHandle();
    /// Keeps the loaded chunk only up to a byte 26 and marks the end there.
    void cutAtEndMark(qsizetype from);

    QByteArray m_buf;
    QByteArray m_scratch; ///< gathers a text that spans buffer loads
    TextArena m_texts;    ///< outlives close(): the texts taken refer to it
    qsizetype m_pos = 0;
    bool m_open = false;
    bool m_atEnd = false;   ///< no more bytes will come from the source
    qintptr m_handle = -1;  ///< fd, or a HANDLE on Windows
};
