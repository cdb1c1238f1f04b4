#include "questionwriter.h"

namespace {

bool breaksLine(const QByteArray &text)
{
    return text.contains('\r') || text.contains('\x1a');
}

} // namespace

bool formatsExactly(const QList<Question> &questions, TextEncoding encoding)
{
    if (questions.isEmpty() || questions.size() > MaxQuestions)
        return false;
    for (const Question &question : questions) {
        if (breaksLine(question.text) || breaksLine(question.note))
            return false;
        for (const QByteArray &answer : question.answers) {
            if (breaksLine(answer))
                return false;
        }
    }
    // Windows-1251 carries no mark: the reader knows it by its not being UTF-8.
    return encoding == TextEncoding::Utf8
        || !readsAsUtf8(formatQuestionFile(questions, encoding));
}

QByteArray formatQuestionFile(const QList<Question> &questions, TextEncoding encoding)
{
    QByteArray file;
    if (encoding == TextEncoding::Utf8)
        file += utf8ByteOrderMark();
    const auto line = [&file](const QByteArray &text) { file += text + "\r\n"; };
    line(QByteArray::number(questions.size()));
    for (const Question &question : questions) {
        line(question.text);
        line(question.note);
        for (const QByteArray &answer : question.answers)
            line(answer);
        line({});
    }
    return file;
}
