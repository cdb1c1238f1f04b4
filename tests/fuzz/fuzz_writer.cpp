// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: questions of any bytes, written and read back.
#include "questionreader.h"
#include "questionwriter.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>

namespace {

QByteArray takeText(FuzzedDataProvider &input)
{
    const std::string text = input.ConsumeRandomLengthString(64);
    return QByteArray(text.data(), qsizetype(text.size()));
}

// A control character other than a tab or an LF: a CR or byte 26 would
// break the file, a zero byte would make it look like UTF-16.
bool holdsControlCharacter(const QByteArray &text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return uchar(c) < 32 && c != '\t' && c != '\n'; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto encoding = input.ConsumeBool() ? TextEncoding::Utf8 : TextEncoding::Windows1251;
    // One past the most, so that the refusal of too many is reached too.
    const int count = input.ConsumeIntegralInRange(0, MaxQuestions + 1);
    QList<Question> written(count);
    bool anyControl = false;
    for (Question &question : written) {
        question.text = takeText(input);
        question.note = takeText(input);
        for (QByteArray &answer : question.answers)
            answer = takeText(input);
        anyControl |= holdsControlCharacter(question.text)
            || holdsControlCharacter(question.note);
        for (const QByteArray &answer : question.answers)
            anyControl |= holdsControlCharacter(answer);
    }

    const QByteArray file = formatQuestionFile(written, encoding);
    if (!formatsExactly(written, encoding)) {
        // Refused only for a reason it names.
        const bool mistakenForUtf8 = encoding == TextEncoding::Windows1251 && readsAsUtf8(file);
        if (!(count < 1 || count > MaxQuestions || anyControl || mistakenForUtf8))
            std::abort();
        return 0;
    }

    const ReadResult result = parseQuestions(QStringLiteral("/fuzz/Dtest.dat"), file);
    if (!std::holds_alternative<LoadedTest>(result))
        std::abort();
    const QList<Question> &read = std::get<LoadedTest>(result).questions;
    const FileFacts &facts = std::get<LoadedTest>(result).facts;
    if (read.size() != count || facts.encoding != encoding || facts.lfLineEnds
        || !facts.filledSeparators.isEmpty() || facts.textAfterLastBlock)
        std::abort();
    for (int i = 0; i < count; ++i) {
        const Question &a = written[i];
        const Question &b = read[i];
        if (a.text != b.text || a.note != b.note || a.answers != b.answers)
            std::abort();
    }
    return 0;
}
