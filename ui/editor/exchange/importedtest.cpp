// SPDX-License-Identifier: GPL-3.0-or-later
#include "importedtest.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The context of these texts in a translation.
struct ImportText
{
    Q_DECLARE_TR_FUNCTIONS(ImportText)
};

// Blanks around a text in those files are layout (indents), not text; an
// "&" there means itself, «&&» two of them, which the test window shows
// only doubled: as the export writes what the window shows, the two agree.
QString shown(const QString &text)
{
    return QuestionFormat::textShowing(text.trimmed());
}

QString quoted(const QString &text)
{
    return ImportText::tr("«%1»").arg(excerpt(text));
}

} // namespace

QString ImportRemark::described() const
{
    if (question < 0)
        return ImportText::tr("строка %1: %2").arg(line).arg(message);
    return ImportText::tr("строка %1, вопрос %2: %3").arg(line).arg(question + 1).arg(message);
}

int ImportedTest::addQuestion(int line, const QString &text, const QString &right,
                              const QStringList &wrong, const QString &note)
{
    const int index = int(questions.size());
    DraftQuestion question;
    question.text = shown(text);
    question.note = note;
    question.answers[0] = shown(right);
    const int kept = std::min(int(wrong.size()), AnswerCount - 1);
    for (int n = 0; n < kept; ++n)
        question.answers[size_t(n + 1)] = shown(wrong[n]);
    questions.append(question);

    const int answers = int(wrong.size()) + 1;
    if (answers < AnswerCount) {
        remark(line, index,
               ImportText::tr("ответов в файле: %1, а в тесте их %2. Допишите неверные "
                              "ответы в пустые поля.")
                   .arg(answers)
                   .arg(AnswerCount));
    } else if (answers > AnswerCount) {
        QStringList dropped;
        for (qsizetype n = kept; n < wrong.size(); ++n)
            dropped << quoted(wrong[n]);
        remark(line, index,
               ImportText::tr("ответов в файле: %1, а в тесте их %2. Оставлены верный и "
                              "первые неверные, не вошли: %3.")
                   .arg(answers)
                   .arg(AnswerCount)
                   .arg(dropped.join(QStringLiteral(", "))));
    }
    return index;
}

void ImportedTest::remark(int line, int question, const QString &message)
{
    remarks.append({line, question, message});
}

void ImportedTest::skip(int line, const QString &message)
{
    remarks.append({line, -1, message});
}

QStringList ImportedTest::described() const
{
    QStringList lines;
    for (const ImportRemark &each : remarks)
        lines << each.described();
    return lines;
}

QString excerpt(const QString &text)
{
    constexpr int Longest = 60;
    QString line = text.simplified();
    if (line.size() <= Longest)
        return line;
    line.truncate(Longest);
    const qsizetype space = line.lastIndexOf(QLatin1Char(' '));
    if (space > Longest / 2)
        line.truncate(space);
    return line + QChar(0x2026);
}
