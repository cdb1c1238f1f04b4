// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as the question file.
#include "questionreader.h"

#include <QStringDecoder>

#include <cstdlib>

namespace {

// What the reader should have recognised, worked out the slow way: Qt's own
// UTF-8 decoder stands in for the reader's check.
TextEncoding expectedEncoding(QByteArray data)
{
    // UTF-16 with the mark is read as the same text in UTF-8.
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF"))
        return TextEncoding::Utf8;
    if (const qsizetype end = data.indexOf('\x1a'); end >= 0)
        data.truncate(end);
    if (data.startsWith("\xEF\xBB\xBF"))
        return TextEncoding::Utf8;
    bool high = false;
    for (char c : data)
        high |= uchar(c) > 127;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(data); // decoding is what sets hasError()
    return high && !utf8.hasError() ? TextEncoding::Utf8 : TextEncoding::Windows1251;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Not copied, so that AddressSanitizer sees any read past the fuzzer's bytes.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const ReadResult read = parseQuestions(QStringLiteral("/fuzz/Dtest.dat"), bytes);
    if (const auto *error = std::get_if<LoadError>(&read)) {
        if (error->path != QStringLiteral("/fuzz/Dtest.dat"))
            std::abort();
        // Taken for UTF-16 without the mark only with a zero byte, which no
        // Windows-1251 or UTF-8 test holds, and without a mark.
        if (error->kind == LoadError::Kind::Utf16WithoutMark
            && (!bytes.contains('\0') || bytes.startsWith("\xFF\xFE")
                || bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xEF\xBB\xBF")))
            std::abort();
        return 0;
    }
    const QList<Question> &questions = std::get<LoadedTest>(read).questions;
    const FileFacts &facts = std::get<LoadedTest>(read).facts;
    const int count = int(questions.size());
    if (count < 1 || count > MaxQuestions)
        std::abort();
    if (facts.encoding != expectedEncoding(bytes))
        std::abort();
    // A text never holds a line end or the end-of-file mark; with CR line
    // ends a lone LF is text.
    auto clean = [&facts](const QByteArray &text) {
        return !text.contains('\r') && !text.contains('\x1a')
            && !(facts.lfLineEnds && text.contains('\n'));
    };
    for (const Question &question : questions) {
        if (!clean(question.text) || !clean(question.note))
            std::abort();
        for (const QByteArray &answer : question.answers)
            if (!clean(answer))
                std::abort();
    }
    for (int block : facts.filledSeparators)
        if (block < 0 || block >= count)
            std::abort();
    if (facts.firstBlockLine < 2)
        std::abort();
    // Every unused line is a line of the file, given once, in file order,
    // and none of the kept texts; those after a byte 26 lie beyond the lines
    // read, but for the text after the mark on its own line, and another
    // byte 26 is text there.
    int previous = 0;
    bool afterMark = false;
    for (const UnusedLine &line : facts.unusedLines) {
        const bool read = line.kind != UnusedLine::Kind::AfterEndMark;
        const bool whole = read ? clean(line.text)
                                : !line.text.contains(facts.lfLineEnds ? '\n' : '\r');
        const bool first = !read && !afterMark;
        if ((first ? line.line < previous : line.line <= previous) || (afterMark && read)
            || (read && line.line > facts.lineCount) || !whole)
            std::abort();
        afterMark = !read;
        previous = line.line;
    }
    if (!clean(facts.countLineRest) || facts.blocksInFile < 0)
        std::abort();
    return 0;
}
