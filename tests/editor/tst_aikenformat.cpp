// SPDX-License-Identifier: GPL-3.0-or-later
#include "aikenformat.h"
#include "exchangefile.h"
#include "moodleexamples.h"

#include <QtTest>

// Moodle's Aiken format: reading its questions into the test's five
// answers, and writing a test for Moodle to import.
class TestAikenFormat : public QObject
{
    Q_OBJECT

private slots:
    void recognises_data();
    void recognises();
    void reads_data();
    void reads();
    void skips_data();
    void skips();
    void writes_data();
    void writes();
    void leavesOutWhatMoodleWouldRefuse();
    void namesQuestionsMoodleWouldTakeForAnswers_data();
    void namesQuestionsMoodleWouldTakeForAnswers();
    void readsBackWhatItWrote_data();
    void readsBackWhatItWrote();

private:
    // Reads the row's text and compares the questions and remarks.
    void compareRead();
};

void TestAikenFormat::recognises_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("aiken");

    QTest::newRow("Moodle's example") << aikenDocumentedExample() << true;
    QTest::newRow("lower-case answer line") << "Вопрос?\nA. Да\nB. Нет\nanswer: b\n" << true;
    QTest::newRow("GIFT") << giftMultipleChoiceExamples() << false;
    QTest::newRow("choices without an answer line") << "Вопрос?\nA. Да\nB. Нет\n" << false;
    QTest::newRow("question file")
        << "1\r\nВопрос?\r\n\r\nA. Да\r\nB. Нет\r\nВ\r\nГ\r\nД\r\n\r\n" << false;
}

void TestAikenFormat::recognises()
{
    QFETCH(QString, text);
    QFETCH(bool, aiken);
    QCOMPARE(AikenFormat::looksLike(linesOf(text)), aiken);
}

void TestAikenFormat::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("remarks");

    QTest::newRow("Moodle's example: four choices and six")
        << aikenDocumentedExample()
        << QStringList{"What is the correct answer to this question? | Must be this one! | Is it "
                       "this one? | Maybe this answer? | Possibly this one? | ",
                       "Which LMS has the most quiz import formats? | Moodle | ATutor | "
                       "Claroline | Blackboard | WebCT"}
        << QStringList{"1, вопрос 1: ответов в файле: 4", "8, вопрос 2: «Ilias»"};
    QTest::newRow("five choices, Kazakh letters, CR LF")
        << "Қазақ хандығын кім құрды?\r\nA) Абылай\r\nB) Керей мен Жәнібек\r\nC) Тәуке\r\n"
           "D) Есім\r\nE) Қасым\r\nANSWER: B\r\n"
        << QStringList{"Қазақ хандығын кім құрды? | Керей мен Жәнібек | Абылай | Тәуке | Есім "
                       "| Қасым"}
        << QStringList{};
    QTest::newRow("question over two lines, blanks around")
        << "  В каком году\n  основано ханство?\n A.  1465\n B. 1700\n C. 1731\n D. 1822\n"
           " E. 1991\n ANSWER:   A\n"
        << QStringList{"В каком году основано ханство? | 1465 | 1700 | 1731 | 1822 | 1991"}
        << QStringList{};
    // Moodle wants the letters in capitals; the editor is not so strict
    // about the answer line.
    QTest::newRow("letter in lower case on the answer line")
        << "Вопрос?\nA. Первый\nB. Второй\nC. Третий\nD. Четвёртый\nE. Пятый\nAnswer: c\n"
        << QStringList{"Вопрос? | Третий | Первый | Второй | Четвёртый | Пятый"}
        << QStringList{};
    QTest::newRow("an ampersand, doubled for the test window")
        << "Наука & жизнь?\nA. Да & нет\nB. Нет\nANSWER: A\n"
        << QStringList{"Наука && жизнь? | Да && нет | Нет |  |  | "}
        << QStringList{"1, вопрос 1: ответов в файле: 2"};
    QTest::newRow("ampersands in the wrong answers, doubled too")
        << "Что значит R&D?\nA. Исследования и разработки\nB. R&D\nC. Наука & жизнь\n"
           "D. &&\nE. Ничего\nANSWER: A\n"
        << QStringList{"Что значит R&&D? | Исследования и разработки | R&&D | Наука && жизнь | "
                       "&&&& | Ничего"}
        << QStringList{};
    QTest::newRow("a choice with no text")
        << "Вопрос?\nA. Верный\nB.\nC. Третий\nD. Четвёртый\nE. Пятый\nANSWER: A\n"
        << QStringList{"Вопрос? | Верный |  | Третий | Четвёртый | Пятый"} << QStringList{};
}

void TestAikenFormat::reads()
{
    compareRead();
}

void TestAikenFormat::compareRead()
{
    QFETCH(QString, text);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, remarks);
    const ImportedTest test = AikenFormat::read(linesOf(text));
    QCOMPARE(flat(test.questions), questions);
    QVERIFY2(remarksMatch(test, remarks), qPrintable(test.described().join(u'\n')));
}

void TestAikenFormat::skips_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("remarks");

    const QString sound = QStringLiteral("Верный вопрос?\nA. Да\nB. Нет\nC. Может быть\n"
                                         "D. Никогда\nE. Всегда\nANSWER: A\n");
    const QString taken = QStringLiteral("Верный вопрос? | Да | Нет | Может быть | Никогда | "
                                         "Всегда");
    QTest::newRow("no answer line before the next question")
        << "Первый?\nA. Да\nB. Нет\n\n" + sound << QStringList{taken}
        << QStringList{"1: нет строки ANSWER"};
    QTest::newRow("no answer line at the end")
        << sound + "\nПоследний?\nA. Да\nB. Нет\n" << QStringList{taken}
        << QStringList{"9: нет строки ANSWER"};
    QTest::newRow("a letter no choice has")
        << "Первый?\nA. Да\nB. Нет\nANSWER: C\n\n" + sound << QStringList{taken}
        << QStringList{"1: буква C"};
    QTest::newRow("several right letters")
        << "Первый?\nA. Да\nB. Нет\nC. Может\nANSWER: A, C\n\n" + sound << QStringList{taken}
        << QStringList{"1: несколько букв"};
    QTest::newRow("no letter")
        << "Первый?\nA. Да\nB. Нет\nANSWER:\n\n" + sound << QStringList{taken}
        << QStringList{"1: не указана буква"};
    QTest::newRow("an answer line with no question")
        << sound + "ANSWER: B\n" << QStringList{taken} << QStringList{"8: без вопроса"};
}

void TestAikenFormat::skips()
{
    compareRead();
}

void TestAikenFormat::writes_data()
{
    QTest::addColumn<QList<DraftQuestion>>("questions");
    QTest::addColumn<QByteArray>("file");

    DraftQuestion full;
    full.text = QStringLiteral("Кто основал Казахское ханство?");
    full.answers = {QStringLiteral("Керей и Жәнібек"), QStringLiteral("Абылай"),
                    QStringLiteral("Тәуке"), QStringLiteral("Есім"), QStringLiteral("Қасым")};
    DraftQuestion twoAnswers;
    twoAnswers.text = QStringLiteral("Наука && жизнь?");
    twoAnswers.answers = {QStringLiteral("Да"), QString(), QStringLiteral("Нет"), QString(),
                      QString()};
    QTest::newRow("five answers, the right one A")
        << QList<DraftQuestion>{full}
        << QStringLiteral("Кто основал Казахское ханство?\r\nA. Керей и Жәнібек\r\n"
                          "B. Абылай\r\nC. Тәуке\r\nD. Есім\r\nE. Қасым\r\nANSWER: A\r\n")
               .toUtf8();
    QTest::newRow("empty answers left out, a blank line between questions")
        << QList<DraftQuestion>{full, twoAnswers}
        << QStringLiteral("Кто основал Казахское ханство?\r\nA. Керей и Жәнібек\r\n"
                          "B. Абылай\r\nC. Тәуке\r\nD. Есім\r\nE. Қасым\r\nANSWER: A\r\n\r\n"
                          "Наука & жизнь?\r\nA. Да\r\nB. Нет\r\nANSWER: A\r\n")
               .toUtf8();
    // Each wrong answer as the test window shows it, as the question and
    // the right answer are: «&&» as «&», a single «&» dropped.
    QTest::newRow("ampersands in the wrong answers as the test window shows them")
        << QList<DraftQuestion>{ampersandsInWrongAnswers()}
        << QStringLiteral("Что значит «R&D»?\r\nA. Исследования и разработки\r\nB. R&D\r\n"
                          "C. Наука & жизнь\r\nD. Ничего\r\nE. &&\r\nANSWER: A\r\n")
               .toUtf8();
}

void TestAikenFormat::writes()
{
    QFETCH(QList<DraftQuestion>, questions);
    QFETCH(QByteArray, file);
    const ExportedText text = AikenFormat::write(questions);
    QCOMPARE(text.bytes, file);
    QCOMPARE(text.questions, questions.size());
    QCOMPARE(text.remarks, QStringList());
}

void TestAikenFormat::leavesOutWhatMoodleWouldRefuse()
{
    DraftQuestion noRight;
    noRight.text = QStringLiteral("Без верного?");
    noRight.answers[1] = QStringLiteral("Неверный");
    DraftQuestion noWrong;
    noWrong.text = QStringLiteral("Без неверных?");
    noWrong.answers[0] = QStringLiteral("Верный");
    DraftQuestion noted;
    noted.text = QStringLiteral("С пометкой?");
    noted.note = QStringLiteral("из учебника, с. 12");
    noted.answers = {QStringLiteral("Да"), QStringLiteral("Нет"), QString(), QString(),
                     QString()};
    const ExportedText text =
        AikenFormat::write({noRight, noWrong, noted}, QStringLiteral(" 8 класс"));
    QCOMPARE(text.questions, 1);
    QCOMPARE(text.bytes,
             QStringLiteral("С пометкой?\r\nA. Да\r\nB. Нет\r\nANSWER: A\r\n").toUtf8());
    QCOMPARE(text.remarks.size(), 4);
    QVERIFY(text.remarks[0].contains(QStringLiteral("Вопрос 1 не выгружен")));
    QVERIFY(text.remarks[1].contains(QStringLiteral("Вопрос 2 не выгружен")));
    QVERIFY(text.remarks[2].contains(QStringLiteral("Пометки к вопросам (3)")));
    QVERIFY(text.remarks[3].contains(QStringLiteral("8 класс")));
}

void TestAikenFormat::namesQuestionsMoodleWouldTakeForAnswers_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("named");

    QTest::newRow("Latin A and a dot") << QStringLiteral("A. Букейхан возглавил партию?") << true;
    QTest::newRow("Latin B and a bracket") << QStringLiteral("B) Какой хан?") << true;
    QTest::newRow("Latin letter, a dot and a tab") << QStringLiteral("C.\tКогда?") << true;
    // Moodle's own pattern: Latin capitals only.
    QTest::newRow("the right answer's line") << QStringLiteral("ANSWER: какой?") << true;
    QTest::newRow("Cyrillic А") << QStringLiteral("А. Букейхан возглавил партию?") << false;
    QTest::newRow("no blank after the dot") << QStringLiteral("A.Букейхан?") << false;
    QTest::newRow("an initial inside") << QStringLiteral("Кто такой A. Букейхан?") << false;
}

void TestAikenFormat::namesQuestionsMoodleWouldTakeForAnswers()
{
    QFETCH(QString, question);
    QFETCH(bool, named);

    DraftQuestion sound;
    sound.text = QStringLiteral("Кто основал Казахское ханство?");
    sound.answers = {QStringLiteral("Керей и Жанибек"), QStringLiteral("Абылай"), QString(),
                     QString(), QString()};
    DraftQuestion asked = sound;
    asked.text = question;
    const ExportedText text = AikenFormat::write({sound, asked});
    QCOMPARE(text.questions, 2);
    QCOMPARE(AikenFormat::misreadQuestions({sound, asked}), named ? QList<int>{1} : QList<int>());
    QCOMPARE(text.remarks.size(), named ? 1 : 0);
    if (named) {
        QVERIFY2(text.remarks[0].startsWith(QStringLiteral("Вопросы (2)")),
                 qPrintable(text.remarks[0]));
        QVERIFY2(text.remarks[0].contains(QStringLiteral("GIFT")), qPrintable(text.remarks[0]));
    }
}

void TestAikenFormat::readsBackWhatItWrote_data()
{
    QTest::addColumn<QList<DraftQuestion>>("questions");

    DraftQuestion kazakh;
    kazakh.text = QStringLiteral("Абай Құнанбайұлы қай жылы туған?");
    kazakh.answers = {QStringLiteral("1845"), QStringLiteral("1850"), QStringLiteral("1835"),
                      QStringLiteral("1860"), QStringLiteral("1904")};
    DraftQuestion signs;
    signs.text = QStringLiteral("A. Что значит «&&» и «ANSWER:»?");
    signs.answers = {QStringLiteral("B) ответ"), QStringLiteral("{=~#}:\\"),
                     QStringLiteral("ANSWER: B"), QStringLiteral("100 %"),
                     QStringLiteral("Ничего")};
    // Shown as «&&»: exported so, and taken back as the same text.
    DraftQuestion ampersands;
    ampersands.text = QStringLiteral("Что значит «&&&&» в «R&&&&D»?");
    ampersands.answers = {QStringLiteral("И && и"), QStringLiteral("a&&&&b"),
                          QStringLiteral("&&&&&&"), QStringLiteral("Ничего"),
                          QStringLiteral("Всё")};
    QTest::newRow("Kazakh letters") << QList<DraftQuestion>{kazakh};
    QTest::newRow("doubled ampersands") << QList<DraftQuestion>{ampersands};
    QTest::newRow("signs of the formats in the texts") << QList<DraftQuestion>{kazakh, signs};
}

void TestAikenFormat::readsBackWhatItWrote()
{
    QFETCH(QList<DraftQuestion>, questions);
    const ExportedText text = AikenFormat::write(questions);
    const ImportedTest test = AikenFormat::read(linesOf(decodedText(text.bytes)));
    QCOMPARE(flat(test.questions), flat(questions));
    QVERIFY(test.remarks.isEmpty());
}

QTEST_MAIN(TestAikenFormat)
#include "tst_aikenformat.moc"
