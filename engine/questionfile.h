// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loaderror.h"

#include <QByteArray>
#include <QString>

#include <optional>

/// The question file's fixed path: C:\Windows\Temp\Dtest.dat on Windows,
/// /var/tmp/Dtest.dat elsewhere. No option, setting or variable changes it.
QString questionFilePath();

/// The question file, open for reading from the start of the test until the
/// result summary closes it. What differs between systems (the path, open,
/// close, the size, a read and isHeld()) lives in questionfile_win.cpp and
/// questionfile_unix.cpp; what reads the whole file, in questionfile.cpp.
class QuestionFile
{
public:
    QuestionFile() = default;
    ~QuestionFile();
    QuestionFile(const QuestionFile &) = delete;
    QuestionFile &operator=(const QuestionFile &) = delete;

    /// Opens \a path read-only; never creates it. Only a regular file (or a
    /// link to one) is accepted: anything else is refused before a byte is
    /// read, so a FIFO or a device cannot block or stream without end.
    /// While open, other programs may read the file but not write it
    /// (a deny-write share on Windows, a shared advisory lock elsewhere).
    /// Returns the reason on failure; the file is then closed.
    std::optional<LoadError> open(const QString &path);

    /// Reads from the current position to the end of the file, all of it
    /// as it is. A read that fails ends the data there. Empty if not open.
    /// The file stays open.
    QByteArray readAll();

    /// Closes the file and releases the lock; does nothing if not open.
    void close();
    bool isOpen() const { return m_handle != -1; }

    /// True if \a path is held open now so that no one may write it, as a
    /// QuestionFile of this or another program holds it from open() to
    /// close(): the test program does from the start of a test to its
    /// result. Asks as a writer would, without waiting: for write access on
    /// Windows, for an exclusive lock elsewhere. Writes nothing and holds
    /// nothing afterwards. False where \a path cannot be opened so: where it
    /// is missing, and on Windows where it may not be written at all.
    static bool isHeld(const QString &path);

private:
    /// The file's size as the system reports it now; 0 if unknown.
    qint64 sizeOnDisk() const;
    /// Reads up to \a size bytes; 0 at the end of the file or on an error.
    qsizetype readSome(char *into, qsizetype size);

    qintptr m_handle = -1; ///< fd, or a HANDLE on Windows
};
