// SPDX-License-Identifier: GPL-3.0-or-later
#include "draftquestion.h"

#include "questionwriter.h"

QString DraftQuestion::textOf(Field field) const
{
    switch (field) {
    case Field::Question:
        return text;
    case Field::Note:
        return note;
    case Field::Separator:
        return {};
    default:
        return answers[size_t(int(field) - int(Field::Answer1))];
    }
}

void DraftQuestion::setText(Field field, const QString &value)
{
    switch (field) {
    case Field::Question:
        text = value;
        break;
    case Field::Note:
        note = value;
        break;
    case Field::Separator:
        break;
    default:
        answers[size_t(int(field) - int(Field::Answer1))] = value;
    }
}

QStringList DraftQuestion::texts() const
{
    QStringList all{text, note};
    for (const QString &answer : answers)
        all << answer;
    return all;
}

bool DraftQuestion::operator==(const DraftQuestion &other) const
{
    return text == other.text && note == other.note && answers == other.answers;
}

DraftQuestion decodeQuestion(const Question &question, TextEncoding encoding)
{
    DraftQuestion draft;
    draft.text = decodeText(question.text, encoding);
    draft.note = decodeText(question.note, encoding);
    for (int n = 0; n < AnswerCount; ++n)
        draft.answers[size_t(n)] = decodeText(question.answers[size_t(n)], encoding);
    return draft;
}

namespace {

std::optional<QList<Question>> encodeAll(const QList<DraftQuestion> &drafts,
                                         TextEncoding encoding)
{
    QList<Question> questions;
    questions.reserve(drafts.size());
    for (const DraftQuestion &draft : drafts) {
        Question question;
        const auto text = encodeText(draft.text, encoding);
        const auto note = encodeText(draft.note, encoding);
        if (!text || !note)
            return std::nullopt;
        question.text = *text;
        question.note = *note;
        for (int n = 0; n < AnswerCount; ++n) {
            const auto answer = encodeText(draft.answers[size_t(n)], encoding);
            if (!answer)
                return std::nullopt;
            question.answers[size_t(n)] = *answer;
        }
        questions.append(question);
    }
    return questions;
}

} // namespace

TextEncoding savingEncoding(const QList<DraftQuestion> &questions, const QString &countLineRest)
{
    QList<QuestionFormat::EncodingFit> fits;
    fits.reserve(questions.size());
    for (const DraftQuestion &question : questions)
        fits.append(question.encodingFit());
    return QuestionFormat::savingEncoding(fits, countLineRest);
}

TestLanguage testLanguage(const QList<DraftQuestion> &questions, TextEncoding encoding)
{
    // As the file's questions, so that the rule, the encoding's part in it
    // included, lives in the engine alone. A text Windows-1251 cannot hold
    // is left empty: such a test is Russian whatever its words.
    QList<Question> saved;
    saved.reserve(questions.size());
    for (const DraftQuestion &question : questions) {
        Question file;
        file.text = encodeText(question.text, encoding).value_or(QByteArray());
        for (size_t n = 0; n < question.answers.size(); ++n)
            file.answers[n] = encodeText(question.answers[n], encoding).value_or(QByteArray());
        saved.append(file);
    }
    return testLanguage(saved, encoding);
}

std::optional<EncodedTest> encodeTest(const QList<DraftQuestion> &questions,
                                      const QString &countLineRest)
{
    const TextEncoding encoding = savingEncoding(questions, countLineRest);
    auto encoded = encodeAll(questions, encoding);
    // The encoding has a byte for every word; only a lone surrogate half,
    // which no file decodes to, would go without them.
    const QString kept = QuestionFormat::keptCountLineRest(countLineRest);
    const QByteArray rest = encodeText(kept, encoding).value_or(QByteArray());
    if (!encoded || !formatsExactly(*encoded, encoding, rest))
        return std::nullopt;
    return EncodedTest{*encoded, encoding, rest};
}
