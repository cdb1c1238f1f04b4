// SPDX-License-Identifier: GPL-3.0-or-later
#include "editedfile.h"
#include "questionfiles.h"
#include "testfile.h"

#include <QtTest>

namespace {

/// A file whose count line asks for \a counted of the \a blocks questions
/// it holds, the words " вопрос, 8 класс" after the count.
QByteArray fileOf(int counted, int blocks)
{
    // The count line and the blocks are written independently, so the two numbers may disagree.
    // fileOf(1, 2) says one question and holds two, and fileOf(2, 1) says two and ends after one.
    QStringList lines{QString::number(counted) + QStringLiteral(" вопрос, 8 класс")};
    for (const FixtureQuestion &question : numberedQuestions(blocks))
        lines << blockLines(question);
    return fileOfLines(lines);
}

} // namespace

// Test columns travel in a QVariant, so the enum has to be a registered metatype before
// addColumn() and QFETCH can carry it.
Q_DECLARE_METATYPE(TextEncoding)

// What the editor knows of the file a test is edited as: as opened, and as
// saving leaves it.
class TestEditedFile : public QObject
{
    Q_OBJECT

private slots:
    void onlyANewEmptyTestIsFresh_data();
    void onlyANewEmptyTestIsFresh();
    void realignsWhereThatReadsMore_data();
    void realignsWhereThatReadsMore();
    void savedIsTheFileAsWritten_data();
    void savedIsTheFileAsWritten();

private:
    /// The file \a bytes make, opened as the editor opens it.
    EditedFile opened(const QByteArray &bytes);

    QTemporaryDir m_dir;
};

EditedFile TestEditedFile::opened(const QByteArray &bytes)
{
    // The fixture goes through openTest(), so facts and leftovers come from real reading rather
    // than from values made up here. QVERIFY cannot stand in a function that returns a value,
    // hence the qFatal() when the file does not open.
    const QString path = writeFixture(m_dir, bytes);
    const auto read = openTest(path);
    if (!std::holds_alternative<OpenedTest>(read))
        qFatal("the fixture %s does not open", qPrintable(path));
    const OpenedTest &test = std::get<OpenedTest>(read);
    return EditedFile::opened(test.questions, path, test.facts, test.leftovers);
}

void TestEditedFile::onlyANewEmptyTestIsFresh_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("fresh");

    // Fresh takes both an empty path and questions with nothing written in them. The third row
    // breaks the second condition and the fourth row breaks the first.
    QTest::newRow("a new test") << QString() << false << 1 << true;
    QTest::newRow("a new test of no question") << QString() << false << 0 << true;
    QTest::newRow("questions taken in, not yet saved") << QString() << true << 2 << false;
    QTest::newRow("an empty test opened from its file")
        << QStringLiteral("Dtest.dat") << false << 1 << false;
}

void TestEditedFile::onlyANewEmptyTestIsFresh()
{
    QFETCH(QString, path);
    QFETCH(bool, written);
    QFETCH(int, count);
    QFETCH(bool, fresh);

    // The list starts as blank questions. last() needs at least one of them, so a row with written
    // set must have a count above zero; the one here has 2.
    QList<DraftQuestion> questions(count);
    if (written)
        questions.last().note = QStringLiteral("7 класс");
    const EditedFile file = EditedFile::opened(questions, path, FileFacts(), {});
    QCOMPARE(file.fresh, fresh);
    QCOMPARE(file.path, path);
    // Saved, even unchanged, it is a file: fresh no more.
    QVERIFY(!file.saved(QStringLiteral("Dtest.dat")).fresh);
}

void TestEditedFile::realignsWhereThatReadsMore_data()
{
    QTest::addColumn<int>("counted");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<bool>("realigned");

    QTest::newRow("a whole file") << 2 << 2 << false;
    QTest::newRow("a count that reads one block of two") << 1 << 2 << true;
}

void TestEditedFile::realignsWhereThatReadsMore()
{
    QFETCH(int, counted);
    QFETCH(int, blocks);
    QFETCH(bool, realigned);

    // With 1 counted and 2 blocks, the plain reading holds one question and the realigned one
    // holds both, so its size is compared with blocks and not with counted.
    const EditedFile file = opened(fileOf(counted, blocks));
    QCOMPARE(file.realignment.has_value(), realigned);
    if (realigned)
        QCOMPARE(file.realignment->questions.size(), blocks);
    // The rest of the count line begins right after the digits, so the space before the first word
    // belongs to it.
    QCOMPARE(file.countLineRest(), QStringLiteral(" вопрос, 8 класс"));
    QVERIFY(!file.fresh);
}

void TestEditedFile::savedIsTheFileAsWritten_data()
{
    QTest::addColumn<int>("counted");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<TextEncoding>("encoding");
    // The rest is expected as bytes, since the same words are stored differently by each encoding:
    // one byte a letter in Windows-1251, two for each Cyrillic letter in UTF-8.
    QTest::addColumn<QByteArray>("countLineRest");

    const QString rest = QStringLiteral(" вопрос, 8 класс");
    QTest::newRow("a shifted file, saved in Windows-1251")
        << 1 << 2 << TextEncoding::Windows1251 << toCp1251(rest);
    QTest::newRow("a shifted file, saved in UTF-8")
        << 1 << 2 << TextEncoding::Utf8 << rest.toUtf8();
    QTest::newRow("a file that ends inside its last block")
        << 2 << 1 << TextEncoding::Windows1251 << toCp1251(rest);
}

void TestEditedFile::savedIsTheFileAsWritten()
{
    QFETCH(int, counted);
    QFETCH(int, blocks);
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, countLineRest);

    // The encoding is set on the opened file before saved() is called, which shows that saving
    // takes the encoding from the file's own field and then carries it into the facts.
    EditedFile file = opened(fileOf(counted, blocks));
    file.encoding = encoding;
    // The fixture must have something that saving clears. Without leftover lines or a question cut
    // short, the checks for empty leftovers below would pass and prove nothing.
    QVERIFY(!file.leftovers.lines.isEmpty() || file.leftovers.firstCutShort > 0);
    // Copied after the encoding is set, so that the comparisons at the end can differ only by what
    // saved() did to the object it was called on.
    const EditedFile before = file;

    const EditedFile saved = file.saved(QStringLiteral("новый.dat"));
    QCOMPARE(saved.path, QStringLiteral("новый.dat"));
    QCOMPARE(saved.encoding, encoding);
    QCOMPARE(saved.facts.encoding, encoding);
    QCOMPARE(saved.facts.byteOrderMark, encoding == TextEncoding::Utf8);
    QCOMPARE(saved.facts.countLineRest, countLineRest);
    // The facts now describe the file just written, not the one read: no text in separators,
    // nothing after the last block, and CR LF line ends.
    QVERIFY(saved.facts.filledSeparators.isEmpty());
    QVERIFY(!saved.facts.textAfterLastBlock);
    QVERIFY(!saved.facts.lfLineEnds);
    // The words after the count stay; the lines no question held are gone,
    // and every block is whole.
    QCOMPARE(saved.countLineRest(), before.countLineRest());
    QVERIFY(saved.leftovers.lines.isEmpty());
    QCOMPARE(saved.leftovers.firstCutShort, 0);
    QVERIFY(!saved.realignment);
    QVERIFY(!saved.fresh);
    // The file saved from is as it was.
    QCOMPARE(file.path, before.path);
    QCOMPARE(file.leftovers, before.leftovers);
    QCOMPARE(file.realignment.has_value(), before.realignment.has_value());
}

QTEST_MAIN(TestEditedFile)
#include "tst_editedfile.moc"
