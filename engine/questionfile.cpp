// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionfile.h"

#include <algorithm>

QuestionFile::~QuestionFile()
{
    close();
}

QByteArray QuestionFile::readAll()
{
    if (!isOpen())
        return {};
    // One byte more than the size, so that the last read, the one that finds
    // the end, needs no larger buffer; a file that grows meanwhile still fits.
    QByteArray data(qsizetype(std::max<qint64>(sizeOnDisk(), 0)) + 1, Qt::Uninitialized);
    qsizetype used = 0;
    for (;;) {
        if (used == data.size())
            data.resize(data.size() * 2);
        const qsizetype got = readSome(data.data() + used, data.size() - used);
        if (got == 0)
            break; // the end, or a failed read, which counts as the end
        used += got;
    }
    data.truncate(used);
    return data;
}
