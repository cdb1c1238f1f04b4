// libFuzzer target: any bytes as the question file.
#include "questionfile.h"
#include "questionreader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QuestionFile file;
    file.openBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    TestArray tests;
    uint8_t count = 0;
    const auto error = ReadQuestions(QStringLiteral("/fuzz/Dtest.dat"), file, tests, count);
    if (error) {
        if (error->message.isEmpty() || file.isOpen() || count != 0)
            std::abort();
        return 0;
    }
    if (count < 1 || count > MaxQuestions || !file.isOpen())
        std::abort();
    // A text never holds a line end or the end-of-file mark.
    auto clean = [](const QByteArray &text) {
        return !text.contains('\r') && !text.contains('\x1a');
    };
    for (const Test &test : tests) {
        if (!clean(test.Question))
            std::abort();
        for (const QByteArray &answer : test.Answers)
            if (!clean(answer))
                std::abort();
    }
    return 0;
}
