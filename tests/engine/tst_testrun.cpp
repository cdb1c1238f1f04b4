// SPDX-License-Identifier: GPL-3.0-or-later
#include "otherprogram.h"
#include "questionfiles.h"
#include "recordingview.h"
#include "testrun.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

/// `count` questions "Qn" with answers "Qn-1" (right) to "Qn-5".
QList<FixtureQuestion> tagged(int count)
{
    QList<FixtureQuestion> questions;
    for (int q = 1; q <= count; ++q) {
        const QString tag = QStringLiteral("Q%1").arg(q);
        FixtureQuestion question{tag, {}, QStringLiteral("hidden")};
        for (int a = 1; a <= 5; ++a)
            question.answers[size_t(a - 1)] = tag + QStringLiteral("-%1").arg(a);
        questions << question;
    }
    return questions;
}

/// Draws the rotations from a list, in order; 0 once the list runs out.
RotationDraw scripted(QList<int> rotations)
{
    return [rotations, next = 0]() mutable {
        return next < rotations.size() ? rotations[next++] : 0;
    };
}

} // namespace

class TestTestRun : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void startShowsFirstQuestion();
    void onlyTheSlotOfAnswerOneIsRight_data();
    void onlyTheSlotOfAnswerOneIsRight();
    void answerFlow();
    void lastAnswerFinishesTheTest();
    void indicatorPeriodHidesTheVerdictOnce();
    void answersOutsideTheTestAreIgnored();
    void loadErrorChangesNothing();
    void refusesShiftedFile();
    void fileLockedUntilResults();
    void drawFollowsTheClock();
    void showsTextsInTheFileEncoding_data();
    void showsTextsInTheFileEncoding();
    void startsOnQuestionsInMemory();
    void startsFromAQuestionInTheMiddle_data();
    void startsFromAQuestionInTheMiddle();

private:
    QString write(const QByteArray &contents) { return writeFixture(m_dir, contents); }
    QString writeTagged(int count) { return write(questionFileBytes(tagged(count))); }

    QTemporaryDir m_dir;
};

void TestTestRun::startShowsFirstQuestion()
{
    RecordingView view;
    TestRun run(view, scripted({2}));
    QCOMPARE(run.state().phase, TestState::Phase::NotStarted);
    QVERIFY(!run.start(writeTagged(3)));
    QCOMPARE(view.take(), QStringList{"question 1/3: Q1 | Q1-3 Q1-4 Q1-5 Q1-1 Q1-2"});
    QCOMPARE(run.state().phase, TestState::Phase::Answering);
    QCOMPARE(run.state().questionsShown, 1);
    QCOMPARE(run.state().answerOrder, (std::array<uint8_t, 5>{3, 4, 5, 1, 2}));
}

void TestTestRun::onlyTheSlotOfAnswerOneIsRight_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("rightSlot");

    QTest::newRow("r=0, answer 1 in A") << 0 << int(Slot::A);
    QTest::newRow("r=1, answer 1 in E") << 1 << int(Slot::E);
    QTest::newRow("r=2, answer 1 in D") << 2 << int(Slot::D);
    QTest::newRow("r=3, answer 1 in C") << 3 << int(Slot::C);
    QTest::newRow("r=4, answer 1 in B") << 4 << int(Slot::B);
}

void TestTestRun::onlyTheSlotOfAnswerOneIsRight()
{
    QFETCH(int, rotation);
    QFETCH(int, rightSlot);

    const QString path = writeTagged(2);
    for (int slot = int(Slot::A); slot <= int(Slot::E); ++slot) {
        RecordingView view;
        TestRun run(view, scripted({rotation}));
        QVERIFY(!run.start(path));
        run.answer(Slot(slot));
        const bool right = slot == rightSlot;
        QCOMPARE(run.state().rightCount, right ? 1 : 0);
        QCOMPARE(run.state().wrongCount, right ? 0 : 1);
        QCOMPARE(view.take().at(1), right ? QStringLiteral("verdict right")
                                          : QStringLiteral("verdict wrong"));
    }
}

void TestTestRun::answerFlow()
{
    RecordingView view;
    TestRun run(view, scripted({0, 3, 1}));
    QVERIFY(!run.start(writeTagged(3)));
    view.take();

    run.answer(Slot::A); // r = 0: right
    QCOMPARE(view.take(), (QStringList{
        "verdict right",
        "review Q1 -> Q1-1",
        "question 2/3: Q2 | Q2-4 Q2-5 Q2-1 Q2-2 Q2-3",
    }));

    run.answer(Slot::A); // r = 3 puts answer 1 in C: wrong
    QCOMPARE(view.take(), (QStringList{
        "verdict wrong",
        "review Q2 -> Q2-1",
        "question 3/3: Q3 | Q3-2 Q3-3 Q3-4 Q3-5 Q3-1",
    }));
    QCOMPARE(run.state().rightCount, 1);
    QCOMPARE(run.state().wrongCount, 1);
    QCOMPARE(run.state().questionsShown, 3);
    QVERIFY(run.state().verdictShown);
}

void TestTestRun::lastAnswerFinishesTheTest()
{
    RecordingView view;
    // The last answer still draws a rotation (the fourth), with no visible effect.
    int draws = 0;
    TestRun run(view, [&draws]() { ++draws; return 0; });
    QVERIFY(!run.start(writeTagged(3)));
    run.answer(Slot::A);
    run.answer(Slot::B);
    run.answer(Slot::A);

    QCOMPARE(view.take(), (QStringList{
        "question 1/3: Q1 | Q1-1 Q1-2 Q1-3 Q1-4 Q1-5",
        "verdict right", "review Q1 -> Q1-1",
        "question 2/3: Q2 | Q2-1 Q2-2 Q2-3 Q2-4 Q2-5",
        "verdict wrong", "review Q2 -> Q2-1",
        "question 3/3: Q3 | Q3-1 Q3-2 Q3-3 Q3-4 Q3-5",
        "verdict right", "review Q3 -> Q3-1",
        "finished 2 right, 1 wrong, 67%, grade 3",
    }));
    QVERIFY(run.state().finished());
    QCOMPARE(draws, 4);
    QVERIFY(!run.fileOpen());
}

void TestTestRun::indicatorPeriodHidesTheVerdictOnce()
{
    RecordingView view;
    TestRun run(view, scripted({}));
    QVERIFY(!run.start(writeTagged(1)));
    view.take();

    run.onIndicatorTimeout(); // nothing shown yet
    QVERIFY(view.take().isEmpty());

    run.answer(Slot::A); // one question: straight to the result, the verdict still up
    QVERIFY(run.state().finished());
    QVERIFY(run.state().verdictShown);
    QCOMPARE(view.take().first(), QStringLiteral("verdict right"));
    run.onIndicatorTimeout();
    QCOMPARE(view.take(), QStringList{"verdict hidden"});
    QVERIFY(!run.state().verdictShown);
    run.onIndicatorTimeout();
    QVERIFY(view.take().isEmpty());
}

void TestTestRun::answersOutsideTheTestAreIgnored()
{
    RecordingView view;
    TestRun run(view, scripted({}));
    run.answer(Slot::A); // before the start
    QVERIFY(view.events.isEmpty());

    QVERIFY(!run.start(writeTagged(1)));
    run.answer(Slot::A);
    view.take();
    run.answer(Slot::B); // after the end
    QVERIFY(view.events.isEmpty());
    QCOMPARE(run.state().rightCount + run.state().wrongCount, 1);
}

void TestTestRun::loadErrorChangesNothing()
{
    RecordingView view;
    TestRun run(view, scripted({}));
    const auto error = run.start(write("0\r\n"));
    QVERIFY(error);
    QCOMPARE(error->kind, LoadError::Kind::CountOutOfRange);
    QVERIFY(view.events.isEmpty());
    QCOMPARE(run.state().phase, TestState::Phase::NotStarted);
    QVERIFY(run.state().questions.isEmpty());
    QVERIFY(!run.fileOpen());
}

void TestTestRun::refusesShiftedFile()
{
    // Question 1 lacks its note line: question 2's text lands on the
    // separator, and the student would be graded against the wrong answers.
    QList<FixtureQuestion> questions = tagged(3);
    QStringList lines{QStringLiteral("3")};
    for (const FixtureQuestion &question : questions)
        lines << blockLines(question);
    lines.removeAt(2);
    const QString path = write(fileOfLines(lines));

    RecordingView view;
    TestRun run(view, scripted({}));
    const auto error = run.start(path);
    QVERIFY(error);
    QCOMPARE(error->kind, LoadError::Kind::Misaligned);
    QCOMPARE(error->line, 9);
    QCOMPARE(error->question, 1);
    QVERIFY(view.events.isEmpty());
    QVERIFY(!run.fileOpen());
    QCOMPARE(OtherProgram::openForWriting(path), 0);
}

void TestTestRun::fileLockedUntilResults()
{
    const QString path = writeTagged(1);
    RecordingView view;
    TestRun run(view, scripted({}));
    QVERIFY(!run.start(path));

    QCOMPARE(OtherProgram::openForWriting(path), OtherProgram::Refused);
    QCOMPARE(OtherProgram::openForReading(path), 0);
    run.answer(Slot::A);
    QCOMPARE(OtherProgram::openForWriting(path), 0); // closed by the result
}

void TestTestRun::drawFollowsTheClock()
{
    // The same millisecond gives the same rotation.
    uint32_t now = 12345;
    RotationDraw draw = clockSeededDraw([&now]() { return now; });
    const int first = draw();
    QCOMPARE(draw(), first);

    // Over many milliseconds every rotation comes up about equally often.
    int seen[5] = {};
    const int samples = 5000;
    for (now = 0; now < uint32_t(samples) * 17; now += 17) {
        const int r = draw();
        QVERIFY(r >= 0 && r <= 4);
        ++seen[r];
    }
    for (int r = 0; r < 5; ++r)
        QVERIFY2(seen[r] > samples / 5 * 8 / 10 && seen[r] < samples / 5 * 12 / 10,
                 qPrintable(QStringLiteral("r=%1 drawn %2 times").arg(r).arg(seen[r])));
}

void TestTestRun::showsTextsInTheFileEncoding_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("lineEnd");

    using E = FileForm::Encoding;
    QTest::newRow("Windows-1251, CR LF") << int(E::Windows1251) << QByteArray("\r\n");
    QTest::newRow("UTF-8 with the mark, CR LF") << int(E::Utf8WithMark) << QByteArray("\r\n");
    QTest::newRow("UTF-8, LF only") << int(E::Utf8) << QByteArray("\n");
}

void TestTestRun::showsTextsInTheFileEncoding()
{
    QFETCH(int, encoding);
    QFETCH(QByteArray, lineEnd);

    FixtureQuestion question{QStringLiteral("Кто основал Казахское ханство?"),
                             {QStringLiteral("Керей и Жанибек"), QStringLiteral("2"),
                              QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}};
    RecordingView view;
    TestRun run(view, scripted({0}));
    QVERIFY(!run.start(
        write(questionFileBytes({question}, {FileForm::Encoding(encoding), lineEnd}))));
    QCOMPARE(view.shown.text, QStringLiteral("Кто основал Казахское ханство?"));
    QCOMPARE(view.shown.answers[0], QStringLiteral("Керей и Жанибек"));
    view.take();
    run.answer(Slot::A);
    QCOMPARE(view.take().at(1),
             QStringLiteral("review Кто основал Казахское ханство? -> Керей и Жанибек"));
}

void TestTestRun::startsOnQuestionsInMemory()
{
    QList<Question> questions(2);
    for (int q = 0; q < 2; ++q) {
        questions[q].text = QStringLiteral("Қ%1").arg(q + 1).toUtf8();
        for (int a = 0; a < AnswerCount; ++a)
            questions[q].answers[size_t(a)] = QByteArray::number(a + 1);
    }

    RecordingView view;
    TestRun run(view, scripted({0, 0}));
    run.start(questions, TextEncoding::Utf8);
    QVERIFY(!run.fileOpen());
    QCOMPARE(view.take(), QStringList{"question 1/2: Қ1 | 1 2 3 4 5"});
    run.answer(Slot::A);
    run.answer(Slot::B);
    QVERIFY(run.state().finished());
    QCOMPARE(view.events.last(), QStringLiteral("finished 1 right, 1 wrong, 50%, grade 3"));
}

void TestTestRun::startsFromAQuestionInTheMiddle_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QStringList>("events");

    // From question 3 of 4: two asked, and the result is of those two.
    QTest::newRow("from question 3") << 2 << QStringList{
        "question 3/4: Q3 | 1 2 3 4 5", "verdict right", "review Q3 -> 1",
        "question 4/4: Q4 | 1 2 3 4 5", "verdict right", "review Q4 -> 1",
        "finished 2 right, 0 wrong, 100%, grade 5"};
    QTest::newRow("from the last") << 3 << QStringList{
        "question 4/4: Q4 | 1 2 3 4 5", "verdict right", "review Q4 -> 1",
        "finished 1 right, 0 wrong, 100%, grade 5"};
    QTest::newRow("past the end is the last") << 9 << QStringList{
        "question 4/4: Q4 | 1 2 3 4 5", "verdict right", "review Q4 -> 1",
        "finished 1 right, 0 wrong, 100%, grade 5"};
}

void TestTestRun::startsFromAQuestionInTheMiddle()
{
    QFETCH(int, first);
    QFETCH(QStringList, events);

    QList<Question> questions(4);
    for (int q = 0; q < 4; ++q) {
        questions[q].text = "Q" + QByteArray::number(q + 1);
        for (int a = 0; a < AnswerCount; ++a)
            questions[q].answers[size_t(a)] = QByteArray::number(a + 1);
    }
    RecordingView view;
    TestRun run(view, scripted({0, 0, 0, 0, 0}));
    run.start(questions, TextEncoding::Windows1251, first);
    while (!run.state().finished())
        run.answer(Slot::A);
    QCOMPARE(view.take(), events);
}

QTEST_GUILESS_MAIN(TestTestRun)
#include "tst_testrun.moc"
