// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testlanguage.h"

#include <QString>

#include <optional>

/// Why a question file could not be used: what went wrong and the facts
/// that say so. The windows word it for the user (loadErrorMessage()).
struct LoadError
{
    enum class Kind {
        Missing,         ///< no file at the path
        CannotOpen,      ///< exists but could not be opened (rights, locked, ...)
        NotRegular,      ///< a directory, FIFO, device, or a link to one
        NoCount,         ///< the count line holds no whole number
        CountOutOfRange, ///< the count is not between 1 and MaxQuestions
        NoDecoder,       ///< this Qt cannot decode Windows-1251
        Utf16WithoutMark, ///< UTF-16 text without the byte-order mark
        Misaligned,      ///< a block lacks a line: the texts after it are shifted
    };

    /// Why an existing file could not be opened.
    enum class OpenFailure {
        NoPermission,
        LinkLoop,         ///< too many symbolic links in a row
        PathTooLong,
        TooManyOpenFiles,
        LockedForWriting, ///< another program holds the file for writing
        System,           ///< any other system error, known by its number
    };

    /// What lies at the path instead of a regular file.
    enum class FileType {
        Directory,
        Fifo,
        Socket,
        Device,
        Other,
    };

    Kind kind = Kind::Missing;
    /// The file, as it was asked for.
    QString path;
    /// For Kind::CannotOpen.
    OpenFailure failure = OpenFailure::System;
    /// The system's error number (errno, or GetLastError() on Windows), for
    /// OpenFailure::System.
    int systemError = 0;
    /// For Kind::NotRegular.
    FileType type = FileType::Other;
    /// For Kind::NoCount and Kind::CountOutOfRange: what stood where the
    /// count belongs, decoded; empty for an empty file.
    QString countText;
    /// For Kind::Utf16WithoutMark: big-endian rather than little-endian.
    bool bigEndian = false;
    /// For Kind::Misaligned: the separator line that holds text, and the
    /// question that most likely lacks a line, both from 1.
    int line = 0;
    int question = 0;
    /// The language of the file's texts, where they were read before the
    /// error was found (Kind::Misaligned); unknown for every other kind,
    /// which the user is told of in both languages.
    std::optional<TestLanguage> language;

    static LoadError missing(const QString &path) { return made(Kind::Missing, path); }
    static LoadError cannotOpen(const QString &path, OpenFailure failure, int systemError = 0)
    {
        LoadError error = made(Kind::CannotOpen, path);
        error.failure = failure;
        error.systemError = systemError;
        return error;
    }
    static LoadError notRegular(const QString &path, FileType type)
    {
        LoadError error = made(Kind::NotRegular, path);
        error.type = type;
        return error;
    }
    static LoadError noCount(const QString &path, const QString &countText)
    {
        LoadError error = made(Kind::NoCount, path);
        error.countText = countText;
        return error;
    }
    static LoadError countOutOfRange(const QString &path, const QString &countText)
    {
        LoadError error = made(Kind::CountOutOfRange, path);
        error.countText = countText;
        return error;
    }
    static LoadError noDecoder(const QString &path) { return made(Kind::NoDecoder, path); }
    static LoadError utf16WithoutMark(const QString &path, bool bigEndian)
    {
        LoadError error = made(Kind::Utf16WithoutMark, path);
        error.bigEndian = bigEndian;
        return error;
    }
    static LoadError misaligned(const QString &path, int line, int question,
                                TestLanguage language = TestLanguage::Russian)
    {
        LoadError error = made(Kind::Misaligned, path);
        error.line = line;
        error.question = question;
        error.language = language;
        return error;
    }

private:
    static LoadError made(Kind kind, const QString &path)
    {
        LoadError error;
        error.kind = kind;
        error.path = path;
        return error;
    }
};
