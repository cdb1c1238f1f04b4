// SPDX-License-Identifier: GPL-3.0-or-later
#include "aikenformat.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The context of these texts in a translation.
struct AikenText
{
    Q_DECLARE_TR_FUNCTIONS(AikenText)
};

// Moodle takes a capital Latin letter, "." or ")", and a blank; a choice with
// nothing after its letter is taken here too, as an empty answer to fill in.
const QRegularExpression &choicePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^([A-Z])[.)](?:[ \\t]+(.*))?$"));
    return pattern;
}

const QRegularExpression &answerPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^ANSWER\\s*:\\s*(.*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

struct Choice
{
    QChar letter;
    QString text;
};

struct PendingQuestion
{
    int line = 0;
    QStringList text;
    QList<Choice> choices;

    bool isEmpty() const { return text.isEmpty() && choices.isEmpty(); }
};

// The right letter of an ANSWER line; several, or none, leave it empty and
// say why in \a why.
QChar rightLetter(const QString &given, QString &why)
{
    const QStringList letters =
        given.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts);
    if (letters.size() == 1 && letters[0].size() == 1 && letters[0][0].isLetter())
        return letters[0][0].toUpper();
    why = letters.size() > 1
        ? AikenText::tr("в строке ANSWER несколько букв, а в тесте у вопроса один верный "
                        "ответ; вопрос пропущен")
        : AikenText::tr("в строке ANSWER не указана буква верного ответа; вопрос пропущен");
    return {};
}

void finish(ImportedTest &test, const PendingQuestion &question, int answerLine,
            const QString &given)
{
    if (question.text.isEmpty()) {
        test.skip(answerLine, AikenText::tr("строка ANSWER без вопроса перед ней пропущена"));
        return;
    }
    const QString text = question.text.join(QLatin1Char(' '));
    QString why;
    const QChar letter = rightLetter(given, why);
    qsizetype right = -1;
    for (qsizetype n = 0; n < question.choices.size() && !letter.isNull(); ++n) {
        if (question.choices[n].letter == letter) {
            right = n;
            break;
        }
    }
    if (!letter.isNull() && right < 0)
        why = AikenText::tr("в строке ANSWER буква %1, а ответа с такой буквой нет; вопрос "
                            "пропущен")
                  .arg(letter);
    if (right < 0) {
        test.skip(question.line, QStringLiteral("%1 (%2)").arg(why, excerpt(text)));
        return;
    }
    QStringList wrong;
    for (qsizetype n = 0; n < question.choices.size(); ++n) {
        if (n != right)
            wrong << question.choices[n].text;
    }
    test.addQuestion(question.line, text, question.choices[right].text, wrong);
}

// Every text stays on its line: a line break would start a new question.
QString lineOf(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Moodle takes every line that starts so as a choice or as the line of the
// right answer's letter, a question's line too.
bool readAsAnswerLine(const QString &line)
{
    return choicePattern().match(line).hasMatch() || answerPattern().match(line).hasMatch();
}

void dropUnfinished(ImportedTest &test, const PendingQuestion &question)
{
    if (question.isEmpty())
        return;
    test.skip(question.line, AikenText::tr("у вопроса нет строки ANSWER с буквой верного "
                                           "ответа; вопрос пропущен (%1)")
                                 .arg(excerpt(question.text.join(QLatin1Char(' ')))));
}

} // namespace

namespace AikenFormat {

bool looksLike(const QStringList &lines)
{
    for (qsizetype n = 1; n < lines.size(); ++n) {
        if (answerPattern().match(lines[n].trimmed()).hasMatch()
            && choicePattern().match(lines[n - 1].trimmed()).hasMatch())
            return true;
    }
    return false;
}

ImportedTest read(const QStringList &lines)
{
    ImportedTest test;
    PendingQuestion question;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const int line = int(n) + 1;
        const QString text = lines[n].trimmed();
        if (text.isEmpty())
            continue;
        if (const QRegularExpressionMatch answer = answerPattern().match(text);
            answer.hasMatch()) {
            finish(test, question, line, answer.captured(1));
            question = {};
        } else if (const QRegularExpressionMatch choice = choicePattern().match(text);
                   choice.hasMatch() && !question.text.isEmpty()) {
            question.choices.append({choice.captured(1)[0], choice.captured(2).trimmed()});
        } else {
            // Text after the choices starts another question: this one lacked its
            // ANSWER line.
            if (!question.choices.isEmpty()) {
                dropUnfinished(test, question);
                question = {};
            }
            if (question.text.isEmpty())
                question.line = line;
            question.text << text;
        }
    }
    dropUnfinished(test, question);
    return test;
}

ExportedText write(const QList<DraftQuestion> &questions, const QString &heading)
{
    QList<int> withNotes;
    ExportedText exported =
        writeQuestions(questions, {}, [&withNotes](const ExportedQuestion &question, int index) {
            if (!question.note.isEmpty())
                withNotes << index;
            QStringList lines{lineOf(question.text),
                              QStringLiteral("A. %1").arg(lineOf(question.right))};
            for (qsizetype n = 0; n < question.wrong.size(); ++n)
                lines << QStringLiteral("%1. %2").arg(QChar(char16_t(u'B' + n)),
                                                      lineOf(question.wrong[n]));
            lines << QStringLiteral("ANSWER: A");
            return lines;
        });
    // The teacher counts questions from 1.
    const auto listed = [](const QList<int> &places) {
        QStringList words;
        for (int place : places)
            words << QString::number(place + 1);
        return words.join(QStringLiteral(", "));
    };
    if (const QList<int> misread = misreadQuestions(questions); !misread.isEmpty())
        exported.remarks << AikenText::tr("Вопросы (%1) начинаются так же, как строки ответов в "
                                          "формате Aiken («A. », «B) » латинскими буквами или "
                                          "«ANSWER:»): Moodle примет такой вопрос за ответ и не "
                                          "возьмёт его. Сохраните тест для Moodle в формате "
                                          "GIFT (файл .gift) или начните эти вопросы иначе.")
                                .arg(listed(misread));
    if (!withNotes.isEmpty()) {
        exported.remarks << AikenText::tr("Пометки к вопросам (%1) в формат Aiken не входят: "
                                          "в файле их нет.")
                                .arg(listed(withNotes));
    }
    if (const QString words = QuestionFormat::withoutOuterBlanks(heading); !words.isEmpty())
        exported.remarks << AikenText::tr("Надпись в первой строке файла («%1») в формат Aiken "
                                          "не входит.")
                                .arg(words);
    return exported;
}

QList<int> misreadQuestions(const QList<DraftQuestion> &questions)
{
    QList<int> misread;
    QStringList leftOut; // write() says why
    for (int i = 0; i < questions.size(); ++i) {
        const std::optional<ExportedQuestion> question =
            exportedQuestion(questions[i], i, leftOut);
        if (question && readAsAnswerLine(lineOf(question->text)))
            misread << i;
    }
    return misread;
}

} // namespace AikenFormat
