// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draftquestion.h"
#include "loaderror.h"
#include "questionreader.h"
#include "unusedlines.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

/// Why a test could not be saved. `message` is a complete text for the
/// teacher, in the language spoken: the path, what went wrong, and, where
/// there was a file, that it is whole.
struct SaveError
{
    enum class Kind {
        NotWritable,   ///< the test itself cannot be written (see encodeTest())
        NoFolderRights, ///< no temporary file could be made beside the file
        ReadOnly,      ///< the file there may not be written
        WriteFailed,   ///< writing or flushing failed (a full disk, say)
        CannotReplace, ///< the new file could not take the old one's place
        HeldByTest,    ///< the test program has the file open (QuestionFile::isHeld())
    };

    Kind kind;
    QString message;

    /// True where rights on the folder or the file are what is missing.
    bool needsRights() const
    {
        return kind == Kind::NoFolderRights || kind == Kind::ReadOnly
            || kind == Kind::CannotReplace;
    }
};

/// A test opened for editing: its questions decoded, what the reader found
/// out about the file, and the file's text that no question holds.
struct OpenedTest
{
    QList<DraftQuestion> questions;
    FileFacts facts;
    /// Every unused line of the file, those after a byte 26 included, and
    /// the rest of the count line.
    FileLeftovers leftovers;
};

/// Reads \a path as the test program does and decodes its questions for
/// editing, whatever encoding and line ends the reader accepts. The file is
/// closed again before this returns. On failure gives the reader's reason.
/// Unlike the test program, takes a file whose blocks are shifted.
std::variant<OpenedTest, LoadError> openTest(const QString &path);

/// Decodes \a data, the whole of the file \a path as read, as openTest()
/// does, for a caller that has read the file already.
std::variant<OpenedTest, LoadError> openTest(const QString &path, QByteArray data);

/// Writes \a questions to \a path with CR LF line ends, atomically: into a
/// temporary file in the same folder, flushed to disk, then renamed over
/// \a path. \a countLineRest follows the count on line 1 as
/// QuestionFormat::keptCountLineRest() keeps it. The encoding is
/// savingEncoding() of both, as the editor shows it. Refused while the test
/// program holds \a path (QuestionFile::isHeld()). On failure \a path is as
/// it was, no temporary file is left, and the reason is returned.
std::optional<SaveError> saveTest(const QString &path, const QList<DraftQuestion> &questions,
                                  const QString &countLineRest = QString());

/// The bytes saveTest() writes for \a questions and \a countLineRest;
/// empty where they cannot be written (whyNotWritable()).
std::optional<QByteArray> testFileBytes(const QList<DraftQuestion> &questions,
                                        const QString &countLineRest = QString());

/// Why \a questions cannot be written at all, in the language spoken; empty
/// if they can.
QString whyNotWritable(const QList<DraftQuestion> &questions);
