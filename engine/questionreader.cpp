#include "questionreader.h"

#include "textcodec.h"

#include <limits>

namespace {

constexpr int CR = '\r';
constexpr int LF = '\n';
constexpr int Blank = 32; // this and every byte below it separates

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<int64_t> ParseWholeNumber(const QByteArray &run)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < run.size() && (run[i] == '+' || run[i] == '-'))
        negative = run[i++] == '-';

    int base = 10;
    if (i < run.size() && (run[i] == '$' || run[i] == 'x' || run[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < run.size() && run[i] == '0' && (run[i + 1] == 'x' || run[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == run.size())
        return std::nullopt;

    constexpr uint64_t limit = uint64_t(std::numeric_limits<int64_t>::max());
    uint64_t value = 0;
    for (; i < run.size(); ++i) {
        const int digit = hexDigit(run[i]);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value > (limit - uint64_t(digit)) / uint64_t(base)
            ? limit
            : value * uint64_t(base) + uint64_t(digit);
    }
    const auto magnitude = int64_t(value);
    return negative ? -magnitude : magnitude;
}

CountRun ReadCount(QuestionFile &file)
{
    int c = file.peek();
    while (c >= 0 && c <= Blank) {
        file.advance();
        c = file.peek();
    }
    CountRun result;
    while (c > Blank && result.run.size() < MaxCountRun) {
        result.run.append(char(c));
        file.advance();
        c = file.peek();
    }
    if (!result.run.isEmpty())
        result.value = ParseWholeNumber(result.run);
    return result;
}

QByteArray ReadText(QuestionFile &file)
{
    return file.takeText();
}

void SkipLine(QuestionFile &file)
{
    file.skipText();
    if (file.peek() == CR) {
        file.advance();
        if (file.peek() == LF)
            file.advance();
    }
}

void ReadTests(TestArray &tests, QuestionFile &file, int count)
{
    const int blocks = count < MaxQuestions ? count : MaxQuestions;
    for (int i = 0; i < blocks; ++i) {
        Test &test = tests[size_t(i)];
        test.Question = ReadText(file);
        SkipLine(file);
        SkipLine(file); // the second line of a block is never used
        for (QByteArray &answer : test.Answers) {
            answer = ReadText(file);
            SkipLine(file);
        }
        SkipLine(file); // separator
    }
}

std::optional<LoadError> ReadQuestions(const QString &path, QuestionFile &file, TestArray &tests,
                                       uint8_t &questionCount)
{
    if (!Cp1251::available()) {
        file.close();
        return LoadError::noDecoder(path);
    }
    const CountRun count = ReadCount(file);
    std::optional<LoadError> error;
    if (!count.value)
        error = LoadError::noCount(path, Cp1251::decode(count.run));
    else if (*count.value < 1 || *count.value > MaxQuestions)
        error = LoadError::countOutOfRange(path, Cp1251::decode(count.run));
    if (error) {
        file.close();
        return error;
    }
    // Checked above on the whole number, so narrowing loses nothing.
    questionCount = uint8_t(*count.value);
    SkipLine(file);
    ReadTests(tests, file, questionCount);
    return std::nullopt;
}

std::optional<LoadError> ReadQuestionFile(const QString &path, QuestionFile &file, TestArray &tests,
                                          uint8_t &questionCount)
{
    if (auto error = file.open(path))
        return error;
    return ReadQuestions(path, file, tests, questionCount);
}
