// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionformat.h"

#include <QtTest>

#include <algorithm>

// The question file's rules: which characters a text may hold, what is blank, where a block's
// lines are, how the count is read and what its line keeps, how an "&" shows, and which encoding a test is saved in.
class TestQuestionFormat : public QObject
{
    Q_OBJECT

private slots:
    void forbiddenCharacters_data();
    void forbiddenCharacters();
    void blanks_data();
    void blanks();
    void outerBlanks_data();
    void outerBlanks();
    void blockLines_data();
    void blockLines();
    void parsesWholeNumbers_data();
    void parsesWholeNumbers();
    void readsCount_data();
    void readsCount();
    void countLine_data();
    void countLine();
    void ampersands_data();
    void ampersands();
    void savingEncoding_data();
    void savingEncoding();
};

void TestQuestionFormat::forbiddenCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at"); // the first character a text may not hold, or -1

    QTest::newRow("plain") << QStringLiteral("Абылай хан") << -1;
    QTest::newRow("Kazakh letters") << QStringLiteral("Әбілқайыр, Ұлы жүз") << -1;
    QTest::newRow("lone LF is text") << QStringLiteral("a\nb") << -1;
    QTest::newRow("tab") << QStringLiteral("a\tb") << -1;
    QTest::newRow("CR") << QStringLiteral("a\rb") << 1;
    QTest::newRow("byte 26") << QStringLiteral("ab") + QChar(26) << 2;
    QTest::newRow("zero byte") << QChar(0) + QStringLiteral("b") << 0;
    QTest::newRow("vertical tab from Word") << QStringLiteral("Керей\vЖанибек") << 5;
    QTest::newRow("escape") << QStringLiteral("a") + QChar(27) << 1;
}

void TestQuestionFormat::forbiddenCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, at);

    QCOMPARE(QuestionFormat::forbiddenCharacterAt(text), at);
    // Below 32 a character and its byte are one, in UTF-8 as in Windows-1251.
    const QByteArray utf8 = text.toUtf8();
    const qsizetype byteAt = QuestionFormat::forbiddenCharacterAt(utf8);
    QCOMPARE(byteAt < 0 ? -1 : int(QString::fromUtf8(utf8.left(byteAt)).size()), at);
}

void TestQuestionFormat::blanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hasText");

    QTest::newRow("empty") << QString() << false;
    QTest::newRow("a space") << QStringLiteral(" ") << false;
    QTest::newRow("tabs and spaces") << QStringLiteral(" \t \t") << false;
    QTest::newRow("a lone LF") << QStringLiteral("\n") << false;
    QTest::newRow("control characters") << QChar(1) + QStringLiteral(" ") + QChar(31) << false;
    QTest::newRow("a letter among blanks") << QStringLiteral("  a ") << true;
    QTest::newRow("exclamation mark, the first above the blank") << QStringLiteral("!") << true;
    QTest::newRow("Cyrillic") << QStringLiteral("Ы") << true;
    // Word's blank that does not break; the test window shows it as a gap.
    QTest::newRow("no-break space is text") << QStringLiteral("\u00a0") << true;
    QTest::newRow("DEL is text") << QString(QChar(127)) << true;
}

void TestQuestionFormat::blanks()
{
    QFETCH(QString, text);
    QFETCH(bool, hasText);

    QCOMPARE(QuestionFormat::hasText(text), hasText);
    // The bytes of the text tell the same, in either encoding.
    QCOMPARE(QuestionFormat::hasText(text.toUtf8()), hasText);
    const std::optional<QByteArray> cp1251 = encodeText(text, TextEncoding::Windows1251);
    QVERIFY(cp1251);
    QCOMPARE(QuestionFormat::hasText(*cp1251), hasText);
    for (const QChar c : text)
        QCOMPARE(QuestionFormat::isBlank(c), !QuestionFormat::hasText(QString(c)));
}

void TestQuestionFormat::outerBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");

    QTest::newRow("blanks at both ends") << QStringLiteral("\t Абылай \n")
                                         << QStringLiteral("Абылай");
    QTest::newRow("blanks inside stay") << QStringLiteral(" Керей \t Жанибек ")
                                        << QStringLiteral("Керей \t Жанибек");
    QTest::newRow("no-break spaces at the ends stay") << QStringLiteral(" \u00a0Ы\u00a0 ")
                                                      << QStringLiteral("\u00a0Ы\u00a0");
    QTest::newRow("a control character at the end goes")
        << QStringLiteral("Ы") + QChar(1) << QStringLiteral("Ы");
    QTest::newRow("blanks only") << QStringLiteral(" \t\n") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestQuestionFormat::outerBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QCOMPARE(QuestionFormat::withoutOuterBlanks(text), kept);
}

void TestQuestionFormat::blockLines_data()
{
    QTest::addColumn<int>("firstBlockLine");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("line");

    QTest::newRow("first question") << 2 << 0 << 0 << 2;
    QTest::newRow("first note") << 2 << 0 << QuestionFormat::NoteOffset << 3;
    QTest::newRow("first right answer") << 2 << 0 << QuestionFormat::FirstAnswerOffset << 4;
    QTest::newRow("first separator") << 2 << 0 << QuestionFormat::SeparatorOffset << 9;
    QTest::newRow("second question") << 2 << 1 << 0 << 10;
    // Empty lines may stand before the count.
    QTest::newRow("after two empty lines before the count")
        << 4 << 1 << QuestionFormat::LastAnswerOffset << 18;
    QTest::newRow("last separator of a full test")
        << 2 << MaxQuestions - 1 << QuestionFormat::SeparatorOffset << 241;
}

void TestQuestionFormat::blockLines()
{
    QFETCH(int, firstBlockLine);
    QFETCH(int, block);
    QFETCH(int, offset);
    QFETCH(int, line);

    QCOMPARE(QuestionFormat::blockLine(firstBlockLine, block, offset), line);
    QCOMPARE(QuestionFormat::blockAt(firstBlockLine, line), block);
}

void TestQuestionFormat::parsesWholeNumbers_data()
{
    QTest::addColumn<QByteArray>("run");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("value");

    QTest::newRow("decimal") << QByteArray("30") << true << qint64(30);
    QTest::newRow("leading zeros") << QByteArray("0007") << true << qint64(7);
    QTest::newRow("minus") << QByteArray("-12") << true << qint64(-12);
    QTest::newRow("dollar hex") << QByteArray("$ff") << true << qint64(255);
    QTest::newRow("signed hex") << QByteArray("-$10") << true << qint64(-16);
    QTest::newRow("0X hex") << QByteArray("0X1F") << true << qint64(31);
    QTest::newRow("hex digit in decimal") << QByteArray("1f") << false << qint64(0);
    QTest::newRow("prefix only") << QByteArray("0x") << false << qint64(0);
    QTest::newRow("two signs") << QByteArray("+-1") << false << qint64(0);
    QTest::newRow("saturates") << QByteArray("$FFFFFFFFFFFFFFFFFFFF") << true
                               << std::numeric_limits<qint64>::max();
}

void TestQuestionFormat::parsesWholeNumbers()
{
    QFETCH(QByteArray, run);
    QFETCH(bool, valid);
    QFETCH(qint64, value);

    const auto parsed = QuestionFormat::parseWholeNumber(run);
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(qint64(*parsed), value);
}

void TestQuestionFormat::readsCount_data()
{
    QTest::addColumn<QString>("text"); // the start of a file
    QTest::addColumn<QString>("run");  // what is taken as the count
    QTest::addColumn<bool>("number");  // the run is a whole number
    QTest::addColumn<bool>("count");   // and a count a test may have

    QTest::newRow("0") << QStringLiteral("0\r\n") << QStringLiteral("0") << true << false;
    QTest::newRow("1") << QStringLiteral("1\r\n") << QStringLiteral("1") << true << true;
    QTest::newRow("30") << QStringLiteral("30\r\n") << QStringLiteral("30") << true << true;
    QTest::newRow("31") << QStringLiteral("31\r\n") << QStringLiteral("31") << true << false;
    QTest::newRow("-1") << QStringLiteral("-1\r\n") << QStringLiteral("-1") << true << false;
    QTest::newRow("hex 1E") << QStringLiteral("$1E\r\n") << QStringLiteral("$1E") << true
                            << true;
    QTest::newRow("blanks around, 30") << QStringLiteral(" 30 \r\n") << QStringLiteral("30")
                                       << true << true;
    QTest::newRow("30 вопросов") << QStringLiteral("30 вопросов\r\n") << QStringLiteral("30")
                                 << true << true;
    QTest::newRow("30вопросов, glued") << QStringLiteral("30вопросов\r\n")
                                       << QStringLiteral("30вопросов") << false << false;
    QTest::newRow("empty lines before, CR LF") << QStringLiteral("\r\n\r\n\t5\r\n")
                                               << QStringLiteral("5") << true << true;
    QTest::newRow("empty lines before, LF") << QStringLiteral("\n\n5\n") << QStringLiteral("5")
                                            << true << true;
    QTest::newRow("tab after the count") << QStringLiteral("5\tкласс") << QStringLiteral("5")
                                         << true << true;
    // Only the first 32 bytes are the run: the 33rd digit is not part of it.
    QTest::newRow("over the cap, zeros then 5")
        << QString(32, u'0') + QStringLiteral("5\r\n") << QString(32, u'0') << true << false;
    QTest::newRow("at the cap, zeros then 5")
        << QString(31, u'0') + QStringLiteral("5\r\n") << QString(31, u'0') + u'5' << true
        << true;
    QTest::newRow("byte 26 before the count") << QChar(26) + QStringLiteral("5\r\n") << QString()
                                              << false << false;
    QTest::newRow("byte 26 glued after the count") << QStringLiteral("5") + QChar(26)
                                                   << QStringLiteral("5") << true << true;
    QTest::newRow("no-break space is no blank") << QStringLiteral("\u00a05") << QStringLiteral("\u00a05")
                                                << false << false;
    QTest::newRow("empty file") << QString() << QString() << false << false;
}

void TestQuestionFormat::readsCount()
{
    QFETCH(QString, text);
    QFETCH(QString, run);
    QFETCH(bool, number);
    QFETCH(bool, count);

    const QuestionFormat::CountRun ofText = QuestionFormat::readCount(text);
    QCOMPARE(text.mid(ofText.begin, ofText.size), run);
    QCOMPARE(ofText.number.has_value(), number);
    QCOMPARE(ofText.isCount(), count);
    // The file's bytes give the same count as its text.
    const QByteArray bytes = text.toUtf8();
    const QuestionFormat::CountRun ofBytes = QuestionFormat::readCount(bytes);
    QCOMPARE(QString::fromUtf8(bytes.mid(ofBytes.begin, ofBytes.size)), run);
    QCOMPARE(ofBytes.number, ofText.number);
    QCOMPARE(ofBytes.isCount(), count);
}

void TestQuestionFormat::countLine_data()
{
    QTest::addColumn<QString>("rest");    // what followed the count in the file read
    QTest::addColumn<QString>("kept");    // the words as the file keeps them
    QTest::addColumn<QByteArray>("line"); // the count line made of the rest as it is

    QTest::newRow("words after a blank") << QStringLiteral(" вопроса, 8 класс")
                                         << QStringLiteral(" вопроса, 8 класс")
                                         << QStringLiteral("2 вопроса, 8 класс").toUtf8();
    QTest::newRow("a tab first") << QStringLiteral("\tкласс") << QStringLiteral("\tкласс")
                                 << QStringLiteral("2\tкласс").toUtf8();
    // Glued to the count they would make it no number.
    QTest::newRow("words glued to the count") << QStringLiteral("вопроса")
                                              << QStringLiteral(" вопроса") << QByteArray("2");
    QTest::newRow("blanks only") << QStringLiteral("   ") << QString() << QByteArray("2   ");
    QTest::newRow("nothing") << QString() << QString() << QByteArray("2");
    // A zero byte would make the file look like UTF-16; a CR would end the line.
    QTest::newRow("a zero byte inside")
        << QStringLiteral(" 8") + QChar(0) + QStringLiteral("класс") << QStringLiteral(" 8 класс")
        << QByteArray("2");
    QTest::newRow("a CR inside") << QStringLiteral(" a\rb") << QStringLiteral(" a b")
                                 << QByteArray("2");
    QTest::newRow("a control character first") << QChar(1) + QStringLiteral("класс")
                                                << QStringLiteral(" класс") << QByteArray("2");
    QTest::newRow("a lone LF stays") << QStringLiteral(" a\nb") << QStringLiteral(" a\nb")
                                     << QByteArray("2 a\nb");
}

void TestQuestionFormat::countLine()
{
    QFETCH(QString, rest);
    QFETCH(QString, kept);
    QFETCH(QByteArray, line);

    QCOMPARE(QuestionFormat::keptCountLineRest(rest), kept);
    QCOMPARE(QuestionFormat::countLine(2, rest.toUtf8()), line);
    // What the file keeps always follows the count.
    QCOMPARE(QuestionFormat::countLine(2, kept.toUtf8()), QByteArray("2" + kept.toUtf8()));
    QCOMPARE(QuestionFormat::keptCountLineRest(kept), kept);
}

void TestQuestionFormat::ampersands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QString>("doubled"); // what the editor's fix makes of it
    QTest::addColumn<QString>("shown");   // what the test window shows

    QTest::newRow("none") << QStringLiteral("Керей") << false << QStringLiteral("Керей")
                          << QStringLiteral("Керей");
    QTest::newRow("single") << QStringLiteral("Керей & Жанибек") << true
                            << QStringLiteral("Керей && Жанибек")
                            << QStringLiteral("Керей  Жанибек");
    QTest::newRow("doubled stays") << QStringLiteral("a && b") << false
                                   << QStringLiteral("a && b") << QStringLiteral("a & b");
    QTest::newRow("at the end") << QStringLiteral("a&") << true << QStringLiteral("a&&")
                                << QStringLiteral("a");
    QTest::newRow("three in a row") << QStringLiteral("&&&") << true << QStringLiteral("&&&&")
                                    << QStringLiteral("&");
    QTest::newRow("before a letter") << QStringLiteral("&Ответ") << true
                                     << QStringLiteral("&&Ответ") << QStringLiteral("Ответ");
}

void TestQuestionFormat::ampersands()
{
    QFETCH(QString, text);
    QFETCH(bool, hidden);
    QFETCH(QString, doubled);
    QFETCH(QString, shown);

    QCOMPARE(QuestionFormat::hasHiddenAmpersand(text), hidden);
    QCOMPARE(QuestionFormat::withAmpersandsShown(text), doubled);
    QCOMPARE(QuestionFormat::shownText(text), shown);
    // Doubled, nothing is left hidden.
    QVERIFY(!QuestionFormat::hasHiddenAmpersand(doubled));
    // What the window shows, written for it again, shows the same.
    const QString again = QuestionFormat::textShowing(shown);
    QVERIFY(!QuestionFormat::hasHiddenAmpersand(again));
    QCOMPARE(QuestionFormat::shownText(again), shown);
}

void TestQuestionFormat::savingEncoding_data()
{
    QTest::addColumn<QList<QStringList>>("questions"); // the texts of each question
    QTest::addColumn<QString>("countLineRest");
    QTest::addColumn<TextEncoding>("encoding");

    const QStringList russian{QStringLiteral("Кто?"), QStringLiteral("Абылай")};
    const QStringList kazakh{QStringLiteral("Қасым хан"), QStringLiteral("Әбілқайыр")};
    QTest::newRow("Russian") << QList<QStringList>{russian, russian}
                             << QString() << TextEncoding::Windows1251;
    QTest::newRow("plain ASCII") << QList<QStringList>{{QStringLiteral("1465")}}
                                 << QString() << TextEncoding::Windows1251;
    QTest::newRow("one Kazakh question") << QList<QStringList>{russian, kazakh}
                                         << QString() << TextEncoding::Utf8;
    // «Р°» in Windows-1251 is the bytes D0 B0, well-formed UTF-8 for «а»: a
    // file of only such texts would be read back as UTF-8.
    QTest::newRow("Windows-1251 bytes that read as UTF-8")
        << QList<QStringList>{{QStringLiteral("Р°")}} << QString() << TextEncoding::Utf8;
    QTest::newRow("such bytes beside other Russian")
        << QList<QStringList>{{QStringLiteral("Р°")}, russian} << QString()
        << TextEncoding::Windows1251;
    QTest::newRow("no questions")
        << QList<QStringList>{} << QString() << TextEncoding::Windows1251;

    // The words after the count are written too, in the same encoding.
    QTest::newRow("Russian words after the count")
        << QList<QStringList>{russian} << QStringLiteral(" вопроса, 8 класс")
        << TextEncoding::Windows1251;
    QTest::newRow("Kazakh words after the count alone")
        << QList<QStringList>{russian} << QStringLiteral(" сұрақ") << TextEncoding::Utf8;
    QTest::newRow("words alone that read as UTF-8")
        << QList<QStringList>{{QStringLiteral("1465")}} << QStringLiteral(" Р°")
        << TextEncoding::Utf8;
    QTest::newRow("Russian words beside look-alike questions")
        << QList<QStringList>{{QStringLiteral("Р°")}} << QStringLiteral(" вопроса")
        << TextEncoding::Windows1251;
    QTest::newRow("blanks after the count weigh nothing")
        << QList<QStringList>{{QStringLiteral("Р°")}} << QStringLiteral(" \t ")
        << TextEncoding::Utf8;
    // Glued to the count, the words are still written, after a blank.
    QTest::newRow("words glued to the count")
        << QList<QStringList>{russian} << QStringLiteral("сұрақ") << TextEncoding::Utf8;
}

void TestQuestionFormat::savingEncoding()
{
    QFETCH(QList<QStringList>, questions);
    QFETCH(QString, countLineRest);
    QFETCH(TextEncoding, encoding);

    QList<QuestionFormat::EncodingFit> fits;
    for (const QStringList &texts : questions)
        fits << QuestionFormat::encodingFitOf(texts);
    QCOMPARE(QuestionFormat::savingEncoding(fits, countLineRest), encoding);
    // The order of the questions does not matter.
    std::reverse(fits.begin(), fits.end());
    QCOMPARE(QuestionFormat::savingEncoding(fits, countLineRest), encoding);

    // Windows-1251 only where the whole file can be written in it and does
    // not read as UTF-8: the count line, then the texts between line ends.
    QByteArray file = QuestionFormat::countLine(
        int(questions.size()),
        encodeText(QuestionFormat::keptCountLineRest(countLineRest), TextEncoding::Windows1251)
            .value_or(QByteArray()));
    bool written = true;
    for (const QStringList &texts : questions) {
        for (const QString &text : texts) {
            const std::optional<QByteArray> bytes = encodeText(text, TextEncoding::Windows1251);
            written = written && bytes;
            file += QuestionFormat::lineEnd() + bytes.value_or(QByteArray());
        }
    }
    written = written && encodeText(countLineRest, TextEncoding::Windows1251);
    QCOMPARE(encoding == TextEncoding::Windows1251, written && !readsAsUtf8(file));
}

QTEST_GUILESS_MAIN(TestQuestionFormat)
#include "tst_questionformat.moc"
