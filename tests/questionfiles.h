// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Question files for the tests: the one builder every test folder uses.

#include "cp1251.h" // toCp1251()

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <array>

/// One question of a fixture file: its text, the note of line 2 and
/// answers 1 to 5, of which answer 1 is the right one.
struct FixtureQuestion
{
    QString text;
    std::array<QString, 5> answers;
    QString note = QStringLiteral("пометка");
};

/// `count` questions "Событие n: когда?" with answers "Ответ n.1" (right)
/// to "Ответ n.5" and the note "пометка n".
inline QList<FixtureQuestion> numberedQuestions(int count)
{
    QList<FixtureQuestion> questions;
    for (int n = 1; n <= count; ++n) {
        FixtureQuestion question;
        question.text = QStringLiteral("Событие %1: когда?").arg(n);
        question.note = QStringLiteral("пометка %1").arg(n);
        for (int k = 1; k <= 5; ++k)
            question.answers[size_t(k - 1)] = QStringLiteral("Ответ %1.%2").arg(n).arg(k);
        questions << question;
    }
    return questions;
}

/// A question with \a answers, answer 1 the right one, and no note.
inline FixtureQuestion fixtureQuestion(const QString &text, const std::array<QString, 5> &answers)
{
    FixtureQuestion question;
    question.text = text;
    question.answers = answers;
    question.note = QString();
    return question;
}

/// A test written in Kazakh, as a Kazakh-medium history teacher writes it.
inline QList<FixtureQuestion> kazakhQuestions()
{
    return {fixtureQuestion(QStringLiteral("Қазақ хандығы қай жылы құрылды?"),
                            {QStringLiteral("1465 жылы"), QStringLiteral("1731 жылы"),
                             QStringLiteral("1227 жылы"), QStringLiteral("1822 жылы"),
                             QStringLiteral("1916 жылы")}),
            fixtureQuestion(QStringLiteral("«Жеті жарғы» заңдар жинағын қай хан қабылдады?"),
                            {QStringLiteral("Тәуке хан"), QStringLiteral("Абылай хан"),
                             QStringLiteral("Қасым хан"), QStringLiteral("Есім хан"),
                             QStringLiteral("Әбілқайыр хан")}),
            fixtureQuestion(QStringLiteral("Қазақстан өз тәуелсіздігін қай жылы жариялады?"),
                            {QStringLiteral("1991 жылы"), QStringLiteral("1986 жылы"),
                             QStringLiteral("1993 жылы"), QStringLiteral("1995 жылы"),
                             QStringLiteral("1990 жылы")})};
}

/// A test in Russian that names Kazakh khans and places in their Kazakh
/// spelling in every question: Kazakh letters, and still Russian.
inline QList<FixtureQuestion> russianQuestionsWithKazakhNames()
{
    return {fixtureQuestion(QStringLiteral("Какой хан принял свод законов «Жеті жарғы»?"),
                            {QStringLiteral("Тәуке хан"), QStringLiteral("Абылай хан"),
                             QStringLiteral("Қасым хан"), QStringLiteral("Есім хан"),
                             QStringLiteral("Әбілқайыр хан")}),
            fixtureQuestion(QStringLiteral("Где находилась ставка хана Ұлы жүз в XVIII веке?"),
                            {QStringLiteral("В Ташкенте"), QStringLiteral("В Түркістане"),
                             QStringLiteral("В Сығанаке"), QStringLiteral("В Отыраре"),
                             QStringLiteral("В Сауране")})};
}

/// Kazakh typed on a Russian keyboard, each letter only Kazakh has replaced
/// by its look-alike: every letter fits Windows-1251.
inline QList<FixtureQuestion> kazakhOnRussianKeyboard()
{
    return {fixtureQuestion(QStringLiteral("Казак хандыгы кай жылы курылды?"),
                            {QStringLiteral("1465 жылы"), QStringLiteral("1456 жылы"),
                             QStringLiteral("1511 жылы"), QStringLiteral("1718 жылы"),
                             QStringLiteral("1731 жылы")}),
            fixtureQuestion(QStringLiteral("«Жеті жаргы» зандар жинагын кай хан шыгарды?"),
                            {QStringLiteral("Тауке хан"), QStringLiteral("Касым хан"),
                             QStringLiteral("Есім хан"), QStringLiteral("Абылай хан"),
                             QStringLiteral("Кенесары хан")})};
}

/// How a fixture file is written.
struct FileForm
{
    enum class Encoding { Windows1251, Utf8, Utf8WithMark };
    Encoding encoding = Encoding::Windows1251;
    QByteArray lineEnd = QByteArrayLiteral("\r\n");
};

/// \a text in the encoding of \a form (without any mark).
inline QByteArray encodedLine(const QString &text, const FileForm &form = {})
{
    return form.encoding == FileForm::Encoding::Windows1251 ? toCp1251(text) : text.toUtf8();
}

/// \a lines as they stand, each ended by the form's line end: for files
/// that break the layout on purpose. A UTF-8 file with the mark starts with it.
inline QByteArray fileOfLines(const QStringList &lines, const FileForm &form = {})
{
    QByteArray bytes;
    if (form.encoding == FileForm::Encoding::Utf8WithMark)
        bytes += QByteArrayLiteral("\xEF\xBB\xBF");
    for (const QString &line : lines)
        bytes += encodedLine(line, form) + form.lineEnd;
    return bytes;
}

/// One block of raw bytes, for tests of the reader itself: \a texts are the
/// question and answers 1 to 5; \a lineEnd ends every line, the empty
/// separator's included.
inline QByteArray rawBlock(const QList<QByteArray> &texts, const QByteArray &note = "note",
                           const QByteArray &lineEnd = "\r\n")
{
    QByteArray bytes = texts.value(0) + lineEnd + note + lineEnd;
    for (int n = 1; n <= 5; ++n)
        bytes += texts.value(n) + lineEnd;
    return bytes + lineEnd;
}

/// The eight lines of \a question's block: question, note, answers 1 to 5
/// and an empty separator.
inline QStringList blockLines(const FixtureQuestion &question)
{
    QStringList lines{question.text, question.note};
    for (const QString &answer : question.answers)
        lines << answer;
    lines << QString();
    return lines;
}

/// A question file as the test program reads it: the count line, then one
/// block per question.
inline QByteArray questionFileBytes(const QList<FixtureQuestion> &questions,
                                    const FileForm &form = {})
{
    QStringList lines{QString::number(questions.size())};
    for (const FixtureQuestion &question : questions)
        lines << blockLines(question);
    return fileOfLines(lines, form);
}

/// Writes \a contents to \a path, replacing any earlier file; fails the
/// test where it cannot.
inline void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                 && file.write(contents) == contents.size(),
             qPrintable(QStringLiteral("cannot write the fixture %1").arg(path)));
}

/// Writes \a contents as \a name in \a dir, replacing any earlier file, and
/// returns its path.
inline QString writeFixture(const QTemporaryDir &dir, const QByteArray &contents,
                            const QString &name = QStringLiteral("Dtest.dat"))
{
    const QString path = dir.filePath(name);
    writeFile(path, contents);
    return path;
}

/// The bytes of the file at \a path; "<none>" if it cannot be read.
inline QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<none>");
}
