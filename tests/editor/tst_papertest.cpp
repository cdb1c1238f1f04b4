// SPDX-License-Identifier: GPL-3.0-or-later
#include "papertest.h"
#include "translation.h"

#include <QFontInfo>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

DraftQuestion question(const QString &text, const QStringList &answers)
{
    DraftQuestion made;
    made.text = text;
    for (int n = 0; n < answers.size() && n < AnswerCount; ++n)
        made.answers[size_t(n)] = answers[n];
    return made;
}

// \a count questions, each answer a word of its own: «о7в3» is answer 3 of
// question 7. \a words makes each question that many words long.
QList<DraftQuestion> numbered(int count, int words = 4)
{
    QList<DraftQuestion> questions;
    for (int q = 1; q <= count; ++q) {
        QStringList text;
        for (int w = 0; w < words; ++w)
            text << QStringLiteral("Қазақ хандығы %1").arg(q);
        QStringList answers;
        for (int a = 1; a <= AnswerCount; ++a)
            answers << QStringLiteral("о%1в%2").arg(q).arg(a);
        questions << question(text.join(u' ') + u'?', answers);
    }
    return questions;
}

// A test in Kazakh, as a Kazakh-medium history teacher writes it.
QList<DraftQuestion> kazakhTest()
{
    return {
        question(QStringLiteral("Қазақ хандығы қай жылы құрылды?"),
                 {QStringLiteral("1465 жылы"), QStringLiteral("1456 жылы"),
                  QStringLiteral("1428 жылы"), QStringLiteral("1511 жылы"),
                  QStringLiteral("1731 жылы")}),
        question(QStringLiteral("«Жеті жарғы» заңдар жинағы қай ханның тұсында қабылданды?"),
                 {QStringLiteral("Тәуке хан"), QStringLiteral("Қасым хан"),
                  QStringLiteral("Есім хан"), QStringLiteral("Хақназар хан"),
                  QStringLiteral("Абылай хан")}),
        question(QStringLiteral("Семей ядролық сынақ полигоны қашан жабылды?"),
                 {QStringLiteral("1991 жылғы 29 тамызда"), QStringLiteral("1989 жылғы 19 қазанда"),
                  QStringLiteral("1986 жылғы 16 желтоқсанда"),
                  QStringLiteral("1993 жылғы 15 қарашада"),
                  QStringLiteral("1995 жылғы 30 тамызда")}),
    };
}

// The same in Russian, the Kazakh names spelt in Kazakh, as a Russian test
// saved in UTF-8 has them.
QList<DraftQuestion> russianTest()
{
    return {
        question(QStringLiteral("В каком году образовалось Казахское ханство?"),
                 {QStringLiteral("В 1465 году"), QStringLiteral("В 1456 году"),
                  QStringLiteral("В 1428 году"), QStringLiteral("В 1511 году"),
                  QStringLiteral("В 1731 году")}),
        question(QStringLiteral("При каком хане был принят свод законов «Жеті жарғы»?"),
                 {QStringLiteral("Тәуке хан"), QStringLiteral("Қасым хан"),
                  QStringLiteral("Есім хан"), QStringLiteral("Хақназар хан"),
                  QStringLiteral("Абылай хан")}),
        question(QStringLiteral("Когда был закрыт Семипалатинский ядерный полигон?"),
                 {QStringLiteral("29 августа 1991 года"), QStringLiteral("19 октября 1989 года"),
                  QStringLiteral("16 декабря 1986 года"), QStringLiteral("15 ноября 1993 года"),
                  QStringLiteral("30 августа 1995 года")}),
    };
}

// Kazakh typed on a Russian keyboard, the special letters replaced by their
// Russian look-alikes: Kazakh in UTF-8, but a Windows-1251 file is Russian.
QList<DraftQuestion> kazakhOnRussianKeyboard()
{
    return {
        question(QStringLiteral("Казак хандыгы кай жылы курылды?"),
                 {QStringLiteral("1465 жылы"), QStringLiteral("1456 жылы"),
                  QStringLiteral("1428 жылы"), QStringLiteral("1511 жылы"),
                  QStringLiteral("1731 жылы")}),
        question(QStringLiteral("Абылай хан кай жылы кайтыс болды?"),
                 {QStringLiteral("1781 жылы"), QStringLiteral("1771 жылы"),
                  QStringLiteral("1741 жылы"), QStringLiteral("1795 жылы"),
                  QStringLiteral("1822 жылы")}),
    };
}

// \a source of the paper's texts as \a language's catalogue gives it.
QString paperText(const char *source, TestLanguage language)
{
    const LanguageScope speaking(language);
    return QCoreApplication::translate("PaperText", source);
}

// Runs of white space as one space: pdftotext breaks and spaces lines as
// the layout falls.
QString oneLine(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return QString(text).replace(space, QStringLiteral(" "));
}

// The pages of a PDF file: how many the document says it has.
int pageCount(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(pdf).count(page));
}

} // namespace

// The test on paper: its answers shuffled with a seed, so that the key
// matches, and the PDF of the test and its key.
class TestPaperTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void lettersAnswers_data();
    void lettersAnswers();
    void shufflesTheSameWayForTheSameSeed();
    void keepsEveryAnswerAndFindsTheRightOne();
    void printsWhatTheTestWindowShows();
    void printsEveryQuestionBold_data();
    void printsEveryQuestionBold();
    void writesThePaperThenTheKey();
    void neverSplitsAQuestion();
    void printsInTheTestsLanguage_data();
    void printsInTheTestsLanguage();

private:
    /// The text of page \a page (from 1) of \a pdf, by pdftotext; skips the
    /// test where poppler's tools are not installed.
    QString pageText(const QByteArray &pdf, int page);
    /// \a field of \a pdf's document information ("Title", "Creator") by
    /// pdfinfo; empty where poppler's tools are not installed.
    QString pdfInfo(const QByteArray &pdf, const QString &field);
    /// Runs \a tool of poppler's on \a pdf, written to a file, with \a
    /// options before the file's path and \a after it; its output, or empty.
    QString runOnPdf(const QString &tool, const QByteArray &pdf, const QStringList &options,
                     const QStringList &after = {});

    QTemporaryDir m_dir;
};

QString TestPaperTest::runOnPdf(const QString &tool, const QByteArray &pdf,
                                const QStringList &options, const QStringList &after)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    const QString path = m_dir.filePath(QStringLiteral("paper.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess process;
    process.start(program, options + QStringList{path} + after);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString TestPaperTest::pageText(const QByteArray &pdf, int page)
{
    return runOnPdf(QStringLiteral("pdftotext"), pdf,
                    {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                     QString::number(page), QStringLiteral("-enc"), QStringLiteral("UTF-8")},
                    {QStringLiteral("-")});
}

QString TestPaperTest::pdfInfo(const QByteArray &pdf, const QString &field)
{
    const QString info = runOnPdf(QStringLiteral("pdfinfo"), pdf,
                                  {QStringLiteral("-enc"), QStringLiteral("UTF-8")});
    const QRegularExpression line(u'^' + QRegularExpression::escape(field)
                                      + QStringLiteral(":[ \\t]*(.*)$"),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

void TestPaperTest::lettersAnswers_data()
{
    QTest::addColumn<TestLanguage>("language");
    QTest::addColumn<QString>("letters");

    QTest::newRow("Russian: Cyrillic А to Д") << TestLanguage::Russian << QStringLiteral("АБВГД");
    // Latin letters, not the Cyrillic А, В, С, Е that look the same.
    QTest::newRow("Kazakh: Latin A to E") << TestLanguage::Kazakh << QStringLiteral("ABCDE");
}

void TestPaperTest::lettersAnswers()
{
    QFETCH(TestLanguage, language);
    QFETCH(QString, letters);

    QString lettered;
    for (int place = 0; place < AnswerCount; ++place)
        lettered += PaperTest::letter(place, language);
    QCOMPARE(lettered, letters);
    QCOMPARE(PaperTest::letter(AnswerCount, language), QChar(u'?'));
    QCOMPARE(PaperTest::letter(-1, language), QChar(u'?'));
}

void TestPaperTest::shufflesTheSameWayForTheSameSeed()
{
    const QList<DraftQuestion> questions = numbered(10);
    const auto orders = [&](quint32 seed) {
        QStringList all;
        for (const PaperQuestion &printed : PaperTest::paperQuestions(questions, seed))
            all << printed.answers.join(u',');
        return all;
    };
    QCOMPARE(orders(PaperTest::DefaultSeed), orders(PaperTest::DefaultSeed));
    QVERIFY(orders(PaperTest::DefaultSeed) != orders(PaperTest::DefaultSeed + 1));
    // Shuffled, not as typed: the right answer is not always first.
    int rightFirst = 0;
    for (const PaperQuestion &printed : PaperTest::paperQuestions(questions))
        rightFirst += printed.right == 0;
    QVERIFY(rightFirst < questions.size());
}

void TestPaperTest::keepsEveryAnswerAndFindsTheRightOne()
{
    const QList<DraftQuestion> questions = numbered(10);
    const QList<PaperQuestion> paper = PaperTest::paperQuestions(questions);
    QCOMPARE(paper.size(), questions.size());
    for (int q = 0; q < paper.size(); ++q) {
        QStringList printed = paper[q].answers;
        QCOMPARE(printed[paper[q].right], questions[q].answers[0]);
        printed.sort();
        QStringList typed(questions[q].answers.begin(), questions[q].answers.end());
        typed.sort();
        QCOMPARE(printed, typed);
    }
}

void TestPaperTest::printsWhatTheTestWindowShows()
{
    const QList<PaperQuestion> paper = PaperTest::paperQuestions(
        {question(QStringLiteral(" Наука && жизнь? "), {QStringLiteral("Да"), QString(),
                                                        QStringLiteral("Нет"), QString()})});
    QCOMPARE(paper.size(), 1);
    QCOMPARE(paper[0].text, QStringLiteral("Наука & жизнь?"));
    // Empty wrong answers are left out; the letters run on without a gap.
    QStringList answers = paper[0].answers;
    answers.sort();
    QCOMPARE(answers, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));
}

void TestPaperTest::printsEveryQuestionBold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("everyLetter");

    QTest::newRow("Russian letters") << QStringLiteral("Кто основал Казахское ханство?") << true;
    QTest::newRow("Kazakh letters")
        << QStringLiteral("При каком хане принят свод законов «Жеті жарғы»: Тәуке, Қасым, "
                          "Есім? Ә Ғ Қ Ң Ө Ұ Ү Һ І ә ғ қ ң ө ұ ү һ і")
        << true;
    // No serif face has it: Qt draws it from another face, the rest stays as it was.
    QTest::newRow("a character no serif face has") << QStringLiteral("Что значит знак 史?")
                                                    << false;
}

void TestPaperTest::printsEveryQuestionBold()
{
    QFETCH(QString, text);
    QFETCH(bool, everyLetter);

    const QList<PaperQuestion> paper = PaperTest::paperQuestions(
        {question(QStringLiteral("Кто основал Казахское ханство?"),
                  {QStringLiteral("Керей и Жәнібек"), QStringLiteral("Абылай")}),
         question(text, {QStringLiteral("Тәуке"), QStringLiteral("Есім")})});
    const QFont font = PaperTest::questionFont(paper);
    QVERIFY(font.bold());
    const QFontInfo chosen(font);
    QVERIFY2(chosen.bold(), qPrintable(chosen.family() + u' ' + chosen.styleName()));
    QCOMPARE(chosen.italic(), false);
    if (everyLetter) {
        const QRawFont face = QRawFont::fromFont(font);
        for (const QChar c : text)
            QVERIFY2(c.isSpace() || face.supportsCharacter(c),
                     qPrintable(QString(c) + QStringLiteral(" in ") + chosen.family()));
    }
}

void TestPaperTest::writesThePaperThenTheKey()
{
    const QList<DraftQuestion> questions = {
        question(QStringLiteral("Кто основал Казахское ханство?"),
                 {QStringLiteral("Керей и Жәнібек"), QStringLiteral("Абылай"),
                  QStringLiteral("Тәуке"), QStringLiteral("Есім"), QStringLiteral("Қасым")}),
        question(QStringLiteral("Буквы ә ғ қ ң ө ұ ү һ і?"),
                 {QStringLiteral("әғқ"), QStringLiteral("ңөұ"), QStringLiteral("үһі"),
                  QStringLiteral("ӘҒҚ"), QStringLiteral("ҢӨҰҮҺІ")})};
    const QList<PaperQuestion> paper = PaperTest::paperQuestions(questions);
    const QByteArray pdf = PaperTest::pdf(paper, TestLanguage::Russian);
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(pageCount(pdf), 2);

    const QString test = pageText(pdf, 1);
    if (test.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the text is not checked");
    for (const QString &words :
         {QStringLiteral("Тест по истории Казахстана"), QStringLiteral("Фамилия и имя"),
          QStringLiteral("Класс"), QStringLiteral("Кто основал Казахское ханство?"),
          QStringLiteral("Буквы ә ғ қ ң ө ұ ү һ і?"), QStringLiteral("Керей и Жәнібек"),
          QStringLiteral("ҢӨҰҮҺІ"), QStringLiteral("А)"), QStringLiteral("Д)")})
        QVERIFY2(test.contains(words), qPrintable(words + QStringLiteral(" in:\n") + test));
    QVERIFY(!test.contains(QStringLiteral("Ключ")));

    const QString key = pageText(pdf, 2);
    QVERIFY2(key.contains(QStringLiteral("Ключ к тесту")), qPrintable(key));
    QVERIFY(!key.contains(QStringLiteral("Кто основал")));
    for (int q = 0; q < paper.size(); ++q) {
        const QRegularExpression line(QStringLiteral("%1\\.\\s+%2")
                                          .arg(q + 1)
                                          .arg(PaperTest::letter(paper[q].right,
                                                                 TestLanguage::Russian)));
        QVERIFY2(key.contains(line), qPrintable(key));
    }
}

void TestPaperTest::neverSplitsAQuestion()
{
    const QList<DraftQuestion> questions = numbered(30, 12);
    const QByteArray pdf =
        PaperTest::pdf(PaperTest::paperQuestions(questions), TestLanguage::Russian);
    const int pages = pageCount(pdf);
    QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));
    if (pageText(pdf, 1).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the pages are not checked");
    QList<int> pageOf(questions.size() * AnswerCount, 0);
    for (int page = 1; page < pages; ++page) {
        const QString text = pageText(pdf, page);
        for (int q = 0; q < questions.size(); ++q) {
            for (int a = 0; a < AnswerCount; ++a) {
                if (text.contains(questions[q].answers[size_t(a)] + u'\n'))
                    pageOf[q * AnswerCount + a] = page;
            }
        }
    }
    for (int q = 0; q < questions.size(); ++q) {
        for (int a = 0; a < AnswerCount; ++a) {
            QVERIFY2(pageOf[q * AnswerCount + a] > 0, qPrintable(questions[q].answers[size_t(a)]));
            QCOMPARE(pageOf[q * AnswerCount + a], pageOf[q * AnswerCount]);
        }
    }
    QVERIFY(pageText(pdf, pages).contains(QStringLiteral("Ключ к тесту")));
}

void TestPaperTest::printsInTheTestsLanguage_data()
{
    QTest::addColumn<QList<DraftQuestion>>("questions");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<TestLanguage>("editor");
    QTest::addColumn<TestLanguage>("paper");

    QTest::newRow("Russian test, editor in Russian")
        << russianTest() << TextEncoding::Utf8 << TestLanguage::Russian << TestLanguage::Russian;
    QTest::newRow("Russian test, editor in Kazakh")
        << russianTest() << TextEncoding::Utf8 << TestLanguage::Kazakh << TestLanguage::Russian;
    QTest::newRow("Kazakh test, editor in Russian")
        << kazakhTest() << TextEncoding::Utf8 << TestLanguage::Russian << TestLanguage::Kazakh;
    QTest::newRow("Kazakh test, editor in Kazakh")
        << kazakhTest() << TextEncoding::Utf8 << TestLanguage::Kazakh << TestLanguage::Kazakh;
    QTest::newRow("Kazakh words in a Windows-1251 file")
        << kazakhOnRussianKeyboard() << TextEncoding::Windows1251 << TestLanguage::Kazakh
        << TestLanguage::Russian;
    QTest::newRow("the same words in UTF-8")
        << kazakhOnRussianKeyboard() << TextEncoding::Utf8 << TestLanguage::Russian
        << TestLanguage::Kazakh;
}

void TestPaperTest::printsInTheTestsLanguage()
{
    QFETCH(QList<DraftQuestion>, questions);
    QFETCH(TextEncoding, encoding);
    QFETCH(TestLanguage, editor);
    QFETCH(TestLanguage, paper);

    const LanguageScope editorSpeaks(editor);
    const TestLanguage language = testLanguage(questions, encoding);
    QCOMPARE(language, paper);
    const QList<PaperQuestion> printed = PaperTest::paperQuestions(questions);
    const QByteArray pdf = PaperTest::pdf(printed, language);
    QCOMPARE(currentLanguage(), editor);
    QCOMPARE(pageCount(pdf), 2);

    const QString test = oneLine(pageText(pdf, 1));
    const QString key = oneLine(pageText(pdf, 2));
    if (test.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the text is not checked");
    const TestLanguage other =
        paper == TestLanguage::Kazakh ? TestLanguage::Russian : TestLanguage::Kazakh;
    for (int place = 0; place < AnswerCount; ++place) {
        const QString letter = PaperTest::letter(place, paper) + QStringLiteral(")");
        QVERIFY2(test.contains(letter), qPrintable(letter + QStringLiteral(" in:\n") + test));
        const QString otherLetter = PaperTest::letter(place, other) + QStringLiteral(")");
        QVERIFY2(!test.contains(otherLetter),
                 qPrintable(otherLetter + QStringLiteral(" in:\n") + test));
    }
    for (int q = 0; q < printed.size(); ++q) {
        const QRegularExpression line(QStringLiteral("%1\\.\\s+%2")
                                          .arg(q + 1)
                                          .arg(PaperTest::letter(printed[q].right, paper)));
        QVERIFY2(key.contains(line), qPrintable(key));
    }
    // The page numbers, which pdftotext reads without their spaces.
    const QString pageNumber = paperText("— %1 —", paper).remove(u' ');
    QVERIFY2(QString(test).remove(u' ').contains(pageNumber.arg(1)), qPrintable(test));
    QVERIFY2(QString(key).remove(u' ').contains(pageNumber.arg(2)), qPrintable(key));

    // The words, as the catalogue of the paper's language has them, wherever
    // they stand: on the test's page, on the key's, in the document's title.
    struct Words
    {
        const char *source;
        const QString &where;
    };
    const QString title = pdfInfo(pdf, QStringLiteral("Title"));
    const QString creator = pdfInfo(pdf, QStringLiteral("Creator"));
    const Words words[] = {
        {"Тест по истории Казахстана", test},
        {"Фамилия и имя:", test},
        {"Класс:", test},
        {"Дата:", test},
        {"В каждом вопросе один верный ответ. Обведите его букву.", test},
        {"Ключ к тесту", key},
        {"Для учителя: ученикам не раздавать.", key},
        {"Тест по истории Казахстана", title},
        {"Редактор теста", creator},
    };
    QStringList untranslated;
    for (const Words &text : words) {
        const QString expected = paperText(text.source, paper);
        const QString unexpected = paperText(text.source, other);
        QVERIFY2(text.where.contains(expected),
                 qPrintable(expected + QStringLiteral(" in:\n") + text.where));
        if (expected != unexpected)
            QVERIFY2(!text.where.contains(unexpected),
                     qPrintable(unexpected + QStringLiteral(" in:\n") + text.where));
        else if (paper == TestLanguage::Kazakh && !untranslated.contains(expected))
            untranslated << expected;
    }
    if (!untranslated.isEmpty())
        QSKIP(qPrintable(QStringLiteral("The Kazakh catalogue has no translation yet of: ")
                         + untranslated.join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestPaperTest)
#include "tst_papertest.moc"
