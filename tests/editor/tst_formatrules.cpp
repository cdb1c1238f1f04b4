// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkedquestions.h"
#include "exchangefile.h"
#include "labelfit.h"
#include "questionchecks.h"
#include "questionfiles.h"
#include "questionwriter.h"
#include "realign.h"
#include "testdocument.h"
#include "testfile.h"

#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// A GIFT question: a file that starts with it is Moodle's, unless a count
// the test program takes stands before it.
const QString GiftQuestion = QStringLiteral("::Хан:: Кто основал Казахское ханство? "
                                            "{=Керей и Жанибек ~Абылай ~Тауке}");

// \a lines in the encoding and with the line ends a teacher's file may have.
QByteArray fileIn(const QStringList &lines, const QString &form)
{
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    if (form == QLatin1String("UTF-16LE"))
        return QByteArray("\xFF\xFE")
            + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    if (form == QLatin1String("UTF-16BE")) {
        QByteArray bytes("\xFE\xFF");
        for (const QChar c : text)
            bytes += char(c.unicode() >> 8) + QByteArray(1, char(c.unicode() & 0xFF));
        return bytes;
    }
    FileForm file;
    if (form == QLatin1String("LF"))
        file.lineEnd = "\n";
    if (form == QLatin1String("UTF-8"))
        file.encoding = FileForm::Encoding::Utf8WithMark;
    return fileOfLines(lines, file);
}

QList<DraftQuestion> drafts(const QList<FixtureQuestion> &questions)
{
    QList<DraftQuestion> drafts;
    for (const FixtureQuestion &question : questions) {
        DraftQuestion draft;
        draft.text = question.text;
        draft.note = question.note;
        std::copy(question.answers.begin(), question.answers.end(), draft.answers.begin());
        drafts << draft;
    }
    return drafts;
}

// The leftovers of \a bytes as the editor lists them: «kind line, question: text».
QStringList leftoversOf(const QByteArray &bytes)
{
    const auto opened = openTest(QStringLiteral("Dtest.dat"), bytes);
    if (!std::holds_alternative<OpenedTest>(opened))
        return {QStringLiteral("<not opened>")};
    QStringList listed;
    for (const UnusedText &line : std::get<OpenedTest>(opened).leftovers.lines) {
        const char *kind = line.kind == UnusedText::Kind::Separator ? "separator"
            : line.kind == UnusedText::Kind::AfterLastBlock         ? "after"
                                                                    : "after mark";
        listed << QStringLiteral("%1 %2, %3: %4")
                      .arg(QLatin1String(kind))
                      .arg(line.line)
                      .arg(line.question)
                      .arg(line.text);
    }
    return listed;
}

} // namespace

// The rules of the question file that several parts of the editor follow,
// each decided in one place: every part that follows a rule is driven here
// through the same rows, so that none of them can drift from the others.
class TestFormatRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_fit = std::make_unique<LabelFit>(); }

    void countLine_data();
    void countLine();
    void questionCount_data();
    void questionCount();
    void linesAfterEndMark_data();
    void linesAfterEndMark();
    void leftoverQuestion_data();
    void leftoverQuestion();
    void realignedLeftoverQuestion();

private:
    std::unique_ptr<LabelFit> m_fit;
};

void TestFormatRules::countLine_data()
{
    QTest::addColumn<QString>("countLine");
    QTest::addColumn<QString>("form"); // the file's encoding or line ends
    QTest::addColumn<bool>("taken");   // the test program takes the count

    QTest::newRow("0") << QStringLiteral("0") << QString() << false;
    QTest::newRow("1") << QStringLiteral("1") << QString() << true;
    QTest::newRow("30") << QStringLiteral("30") << QString() << true;
    QTest::newRow("31") << QStringLiteral("31") << QString() << false;
    QTest::newRow(" 30 ") << QStringLiteral(" 30 ") << QString() << true;
    QTest::newRow("30 вопросов") << QStringLiteral("30 вопросов") << QString() << true;
    QTest::newRow("30вопросов") << QStringLiteral("30вопросов") << QString() << false;
    QTest::newRow("hex $1E") << QStringLiteral("$1E") << QString() << true;
    // The run ends after 32 bytes: the 5 after 32 zeros is not part of it.
    QTest::newRow("over the byte cap") << QString(32, u'0') + u'5' << QString() << false;
    QTest::newRow("at the byte cap") << QString(31, u'0') + u'5' << QString() << true;
    // Word's blank that does not break is text, not a blank before the count.
    QTest::newRow("no-break space before") << QStringLiteral("\u00a05") << QString() << false;
    QTest::newRow("a line of no-break spaces before")
        << QStringLiteral("\u00a0\u00a0\r\n5") << QString() << false;
    QTest::newRow("byte 26 before") << QChar(26) + QStringLiteral("5") << QString() << false;
    QTest::newRow("CR LF") << QStringLiteral("5") << QStringLiteral("CR LF") << true;
    QTest::newRow("LF") << QStringLiteral("5") << QStringLiteral("LF") << true;
    QTest::newRow("31, LF") << QStringLiteral("31") << QStringLiteral("LF") << false;
    QTest::newRow("UTF-8 with the mark") << QStringLiteral("5 сұрақ") << QStringLiteral("UTF-8")
                                         << true;
    QTest::newRow("UTF-16 little-endian") << QStringLiteral("5 сұрақ")
                                          << QStringLiteral("UTF-16LE") << true;
    QTest::newRow("UTF-16 big-endian") << QStringLiteral("5") << QStringLiteral("UTF-16BE")
                                       << true;
    QTest::newRow("31, UTF-16") << QStringLiteral("31") << QStringLiteral("UTF-16LE") << false;
}

void TestFormatRules::countLine()
{
    QFETCH(QString, countLine);
    QFETCH(QString, form);
    QFETCH(bool, taken);

    const QByteArray file = fileIn({countLine, GiftQuestion}, form);
    // The test program.
    const ReadResult read = parseQuestions(QStringLiteral("Dtest.dat"), file);
    QCOMPARE(std::holds_alternative<LoadedTest>(read), taken);
    // The editor, opening it as a question file.
    QCOMPARE(std::holds_alternative<OpenedTest>(openTest(QStringLiteral("Dtest.dat"), file)),
             taken);
    // The editor, telling a question file from a Moodle one.
    QCOMPARE(exchangeFormatOf(file).has_value(), !taken);
    QCOMPARE(importTest(file).has_value(), !taken);
}

void TestFormatRules::questionCount_data()
{
    QTest::addColumn<int>("questions");

    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("30") << 30;
    QTest::newRow("31") << 31;
}

void TestFormatRules::questionCount()
{
    QFETCH(int, questions);

    const bool fits = QuestionFormat::isQuestionCount(questions);
    QCOMPARE(fits, questions >= 1 && questions <= MaxQuestions);
    const QList<DraftQuestion> test = drafts(numberedQuestions(questions));

    // The writer and the editor's save.
    const std::optional<EncodedTest> encoded = encodeTest(test);
    QCOMPARE(encoded.has_value(), fits);
    if (encoded)
        QVERIFY(formatsExactly(encoded->questions, encoded->encoding));
    QCOMPARE(whyNotWritable(test).isEmpty(), fits);
    QCOMPARE(testFileBytes(test).has_value(), fits);

    // The editor's checks: an error on the test or on its last question.
    const QList<Problem> problems = checkTest(test, *m_fit);
    const bool countError = std::any_of(problems.begin(), problems.end(), [](const Problem &p) {
        return p.kind == Problem::Kind::NoQuestions || p.kind == Problem::Kind::TooManyQuestions;
    });
    QCOMPARE(countError, !fits);
    TestDocument document;
    const CheckedQuestions checked(document, *m_fit);
    document.reset(test);
    if (questions > 0)
        QCOMPARE(checked.hasError(questions - 1), !fits);

    // Realigning: a file whose first block lacks its note line, with one
    // block more than its count, taken as a test of that many questions.
    QList<FixtureQuestion> inFile = numberedQuestions(std::clamp(questions, 1, MaxQuestions) + 1);
    QStringList lines{QString::number(inFile.size() - 1)};
    for (const FixtureQuestion &question : inFile)
        lines << blockLines(question);
    lines.removeAt(2);
    const auto opened = openTest(QStringLiteral("Dtest.dat"), fileOfLines(lines));
    QVERIFY(std::holds_alternative<OpenedTest>(opened));
    const OpenedTest &shifted = std::get<OpenedTest>(opened);
    QList<DraftQuestion> taken = shifted.questions;
    taken.resize(questions);
    QCOMPARE(realignTest(taken, shifted.facts, shifted.leftovers).has_value(), fits);
}

void TestFormatRules::linesAfterEndMark_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("leftovers"); // «kind line, question: text»

    const QByteArray block = rawBlock({"q", "a1", "a2", "a3", "a4", "a5"});
    const QByteArray lfBlock = rawBlock({"q", "a1", "a2", "a3", "a4", "a5"}, "note", "\n");
    const QByteArray crBlock = rawBlock({"q", "a1", "a2", "a3", "a4", "a5"}, "note", "\r");
    QTest::newRow("CR LF") << "1\r\n" + block + "\x1a" + "x\r\ny\r\n"
                           << QStringList{"after mark 10, 1: x", "after mark 11, 1: y"};
    QTest::newRow("lone CR") << "1\r" + crBlock + "\x1a" + "x\ry\r"
                             << QStringList{"after mark 10, 1: x", "after mark 11, 1: y"};
    QTest::newRow("lone LF, no CR in the file")
        << "1\n" + lfBlock + "\x1a" + "x\ny\n"
        << QStringList{"after mark 10, 1: x", "after mark 11, 1: y"};
    // With CR line ends a lone LF is text, after the mark as before it.
    QTest::newRow("lone LF in a CR LF file") << "1\r\n" + block + "\x1a" + "x\ny\r\n"
                                             << QStringList{"after mark 10, 1: x\ny"};
    QTest::newRow("last line without its end") << "1\r\n" + block + "\x1a" + "x\r\ny"
                                               << QStringList{"after mark 10, 1: x",
                                                              "after mark 11, 1: y"};
    QTest::newRow("empty lines after the mark") << "1\r\n" + block + "\x1a\r\n\r\n \r\nz\r\n"
                                                << QStringList{"after mark 13, 1: z"};
    QTest::newRow("a second byte 26 is text") << "1\r\n" + block + "\x1a" + "x\x1ay\r\n"
                                               << QStringList{"after mark 10, 1: x\x1ay"};
    QTest::newRow("UTF-16 with the mark")
        << fileIn({QStringLiteral("1"), QStringLiteral("Сұрақ"), QString(), QStringLiteral("1"),
                   QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                   QStringLiteral("5"), QChar(26) + QStringLiteral("Артық жол")},
                  QStringLiteral("UTF-16LE"))
        << QStringList{QStringLiteral("after mark 9, 1: Артық жол")};
}

void TestFormatRules::linesAfterEndMark()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, leftovers);

    QCOMPARE(leftoversOf(file), leftovers);
}

void TestFormatRules::leftoverQuestion_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("leftovers"); // «kind line, question: text»

    const QByteArray a = rawBlock({"a?", "a1", "a2", "a3", "a4", "a5"});
    const QByteArray b = rawBlock({"b?", "b1", "b2", "b3", "b4", "b5"});
    QTest::newRow("before the first block, on the count's line")
        << QByteArray("2 \x1a" "x") << QStringList{"after mark 1, 0: x"};
    QTest::newRow("in the first block") << "2\r\n" + a.left(8) + "\x1a" + "x\r\n"
                                        << QStringList{"after mark 3, 1: x"};
    QTest::newRow("in a separator") << QByteArray("2\r\n") + a.chopped(2) + "s\r\n" + b
                                    << QStringList{"separator 9, 1: s"};
    QTest::newRow("between blocks, after the mark")
        << QByteArray("2\r\n") + a.chopped(2) + "\x1a" + "s\r\n" + b
        << QStringList{"after mark 9, 1: s",    "after mark 10, 2: b?", "after mark 11, 2: note",
                       "after mark 12, 2: b1", "after mark 13, 2: b2", "after mark 14, 2: b3",
                       "after mark 15, 2: b4", "after mark 16, 2: b5"};
    QTest::newRow("after the last block") << "1\r\n" + a + "t\r\n" << QStringList{"after 10, 1: t"};
    QTest::newRow("after the last block, after the mark")
        << "1\r\n" + a + "\x1a\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nt\r\n"
        << QStringList{"after mark 19, 1: t"};
}

void TestFormatRules::leftoverQuestion()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, leftovers);

    QCOMPARE(leftoversOf(file), leftovers);
}

void TestFormatRules::realignedLeftoverQuestion()
{
    // The first block lacks its note line; the text after the last block
    // stays unread once the empty line is put back.
    const QByteArray file = "2\r\na?\r\na1\r\na2\r\na3\r\na4\r\na5\r\n\r\n"
        + rawBlock({"b?", "b1", "b2", "b3", "b4", "b5"}) + "t\r\n";
    const auto opened = openTest(QStringLiteral("Dtest.dat"), file);
    QVERIFY(std::holds_alternative<OpenedTest>(opened));
    const OpenedTest &test = std::get<OpenedTest>(opened);
    const std::optional<Realignment> realigned =
        realignTest(test.questions, test.facts, test.leftovers);
    QVERIFY(realigned);
    QCOMPARE(realigned->countAfter, 2);
    QCOMPARE(realigned->leftovers.lines.size(), 1);
    const UnusedText &left = realigned->leftovers.lines.first();
    QCOMPARE(left.kind, UnusedText::Kind::AfterLastBlock);
    QCOMPARE(left.line, 17);
    QCOMPARE(left.question, 2);
}

QTEST_MAIN(TestFormatRules)
#include "tst_formatrules.moc"
