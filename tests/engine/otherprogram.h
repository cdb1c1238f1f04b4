// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What another program may do with a file while the question file holds it:
// share modes on Windows (otherprogram_win.cpp), flock() locks elsewhere
// (otherprogram_unix.cpp).

#include <QString>

namespace OtherProgram {

/// The error a refused open gives: a sharing violation on Windows, a lock
/// that would block elsewhere.
extern const int Refused;

/// 0 if another program can open \a path for reading now (take a reader's
/// lock on it), else the system's error. Lets the file go again at once.
int openForReading(const QString &path);
/// 0 if another program can open \a path for writing now (take a writer's
/// lock on it), else the system's error. Lets the file go again at once.
int openForWriting(const QString &path);

/// Holds a file open for writing, others may only read it (as an editor
/// saving it does), or holds a writer's lock on it, until destroyed.
class Writer
{
public:
    explicit Writer(const QString &path);
    ~Writer();
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;
    bool holds() const { return m_handle != -1; }

private:
    qintptr m_handle = -1; ///< fd, or a HANDLE on Windows
};

} // namespace OtherProgram
