#include "questionreader.h"

#include "textcodec.h"

#include <array>
#include <cstring>
#include <limits>

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr char EndMark = 26;
constexpr uchar Blank = 32; // this and every byte below it separates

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

struct Span
{
    qsizetype begin = 0;
    qsizetype size = 0;
};

// Where the texts of one block lie in the data, kept until all are found.
struct QuestionSpans
{
    Span text;
    std::array<Span, AnswerCount> answers;
};

// Walks data already cut at its first byte 26, so that a text ends only at
// a CR or at the end.
class Cursor
{
public:
    explicit Cursor(const QByteArray &data) : m_data(data) {}

    QByteArray takeCountRun()
    {
        while (m_pos < m_data.size() && byteAt(m_pos) <= Blank)
            ++m_pos;
        const qsizetype begin = m_pos;
        while (m_pos < m_data.size() && m_pos - begin < MaxCountRun && byteAt(m_pos) > Blank)
            ++m_pos;
        return m_data.mid(begin, m_pos - begin);
    }

    // Up to the next CR or the end; the CR stays unread.
    Span takeText()
    {
        const qsizetype left = m_data.size() - m_pos;
        const char *from = m_data.constData() + m_pos;
        const void *cr = left > 0 ? std::memchr(from, CR, size_t(left)) : nullptr;
        const Span text{m_pos, cr ? static_cast<const char *>(cr) - from : left};
        m_pos += text.size;
        return text;
    }

    // A lone LF is text, so only an LF right after the CR belongs to the line end.
    void skipLine()
    {
        takeText();
        if (m_pos < m_data.size() && m_data[m_pos] == CR) {
            ++m_pos;
            if (m_pos < m_data.size() && m_data[m_pos] == LF)
                ++m_pos;
        }
    }

private:
    uchar byteAt(qsizetype i) const { return uchar(m_data[i]); }

    const QByteArray &m_data;
    qsizetype m_pos = 0;
};

// Nothing after the text is needed any more: the data ends where it began.
QByteArray cutOff(QByteArray &data, Span span)
{
    QByteArray text(data.constData() + span.begin, span.size);
    data.truncate(span.begin);
    data.squeeze();
    return text;
}

} // namespace

std::optional<int64_t> parseWholeNumber(const QByteArray &run)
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

std::optional<LoadError> parseQuestions(const QString &path, QByteArray data,
                                        QuestionList &questions, uint8_t &questionCount)
{
    if (!Cp1251::available())
        return LoadError::noDecoder(path);
    if (const qsizetype end = data.indexOf(EndMark); end >= 0)
        data.truncate(end);

    Cursor cursor(data);
    const QByteArray run = cursor.takeCountRun();
    const std::optional<int64_t> count = parseWholeNumber(run);
    if (!count)
        return LoadError::noCount(path, Cp1251::decode(run));
    if (*count < 1 || *count > MaxQuestions)
        return LoadError::countOutOfRange(path, Cp1251::decode(run));
    cursor.skipLine();

    const int blocks = int(*count);
    std::array<QuestionSpans, MaxQuestions> spans;
    for (int i = 0; i < blocks; ++i) {
        QuestionSpans &block = spans[size_t(i)];
        block.text = cursor.takeText();
        cursor.skipLine();
        cursor.skipLine(); // the second line of a block is never used
        for (Span &answer : block.answers) {
            answer = cursor.takeText();
            cursor.skipLine();
        }
        cursor.skipLine(); // separator
    }

    // Last to first, each text cut off the data behind it: a 240 MiB file of
    // 180 MiB of texts then peaks at 249 MiB of memory instead of 428 MiB.
    for (int i = blocks - 1; i >= 0; --i) {
        Question &question = questions[size_t(i)];
        for (int n = AnswerCount - 1; n >= 0; --n)
            question.answers[size_t(n)] = cutOff(data, spans[size_t(i)].answers[size_t(n)]);
        question.text = cutOff(data, spans[size_t(i)].text);
    }
    // Checked above on the whole number, so narrowing loses nothing.
    questionCount = uint8_t(blocks);
    return std::nullopt;
}

std::optional<LoadError> readQuestionFile(const QString &path, QuestionFile &file,
                                          QuestionList &questions, uint8_t &questionCount)
{
    if (auto error = file.open(path))
        return error;
    auto error = parseQuestions(path, file.readAll(), questions, questionCount);
    if (error)
        file.close();
    return error;
}
