// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionfiles.h"
#include "realign.h"
#include "testfile.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

/// Question \a n's block without its separator: text, note, five answers.
QStringList texts(int n, const QString &note = QString())
{
    return {QStringLiteral("Вопрос %1?").arg(n), note, QStringLiteral("Верный %1").arg(n),
            QStringLiteral("Второй %1").arg(n), QStringLiteral("Третий %1").arg(n),
            QStringLiteral("Четвёртый %1").arg(n), QStringLiteral("Пятый %1").arg(n)};
}

/// Every text of a test with more than blanks, its questions' and its
/// unread lines', sorted: what realigning may move but never lose.
QStringList everyText(const QList<DraftQuestion> &questions, const FileLeftovers &leftovers)
{
    QStringList all;
    for (const DraftQuestion &question : questions)
        all << question.texts();
    for (const UnusedText &line : leftovers.lines)
        all << line.text;
    all.removeIf([](const QString &text) { return text.trimmed().isEmpty(); });
    all.sort();
    return all;
}

} // namespace

// Realigning a file whose blocks are shifted.
class TestRealign : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void realigns_data();
    void realigns();
    void leavesAloneWhatItCannotMend_data();
    void leavesAloneWhatItCannotMend();

private:
    /// Writes \a lines as a question file and opens it into \a test; fails
    /// the test where it does not open.
    void open(const QStringList &lines, OpenedTest &test)
    {
        writeFile(m_dir.filePath(QStringLiteral("Dtest.dat")), fileOfLines(lines));
        const auto opened = openTest(m_dir.filePath(QStringLiteral("Dtest.dat")));
        QVERIFY2(std::holds_alternative<OpenedTest>(opened), "the fixture does not open");
        test = std::get<OpenedTest>(opened);
    }

    QTemporaryDir m_dir;
};

void TestRealign::realigns_data()
{
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QList<int>>("emptyLinesBefore");
    QTest::addColumn<int>("countAfter");
    // Each question as «text|note|answer 1|…|answer 5».
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<int>("unread");

    const auto joined = [](const QStringList &lines) { return lines.join(QLatin1Char('|')); };
    QStringList noteLeftOut{QStringLiteral("2")};
    noteLeftOut << texts(1).mid(0, 1) << texts(1).mid(2) << QString() << texts(2) << QString();
    QTest::newRow("note line left out: an empty line before line 3")
        << noteLeftOut << QList<int>{3} << 2 << QStringList{joined(texts(1)), joined(texts(2))}
        << 0;

    // The note is there, empty: the line missing is an answer, and the right
    // one keeps its place; answer 5 comes out empty for the teacher to fill.
    // Some editors write a blank into every empty line. A separator holding
    // only that is still empty: only the empty line before line 3 reads
    // every line, with no separator filled and no answer a mere blank; one
    // after answer 5 would leave the blank as answer 5.
    const QString blank = QStringLiteral(" ");
    QStringList blankSeparators{QStringLiteral("2")};
    blankSeparators << texts(1).mid(0, 1) << texts(1).mid(2) << blank << texts(2) << blank;
    QTest::newRow("note line left out, separators holding a blank")
        << blankSeparators << QList<int>{3} << 2
        << QStringList{joined(texts(1)), joined(texts(2))} << 0;

    QStringList answerLeftOut{QStringLiteral("2")};
    answerLeftOut << texts(1).mid(0, 4) << texts(1).mid(5) << QString() << texts(2) << QString();
    QStringList first = texts(1);
    first.removeAt(4);
    first << QString();
    QTest::newRow("answer left out: an empty line before the spilled line 9")
        << answerLeftOut << QList<int>{9} << 2 << QStringList{joined(first), joined(texts(2))}
        << 0;

    QStringList twice{QStringLiteral("3")};
    twice << texts(1).mid(0, 1) << texts(1).mid(2) << QString() << texts(2).mid(0, 1)
          << texts(2).mid(2) << QString() << texts(3) << QString();
    QTest::newRow("two questions a line short")
        << twice << QList<int>{3, 10} << 3
        << QStringList{joined(texts(1)), joined(texts(2)), joined(texts(3))} << 0;

    QStringList countTooSmall{QStringLiteral("1")};
    countTooSmall << texts(1, QStringLiteral("пометка")) << QString() << texts(2) << QString();
    QTest::newRow("count too small: every question read")
        << countTooSmall << QList<int>() << 2
        << QStringList{joined(texts(1, QStringLiteral("пометка"))), joined(texts(2))} << 0;

    QStringList shiftedAndShort{QStringLiteral("2")};
    shiftedAndShort << texts(1).mid(0, 1) << texts(1).mid(2) << QString() << texts(2) << QString()
                    << texts(3) << QString();
    QTest::newRow("a line short and the count too small")
        << shiftedAndShort << QList<int>{3} << 3
        << QStringList{joined(texts(1)), joined(texts(2)), joined(texts(3))} << 0;
}

void TestRealign::realigns()
{
    QFETCH(QStringList, file);
    QFETCH(QList<int>, emptyLinesBefore);
    QFETCH(int, countAfter);
    QFETCH(QStringList, questions);
    QFETCH(int, unread);

    OpenedTest opened;
    open(file, opened);
    if (QTest::currentTestFailed())
        return;
    const std::optional<Realignment> realigned =
        realignTest(opened.questions, opened.facts, opened.leftovers);
    QVERIFY(realigned);
    QCOMPARE(realigned->emptyLinesBefore, emptyLinesBefore);
    QCOMPARE(realigned->countBefore, int(opened.questions.size()));
    QCOMPARE(realigned->countAfter, countAfter);
    QStringList got;
    for (const DraftQuestion &question : realigned->questions)
        got << question.texts().join(QLatin1Char('|'));
    QCOMPARE(got, questions);
    QCOMPARE(realigned->leftovers.lines.size(), unread);
    QCOMPARE(everyText(realigned->questions, realigned->leftovers),
             everyText(opened.questions, opened.leftovers));
}

void TestRealign::leavesAloneWhatItCannotMend_data()
{
    QTest::addColumn<QStringList>("file");

    QStringList sound{QStringLiteral("2")};
    sound << texts(1) << QString() << texts(2) << QString();
    QTest::newRow("nothing unread") << sound;

    // Some teachers write notes there; every question is whole.
    QStringList notes{QStringLiteral("2")};
    notes << texts(1) << QStringLiteral("---") << texts(2) << QStringLiteral("---");
    QTest::newRow("notes in the separators") << notes;

    QStringList comment{QStringLiteral("1")};
    comment << texts(1) << QString() << QStringLiteral("Конец теста");
    QTest::newRow("a line after the last question") << comment;

    // One line too many: an empty line would only push it further.
    QStringList extra{QStringLiteral("2")};
    extra << texts(1).mid(0, 1) << QStringLiteral("продолжение вопроса") << texts(1).mid(1)
          << QString() << texts(2) << QString();
    QTest::newRow("a line too many") << extra;
}

void TestRealign::leavesAloneWhatItCannotMend()
{
    QFETCH(QStringList, file);

    OpenedTest opened;
    open(file, opened);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!realignTest(opened.questions, opened.facts, opened.leftovers));
}

QTEST_MAIN(TestRealign)
#include "tst_realign.moc"
