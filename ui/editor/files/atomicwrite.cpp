// SPDX-License-Identifier: GPL-3.0-or-later
#include "atomicwrite.h"

#include <QSaveFile>

std::optional<WriteFailure> writeAtomically(const QString &path, const QByteArray &bytes)
{
    using Step = WriteFailure::Step;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteFailure{Step::Open, file.errorString()};
    // A full disk can cut a write short without an error, and Qt 6.4's
    // commit() misses a flush that fails: both are checked here, and the
    // temporary file is thrown away rather than put over the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString words = file.errorString();
        file.cancelWriting();
        file.commit();
        return WriteFailure{Step::Write, words};
    }
    // commit() flushes the temporary file, syncs it to the disk and renames
    // it over the old one; on any failure it removes it again.
    if (!file.commit())
        return WriteFailure{file.error() == QFileDevice::RenameError ? Step::Replace
                                                                     : Step::Commit,
                            file.errorString()};
    return std::nullopt;
}
