// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionformat.h"

#include <QtTest>

// The question file's rules: which characters a text may hold, how an "&" shows, and which
// encoding a test is saved in.
class TestQuestionFormat : public QObject
{
    Q_OBJECT

private slots:
    void forbiddenCharacters_data();
    void forbiddenCharacters();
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
    QTest::addColumn<TextEncoding>("encoding");

    const QStringList russian{QStringLiteral("Кто?"), QStringLiteral("Абылай")};
    const QStringList kazakh{QStringLiteral("Қасым хан"), QStringLiteral("Әбілқайыр")};
    QTest::newRow("Russian") << QList<QStringList>{russian, russian}
                             << TextEncoding::Windows1251;
    QTest::newRow("plain ASCII") << QList<QStringList>{{QStringLiteral("1465")}}
                                 << TextEncoding::Windows1251;
    QTest::newRow("one Kazakh question") << QList<QStringList>{russian, kazakh}
                                         << TextEncoding::Utf8;
    // «Р°» in Windows-1251 is the bytes D0 B0, well-formed UTF-8 for «а»: a
    // file of only such texts would be read back as UTF-8.
    QTest::newRow("Windows-1251 bytes that read as UTF-8")
        << QList<QStringList>{{QStringLiteral("Р°")}} << TextEncoding::Utf8;
    QTest::newRow("such bytes beside other Russian")
        << QList<QStringList>{{QStringLiteral("Р°")}, russian} << TextEncoding::Windows1251;
    QTest::newRow("no questions") << QList<QStringList>{} << TextEncoding::Windows1251;
}

void TestQuestionFormat::savingEncoding()
{
    QFETCH(QList<QStringList>, questions);
    QFETCH(TextEncoding, encoding);

    QList<QuestionFormat::EncodingFit> fits;
    for (const QStringList &texts : questions)
        fits << QuestionFormat::encodingFitOf(texts);
    QCOMPARE(QuestionFormat::savingEncoding(fits), encoding);
}

QTEST_GUILESS_MAIN(TestQuestionFormat)
#include "tst_questionformat.moc"
