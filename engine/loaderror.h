#pragma once

#include <QString>

/// Why a question file could not be used. `message` is a complete Russian
/// text for the user that names the file's full path, what is wrong and
/// what is expected instead.
struct LoadError
{
    enum class Kind {
        Missing,         ///< no file at the path
        CannotOpen,      ///< exists but could not be opened (rights, locked, ...)
        NotRegular,      ///< a directory, FIFO, device, or a link to one
        NoCount,         ///< the count line holds no whole number
        CountOutOfRange, ///< the count is not between 1 and MaxQuestions
        NoDecoder,       ///< this Qt cannot decode Windows-1251
    };

    Kind kind;
    QString message;

    static LoadError missing(const QString &path);
    /// `reason` says why in Russian, e.g. "нет прав на чтение".
    static LoadError cannotOpen(const QString &path, const QString &reason);
    /// `what` names what lies at the path instead, e.g. "папка".
    static LoadError notRegular(const QString &path, const QString &what);
    /// `run` is what stood where the count belongs (empty for an empty file).
    static LoadError noCount(const QString &path, const QString &run);
    static LoadError countOutOfRange(const QString &path, const QString &run);
    static LoadError noDecoder(const QString &path);
};
