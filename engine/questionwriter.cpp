// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionwriter.h"

#include <algorithm>

bool formatsExactly(const QList<Question> &questions, TextEncoding encoding,
                    const QByteArray &countLineRest)
{
    if (!QuestionFormat::isQuestionCount(questions.size()))
        return false;
    const auto writable = [](const QByteArray &text) {
        return QuestionFormat::forbiddenCharacterAt(text) < 0;
    };
    for (const Question &question : questions) {
        if (!writable(question.text) || !writable(question.note)
            || !std::all_of(question.answers.begin(), question.answers.end(), writable))
            return false;
    }
    // Windows-1251 carries no mark: the reader knows it by its not being UTF-8.
    return encoding == TextEncoding::Utf8
        || !readsAsUtf8(formatQuestionFile(questions, encoding, countLineRest));
}

QByteArray formatQuestionFile(const QList<Question> &questions, TextEncoding encoding,
                              const QByteArray &countLineRest)
{
    QByteArray file;
    if (encoding == TextEncoding::Utf8)
        file += utf8ByteOrderMark();
    const auto line = [&file](const QByteArray &text) { file += text + QuestionFormat::lineEnd(); };
    line(QuestionFormat::countLine(int(questions.size()), countLineRest));
    for (const Question &question : questions) {
        line(question.text);
        line(question.note);
        for (const QByteArray &answer : question.answers)
            line(answer);
        line({});
    }
    return file;
}
