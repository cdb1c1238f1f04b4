// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchangefile.h"
#include "giftformat.h"
#include "moodleexamples.h"

#include <QtTest>

// Moodle's GIFT format: taking its multiple-choice questions into the test,
// leaving out the rest with a word to the teacher, and writing a test for
// Moodle to import.
class TestGiftFormat : public QObject
{
    Q_OBJECT

private slots:
    void recognises_data();
    void recognises();
    void reads_data();
    void reads();
    void skips_data();
    void skips();
    void escapes_data();
    void escapes();
    void writes_data();
    void writes();
    void leavesOutWhatMoodleWouldRefuse();
    void readsBackWhatItWrote_data();
    void readsBackWhatItWrote();

private:
    // Reads the row's text and compares the questions and remarks.
    void compareRead();
};

void TestGiftFormat::recognises_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gift");

    QTest::newRow("Moodle's multiple-choice examples") << giftMultipleChoiceExamples() << true;
    QTest::newRow("Moodle's quick examples, comments first") << giftQuickExamples() << true;
    QTest::newRow("only true-false") << "Земля круглая. {T}\n" << true;
    QTest::newRow("a category") << "$CATEGORY: tom/dick/harry\n" << true;
    QTest::newRow("an escaped brace is text") << "Скобка \\{=нет}\n" << false;
    QTest::newRow("Aiken") << aikenDocumentedExample() << false;
    QTest::newRow("plain text") << "Просто текст {в скобках}.\n" << false;
}

void TestGiftFormat::recognises()
{
    QFETCH(QString, text);
    QFETCH(bool, gift);
    QCOMPARE(GiftFormat::looksLike(linesOf(text)), gift);
}

void TestGiftFormat::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("remarks");

    QTest::newRow("Moodle's multiple-choice examples")
        << giftMultipleChoiceExamples()
        << QStringList{"Who's buried in Grant's tomb? | no one | Grant | Jefferson |  | ",
                       "Grant is _____ in Grant's tomb. | entombed | buried | living |  | ",
                       "The American holiday of Thanksgiving is celebrated on the _____ "
                       "Thursday of November. | fourth | second | third |  | ",
                       "Japanese characters originally came from what country? | China | India "
                       "| Korea | Egypt | "}
        << QStringList{"1, вопрос 1: ответов в файле: 3", "3, вопрос 2: ответов в файле: 3",
                       "5, вопрос 3: ответов в файле: 3", "11, вопрос 4: ответов в файле: 4"};
    QTest::newRow("Moodle's quick examples: one of each kind")
        << giftQuickExamples()
        << QStringList{"What's between orange and green in the spectrum? | yellow | red | blue "
                       "|  |  | note: multiple choice with specified feedback for right and "
                       "wrong answers"}
        << QStringList{"2: «верно или неверно»",         "5, вопрос 1: ответов в файле: 3",
                       "5, вопрос 1: пояснения к ответам", "9: кратким ответом",
                       "12: на соответствие",           "15: ответом-числом",
                       "18: ответом-числом",            "21: ответом-числом",
                       "27: эссе"};
    QTest::newRow("Moodle's special characters and feedback examples")
        << giftSpecialCharacterExamples()
        << QStringList{"The largest desert on Earth is: | Antarctica | Sahara Desert | "
                       "Australian Desert | Arabian Desert | ",
                       "Japanese characters originally came from which country? | China | India "
                       "| Korea | Egypt | "}
        << QStringList{"1: кратким ответом", "3, вопрос 1: ответов в файле: 4",
                       "10, вопрос 2: ответов в файле: 4", "10, вопрос 2: пояснения к ответам"};
    QTest::newRow("Moodle's export: category, HTML, six answers")
        << "// question: 0  name: Switch category to $course$/top/Default for 8\n"
           "$CATEGORY: $course$/top/Default for 8\n"
           "\n"
           "\n"
           "// question: 12  name: Ханство\n"
           "::Ханство::[html]<p>Кто <strong>основал</strong> Казахское&nbsp;ханство?</p>{\n"
           "\t=Керей и Жәнібек\n"
           "\t~Абылай\n"
           "\t~Тәуке\n"
           "\t~Есім\n"
           "\t~Қасым\n"
           "\t~Әбілқайыр\n"
           "}\n"
        << QStringList{"Кто основал Казахское ханство? | Керей и Жәнібек | Абылай | Тәуке | "
                       "Есім | Қасым"}
        << QStringList{"2: категория вопросов Moodle «Default for 8»", "6, вопрос 1: «Әбілқайыр»",
                       "6, вопрос 1: оформление текста"};
    QTest::newRow("a picture in HTML")
        << "::Портрет::[html]<p>Кто это?</p><p><img src=\"@@PLUGINFILE@@/abai.png\"></p>"
           "{=Абай ~Шоқан ~Ыбырай ~Мағжан ~Ахмет}\n"
        << QStringList{"Кто это? | Абай | Шоқан | Ыбырай | Мағжан | Ахмет"}
        << QStringList{"1, вопрос 1: картинки"};
    QTest::newRow("a comment right before a question is its note")
        << "// Тема: ханство\n\n// из учебника, с. 42\n// второй абзац\n"
           "Вопрос? {=Да ~Нет ~Может ~Никогда ~Всегда}\n"
        << QStringList{"Вопрос? | Да | Нет | Может | Никогда | Всегда | note: из учебника, с. 42\n"
                       "второй абзац"}
        << QStringList{};
    QTest::newRow("escaped signs, a line break, an ampersand")
        << "Знаки \\{ \\} \\= \\~ \\# \\: \\\\ и &\\nвторая строка {=\\~ тильда ~Нет ~a\\=b "
           "~\\#1 ~c\\:d}\n"
        << QStringList{"Знаки { } = ~ # : \\ и &&\nвторая строка | ~ тильда | Нет | a=b | #1 | "
                       "c:d"}
        << QStringList{};
    QTest::newRow("ampersands in the wrong answers, doubled too")
        << "Что значит R&D? {=Исследования и разработки ~R&D ~Наука & жизнь ~&& ~Ничего}\n"
        << QStringList{"Что значит R&&D? | Исследования и разработки | R&&D | Наука && жизнь | "
                       "&&&& | Ничего"}
        << QStringList{};
    QTest::newRow("the right answer as 100 per cent, penalties dropped")
        << "Вопрос? {~%100%Да ~%-50%Нет ~Может ~Никогда ~Всегда}\n"
        << QStringList{"Вопрос? | Да | Нет | Может | Никогда | Всегда"}
        << QStringList{"1, вопрос 1: оценки ответов"};
    QTest::newRow("general feedback dropped")
        << "Вопрос? {=Да ~Нет ~Может ~Никогда ~Всегда ####Повторите §12.}\n"
        << QStringList{"Вопрос? | Да | Нет | Может | Никогда | Всегда"}
        << QStringList{"1, вопрос 1: общее пояснение к вопросу"};
    QTest::newRow("a category within another, a slash in a name")
        << "$CATEGORY: $course$/top/История//право/Жеті жарғы\\: законы\n"
           "\n"
           "Вопрос? {=Да ~Нет ~Может ~Никогда ~Всегда}\n"
        << QStringList{"Вопрос? | Да | Нет | Может | Никогда | Всегда"}
        << QStringList{"1: категория вопросов Moodle «История/право / Жеті жарғы: законы» не "
                       "переносится"};
    QTest::newRow("Windows line ends, blank lines of spaces")
        << "Первый? {=Да ~Нет ~Может ~Никогда ~Всегда}\r\n   \r\nВторой? {=1 ~2 ~3 ~4 ~5}\r\n"
        << QStringList{"Первый? | Да | Нет | Может | Никогда | Всегда",
                       "Второй? | 1 | 2 | 3 | 4 | 5"}
        << QStringList{};
}

void TestGiftFormat::reads()
{
    compareRead();
}

void TestGiftFormat::compareRead()
{
    QFETCH(QString, text);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, remarks);
    const ImportedTest test = GiftFormat::read(linesOf(text));
    QCOMPARE(flat(test.questions), questions);
    QVERIFY2(remarksMatch(test, remarks), qPrintable(test.described().join(u'\n')));
}

void TestGiftFormat::skips_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("remarks");

    QTest::newRow("Moodle's example of several right answers")
        << giftSeveralRightAnswersExample() << QStringList{}
        << QStringList{"1: несколькими верными"};
    QTest::newRow("two answers marked right")
        << "Вопрос? {=Да =Конечно ~Нет}\n" << QStringList{}
        << QStringList{"1: несколькими верными"};
    QTest::newRow("no right answer") << "Вопрос? {~Да ~Нет}\n" << QStringList{}
                                     << QStringList{"1: без полностью верного"};
    QTest::newRow("only a half-right answer")
        << "Вопрос? {~%50%Да ~Нет}\n" << QStringList{}
        << QStringList{"1: без полностью верного"};
    QTest::newRow("no closing brace") << "\nВопрос? {=Да ~Нет\n" << QStringList{}
                                      << QStringList{"2: скобки «}»"};
    QTest::newRow("a name without its closing colons")
        << "::Имя Вопрос? {=Да ~Нет}\n" << QStringList{} << QStringList{"1: «::»"};
    QTest::newRow("a description") << "Просто текст без ответов.\n" << QStringList{}
                                   << QStringList{"1: описание"};
    QTest::newRow("a category") << "$CATEGORY: tom/dick/harry\n" << QStringList{}
                                << QStringList{"1: «tom / dick / harry»"};
}

void TestGiftFormat::skips()
{
    compareRead();
}

void TestGiftFormat::escapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");

    QTest::newRow("tilde") << "a~b" << "a\\~b";
    QTest::newRow("equals") << "a=b" << "a\\=b";
    QTest::newRow("hash") << "a#b" << "a\\#b";
    QTest::newRow("braces") << "{a}" << "\\{a\\}";
    QTest::newRow("colon") << "a:b" << "a\\:b";
    QTest::newRow("backslash") << "a\\b" << "a\\\\b";
    QTest::newRow("line break") << "a\nb" << "a\\nb";
    QTest::newRow("Kazakh letters and others as they are")
        << "әғқңөұүһі % & ; ( ) [ ] / ?" << "әғқңөұүһі % & ; ( ) [ ] / ?";
}

void TestGiftFormat::escapes()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(GiftFormat::escaped(text), escaped);
}

void TestGiftFormat::writes_data()
{
    QTest::addColumn<QList<DraftQuestion>>("questions");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QByteArray>("file");

    DraftQuestion kazakh;
    kazakh.text = QStringLiteral("Кто основал Казахское ханство?");
    kazakh.note = QStringLiteral("из учебника");
    kazakh.answers = {QStringLiteral("Керей и Жәнібек"), QStringLiteral("Абылай"),
                      QStringLiteral("Тәуке"), QStringLiteral("Есім"), QStringLiteral("Қасым")};
    DraftQuestion signs;
    signs.text = QStringLiteral("Знаки {=~#}:\\ и &&");
    signs.answers = {QStringLiteral("Да"), QString(), QStringLiteral("Нет"), QString(),
                     QString()};
    QTest::newRow("a heading, a note, the format's signs escaped")
        << QList<DraftQuestion>{kazakh, signs} << QStringLiteral(" 8 класс")
        << QStringLiteral("// 8 класс\r\n"
                          "\r\n"
                          "// из учебника\r\n"
                          "::Q1::Кто основал Казахское ханство? {=Керей и Жәнібек ~Абылай "
                          "~Тәуке ~Есім ~Қасым}\r\n"
                          "\r\n"
                          "::Q2::Знаки \\{\\=\\~\\#\\}\\:\\\\ и & {=Да ~Нет}\r\n")
               .toUtf8();
    // Each wrong answer as the test window shows it, as the question and
    // the right answer are: «&&» as «&», a single «&» dropped.
    QTest::newRow("ampersands in the wrong answers as the test window shows them")
        << QList<DraftQuestion>{ampersandsInWrongAnswers()} << QString()
        << QStringLiteral("::Q1::Что значит «R&D»? {=Исследования и разработки ~R&D "
                          "~Наука & жизнь ~Ничего ~&&}\r\n")
               .toUtf8();
}

void TestGiftFormat::writes()
{
    QFETCH(QList<DraftQuestion>, questions);
    QFETCH(QString, heading);
    QFETCH(QByteArray, file);
    const ExportedText text = GiftFormat::write(questions, heading);
    QCOMPARE(text.bytes, file);
    QCOMPARE(text.questions, questions.size());
    QCOMPARE(text.remarks, QStringList());
}

void TestGiftFormat::leavesOutWhatMoodleWouldRefuse()
{
    DraftQuestion empty;
    DraftQuestion sound;
    sound.text = QStringLiteral("Вопрос?");
    sound.answers = {QStringLiteral("Да"), QStringLiteral("Нет"), QString(), QString(),
                     QString()};
    const ExportedText text = GiftFormat::write({empty, sound});
    QCOMPARE(text.questions, 1);
    // Named by its place in the test, whatever was left out before it.
    QCOMPARE(text.bytes, QStringLiteral("::Q2::Вопрос? {=Да ~Нет}\r\n").toUtf8());
    QCOMPARE(text.remarks.size(), 1);
    QVERIFY(text.remarks[0].contains(QStringLiteral("Вопрос 1 не выгружен")));
}

void TestGiftFormat::readsBackWhatItWrote_data()
{
    QTest::addColumn<QList<DraftQuestion>>("questions");

    DraftQuestion kazakh;
    kazakh.text = QStringLiteral("Абай Құнанбайұлы қай жылы туған?");
    kazakh.note = QStringLiteral("пометка");
    kazakh.answers = {QStringLiteral("1845"), QStringLiteral("1850"), QStringLiteral("1835"),
                      QStringLiteral("1860"), QStringLiteral("1904")};
    DraftQuestion signs;
    signs.text = QStringLiteral("::Имя:: [html] // «&&» {=~#}:\\ \\n");
    signs.note = QStringLiteral("две\nстроки");
    signs.answers = {QStringLiteral("%50%Да"), QStringLiteral("{T}"), QStringLiteral("-> x"),
                     QStringLiteral("#1"), QStringLiteral("Строка\nвторая")};
    DraftQuestion formats;
    formats.text = QStringLiteral("[html]<b>не жирный</b>");
    formats.answers = {QStringLiteral("[plain] да"), QStringLiteral("%0%нет"),
                       QStringLiteral("[markdown]"), QStringLiteral("%%"), QStringLiteral("[")};
    // Shown as «&&»: exported so, and taken back as the same text.
    DraftQuestion ampersands;
    ampersands.text = QStringLiteral("Что значит «&&&&» в «R&&&&D»?");
    ampersands.answers = {QStringLiteral("И && и"), QStringLiteral("a&&&&b"),
                          QStringLiteral("&&&&&&"), QStringLiteral("Ничего"),
                          QStringLiteral("Всё")};
    QTest::newRow("Kazakh letters") << QList<DraftQuestion>{kazakh};
    QTest::newRow("doubled ampersands") << QList<DraftQuestion>{ampersands};
    QTest::newRow("signs of the format in the texts") << QList<DraftQuestion>{kazakh, signs};
    QTest::newRow("texts that start as a format or a grade does")
        << QList<DraftQuestion>{formats};
}

void TestGiftFormat::readsBackWhatItWrote()
{
    QFETCH(QList<DraftQuestion>, questions);
    const ExportedText text = GiftFormat::write(questions);
    const ImportedTest test = GiftFormat::read(linesOf(decodedText(text.bytes)));
    QCOMPARE(flat(test.questions), flat(questions));
    QVERIFY(test.remarks.isEmpty());
}

QTEST_MAIN(TestGiftFormat)
#include "tst_giftformat.moc"
