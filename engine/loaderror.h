#pragma once

#include <QString>

/// Why a question file could not be used. `message` is a complete Russian
/// text for the user that names the file's full path, what is wrong and
/// what is expected instead. Every text the user can see about a question
/// file that cannot be used is made here.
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

    /// Why an existing file could not be opened.
    enum class OpenFailure {
        NoPermission,
        LinkLoop,         ///< too many symbolic links in a row
        PathTooLong,
        TooManyOpenFiles,
        LockedForWriting, ///< another program holds the file for writing
        System,           ///< any other system error, shown by its number
    };

    /// What lies at the path instead of a regular file.
    enum class FileType {
        Directory,
        Fifo,
        Socket,
        Device,
        Other,
    };

    Kind kind;
    QString message;

    static LoadError missing(const QString &path);
    /// \a systemError is the system's error number (errno, or GetLastError()
    /// on Windows); it is shown only for OpenFailure::System.
    static LoadError cannotOpen(const QString &path, OpenFailure failure, int systemError = 0);
    static LoadError notRegular(const QString &path, FileType type);
    /// \a run is what stood where the count belongs (empty for an empty file).
    static LoadError noCount(const QString &path, const QString &run);
    static LoadError countOutOfRange(const QString &path, const QString &run);
    static LoadError noDecoder(const QString &path);
};
