// SPDX-License-Identifier: GPL-3.0-or-later
#include "draftquestions.h"
#include "labelfit.h"
#include "questionchecks.h"

#include <QtTest>

namespace {

/// "Empty@answer3" and the like: what was found, and where.
QStringList found(const QList<Problem> &problems)
{
    static const char *const kinds[] = {
        "Empty",     "SameAnswers", "BreaksFile",      "TooManyQuestions",
        "NoQuestions", "Ampersand", "DoesNotFit",      "PointsAtAnswers",
        "NotInWindows1251", "FilledSeparator", "TextAfterLastBlock"};
    static const char *const fields[] = {"question", "note",    "answer1", "answer2",
                                         "answer3",  "answer4", "answer5", "separator"};
    QStringList all;
    for (const Problem &problem : problems)
        all << QStringLiteral("%1@%2").arg(QLatin1String(kinds[int(problem.kind)]),
                                          QLatin1String(fields[int(problem.field)]));
    return all;
}

} // namespace

// What the editor finds wrong with a test, while typing and on «Проверить».
class TestQuestionChecks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_fit = std::make_unique<LabelFit>(); }
    void cleanupTestCase() { m_fit.reset(); }

    void checksQuestion_data();
    void checksQuestion();
    void saysWhereAnInvisibleCharacterIs_data();
    void saysWhereAnInvisibleCharacterIs();
    void flagsQuestionsBeyondThirty();
    void checksTheWholeTest();
    void findsPointingPhrases_data();
    void findsPointingPhrases();
    void showsAmpersands_data();
    void showsAmpersands();
    void reportsFileFacts();

private:
    std::unique_ptr<LabelFit> m_fit;
};

void TestQuestionChecks::checksQuestion_data()
{
    QTest::addColumn<DraftQuestion>("question");
    QTest::addColumn<QStringList>("problems");

    const QString longQuestion = QStringLiteral(
        "Какое событие, произошедшее в середине XV века в восточной части Дешт-и-Кипчака, "
        "принято считать началом Казахского ханства, и кто из потомков Урус-хана стоял у "
        "его истоков вместе со своим братом, а также где располагались их первые кочевья?");
    QTest::newRow("nothing wrong") << sound() << QStringList();
    QTest::newRow("empty question") << with(Field::Question, QString())
                                    << QStringList{"Empty@question"};
    QTest::newRow("question of blanks only") << with(Field::Question, QStringLiteral("  \t"))
                                             << QStringList{"Empty@question"};
    QTest::newRow("empty answer") << with(Field::Answer3, QString())
                                  << QStringList{"Empty@answer3"};
    QTest::newRow("empty note is fine") << with(Field::Note, QString()) << QStringList();
    QTest::newRow("same answers") << with(Field::Answer4, QStringLiteral("Касым и Хакназар"))
                                  << QStringList{"SameAnswers@answer4"};
    QTest::newRow("same answers apart from case and blanks")
        << with(Field::Answer5, QStringLiteral(" керей  И жанибек"))
        << QStringList{"SameAnswers@answer5"};
    QTest::newRow("Kazakh letter in the question")
        << with(Field::Question, QStringLiteral("Кто основал Қазақ хандығы?"))
        << QStringList{"NotInWindows1251@question"};
    QTest::newRow("Kazakh letters in the note")
        << with(Field::Note, QStringLiteral("Әбілқайыр")) << QStringList{"NotInWindows1251@note"};
    QTest::newRow("і is in Windows-1251") << with(Field::Answer2, QStringLiteral("Кіші"))
                                          << QStringList();
    QTest::newRow("single ampersand") << with(Field::Question, QStringLiteral("Керей & Жанибек?"))
                                      << QStringList{"Ampersand@question"};
    QTest::newRow("ampersand at the end") << with(Field::Answer1, QStringLiteral("Керей &"))
                                          << QStringList{"Ampersand@answer1"};
    QTest::newRow("doubled ampersand shows one")
        << with(Field::Answer1, QStringLiteral("Керей && Жанибек")) << QStringList();
    QTest::newRow("ampersand in the note, which is never shown")
        << with(Field::Note, QStringLiteral("Керей & Жанибек")) << QStringList();
    QTest::newRow("question too long for its label")
        << with(Field::Question, longQuestion) << QStringList{"DoesNotFit@question"};
    QTest::newRow("answer too long for its label")
        << with(Field::Answer2, longQuestion.left(150)) << QStringList{"DoesNotFit@answer2"};
    QTest::newRow("one word wider than the label")
        << with(Field::Answer2, QString(60, QChar(u'Ж'))) << QStringList{"DoesNotFit@answer2"};
    // Three lines of the question label: the longest sample question takes two.
    QTest::newRow("question of two lines fits")
        << with(Field::Question,
                QStringLiteral("В каком городе в 1218 году был перебит торговый караван, "
                               "отправленный Чингисханом, что стало поводом для его похода в "
                               "Среднюю Азию?"))
        << QStringList();
    QTest::newRow("all answers are right")
        << with(Field::Answer5, QStringLiteral("Все ответы верны"))
        << QStringList{"PointsAtAnswers@answer5"};
    QTest::newRow("both of them") << with(Field::Answer2, QStringLiteral("Оба варианта"))
                                  << QStringList{"PointsAtAnswers@answer2"};
    QTest::newRow("answers by letter") << with(Field::Answer3, QStringLiteral("А и Б"))
                                       << QStringList{"PointsAtAnswers@answer3"};
    QTest::newRow("none of the listed")
        << with(Field::Answer4, QStringLiteral("Ни один из перечисленных"))
        << QStringList{"PointsAtAnswers@answer4"};
    QTest::newRow("pointing in the question is no answer")
        << with(Field::Question, QStringLiteral("Какие из ответов верны: все ответы?"))
        << QStringList();
    QTest::newRow("CR inside a text") << with(Field::Answer1, QStringLiteral("Керей\rЖанибек"))
                                      << QStringList{"BreaksFile@answer1"};
    QTest::newRow("byte 26 in the note")
        << with(Field::Note, QStringLiteral("a") + QChar(26)) << QStringList{"BreaksFile@note"};
    QTest::newRow("zero byte in the question")
        << with(Field::Question, QStringLiteral("Кто") + QChar(0) + QStringLiteral("?"))
        << QStringList{"BreaksFile@question"};
    QTest::newRow("vertical tab pasted from Word")
        << with(Field::Answer3, QStringLiteral("КерейЖанибек"))
        << QStringList{"BreaksFile@answer3"};
    QTest::newRow("a tab is text") << with(Field::Answer3, QStringLiteral("Керей	Жанибек"))
                                   << QStringList();
    QTest::newRow("several at once")
        << [] {
               DraftQuestion question = with(Field::Answer2, QString());
               question.answers[3] = QStringLiteral("Әйтеке & Төле");
               question.answers[4] = question.answers[0];
               return question;
           }()
        << QStringList{"Empty@answer2", "Ampersand@answer4", "NotInWindows1251@answer4",
                       "SameAnswers@answer5"};
}

void TestQuestionChecks::checksQuestion()
{
    QFETCH(DraftQuestion, question);
    QFETCH(QStringList, problems);

    const QList<Problem> all = checkQuestion({question}, 0, *m_fit);
    QCOMPARE(found(all), problems);
    for (const Problem &problem : all) {
        QCOMPARE(problem.question, 0);
        QVERIFY(!problem.message.isEmpty());
    }
}

void TestQuestionChecks::saysWhereAnInvisibleCharacterIs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("said");

    QTest::newRow("at the start") << QChar(0) + QStringLiteral("Абылай") << "В начале текста";
    QTest::newRow("after a word") << QStringLiteral("Абылай") + QChar(0) + "хан"
                                  << "после «Абылай»";
    QTest::newRow("after a long text, its last words")
        << QStringLiteral("Национально-освободительное восстание под руководством Кенесары")
               + QChar(11)
        << "после «…руководством Кенесары»";
}

void TestQuestionChecks::saysWhereAnInvisibleCharacterIs()
{
    QFETCH(QString, text);
    QFETCH(QString, said);

    const QList<Problem> all = checkQuestion({with(Field::Question, text)}, 0, *m_fit);
    const auto problem = std::find_if(all.begin(), all.end(), [](const Problem &p) {
        return p.kind == Problem::Kind::BreaksFile;
    });
    QVERIFY(problem != all.end());
    QVERIFY2(problem->message.contains(said), qPrintable(problem->message));
}

void TestQuestionChecks::flagsQuestionsBeyondThirty()
{
    const QList<DraftQuestion> test(MaxQuestions + 2, sound());
    QCOMPARE(found(checkQuestion(test, MaxQuestions - 1, *m_fit)), QStringList());
    QCOMPARE(found(checkQuestion(test, MaxQuestions, *m_fit)),
             QStringList{"TooManyQuestions@question"});
    QCOMPARE(found(checkQuestion(test, MaxQuestions + 1, *m_fit)),
             QStringList{"TooManyQuestions@question"});
}

void TestQuestionChecks::checksTheWholeTest()
{
    QCOMPARE(found(checkTest({}, *m_fit)), QStringList{"NoQuestions@question"});

    // The letters that make the file UTF-8 are said once, for the test, naming each.
    const QList<DraftQuestion> test{with(Field::Question, QStringLiteral("Қай хан?")),
                                    with(Field::Answer1, QString()),
                                    with(Field::Answer2, QStringLiteral("Әбілқайыр"))};
    const QList<Problem> problems = checkTest(test, *m_fit);
    QCOMPARE(found(problems), (QStringList{"NotInWindows1251@question", "Empty@answer1"}));
    QCOMPARE(problems[0].question, -1);
    QCOMPARE(placeOf(problems[0]), QStringLiteral("Тест"));
    QVERIFY2(problems[0].message.contains(QStringLiteral("«Қ», «Ә», «қ»")),
             qPrintable(problems[0].message));
    QCOMPARE(problems[1].question, 1);
    QCOMPARE(placeOf(problems[1]), QStringLiteral("Вопрос 2, ответ 1"));
}

void TestQuestionChecks::findsPointingPhrases_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("phrase");

    const auto row = [](const char *tag, const char16_t *answer, const char16_t *phrase) {
        QTest::newRow(tag) << QString::fromUtf16(answer) << QString::fromUtf16(phrase);
    };
    row("all answers", u"Все ответы верны", u"Все ответы");
    row("all of the listed, with ё", u"Всё перечисленное", u"Всё перечисленное");
    row("all of the above", u"Всё вышеперечисленное", u"вышеперечисленное");
    row("both earlier", u"Оба предыдущих", u"предыдущих");
    row("both answers", u"Оба варианта верны", u"Оба варианта");
    row("both, alone", u"Обе.", u"Обе.");
    row("none of the listed", u"Ни один из перечисленных", u"Ни один из перечисленных");
    row("none, alone", u"Ни один", u"Ни один");
    row("nothing of the listed", u"Ничего из перечисленного", u"Ничего из перечисленного");
    row("no right answer", u"Нет правильного ответа", u"Нет правильного ответа");
    row("Cyrillic letters", u"А и Б", u"А и Б");
    row("Latin letters", u"A или C", u"A или C");
    row("letters in a list", u"Б, В", u"Б, В");
    row("an answer by its letter", u"Вариант Б", u"Вариант Б");
    row("answers by number", u"Ответы 1 и 3", u"Ответы 1");
    row("an answer by its place", u"Последний ответ", u"Последний ответ");
    // Answers that only look like it.
    row("two names", u"Абылай и Кенесары", u"");
    row("a preposition", u"В 552 году", u"");
    row("both brothers", u"Оба брата: Касым и Хакназар", u"");
    row("all the hordes", u"Все три жуза", u"");
    row("an answer in a letter", u"Ответ в письме хану", u"");
    row("none of the khans", u"Ни один хан не подписал", u"");
    row("initials", u"Д. А. Кунаев и Г. В. Колбин", u"");
}

void TestQuestionChecks::findsPointingPhrases()
{
    QFETCH(QString, answer);
    QFETCH(QString, phrase);

    QCOMPARE(pointingPhrase(answer), phrase);
}

void TestQuestionChecks::showsAmpersands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("none") << QStringLiteral("Керей") << QStringLiteral("Керей");
    QTest::newRow("single") << QStringLiteral("Керей & Жанибек")
                            << QStringLiteral("Керей && Жанибек");
    QTest::newRow("doubled stays") << QStringLiteral("a && b") << QStringLiteral("a && b");
    QTest::newRow("at the end") << QStringLiteral("a&") << QStringLiteral("a&&");
    QTest::newRow("three in a row") << QStringLiteral("&&&") << QStringLiteral("&&&&");
    QTest::newRow("before a letter") << QStringLiteral("&Ответ") << QStringLiteral("&&Ответ");
}

void TestQuestionChecks::showsAmpersands()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);

    QCOMPARE(QuestionFormat::withAmpersandsShown(text), shown);
    // Doubled, the text has nothing left to fix.
    QCOMPARE(found(checkQuestion({with(Field::Question, shown)}, 0, *m_fit)), QStringList());
}

void TestQuestionChecks::reportsFileFacts()
{
    FileFacts facts;
    facts.firstBlockLine = 3; // one empty line before the count
    facts.filledSeparators = {1};
    facts.textAfterLastBlock = true;
    const QList<Problem> problems = checkFileFacts(facts, 2);
    QCOMPARE(found(problems),
             (QStringList{"FilledSeparator@separator", "TextAfterLastBlock@question"}));
    // Question 2's separator is line 3 + 8 + 7; after question 2 comes line 3 + 16.
    QCOMPARE(lineOf(problems[0], facts.firstBlockLine), 18);
    QCOMPARE(placeOf(problems[0]), QStringLiteral("Вопрос 2, пустая строка после него"));
    QCOMPARE(lineOf(problems[1], facts.firstBlockLine), 19);
    QCOMPARE(placeOf(problems[1]), QStringLiteral("После вопроса 2"));
}

QTEST_MAIN(TestQuestionChecks)
#include "tst_questionchecks.moc"
