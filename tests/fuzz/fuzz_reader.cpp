// libFuzzer target: any bytes as the question file.
#include "questionreader.h"

#include <QStringDecoder>

#include <cstdlib>

namespace {

bool untouched(const Question &question)
{
    if (!question.text.isEmpty() || !question.note.isEmpty())
        return false;
    for (const QByteArray &answer : question.answers)
        if (!answer.isEmpty())
            return false;
    return true;
}

// What the reader should have recognised, worked out the slow way: Qt's own
// UTF-8 decoder stands in for the reader's check.
TextEncoding expectedEncoding(QByteArray data)
{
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
    QuestionList questions;
    uint8_t count = 0;
    FileFacts facts;
    const auto error =
        parseQuestions(QStringLiteral("/fuzz/Dtest.dat"), bytes, questions, count, &facts);

    if (error) {
        if (error->message.isEmpty() || count != 0)
            std::abort();
        for (const Question &question : questions)
            if (!untouched(question))
                std::abort();
        return 0;
    }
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
    for (int i = 0; i < MaxQuestions; ++i) {
        const Question &question = questions[size_t(i)];
        // Entries beyond the count are never written.
        if (i >= count && !untouched(question))
            std::abort();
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
    return 0;
}
