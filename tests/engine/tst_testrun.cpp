#include "cp1251.h"
#include "fixturefile.h"
#include "otherprogram.h"
#include "recordingview.h"
#include "testrun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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
    void drawFollowsTheClock();
    void showsTextsInTheFileEncoding_data();
    void showsTextsInTheFileEncoding();
    void startsOnQuestionsInMemory();

private:
    QString write(const QByteArray &contents) { return writeQuestionFile(m_dir, contents); }

    QTemporaryDir m_dir;
};

void TestTestRun::startShowsFirstQuestion()
{
    RecordingView view;
    TestRun run(view, scripted({2}));
    QVERIFY(!run.start(write(questionFile(3))));
    QCOMPARE(view.take(), (QStringList{
        "text Qwestion=Q1",
        "text Otvet1=Q1-3", "text Otvet2=Q1-4", "text Otvet3=Q1-5",
        "text Otvet4=Q1-1", "text Otvet5=Q1-2",
        "text Vopros=Вопрос 1 из 3",
    }));
    QCOMPARE(int(run.state().questionsShown), 1);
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

    for (int slot = int(Slot::A); slot <= int(Slot::E); ++slot) {
        RecordingView view;
        TestRun run(view, scripted({rotation}));
        QVERIFY(!run.start(write(questionFile(2))));
        run.answer(Slot(slot));
        const bool right = slot == rightSlot;
        QCOMPARE(int(run.state().rightCount), right ? 1 : 0);
        QCOMPARE(int(run.state().wrongCount), right ? 0 : 1);
    }
}

void TestTestRun::answerFlow()
{
    RecordingView view;
    TestRun run(view, scripted({0, 3, 1}));
    QVERIFY(!run.start(write(questionFile(3))));
    view.take();

    run.answer(Slot::A); // r = 0: right
    QCOMPARE(view.take(), (QStringList{
        "show Image7", "hide Image8", "timer on",
        "review Вопрос: Q1", "review Правильный ответ: Q1-1", "review ",
        "text Qwestion=Q2",
        "text Otvet1=Q2-4", "text Otvet2=Q2-5", "text Otvet3=Q2-1",
        "text Otvet4=Q2-2", "text Otvet5=Q2-3",
        "text Vopros=Вопрос 2 из 3",
    }));

    run.answer(Slot::A); // r = 3 puts answer 1 in C: wrong
    const QStringList wrong = view.take();
    QCOMPARE(wrong.mid(0, 6), (QStringList{
        "hide Image7", "show Image8", "timer on",
        "review Вопрос: Q2", "review Правильный ответ: Q2-1", "review ",
    }));
    QCOMPARE(wrong.last(), QStringLiteral("text Vopros=Вопрос 3 из 3"));
    QCOMPARE(int(run.state().rightCount), 1);
    QCOMPARE(int(run.state().wrongCount), 1);
    QCOMPARE(int(run.state().questionsShown), 3);
}

void TestTestRun::lastAnswerShowsResults()
{
    RecordingView view;
    // The last answer still draws a rotation (the fourth), with no visible effect.
    int draws = 0;
    TestRun run(view, [&draws]() { ++draws; return 0; });
    QVERIFY(!run.start(write(questionFile(3))));
    run.answer(Slot::A);
    run.answer(Slot::B);
    view.take();
    run.answer(Slot::A);

    QCOMPARE(view.take(), (QStringList{
        "show Image7", "hide Image8", "timer on",
        "review Вопрос: Q3", "review Правильный ответ: Q3-1", "review ",
        "hide Abt", "hide Bbt", "hide Cbt", "hide Dbt", "hide Ebt",
        "hide PanOtv", "show PanRes", "show Textt", "hide Qwestion",
        "hide Abt", "hide Bbt", "hide Cbt", "hide Dbt", "hide Ebt",
        "hide Otvet1", "hide Otvet2", "hide Otvet3", "hide Otvet4", "hide Otvet5",
        "text Ocenka=3", "text persent=67%", "text Vopros=Тест закончен",
        "text pravo=2", "text Nepravo=1", "show Pravot",
    }));
    QVERIFY(run.state().finished);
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
    QVERIFY(!run.start(write(questionFile(1))));
    view.take();

    run.onIndicatorTimeout(); // nothing shown yet: only the timer stops
    QCOMPARE(view.take(), QStringList{"timer off"});

    run.answer(Slot::A); // one question: straight to the results, indicator still up
    QVERIFY(run.state().finished);
    QVERIFY(view.take().contains("show Image7"));
    run.onIndicatorTimeout();
    QCOMPARE(view.take(), (QStringList{"hide Image7", "hide Image8", "timer off"}));
    run.onIndicatorTimeout();
    QCOMPARE(view.take(), QStringList{"timer off"});
}

void TestTestRun::answersOutsideTheTestAreIgnored()
{
    RecordingView view;
    TestRun run(view, scripted({}));
    run.answer(Slot::A); // before the start
    QVERIFY(view.calls.isEmpty());

    QVERIFY(!run.start(write(questionFile(1))));
    run.answer(Slot::A);
    view.take();
    run.answer(Slot::B); // after the end
    QVERIFY(view.calls.isEmpty());
    QCOMPARE(int(run.state().rightCount) + int(run.state().wrongCount), 1);
}

void TestTestRun::loadErrorChangesNothing()
{
    RecordingView view;
    TestRun run(view, scripted({}));
    const auto error = run.start(write("0\r\n"));
    QVERIFY(error);
    QCOMPARE(error->kind, LoadError::Kind::CountOutOfRange);
    QVERIFY(view.calls.isEmpty());
    QCOMPARE(int(run.state().questionCount), 0);
    QVERIFY(!run.fileOpen());
}

void TestTestRun::fileLockedUntilResults()
{
    const QString path = write(questionFile(1));
    RecordingView view;
    TestRun run(view, scripted({}));
    QVERIFY(!run.start(path));

    QCOMPARE(OtherProgram::openForWriting(path), OtherProgram::Refused);
    QCOMPARE(OtherProgram::openForReading(path), 0);
    run.answer(Slot::A);
    QCOMPARE(OtherProgram::openForWriting(path), 0); // closed by the results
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
    QTest::addColumn<QByteArray>("contents");

    const QString question = QStringLiteral("Кто основал Казахское ханство?");
    const QString answer = QStringLiteral("Керей и Жанибек");
    const auto block = [](const QByteArray &q, const QByteArray &a, const QByteArray &eol) {
        return "1" + eol + q + eol + "n" + eol + a + eol + "2" + eol + "3" + eol + "4" + eol
            + "5" + eol + eol;
    };
    QTest::newRow("Windows-1251, CR LF")
        << block(toCp1251(question), toCp1251(answer), "\r\n");
    QTest::newRow("UTF-8 with the mark, CR LF")
        << "\xEF\xBB\xBF" + block(question.toUtf8(), answer.toUtf8(), "\r\n");
    QTest::newRow("UTF-8, LF only") << block(question.toUtf8(), answer.toUtf8(), "\n");
}

void TestTestRun::showsTextsInTheFileEncoding()
{
    QFETCH(QByteArray, contents);

    RecordingView view;
    TestRun run(view, scripted({0}));
    QVERIFY(!run.start(write(contents)));
    const QStringList shown = view.take();
    QVERIFY(shown.contains(QStringLiteral("text Qwestion=Кто основал Казахское ханство?")));
    QVERIFY(shown.contains(QStringLiteral("text Otvet1=Керей и Жанибек")));
    run.answer(Slot::A);
    QCOMPARE(view.review, (QStringList{QStringLiteral("Вопрос: Кто основал Казахское ханство?"),
                                       QStringLiteral("Правильный ответ: Керей и Жанибек"),
                                       QString()}));
}

void TestTestRun::startsOnQuestionsInMemory()
{
    QuestionList questions;
    for (int q = 0; q < 2; ++q) {
        questions[size_t(q)].text = QStringLiteral("Қ%1").arg(q + 1).toUtf8();
        for (int a = 0; a < AnswerCount; ++a)
            questions[size_t(q)].answers[size_t(a)] = QByteArray::number(a + 1);
    }

    RecordingView view;
    TestRun run(view, scripted({0, 0}));
    run.start(questions, 2, TextEncoding::Utf8);
    QVERIFY(!run.fileOpen());
    const QStringList shown = view.take();
    QVERIFY(shown.contains(QStringLiteral("text Qwestion=Қ1")));
    QVERIFY(shown.contains(QStringLiteral("text Vopros=Вопрос 1 из 2")));
    run.answer(Slot::A);
    run.answer(Slot::B);
    QVERIFY(run.state().finished);
    QCOMPARE(int(run.state().rightCount), 1);
    QCOMPARE(int(run.state().wrongCount), 1);
}

QTEST_GUILESS_MAIN(TestTestRun)
#include "tst_testrun.moc"
