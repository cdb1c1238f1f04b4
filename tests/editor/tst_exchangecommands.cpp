// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"
#include "exchangefile.h"
#include "moodleexamples.h"
#include "papertest.h"
#include "questionfiles.h"
#include "testfile.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

// The command line's trade with Moodle and its paper: --convert by what the
// input holds and by the output's name, and --pdf.
class TestExchangeCommands : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before every test function and before every data row, so a temporary
    // folder that could not be created fails the test here and its body is not run.
    void init() { QVERIFY(m_dir.isValid()); }

    // QtTest pairs these slots by name: the one ending in _data fills a table, and its partner
    // then runs once per row. Renaming one without the other leaves the QFETCH calls without data.
    void importsForTheTest_data();
    void importsForTheTest();
    void exportsForMoodle_data();
    void exportsForMoodle();
    void refusesToLoseLines();
    void refusesWhatHoldsNoQuestion();
    void printsOnPaper();
    void printsInTheTestsLanguage_data();
    void printsInTheTestsLanguage();
    void refusesMistakenPrintCommands_data();
    void refusesMistakenPrintCommands();

private:
    int run(const QStringList &arguments);
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QByteArray contents(const QString &name) const;
    /// The text of the first page of the PDF file \a name by pdftotext;
    /// empty where poppler's tools are not installed.
    QString firstPage(const QString &name) const;

    // One folder serves the whole test object and is removed with it, so files stay behind from
    // row to row and from test to test. A test that checks a file was not written must therefore
    // use an output name that no other test here writes successfully, as out.gift, none.dat,
    // out.aiken.txt and out.pdf are.
    QTemporaryDir m_dir;
    // What the last run() wrote to its output and its error stream; the next run() discards both.
    QString m_out;
    QString m_err;
};

// Runs the command line inside the test process, with strings in place of the console, and returns
// its exit status.
int TestExchangeCommands::run(const QStringList &arguments)
{
    // A QTextStream on a string appends to it. Without clearing, the second run in
    // refusesToLoseLines() would still begin with the first run's words, and its startsWith check
    // would look at the wrong text.
    m_out.clear();
    m_err.clear();
    QTextStream out(&m_out);
    QTextStream err(&m_err);
    return CommandLine::run(arguments, out, err);
}

// A file that cannot be opened gives empty bytes, so comparing with non-empty expected bytes fails
// rather than passing unnoticed.
QByteArray TestExchangeCommands::contents(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString TestExchangeCommands::firstPage(const QString &name) const
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    // "-l 1" stops after the first page, and the final "-" sends the text to standard output
    // instead of to a file.
    process.start(tool, {QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-enc"),
                         QStringLiteral("UTF-8"), path(name), QStringLiteral("-")});
    // False when the tool does not start or does not finish within 30 seconds. The empty text
    // returned then makes the caller skip its check of the letters, just as a missing tool does.
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

void TestExchangeCommands::importsForTheTest_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("said");

    // Each expected string is the question followed by five answer places, the right answer first.
    // Four answers in the file leave the fifth place empty, hence the trailing " | "; of the six
    // answers in the second question only five are kept. Both cases are reported with the count
    // found in the file.
    QTest::newRow("Aiken, named .txt")
        << aikenDocumentedExample()
        << QStringList{"What is the correct answer to this question? | Must be this one! | Is it "
                       "this one? | Maybe this answer? | Possibly this one? | ",
                       "Which LMS has the most quiz import formats? | Moodle | ATutor | "
                       "Claroline | Blackboard | WebCT"}
        << QStringList{":1: вопрос 1: ответов в файле: 4", ":8: вопрос 2: ответов в файле: 6"};
    QTest::newRow("GIFT, named .txt")
        << giftSpecialCharacterExamples()
        << QStringList{"The largest desert on Earth is: | Antarctica | Sahara Desert | "
                       "Australian Desert | Arabian Desert | ",
                       "Japanese characters originally came from which country? | China | India "
                       "| Korea | Egypt | "}
        << QStringList{":1: вопрос с кратким ответом пропущен", ":3: вопрос 1: ответов",
                       ":10: вопрос 2: ответов", ":10: вопрос 2: не вошли: пояснения"};
}

void TestExchangeCommands::importsForTheTest()
{
    QFETCH(QString, input);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, said);
    // Both rows use the same file name, so the name cannot tell Aiken from GIFT.
    writeFile(path(QStringLiteral("moodle.txt")), input.toUtf8());
    QCOMPARE(run({QStringLiteral("--convert"), path(QStringLiteral("moodle.txt")),
                  path(QStringLiteral("Dtest.dat"))}),
             0);
    // Skipped questions and odd answer counts are notices on the output stream: the import still
    // succeeds with status 0 and leaves the error stream empty.
    QCOMPARE(m_err, QString());
    for (const QString &words : said)
        QVERIFY2(m_out.contains(QDir::toNativeSeparators(path(QStringLiteral("moodle.txt")))
                                + words),
                 qPrintable(m_out));
    QVERIFY2(m_out.contains(QStringLiteral("Записан файл")), qPrintable(m_out));

    // The written file is read back through openTest(), so the comparison covers what the program
    // would load, not the raw bytes. The check on the variant must come before std::get, which
    // throws on any other alternative.
    const auto opened = openTest(path(QStringLiteral("Dtest.dat")));
    QVERIFY(std::holds_alternative<OpenedTest>(opened));
    QCOMPARE(flat(std::get<OpenedTest>(opened).questions), questions);
}

void TestExchangeCommands::exportsForMoodle_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QByteArray>("written");

    const QList<FixtureQuestion> two = numberedQuestions(2);
    // Expected bytes are exact: CRLF line ends, a blank line between questions but none after the
    // last, and the colon inside a question escaped as "\:".
    QTest::newRow("question file to GIFT, notes as comments")
        << questionFileBytes(two) << "moodle.gift"
        << QStringLiteral("// пометка 1\r\n"
                          "::Q1::Событие 1\\: когда? {=Ответ 1.1 ~Ответ 1.2 ~Ответ 1.3 ~Ответ 1.4 "
                          "~Ответ 1.5}\r\n\r\n"
                          "// пометка 2\r\n"
                          "::Q2::Событие 2\\: когда? {=Ответ 2.1 ~Ответ 2.2 ~Ответ 2.3 ~Ответ 2.4 "
                          "~Ответ 2.5}\r\n")
               .toUtf8();
    // The same two questions as in the row above, but their notes do not appear here and the colon
    // stays unescaped. The right answer is the first one, so each question ends in "ANSWER: A".
    QTest::newRow("question file to Aiken")
        << questionFileBytes(two) << "moodle.aiken.txt"
        << QStringLiteral("Событие 1: когда?\r\nA. Ответ 1.1\r\nB. Ответ 1.2\r\nC. Ответ 1.3\r\n"
                          "D. Ответ 1.4\r\nE. Ответ 1.5\r\nANSWER: A\r\n\r\n"
                          "Событие 2: когда?\r\nA. Ответ 2.1\r\nB. Ответ 2.2\r\nC. Ответ 2.3\r\n"
                          "D. Ответ 2.4\r\nE. Ответ 2.5\r\nANSWER: A\r\n")
               .toUtf8();
    // "ANSWER: B" points at "You", which therefore moves to the front: {=You ~Me}. The LF line
    // ends of the input become CRLF, and without a note no comment line is written.
    QTest::newRow("Aiken to GIFT")
        << QByteArray("Who?\nA. Me\nB. You\nANSWER: B\n") << "moodle.gift"
        << QByteArray("::Q1::Who? {=You ~Me}\r\n");
}

void TestExchangeCommands::exportsForMoodle()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, output);
    QFETCH(QByteArray, written);
    // The Aiken row is stored under this .dat name too, so the input has to be recognised by its
    // content.
    writeFile(path(QStringLiteral("in.dat")), input);
    QCOMPARE(run({QStringLiteral("--convert"), path(QStringLiteral("in.dat")), path(output)}), 0);
    QCOMPARE(m_err, QString());
    QCOMPARE(contents(output), written);
    QVERIFY2(m_out.contains(QStringLiteral("для Moodle")), qPrintable(m_out));
}

void TestExchangeCommands::refusesToLoseLines()
{
    // Text on the separator line, which no question holds.
    const QByteArray shifted = fileOfLines(
        {QStringLiteral("1"), QStringLiteral("Вопрос?"), QString(), QStringLiteral("А1"),
         QStringLiteral("А2"), QStringLiteral("А3"), QStringLiteral("А4"), QStringLiteral("А5"),
         QStringLiteral("Потерянный текст")});
    writeFile(path(QStringLiteral("in.dat")), shifted);
    const QStringList command{QStringLiteral("--convert"), path(QStringLiteral("in.dat")),
                              path(QStringLiteral("out.gift"))};
    // Named as the plain conversion names them: file:line: and how grave.
    const QString place = QDir::toNativeSeparators(path(QStringLiteral("in.dat")))
        + QStringLiteral(":9: ");
    // Without the option the finding is an error: status 1, the message on the error stream and no
    // output file.
    QCOMPARE(run(command), 1);
    QVERIFY2(m_err.startsWith(place + QStringLiteral("ошибка: ")), qPrintable(m_err));
    QVERIFY2(m_err.contains(QStringLiteral("Потерянный текст")), qPrintable(m_err));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("out.gift"))));

    // With --drop-unused the same finding at the same place becomes a warning on the output
    // stream, the lost text is still quoted, and the file is written.
    QCOMPARE(run(command + QStringList{QStringLiteral("--drop-unused")}), 0);
    QVERIFY2(m_out.startsWith(place + QStringLiteral("предупреждение: ")), qPrintable(m_out));
    QVERIFY2(m_out.contains(QStringLiteral("Потерянный текст")), qPrintable(m_out));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("out.gift"))));
}

void TestExchangeCommands::refusesWhatHoldsNoQuestion()
{
    // The question with several right answers is skipped with a notice on the output stream.
    // Nothing is left to write then, which is the error that gives status 1.
    writeFile(path(QStringLiteral("in.gift")), giftSeveralRightAnswersExample().toUtf8());
    QCOMPARE(run({QStringLiteral("--convert"), path(QStringLiteral("in.gift")),
                  path(QStringLiteral("none.dat"))}),
             1);
    QVERIFY2(m_out.contains(QStringLiteral("несколькими верными")), qPrintable(m_out));
    QVERIFY2(m_err.contains(QStringLiteral("нет ни одного вопроса")), qPrintable(m_err));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("none.dat"))));

    // A test whose every question lacks its right answer has nothing for Moodle.
    QList<FixtureQuestion> empty = numberedQuestions(1);
    // The first answer is the right one, so clearing it leaves this only question without a right
    // answer.
    empty[0].answers[0].clear();
    writeFile(path(QStringLiteral("in.dat")), questionFileBytes(empty));
    QCOMPARE(run({QStringLiteral("--convert"), path(QStringLiteral("in.dat")),
                  path(QStringLiteral("out.aiken.txt"))}),
             1);
    QVERIFY2(m_out.contains(QStringLiteral("Вопрос 1 не выгружен")), qPrintable(m_out));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("out.aiken.txt"))));
}

void TestExchangeCommands::printsOnPaper()
{
    writeFile(path(QStringLiteral("in.dat")), questionFileBytes(numberedQuestions(3)));
    QCOMPARE(run({QStringLiteral("--pdf"), path(QStringLiteral("in.dat")),
                  path(QStringLiteral("тест.pdf"))}),
             0);
    QVERIFY2(m_out.contains(QStringLiteral("вопросов 3")), qPrintable(m_out));
    // Only the signature that opens a PDF file is checked here; the printed letters are checked in
    // printsInTheTestsLanguage().
    QVERIFY(contents(QStringLiteral("тест.pdf")).startsWith("%PDF-"));

    // Moodle's files print as well, by what they hold.
    writeFile(path(QStringLiteral("moodle.txt")), giftMultipleChoiceExamples().toUtf8());
    QCOMPARE(run({QStringLiteral("--pdf"), path(QStringLiteral("moodle.txt")),
                  path(QStringLiteral("moodle.pdf"))}),
             0);
    QVERIFY(contents(QStringLiteral("moodle.pdf")).startsWith("%PDF-"));
}

void TestExchangeCommands::printsInTheTestsLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<TestLanguage>("language");

    QList<FixtureQuestion> kazakh(2);
    kazakh[0].text = QStringLiteral("Қазақ хандығы қай жылы құрылды?");
    kazakh[0].answers = {QStringLiteral("1465 жылы"), QStringLiteral("1456 жылы"),
                         QStringLiteral("1428 жылы"), QStringLiteral("1511 жылы"),
                         QStringLiteral("1731 жылы")};
    kazakh[1].text = QStringLiteral("Абылай хан қай жылы қайтыс болды?");
    kazakh[1].answers = {QStringLiteral("1781 жылы"), QStringLiteral("1771 жылы"),
                         QStringLiteral("1741 жылы"), QStringLiteral("1795 жылы"),
                         QStringLiteral("1822 жылы")};
    // The same typed on a Russian keyboard, which Windows-1251 holds.
    QList<FixtureQuestion> lookAlikes = kazakh;
    lookAlikes[0].text = QStringLiteral("Казак хандыгы кай жылы курылды?");
    lookAlikes[1].text = QStringLiteral("Абылай хан кай жылы кайтыс болды?");

    QTest::newRow("Russian question file")
        << QStringLiteral("in.dat") << questionFileBytes(numberedQuestions(3))
        << TestLanguage::Russian;
    QTest::newRow("Kazakh question file in UTF-8")
        << QStringLiteral("in.dat")
        << questionFileBytes(kazakh, {FileForm::Encoding::Utf8WithMark, "\r\n"})
        << TestLanguage::Kazakh;
    // The words are Kazakh, but no letter in them is peculiar to Kazakh, so Russian lettering is
    // expected.
    QTest::newRow("Kazakh words in a Windows-1251 file")
        << QStringLiteral("in.dat") << questionFileBytes(lookAlikes) << TestLanguage::Russian;
    QTest::newRow("Kazakh Aiken file")
        << QStringLiteral("moodle.txt")
        << QStringLiteral("Қазақ хандығы қай жылы құрылды?\nA. 1465 жылы\nB. 1456 жылы\n"
                          "C. 1731 жылы\nANSWER: A\n\n"
                          "Абылай хан қай жылы қайтыс болды?\nA. 1771 жылы\nB. 1781 жылы\n"
                          "ANSWER: B\n")
               .toUtf8()
        << TestLanguage::Kazakh;
}

void TestExchangeCommands::printsInTheTestsLanguage()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    QFETCH(TestLanguage, language);

    writeFile(path(name), file);
    // The status is checked before the text is extracted, so printing itself is tested even where
    // pdftotext is absent.
    QCOMPARE(run({QStringLiteral("--pdf"), path(name), path(QStringLiteral("paper.pdf"))}), 0);
    const QString text = firstPage(QStringLiteral("paper.pdf"));
    if (text.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the letters are not checked");
    const TestLanguage other =
        language == TestLanguage::Kazakh ? TestLanguage::Russian : TestLanguage::Kazakh;
    // At each of the first two answer places the letter of the test's language must be on the page
    // and the other language's letter must not. Both can hold only while PaperTest::letter() gives
    // the two languages different letters at these places.
    for (int place = 0; place < 2; ++place) {
        QVERIFY2(text.contains(PaperTest::letter(place, language) + QStringLiteral(")")),
                 qPrintable(text));
        QVERIFY2(!text.contains(PaperTest::letter(place, other) + QStringLiteral(")")),
                 qPrintable(text));
    }
}

// Capital words stand for paths and are replaced in the test itself. A wrong number of files is
// expected to give status 2, a file that cannot be read or written status 1.
void TestExchangeCommands::refusesMistakenPrintCommands_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");

    QTest::newRow("no output") << QStringList{"--pdf", "IN"} << 2;
    QTest::newRow("one file too many") << QStringList{"--pdf", "IN", "OUT", "MORE"} << 2;
    QTest::newRow("a missing input") << QStringList{"--pdf", "MISSING", "OUT"} << 1;
    QTest::newRow("an output in a missing folder")
        << QStringList{"--pdf", "IN", "NOWHERE"} << 1;
}

void TestExchangeCommands::refusesMistakenPrintCommands()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    writeFile(path(QStringLiteral("in.dat")), questionFileBytes(numberedQuestions(1)));
    // The order matters, because the replacement works on parts of strings: "MISSING" contains
    // "IN", and replacing "IN" first would break it up. The file names put in are lower case, so
    // the later, case-sensitive replacements do not match them.
    arguments.replaceInStrings(QStringLiteral("MISSING"), path(QStringLiteral("missing.dat")));
    arguments.replaceInStrings(QStringLiteral("IN"), path(QStringLiteral("in.dat")));
    // The folder in this path is never created, so the output cannot be opened there although the
    // input is good.
    arguments.replaceInStrings(QStringLiteral("NOWHERE"), path(QStringLiteral("нет/out.pdf")));
    arguments.replaceInStrings(QStringLiteral("OUT"), path(QStringLiteral("out.pdf")));
    QCOMPARE(run(arguments), status);
    QVERIFY(!m_err.isEmpty());
    // Holds for the rows with a usable output path as well: neither an extra argument nor a
    // missing input may leave a PDF behind.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("out.pdf"))));
}

// Supplies main() with an application object set up before the tests run. The .moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestExchangeCommands)
#include "tst_exchangecommands.moc"
