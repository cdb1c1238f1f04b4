// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Why writeAtomically() could not write a file: the step that failed.
struct WriteFailure
{
    enum class Step {
        Open,    ///< no temporary file could be made beside the file
        Write,   ///< writing or flushing it failed, or was cut short
        Replace, ///< it could not take the old file's place
        Commit,  ///< syncing it to the disk failed
    };
    Step step;
    /// The system's words for the failure; empty where it said none.
    QString systemWords;
};

/// Writes \a bytes to \a path atomically: into a temporary file in the same
/// folder, flushed to disk, then renamed over \a path. On failure \a path is
/// as it was and no temporary file is left; the caller words the reason.
std::optional<WriteFailure> writeAtomically(const QString &path, const QByteArray &bytes);
