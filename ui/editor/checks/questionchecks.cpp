// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionchecks.h"

#include "labelfit.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

using Severity = Problem::Severity;
using Kind = Problem::Kind;

// The context of these texts in a translation.
struct CheckText
{
    Q_DECLARE_TR_FUNCTIONS(CheckText)
};

bool isAnswer(Field field)
{
    return field >= Field::Answer1 && field <= Field::Answer5;
}

// Answers compare as a student reads them: case and spacing aside.
QString comparable(const QString &answer)
{
    return answer.simplified().toCaseFolded();
}

QString fieldName(Field field)
{
    switch (field) {
    case Field::Question:
        return CheckText::tr("текст вопроса");
    case Field::Note:
        return CheckText::tr("пометка");
    case Field::Separator:
        return CheckText::tr("пустая строка после него");
    default:
        return CheckText::tr("ответ %1").arg(int(field) - int(Field::Answer1) + 1);
    }
}

// The teacher cannot see the character: the words before it say where it is.
QString forbiddenCharacterMessage(const QString &text, qsizetype at)
{
    constexpr qsizetype Shown = 24;
    const QString before = text.left(at).trimmed();
    if (before.isEmpty())
        return CheckText::tr("В начале текста стоит невидимый служебный знак, который нельзя "
                             "записать в файл теста. Удалите его.");
    QString words = before;
    if (before.size() > Shown) {
        // Whole words only: the last ones before the character.
        words = before.right(Shown);
        if (const qsizetype blank = words.indexOf(QLatin1Char(' ')); blank >= 0)
            words = words.mid(blank + 1);
        words.prepend(QStringLiteral("…"));
    }
    return CheckText::tr("В тексте после «%1» стоит невидимый служебный знак, который нельзя "
                         "записать в файл теста. Удалите его.")
        .arg(words);
}

void checkText(const QString &text, Field field, int index, const LabelFit &fit,
               QList<Problem> &problems)
{
    const auto add = [&](Kind kind, Severity severity, const QString &message) {
        problems.append({kind, severity, index, field, message});
    };
    const bool shown = field != Field::Note;

    if (const qsizetype at = QuestionFormat::forbiddenCharacterAt(text); at >= 0)
        add(Kind::BreaksFile, Severity::Error, forbiddenCharacterMessage(text, at));
    if (shown && !QuestionFormat::hasText(text)) {
        add(Kind::Empty, Severity::Error,
            field == Field::Question ? CheckText::tr("Вопрос пуст. Впишите его текст.")
                                     : CheckText::tr("Ответ пуст. Впишите его текст."));
        return;
    }
    if (shown && QuestionFormat::hasHiddenAmpersand(text))
        add(Kind::Ampersand, Severity::Warning,
            CheckText::tr("Знака «&» ученик не увидит: вместо него будет подчёркнута "
                           "следующая буква. Чтобы показать «&», напишите «&&»."));
    if (shown && !fit.fits(field, text))
        add(Kind::DoesNotFit, Severity::Warning,
            field == Field::Question
                ? CheckText::tr("Текст не помещается в поле вопроса в окне теста и будет "
                                 "обрезан сверху и снизу. Сократите его.")
                : CheckText::tr("Текст не помещается в поле ответа в окне теста и будет "
                                 "обрезан. Сократите его."));
    if (isAnswer(field)) {
        const QString phrase = pointingPhrase(text);
        if (!phrase.isEmpty())
            add(Kind::PointsAtAnswers, Severity::Warning,
                CheckText::tr("Ответ ссылается на другие ответы или на своё место («%1»), "
                               "а на экране ответы стоят в другом порядке. Напишите ответ, "
                               "понятный сам по себе.")
                    .arg(phrase));
    }
    const QString outside = outsideWindows1251({text});
    if (!outside.isEmpty())
        add(Kind::NotInWindows1251, Severity::Notice,
            CheckText::tr("Казахские буквы или другие особые знаки: %1. Файл сохранится "
                           "так, что они не потеряются.")
                .arg(quotedCharacters(outside)));
}

} // namespace

QString pointingPhrase(const QString &answer)
{
    // Matched on the answer in lower case with «ё» as «е»; \b and \w take
    // Cyrillic letters as word letters only with Unicode properties on.
    const auto words = [](const char16_t *pattern) {
        return QRegularExpression(QString::fromUtf16(pattern),
                                  QRegularExpression::UseUnicodePropertiesOption);
    };
    static const QRegularExpression pointing[] = {
        // All, none or both of the answers.
        words(u"\\bвсе\\s+(ответы|варианты|утверждения|перечисленн\\w*|указанн\\w*|"
              u"приведенн\\w*)"),
        words(u"\\b(вышеперечисленн|нижеперечисленн|вышеуказанн|вышеприведенн|предыдущ|"
              u"последующ)\\w*"),
        words(u"\\bни\\s+од(ин|на|но|ного|ной)\\s+из\\s+(ответ|вариант|перечисленн|указанн|"
              u"приведенн)\\w*"),
        words(u"^\\W*ни\\s+од(ин|на|но)\\W*$"),
        words(u"\\bничего\\s+из\\s+(перечисленн|указанн|приведенн)\\w*"),
        words(u"\\bнет\\s+(верного|правильного)\\s+(ответа|варианта)"),
        words(u"\\b(оба|обе)\\s+(ответа|варианта|верны|правильны|утверждения)\\b"),
        words(u"^\\W*(оба|обе)\\W*$"),
        // An answer named by its place or its letter: «вариант Б», «ответ 2».
        words(u"\\b(ответ|вариант|пункт)\\w*\\s+([a-eабвгд]|[1-5])"
              u"(?=\\s*($|[,.;:)]|и\\s|или\\s))"),
        words(u"\\b(первый|второй|третий|четвертый|пятый|последний)\\s+(ответ|вариант)\\b"),
    };
    // Two capital letters of the buttons or of a list: «A и B», «А, Б».
    static const QRegularExpression letters = words(
        u"(?<![\\p{L}\\p{N}])[A-EАБВГДЕ]\\s*(и|или|,)\\s*[A-EАБВГДЕ](?![\\p{L}\\p{N}])");

    QString plain = answer.toLower();
    plain.replace(u'ё', u'е');
    for (const QRegularExpression &pattern : pointing) {
        const QRegularExpressionMatch match = pattern.match(plain);
        if (match.hasMatch()) {
            // Quoted as written, where lower case kept the positions.
            return plain.size() == answer.size()
                ? answer.mid(match.capturedStart(), match.capturedLength())
                : match.captured();
        }
    }
    return letters.match(answer).captured();
}

QString outsideWindows1251(const QStringList &texts)
{
    QString outside;
    for (const QString &text : texts) {
        for (const QChar c : text) {
            if (!outside.contains(c) && !encodeText(QString(c), TextEncoding::Windows1251))
                outside += c;
        }
    }
    return outside;
}

QString quotedCharacters(const QString &characters)
{
    QStringList each;
    for (const QChar c : characters)
        each << QStringLiteral("«%1»").arg(c);
    return each.join(QStringLiteral(", "));
}

QList<Problem> placeProblems(int index)
{
    if (QuestionFormat::isReadableQuestion(index))
        return {};
    return {{Kind::TooManyQuestions, Severity::Error, index, Field::Question,
             CheckText::tr("Вопрос лишний. В тесте может быть не больше %n "
                           "вопросов: удалите лишние.",
                           nullptr, MaxQuestions)}};
}

QList<Problem> checkQuestion(const QList<DraftQuestion> &questions, int index,
                             const LabelFit &fit)
{
    QList<Problem> problems = placeProblems(index);

    const DraftQuestion &question = questions[index];
    for (int f = int(Field::Question); f <= int(Field::Answer5); ++f) {
        const Field field = Field(f);
        const QString text = question.textOf(field);
        checkText(text, field, index, fit, problems);
        if (!isAnswer(field) || !QuestionFormat::hasText(text))
            continue;
        for (int earlier = int(Field::Answer1); earlier < f; ++earlier) {
            if (comparable(question.textOf(Field(earlier))) == comparable(text)) {
                problems.append({Kind::SameAnswers, Severity::Error, index, field,
                                 CheckText::tr("Ответ совпадает с ответом %1: ученик не "
                                                "сможет их различить.")
                                     .arg(earlier - int(Field::Answer1) + 1)});
                break;
            }
        }
    }
    return problems;
}

QList<Problem> checkTest(const QList<DraftQuestion> &questions, const LabelFit &fit)
{
    QList<QList<Problem>> byQuestion;
    for (int i = 0; i < questions.size(); ++i)
        byQuestion.append(checkQuestion(questions, i, fit));
    return testProblems(questions, byQuestion);
}

QList<Problem> testProblems(const QList<DraftQuestion> &questions,
                            const QList<QList<Problem>> &byQuestion)
{
    QList<Problem> problems;
    if (questions.isEmpty())
        problems.append({Kind::NoQuestions, Severity::Error, -1, Field::Question,
                         CheckText::tr("В тесте нет ни одного вопроса.")});

    // Letters outside Windows-1251 decide the encoding of the whole file: said once.
    QStringList withLetters;
    for (const QList<Problem> &ofQuestion : byQuestion) {
        for (const Problem &problem : ofQuestion) {
            if (problem.kind == Kind::NotInWindows1251)
                withLetters << questions[problem.question].textOf(problem.field);
        }
    }
    if (const QString outside = outsideWindows1251(withLetters); !outside.isEmpty())
        problems.append({Kind::NotInWindows1251, Severity::Notice, -1, Field::Question,
                         CheckText::tr("Есть казахские буквы или другие особые знаки: %1. "
                                        "Файл сохранится так, что они не потеряются: эта "
                                        "версия программы теста его прочитает, а старые её "
                                        "копии покажут вместо них непонятные значки.")
                             .arg(quotedCharacters(outside))});
    for (const QList<Problem> &ofQuestion : byQuestion) {
        for (const Problem &problem : ofQuestion) {
            if (problem.kind != Kind::NotInWindows1251)
                problems.append(problem);
        }
    }
    return problems;
}

QList<Problem> checkFileFacts(const FileFacts &facts, int count)
{
    QList<Problem> problems;
    for (int block : facts.filledSeparators)
        problems.append({Kind::FilledSeparator, Severity::Warning, block, Field::Separator,
                         CheckText::tr("В строке после вопроса, которая должна быть "
                                        "пустой, есть текст. Похоже, в этом вопросе или "
                                        "перед ним строк больше или меньше восьми (часто "
                                        "пропущена вторая строка, пометка, даже пустая), и "
                                        "все следующие вопросы сдвинуты.")});
    if (facts.textAfterLastBlock)
        problems.append({Kind::TextAfterLastBlock, Severity::Warning, count, Field::Question,
                         CheckText::tr("После последнего вопроса, который читает программа, "
                                        "в файле есть ещё текст. Число вопросов в первой "
                                        "строке (%1) меньше, чем вопросов в файле: "
                                        "остальные ученик не увидит.")
                             .arg(count)});
    return problems;
}

QString placeOf(const Problem &problem)
{
    if (problem.question < 0)
        return CheckText::tr("Тест");
    if (problem.kind == Kind::TextAfterLastBlock)
        return CheckText::tr("После вопроса %1").arg(problem.question);
    return CheckText::tr("Вопрос %1, %2").arg(problem.question + 1).arg(fieldName(problem.field));
}

QString severityWord(Problem::Severity severity)
{
    switch (severity) {
    case Problem::Severity::Error:
        return CheckText::tr("ошибка");
    case Problem::Severity::Warning:
        return CheckText::tr("предупреждение");
    case Problem::Severity::Notice:
        break;
    }
    return CheckText::tr("примечание");
}

QString afterColon(QString sentence)
{
    if (!sentence.isEmpty() && sentence[0].isUpper()
        && (sentence.size() == 1 || !sentence[1].isUpper()))
        sentence[0] = sentence[0].toLower();
    return sentence;
}

QString describeProblem(const Problem &problem)
{
    return CheckText::tr("%1: %2").arg(placeOf(problem), afterColon(problem.message));
}

int lineOf(const Problem &problem, int firstBlockLine)
{
    // The fields go in the order of the block's lines.
    static_assert(int(Field::Note) == QuestionFormat::NoteOffset
                  && int(Field::Answer1) == QuestionFormat::FirstAnswerOffset
                  && int(Field::Answer5) == QuestionFormat::LastAnswerOffset
                  && int(Field::Separator) == QuestionFormat::SeparatorOffset);
    if (problem.question < 0)
        return 0;
    return QuestionFormat::blockLine(firstBlockLine, problem.question, int(problem.field));
}

QColor colorOf(Problem::Severity severity)
{
    switch (severity) {
    case Problem::Severity::Error:
        return QColor(176, 0, 0);
    case Problem::Severity::Warning:
        return QColor(138, 80, 0);
    case Problem::Severity::Notice:
        break;
    }
    return QColor(0, 82, 155);
}
