// libFuzzer target: any bytes as the question file.
#include "questionreader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Not copied, so that AddressSanitizer sees any read past the fuzzer's bytes.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QuestionList questions;
    uint8_t count = 0;
    const auto error = parseQuestions(QStringLiteral("/fuzz/Dtest.dat"), bytes, questions, count);

    auto untouched = [](const Question &question) {
        if (!question.text.isEmpty())
            return false;
        for (const QByteArray &answer : question.answers)
            if (!answer.isEmpty())
                return false;
        return true;
    };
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
    // A text never holds a line end or the end-of-file mark.
    auto clean = [](const QByteArray &text) {
        return !text.contains('\r') && !text.contains('\x1a');
    };
    for (int i = 0; i < MaxQuestions; ++i) {
        const Question &question = questions[size_t(i)];
        // Entries beyond the count are never written.
        if (i >= count && !untouched(question))
            std::abort();
        if (!clean(question.text))
            std::abort();
        for (const QByteArray &answer : question.answers)
            if (!clean(answer))
                std::abort();
    }
    return 0;
}
