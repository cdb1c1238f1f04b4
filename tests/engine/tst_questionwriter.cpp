// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp1251.h"
#include "questionreader.h"
#include "questionwriter.h"

#include <QtTest>

using Texts = QList<QByteArray>; // question, note, then answers 1 to 5

namespace {

// Needs AnswerCount + 2 entries in t: text first, note second, answers from index 2. A shorter
// list would be indexed past its end.
Question question(const Texts &t)
{
    Question q;
    q.text = t[0];
    q.note = t[1];
    for (int n = 0; n < AnswerCount; ++n)
        q.answers[size_t(n)] = t[n + 2];
    return q;
}

// Undoes question(), giving the texts in the same order. Two questions can then be compared as
// plain lists, and a failed comparison reports the index of the text that differs.
Texts textsOf(const Question &q)
{
    Texts all{q.text, q.note};
    for (const QByteArray &answer : q.answers)
        all.append(answer);
    return all;
}

// Gives each question and answer its own text, so a lost or swapped question shows up in a
// comparison. Question 3 gets "q3", an empty note and answers "3.1" to "3.5". A count of 0 gives
// an empty list.
QList<Question> numbered(int count)
{
    QList<Question> questions;
    for (int i = 1; i <= count; ++i) {
        const QByteArray n = QByteArray::number(i);
        questions.append(question({"q" + n, "", n + ".1", n + ".2", n + ".3", n + ".4", n + ".5"}));
    }
    return questions;
}

} // namespace

// The writer is the reader's inverse: what it writes reads back the same.
class TestQuestionWriter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: it runs the one ending in _data first, then calls the other
    // once for each row, so both names must change together.
    void writesTheFormat_data();
    void writesTheFormat();
    void readsBackWhatItWrote_data();
    void readsBackWhatItWrote();
    void refusesWhatWouldNotReadBack_data();
    void refusesWhatWouldNotReadBack();
    void keepsTheWordsAfterTheCount_data();
    void keepsTheWordsAfterTheCount();
};

void TestQuestionWriter::writesTheFormat_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("prefix");

    QTest::newRow("Windows-1251 has no mark") << TextEncoding::Windows1251 << QByteArray();
    QTest::newRow("UTF-8 starts with the mark") << TextEncoding::Utf8 << utf8ByteOrderMark();
}

void TestQuestionWriter::writesTheFormat()
{
    // The name and type given to QFETCH must match a column added in the _data slot, or the test
    // aborts.
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, prefix);

    const QList<Question> questions{question({"Q1?", "note", "r", "w2", "w3", "w4", "w5"}),
                                    question({"Q2?", "", "a", "b", "c", "d", "e"})};
    // The count has a line of its own, and each question takes eight: text, note, five answers and
    // a blank line, which follows the last question too. An empty note still keeps its line, as in
    // Q2, or the answers would move up by one.
    QCOMPARE(formatQuestionFile(questions, encoding),
             prefix
                 + "2\r\n"
                   "Q1?\r\nnote\r\nr\r\nw2\r\nw3\r\nw4\r\nw5\r\n\r\n"
                   "Q2?\r\n\r\na\r\nb\r\nc\r\nd\r\ne\r\n\r\n");
}

void TestQuestionWriter::readsBackWhatItWrote_data()
{
    QTest::addColumn<QList<Question>>("questions");
    QTest::addColumn<TextEncoding>("encoding");

    const auto cp1251 = TextEncoding::Windows1251;
    const auto utf8 = TextEncoding::Utf8;
    const auto one = [](const Texts &t) { return QList<Question>{question(t)}; };

    QTest::newRow("Windows-1251 Russian")
        << one({toCp1251(QStringLiteral("Кто основал Казахское ханство?")),
                toCp1251(QStringLiteral("Источник — учебник")), toCp1251(QStringLiteral("Керей и Жанибек")),
                toCp1251(QStringLiteral("Касым")), toCp1251(QStringLiteral("Есим")),
                toCp1251(QStringLiteral("Тауке")), toCp1251(QStringLiteral("Абылай"))})
        << cp1251;
    // These letters have no place in Windows-1251, so only a UTF-8 file can hold them.
    QTest::newRow("UTF-8 with Kazakh letters")
        << one({"Әбілқайыр?", "Ғ", "Ұлы жүз", "Орта жүз", "Кіші жүз", "Һ", "Ң Ө Ү"}) << utf8;
    // ASCII bytes are the same in both encodings. With no mark in the file, the reader has to
    // report Windows-1251.
    QTest::newRow("plain ASCII") << one({"Who?", "", "A", "B", "C", "D", "E"}) << cp1251;
    QTest::newRow("every text empty") << one(Texts(7)) << cp1251;
    // Passes only if neither writing nor reading trims the texts.
    QTest::newRow("blanks at either end") << one({" q ", "  ", " 1", "2 ", "\t3", "4", "5"})
                                          << cp1251;
    // With CRLF as the line end, an LF alone is part of the text and must not split it.
    QTest::newRow("lone LF inside texts") << one({"one\ntwo", "\n", "\nx", "y\n", "3", "4", "5"})
                                          << cp1251;
    QTest::newRow("a note that looks like a count")
        << one({"q", "5 вопросов", "1", "2", "3", "4", "5"}) << utf8;
    QTest::newRow("a tab") << one({"a\tb", "", "1", "2", "3", "4", "5"}) << cp1251;
    // A UTF-8 file is known by its mark, so its texts may be any bytes.
    QTest::newRow("broken UTF-8 in a UTF-8 file")
        << one({"\xd0", "\xff\xfe", "1", "2", "3", "4", "5"}) << utf8;
    QTest::newRow("300-byte text") << one({QByteArray(300, 'q'), "", "1", "2", "3", "4", "5"})
                                   << cp1251;
    // The largest count accepted; the refusal rows try one more.
    QTest::newRow("thirty questions") << numbered(MaxQuestions) << cp1251;
}

void TestQuestionWriter::readsBackWhatItWrote()
{
    QFETCH(QList<Question>, questions);
    QFETCH(TextEncoding, encoding);

    QVERIFY(formatsExactly(questions, encoding));
    const ReadResult result =
        parseQuestions(QStringLiteral("Dtest.dat"), formatQuestionFile(questions, encoding));
    // Must come before std::get, which throws if the result holds something else.
    QVERIFY(std::holds_alternative<LoadedTest>(result));
    const LoadedTest &read = std::get<LoadedTest>(result);
    // Stops the test on a mismatch, so the loop below can't index past the questions that were
    // read.
    QCOMPARE(read.questions.size(), questions.size());
    QCOMPARE(read.facts.encoding, encoding);
    QVERIFY(!read.facts.lfLineEnds);
    for (int i = 0; i < questions.size(); ++i)
        QCOMPARE(textsOf(read.questions[i]), textsOf(questions[i]));
}

void TestQuestionWriter::refusesWhatWouldNotReadBack_data()
{
    QTest::addColumn<QList<Question>>("questions");
    QTest::addColumn<TextEncoding>("encoding");

    const auto one = [](const Texts &t) { return QList<Question>{question(t)}; };
    QTest::newRow("no questions") << QList<Question>() << TextEncoding::Utf8;
    QTest::newRow("more than thirty") << numbered(MaxQuestions + 1) << TextEncoding::Utf8;
    // Unlike a lone LF, which is kept, a CR is refused even with no LF after it.
    QTest::newRow("CR in a question") << one({"a\rb", "", "1", "2", "3", "4", "5"})
                                      << TextEncoding::Utf8;
    QTest::newRow("byte 26 in a note") << one({"q", "\x1a", "1", "2", "3", "4", "5"})
                                       << TextEncoding::Windows1251;
    // The file would hold a zero byte, the sign of UTF-16 without its mark.
    QTest::newRow("zero byte in an answer")
        << one({"q", "", "1", QByteArray("a\0b", 3), "3", "4", "5"}) << TextEncoding::Utf8;
    QTest::newRow("zero byte in a question")
        << one({QByteArray("a\0b", 3), "", "1", "2", "3", "4", "5"})
        << TextEncoding::Windows1251;
    // Byte 11 is refused, though a tab, also a control character, reads back fine.
    QTest::newRow("another control character") << one({"q", "", "1", "2", "\x0b", "4", "5"})
                                               << TextEncoding::Windows1251;
    // «Р°» in Windows-1251 is D0 B0, which is «а» in UTF-8.
    QTest::newRow("Windows-1251 that reads as UTF-8")
        << one({"\xd0\xb0", "", "1", "2", "3", "4", "5"}) << TextEncoding::Windows1251;
}

void TestQuestionWriter::refusesWhatWouldNotReadBack()
{
    QFETCH(QList<Question>, questions);
    QFETCH(TextEncoding, encoding);

    QVERIFY(!formatsExactly(questions, encoding));
}

// A rest that can't be kept is dropped whole, not cut: " a\rb" leaves "1\r\n", not "1 a\r\n".
void TestQuestionWriter::keepsTheWordsAfterTheCount_data()
{
    QTest::addColumn<QByteArray>("rest");
    QTest::addColumn<QByteArray>("countLine");

    QTest::newRow("words") << QByteArray(" questions, class 8")
                           << QByteArray("1 questions, class 8\r\n");
    QTest::newRow("a tab first") << QByteArray("\tnote") << QByteArray("1\tnote\r\n");
    // Glued to the count, it would make the count no number.
    QTest::newRow("glued") << QByteArray("x") << QByteArray("1\r\n");
    QTest::newRow("a line end inside") << QByteArray(" a\rb") << QByteArray("1\r\n");
    // The length 4 is given because a QByteArray made from the bare literal would end at the zero
    // byte.
    QTest::newRow("a zero byte inside") << QByteArray(" a\0b", 4) << QByteArray("1\r\n");
}

void TestQuestionWriter::keepsTheWordsAfterTheCount()
{
    QFETCH(QByteArray, rest);
    QFETCH(QByteArray, countLine);

    // One question keeps the count to a single digit, which the last comparison relies on.
    const QList<Question> questions{question({"Q?", "", "a", "b", "c", "d", "e"})};
    const QByteArray file = formatQuestionFile(questions, TextEncoding::Windows1251, rest);
    // The expected line includes its CRLF, so leftovers of a dropped rest would fail here.
    QVERIFY2(file.startsWith(countLine), file.constData());
    // The test program still reads it, and the rest comes back as it was.
    const ReadResult read = parseQuestions(QStringLiteral("Dtest.dat"), file);
    QVERIFY(std::holds_alternative<LoadedTest>(read));
    QCOMPARE(std::get<LoadedTest>(read).questions.size(), 1);
    // Takes off the one-digit count and the CRLF, three bytes in all. "1\tnote\r\n" has 8 bytes,
    // so mid(1, 5) gives "\tnote"; "1\r\n" gives mid(1, 0), an empty rest.
    QCOMPARE(std::get<LoadedTest>(read).facts.countLineRest,
             countLine.mid(1, countLine.size() - 3));
}

// Runs the slots under a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestQuestionWriter)
#include "tst_questionwriter.moc"
