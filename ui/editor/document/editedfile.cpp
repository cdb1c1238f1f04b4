// SPDX-License-Identifier: GPL-3.0-or-later
#include "editedfile.h"

#include <algorithm>

EditedFile EditedFile::opened(const QList<DraftQuestion> &questions, const QString &path,
                              const FileFacts &facts, const FileLeftovers &leftovers)
{
    EditedFile file;
    file.path = path;
    file.facts = facts;
    file.leftovers = leftovers;
    file.realignment = realignTest(questions, facts, leftovers);
    file.fresh = path.isEmpty()
        && std::all_of(questions.begin(), questions.end(),
                       [](const DraftQuestion &question) { return question == DraftQuestion(); });
    return file;
}

EditedFile EditedFile::saved(const QString &path) const
{
    // The file is now as the writer makes it: the words after the count
    // stay, the lines no question held are gone.
    EditedFile file;
    file.path = path;
    file.encoding = encoding;
    file.facts.encoding = encoding;
    file.facts.byteOrderMark = encoding == TextEncoding::Utf8;
    file.facts.countLineRest = encodeText(leftovers.countLineRest, encoding).value_or(QByteArray());
    // Saved, every block is whole.
    file.leftovers = leftovers;
    file.leftovers.lines.clear();
    file.leftovers.firstCutShort = 0;
    return file;
}
