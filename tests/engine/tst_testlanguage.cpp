// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionreader.h"
#include "testlanguage.h"
#include "textencoding.h"

#include <QFile>
#include <QtTest>

#include <optional>

namespace {

/// One question and its five answers, the right one first.
using Block = QStringList;

QStringList textsOf(const QList<Block> &blocks)
{
    QStringList texts;
    for (const Block &block : blocks)
        texts << block;
    return texts;
}

/// Reads \a relativePath, a file from the sources, into \a test through
/// the program's own reader; fails the test where it cannot.
void readSourceFile(const QString &relativePath, LoadedTest &test)
{
    const QString path = QStringLiteral(KHT_SOURCE_DIR "/") + relativePath;
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(QStringLiteral("cannot open ") + path));
    ReadResult result = parseQuestions(path, file.readAll());
    const auto *error = std::get_if<LoadError>(&result);
    QVERIFY2(!error, qPrintable(QStringLiteral("the reader refused %1: error kind %2")
                                    .arg(path)
                                    .arg(error ? int(error->kind) : -1)));
    test = std::get<LoadedTest>(std::move(result));
}

QStringList decodedTexts(const LoadedTest &test)
{
    QStringList texts;
    for (const Question &question : test.questions) {
        texts << decodeText(question.text, test.facts.encoding);
        for (const QByteArray &answer : question.answers)
            texts << decodeText(answer, test.facts.encoding);
    }
    return texts;
}

/// The texts of \a relativePath, a file from the sources, decoded; none
/// where it cannot be read (readSourceFile() fails the test).
QStringList sourceTexts(const QString &relativePath)
{
    LoadedTest test;
    readSourceFile(relativePath, test);
    return decodedTexts(test);
}

/// A Russian test that names a Kazakh khan, bi, clan or place in nearly
/// every question and answer, spelt in Kazakh.
QList<Block> russianWithKazakhNames()
{
    return {
        {QStringLiteral("Кто правил Казахским ханством после Қасым хана?"),
         QStringLiteral("Мамаш хан"), QStringLiteral("Хақназар хан"), QStringLiteral("Тахир хан"),
         QStringLiteral("Есім хан"), QStringLiteral("Тәуке хан")},
        {QStringLiteral("Какое объединение казахских родов кочевало в Жетісу?"),
         QStringLiteral("Ұлы жүз"), QStringLiteral("Орта жүз"), QStringLiteral("Кіші жүз"),
         QStringLiteral("Бөкей Ордасы"), QStringLiteral("Ноғай Ордасы")},
        {QStringLiteral("Какой хан Кіші жүза в 1731 году принял подданство Российской империи?"),
         QStringLiteral("Әбілқайыр хан"), QStringLiteral("Абылай хан"), QStringLiteral("Тәуке хан"),
         QStringLiteral("Барақ сұлтан"), QStringLiteral("Сәмеке хан")},
        {QStringLiteral("Кто из биев при Тәуке хане был судьёй Ұлы жүза?"),
         QStringLiteral("Төле би"), QStringLiteral("Қазыбек би"), QStringLiteral("Әйтеке би"),
         QStringLiteral("Майқы би"), QStringLiteral("Жиренше шешен")},
        {QStringLiteral("Где произошла Аңырақайская битва, в которой казахские ополчения разбили джунгар?"),
         QStringLiteral("К югу от озера Балқаш"), QStringLiteral("На реке Бұланты"),
         QStringLiteral("У города Түркістан"), QStringLiteral("В горах Ұлытау"),
         QStringLiteral("На реке Ертіс")},
        {QStringLiteral("Кто был провозглашён ханом в Түркістане в 1771 году?"),
         QStringLiteral("Абылай"), QStringLiteral("Әбілмәмбет"), QStringLiteral("Нұралы"),
         QStringLiteral("Әбілқайыр"), QStringLiteral("Кенесары")},
        {QStringLiteral("Кто возглавил восстание в Бөкей Ордасы в 1836–1838 годах?"),
         QStringLiteral("Исатай Тайманұлы и Махамбет Өтемісұлы"),
         QStringLiteral("Кенесары Қасымұлы"), QStringLiteral("Сырым Датұлы"),
         QStringLiteral("Жанқожа Нұрмұхамедұлы"), QStringLiteral("Есет Көтібарұлы")},
        {QStringLiteral("Кто из деятелей «Алаша» написал роман «Бақытсыз Жамал»?"),
         QStringLiteral("Міржақып Дулатұлы"), QStringLiteral("Ахмет Байтұрсынұлы"),
         QStringLiteral("Әлихан Бөкейхан"), QStringLiteral("Мағжан Жұмабаев"),
         QStringLiteral("Жүсіпбек Аймауытұлы")},
    };
}

/// A Kazakh test as a Kazakh-medium history teacher writes it.
QList<Block> kazakhTest()
{
    return {
        {QStringLiteral("Қазақ хандығы қай жылы құрылды?"),
         QStringLiteral("1465 жылы"), QStringLiteral("1456 жылы"), QStringLiteral("1428 жылы"),
         QStringLiteral("1511 жылы"), QStringLiteral("1731 жылы")},
        {QStringLiteral("Қазақ хандығының негізін қалаған хандар кімдер?"),
         QStringLiteral("Керей мен Жәнібек"), QStringLiteral("Қасым мен Мамаш"),
         QStringLiteral("Есім мен Тұрсын"), QStringLiteral("Тәуке мен Қайып"),
         QStringLiteral("Абылай мен Әбілмәмбет")},
        {QStringLiteral("«Жеті жарғы» заңдар жинағы қай ханның тұсында қабылданды?"),
         QStringLiteral("Тәуке хан"), QStringLiteral("Қасым хан"), QStringLiteral("Есім хан"),
         QStringLiteral("Хақназар хан"), QStringLiteral("Абылай хан")},
        {QStringLiteral("«Ақтабан шұбырынды, Алқакөл сұлама» деп аталған нәубет қай жылы басталды?"),
         QStringLiteral("1723 жылы"), QStringLiteral("1710 жылы"), QStringLiteral("1729 жылы"),
         QStringLiteral("1756 жылы"), QStringLiteral("1771 жылы")},
        {QStringLiteral("Абылай хан қай жылы қайтыс болды?"),
         QStringLiteral("1781 жылы"), QStringLiteral("1771 жылы"), QStringLiteral("1741 жылы"),
         QStringLiteral("1795 жылы"), QStringLiteral("1822 жылы")},
        {QStringLiteral("Кенесары Қасымұлы бастаған ұлт-азаттық көтеріліс қай жылдары болды?"),
         QStringLiteral("1837–1847 жылдары"), QStringLiteral("1836–1838 жылдары"),
         QStringLiteral("1783–1797 жылдары"), QStringLiteral("1869–1870 жылдары"),
         QStringLiteral("1916–1917 жылдары")},
        {QStringLiteral("Алаш Орда үкіметінің төрағасы кім болды?"),
         QStringLiteral("Әлихан Бөкейханов"), QStringLiteral("Ахмет Байтұрсынұлы"),
         QStringLiteral("Міржақып Дулатұлы"), QStringLiteral("Мұстафа Шоқай"),
         QStringLiteral("Тұрар Рысқұлов")},
        {QStringLiteral("1986 жылғы Желтоқсан оқиғасына не себеп болды?"),
         QStringLiteral("Қазақстан Компартиясы Орталық Комитетінің бірінші хатшысы болып "
                        "Г. Колбиннің тағайындалуы"),
         QStringLiteral("Семей ядролық сынақ полигонының жабылуы"),
         QStringLiteral("Тың және тыңайған жерлерді игерудің басталуы"),
         QStringLiteral("Ұлттық валютаның айналымға енгізілуі"),
         QStringLiteral("Елорданың Ақмолаға көшірілуі")},
        {QStringLiteral("Семей ядролық сынақ полигоны қашан жабылды?"),
         QStringLiteral("1991 жылғы 29 тамызда"), QStringLiteral("1989 жылғы 19 қазанда"),
         QStringLiteral("1986 жылғы 16 желтоқсанда"), QStringLiteral("1993 жылғы 15 қарашада"),
         QStringLiteral("1995 жылғы 30 тамызда")},
        {QStringLiteral("Қазақстан Республикасының мемлекеттік тәуелсіздігі туралы "
                        "Конституциялық заң қашан қабылданды?"),
         QStringLiteral("1991 жылғы 16 желтоқсанда"), QStringLiteral("1990 жылғы 25 қазанда"),
         QStringLiteral("1993 жылғы 28 қаңтарда"), QStringLiteral("1995 жылғы 30 тамызда"),
         QStringLiteral("1997 жылғы 10 желтоқсанда")},
        {QStringLiteral("Ұлттық валюта – теңге айналымға қашан енгізілді?"),
         QStringLiteral("1993 жылғы 15 қарашада"), QStringLiteral("1991 жылғы 16 желтоқсанда"),
         QStringLiteral("1992 жылғы 1 қаңтарда"), QStringLiteral("1994 жылғы 15 қарашада"),
         QStringLiteral("1995 жылғы 30 тамызда")},
    };
}

/// Kazakh typed on a Russian keyboard: the special letters replaced by their
/// Russian look-alikes, save one the teacher put in by hand.
QList<Block> kazakhOnRussianKeyboard()
{
    return {
        {QStringLiteral("Казак хандыгы кай жылы курылды?"),
         QStringLiteral("1465 жылы"), QStringLiteral("1456 жылы"), QStringLiteral("1428 жылы"),
         QStringLiteral("1511 жылы"), QStringLiteral("1731 жылы")},
        {QStringLiteral("Абылай хан кай жылы кайтыс болды?"),
         QStringLiteral("1781 жылы"), QStringLiteral("1771 жылы"), QStringLiteral("1741 жылы"),
         QStringLiteral("1795 жылы"), QStringLiteral("1822 жылы")},
        {QStringLiteral("Жети жаргы заңдар жинагы кай ханнын тусында кабылданды?"),
         QStringLiteral("Тауке хан"), QStringLiteral("Касым хан"), QStringLiteral("Есим хан"),
         QStringLiteral("Хакназар хан"), QStringLiteral("Абылай хан")},
        {QStringLiteral("Алаш Орда укиметин ким баскарды?"),
         QStringLiteral("Алихан Бокейханов"), QStringLiteral("Ахмет Байтурсынулы"),
         QStringLiteral("Миржакып Дулатулы"), QStringLiteral("Мустафа Шокай"),
         QStringLiteral("Турар Рыскулов")},
        {QStringLiteral("Желтоксан окигасы кай жылы болды?"),
         QStringLiteral("1986 жылы"), QStringLiteral("1979 жылы"), QStringLiteral("1991 жылы"),
         QStringLiteral("1954 жылы"), QStringLiteral("1969 жылы")},
    };
}

QList<Block> englishTest()
{
    return {
        {QStringLiteral("In which year was the Kazakh Khanate founded?"),
         QStringLiteral("1465"), QStringLiteral("1456"), QStringLiteral("1428"),
         QStringLiteral("1511"), QStringLiteral("1731")},
        {QStringLiteral("Who founded the Kazakh Khanate?"),
         QStringLiteral("Kerey and Zhanibek"), QStringLiteral("Kasym and Mamash"),
         QStringLiteral("Esim and Tursun"), QStringLiteral("Tauke and Kaiyp"),
         QStringLiteral("Abylai and Abilmambet")},
        {QStringLiteral("Under which khan was the code of laws «Zheti Zhargy» drawn up?"),
         QStringLiteral("Tauke Khan"), QStringLiteral("Kasym Khan"), QStringLiteral("Esim Khan"),
         QStringLiteral("Khaknazar Khan"), QStringLiteral("Abylai Khan")},
        {QStringLiteral("When was the Semipalatinsk nuclear test site closed?"),
         QStringLiteral("On 29 August 1991"), QStringLiteral("On 19 October 1989"),
         QStringLiteral("On 16 December 1986"), QStringLiteral("On 15 November 1993"),
         QStringLiteral("On 30 August 1995")},
    };
}

/// \a block as a question in \a encoding: its first text the question, the
/// others its answers; none where a text has no bytes in \a encoding.
std::optional<Question> encodedQuestion(const Block &block, TextEncoding encoding)
{
    Question question;
    for (qsizetype i = 0; i < block.size() && i <= AnswerCount; ++i) {
        std::optional<QByteArray> bytes = encodeText(block[i], encoding);
        if (!bytes)
            return std::nullopt;
        (i == 0 ? question.text : question.answers[size_t(i - 1)]) = std::move(*bytes);
    }
    return question;
}

} // namespace

class TestLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void languageOfTexts_data();
    void languageOfTexts();
    void sampleThroughReader_data();
    void sampleThroughReader();
    void windows1251FileIsRussian();
};

void TestLanguageTest::languageOfTexts_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<TestLanguage>("language");

    QTest::newRow("Russian sample (Windows-1251)")
        << sourceTexts(QStringLiteral("resources/sample/Dtest.dat"))
        << TestLanguage::Russian;
    // A Russian question whose answers are nearly all Kazakh names and lone
    // Kazakh letters: the font check in the sources.
    QTest::newRow("Russian font check, Kazakh names")
        << sourceTexts(QStringLiteral("tools/kazakh-letters.txt"))
        << TestLanguage::Russian;
    QTest::newRow("Russian, Kazakh names in every question")
        << textsOf(russianWithKazakhNames()) << TestLanguage::Russian;
    QTest::newRow("Russian, one Kazakh letter")
        << QStringList{QStringLiteral("Кто основал город Түркістан?"), QStringLiteral("Неизвестно")}
        << TestLanguage::Russian;
    QTest::newRow("Kazakh") << textsOf(kazakhTest()) << TestLanguage::Kazakh;
    QTest::newRow("Kazakh, one question") << kazakhTest().first() << TestLanguage::Kazakh;
    QTest::newRow("Kazakh on a Russian keyboard")
        << textsOf(kazakhOnRussianKeyboard()) << TestLanguage::Kazakh;
    // Four Kazakh questions and four Russian ones: the rule says Kazakh.
    QTest::newRow("half Kazakh, half Russian")
        << textsOf(kazakhTest().mid(0, 4) + russianWithKazakhNames().mid(0, 4))
        << TestLanguage::Kazakh;
    QTest::newRow("English") << textsOf(englishTest()) << TestLanguage::Russian;
    QTest::newRow("empty test") << QStringList{} << TestLanguage::Russian;
    QTest::newRow("empty texts") << QStringList(6, QString()) << TestLanguage::Russian;
    QTest::newRow("numbers only")
        << QStringList{QStringLiteral("1465?"), QStringLiteral("1"), QStringLiteral("2")}
        << TestLanguage::Russian;
}

void TestLanguageTest::languageOfTexts()
{
    QFETCH(QStringList, texts);
    QFETCH(TestLanguage, language);

    const LanguageShares shares = measureLanguage(texts);
    qInfo("%d words, Kazakh %.3f, Russian %.3f, difference %+.3f", shares.words,
          shares.kazakhShare(), shares.russianShare(),
          shares.kazakhShare() - shares.russianShare());
    QCOMPARE(testLanguage(texts), language);
    // The same texts give the same answer however often they are asked.
    QCOMPARE(testLanguage(texts), testLanguage(texts));
}

void TestLanguageTest::sampleThroughReader_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<TestLanguage>("language");

    QTest::newRow("Russian sample")
        << QStringLiteral("resources/sample/Dtest.dat") << TextEncoding::Windows1251
        << TestLanguage::Russian;
    // Saved as the editor saves a Kazakh test: UTF-8 with the byte-order mark.
    QTest::newRow("Kazakh sample")
        << QStringLiteral("resources/sample/Dtest-kk.dat") << TextEncoding::Utf8
        << TestLanguage::Kazakh;
}

void TestLanguageTest::sampleThroughReader()
{
    QFETCH(QString, path);
    QFETCH(TextEncoding, encoding);
    QFETCH(TestLanguage, language);

    LoadedTest sample;
    readSourceFile(path, sample);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(sample.facts.encoding, encoding);
    QCOMPARE(sample.questions.size(), qsizetype(MaxQuestions));
    QCOMPARE(testLanguage(sample.questions, sample.facts.encoding), language);
}

void TestLanguageTest::windows1251FileIsRussian()
{
    // Kazakh words a Windows-1251 file can hold: in UTF-8 they make a Kazakh
    // test, in Windows-1251 the file stays Russian. A question whose Kazakh
    // letter Windows-1251 has no byte for stays out of both.
    QList<Question> utf8;
    QList<Question> windows1251;
    for (const Block &block : kazakhOnRussianKeyboard()) {
        const std::optional<Question> inWindows1251 =
            encodedQuestion(block, TextEncoding::Windows1251);
        if (!inWindows1251)
            continue;
        const std::optional<Question> inUtf8 = encodedQuestion(block, TextEncoding::Utf8);
        QVERIFY(inUtf8);
        utf8 << *inUtf8;
        windows1251 << *inWindows1251;
    }
    QCOMPARE(testLanguage(utf8, TextEncoding::Utf8), TestLanguage::Kazakh);
    QCOMPARE(testLanguage(windows1251, TextEncoding::Windows1251), TestLanguage::Russian);
}

QTEST_APPLESS_MAIN(TestLanguageTest)
#include "tst_testlanguage.moc"
