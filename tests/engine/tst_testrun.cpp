#include "fixturefile.h"
#include "recordingview.h"
#include "testrun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

/// A file of `count` questions "Qn" with answers "Qn-1" .. "Qn-5".
QByteArray questionFile(int count)
{
    QByteArray data = QByteArray::number(count) + "\r\n";
    for (int q = 1; q <= count; ++q) {
        const QByteArray tag = "Q" + QByteArray::number(q);
        data += tag + "\r\nhidden\r\n";
        for (int a = 1; a <= 5; ++a)
            data += tag + "-" + QByteArray::number(a) + "\r\n";
        data += "\r\n";
    }
    return data;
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
    void lastAnswerShowsResults();
    void timerHidesIndicatorOnce();
    void answersOutsideTheTestAreIgnored();
    void loadErrorChangesNothing();
    void fileLockedUntilResults();
    void clockSeededDraw();

private:
    QString write(const QByteArray &contents) { return writeQuestionFile(m_dir, contents); }

    QTemporaryDir m_dir;
};

void TestTestRun::startShowsFirstQuestion()
{
    RecordingView view;
    TestRun run(view, scripted({2}));
    QVERIFY(!run.LoadTest(write(questionFile(3))));
    QCOMPARE(view.take(), (QStringList{
        "caption Qwestion=Q1",
        "caption Otvet1=Q1-3", "caption Otvet2=Q1-4", "caption Otvet3=Q1-5",
        "caption Otvet4=Q1-1", "caption Otvet5=Q1-2",
        "caption Vopros=Вопрос 1 из 3",
    }));
    QCOMPARE(int(run.state().QuestionNo), 1);
    QCOMPARE(run.state().AnswerOrder, (std::array<uint8_t, 5>{3, 4, 5, 1, 2}));
}

void TestTestRun::onlyTheSlotOfAnswerOneIsRight_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("rightSlot");

    QTest::newRow("r=0, answer 1 in A") << 0 << int(SlotA);
    QTest::newRow("r=1, answer 1 in E") << 1 << int(SlotE);
    QTest::newRow("r=2, answer 1 in D") << 2 << int(SlotD);
    QTest::newRow("r=3, answer 1 in C") << 3 << int(SlotC);
    QTest::newRow("r=4, answer 1 in B") << 4 << int(SlotB);
}

void TestTestRun::onlyTheSlotOfAnswerOneIsRight()
{
    QFETCH(int, rotation);
    QFETCH(int, rightSlot);

    for (int slot = SlotA; slot <= SlotE; ++slot) {
        RecordingView view;
        TestRun run(view, scripted({rotation}));
        QVERIFY(!run.LoadTest(write(questionFile(2))));
        run.Answer(Slot(slot));
        const bool right = slot == rightSlot;
        QCOMPARE(int(run.state().RightCount), right ? 1 : 0);
        QCOMPARE(int(run.state().WrongCount), right ? 0 : 1);
    }
}

void TestTestRun::answerFlow()
{
    RecordingView view;
    TestRun run(view, scripted({0, 3, 1}));
    QVERIFY(!run.LoadTest(write(questionFile(3))));
    view.take();

    run.Answer(SlotA); // r = 0: right
    QCOMPARE(view.take(), (QStringList{
        "show Image7", "hide Image8", "timer on",
        "review Вопрос: Q1", "review Правильный ответ: Q1-1", "review ",
        "caption Qwestion=Q2",
        "caption Otvet1=Q2-4", "caption Otvet2=Q2-5", "caption Otvet3=Q2-1",
        "caption Otvet4=Q2-2", "caption Otvet5=Q2-3",
        "caption Vopros=Вопрос 2 из 3",
    }));

    run.Answer(SlotA); // r = 3 puts answer 1 in C: wrong
    const QStringList wrong = view.take();
    QCOMPARE(wrong.mid(0, 6), (QStringList{
        "hide Image7", "show Image8", "timer on",
        "review Вопрос: Q2", "review Правильный ответ: Q2-1", "review ",
    }));
    QCOMPARE(wrong.last(), QStringLiteral("caption Vopros=Вопрос 3 из 3"));
    QCOMPARE(int(run.state().RightCount), 1);
    QCOMPARE(int(run.state().WrongCount), 1);
    QCOMPARE(int(run.state().QuestionNo), 3);
}

void TestTestRun::lastAnswerShowsResults()
{
    RecordingView view;
    // The last answer still draws a rotation (the fourth), with no visible effect.
    int draws = 0;
    TestRun run(view, [&draws]() { ++draws; return 0; });
    QVERIFY(!run.LoadTest(write(questionFile(3))));
    run.Answer(SlotA);
    run.Answer(SlotB);
    view.take();
    run.Answer(SlotA);

    QCOMPARE(view.take(), (QStringList{
        "show Image7", "hide Image8", "timer on",
        "review Вопрос: Q3", "review Правильный ответ: Q3-1", "review ",
        "hide Abt", "hide Bbt", "hide Cbt", "hide Dbt", "hide Ebt",
        "hide PanOtv", "show PanRes", "show Textt", "hide Qwestion",
        "hide Abt", "hide Bbt", "hide Cbt", "hide Dbt", "hide Ebt",
        "hide Otvet1", "hide Otvet2", "hide Otvet3", "hide Otvet4", "hide Otvet5",
        "caption Ocenka=3", "caption persent=67%", "caption Vopros=Тест закончен",
        "caption pravo=2", "caption Nepravo=1", "show Pravot",
    }));
    QVERIFY(run.state().TestFinished);
    QCOMPARE(draws, 4);
    QVERIFY(!run.fileOpen());
    // Every answered question, right or wrong, in the order asked.
    QCOMPARE(view.review, (QStringList{
        "Вопрос: Q1", "Правильный ответ: Q1-1", "",
        "Вопрос: Q2", "Правильный ответ: Q2-1", "",
        "Вопрос: Q3", "Правильный ответ: Q3-1", "",
    }));
}

void TestTestRun::timerHidesIndicatorOnce()
{
    RecordingView view;
    TestRun run(view, scripted({}));
    QVERIFY(!run.LoadTest(write(questionFile(1))));
    view.take();

    run.TimerTimer(); // nothing shown yet: only the timer stops
    QCOMPARE(view.take(), QStringList{"timer off"});

    run.Answer(SlotA); // one question: straight to the results, indicator still up
    QVERIFY(run.state().TestFinished);
    QVERIFY(view.take().contains("show Image7"));
    run.TimerTimer();
    QCOMPARE(view.take(), (QStringList{"hide Image7", "hide Image8", "timer off"}));
    run.TimerTimer();
    QCOMPARE(view.take(), QStringList{"timer off"});
}

void TestTestRun::answersOutsideTheTestAreIgnored()
{
    RecordingView view;
    TestRun run(view, scripted({}));
    run.Answer(SlotA); // before the start
    QVERIFY(view.calls.isEmpty());

    QVERIFY(!run.LoadTest(write(questionFile(1))));
    run.Answer(SlotA);
    view.take();
    run.Answer(SlotB); // after the end
    QVERIFY(view.calls.isEmpty());
    QCOMPARE(int(run.state().RightCount) + int(run.state().WrongCount), 1);
}

void TestTestRun::loadErrorChangesNothing()
{
    RecordingView view;
    TestRun run(view, scripted({}));
    const auto error = run.LoadTest(write("0\r\n"));
    QVERIFY(error);
    QCOMPARE(error->kind, LoadError::Kind::CountOutOfRange);
    QVERIFY(view.calls.isEmpty());
    QCOMPARE(int(run.state().QuestionCount), 0);
    QVERIFY(!run.fileOpen());
}

void TestTestRun::fileLockedUntilResults()
{
    const QString path = write(questionFile(1));
    RecordingView view;
    TestRun run(view, scripted({}));
    QVERIFY(!run.LoadTest(path));

    const int other = ::open(QFile::encodeName(path), O_RDWR);
    QVERIFY(other >= 0);
    QCOMPARE(flock(other, LOCK_EX | LOCK_NB), -1); // a writer is kept out
    QVERIFY(flock(other, LOCK_SH | LOCK_NB) == 0); // a reader is not
    flock(other, LOCK_UN);
    run.Answer(SlotA);
    QVERIFY(flock(other, LOCK_EX | LOCK_NB) == 0); // closed by the results
    ::close(other);
}

void TestTestRun::clockSeededDraw()
{
    // The same millisecond gives the same rotation.
    uint32_t now = 12345;
    RotationDraw draw = ClockSeededDraw([&now]() { return now; });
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

QTEST_GUILESS_MAIN(TestTestRun)
#include "tst_testrun.moc"
