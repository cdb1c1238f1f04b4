#include "result.h"

#include <QtTest>

class TestResult : public QObject
{
    Q_OBJECT

private slots:
    void percentAndGrade_data();
    void percentAndGrade();
};

void TestResult::percentAndGrade_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("grade");

    QTest::newRow("18 of 20") << 18 << 20 << 90 << "5";
    QTest::newRow("17 of 20") << 17 << 20 << 85 << "4";
    QTest::newRow("15 of 20, lowest 4") << 15 << 20 << 75 << "4";
    QTest::newRow("10 of 20, lowest 3") << 10 << 20 << 50 << "3";
    QTest::newRow("9 of 20") << 9 << 20 << 45 << "2";
    // Halves go to the even neighbour.
    QTest::newRow("5 of 8, 62.5 down") << 5 << 8 << 62 << "3";
    QTest::newRow("7 of 8, 87.5 up") << 7 << 8 << 88 << "4";
    QTest::newRow("1 of 8, 12.5 down") << 1 << 8 << 12 << "2";
    QTest::newRow("3 of 8, 37.5 up") << 3 << 8 << 38 << "2";
    // The grade follows the rounded per cent.
    QTest::newRow("2 of 3") << 2 << 3 << 67 << "3";
    QTest::newRow("22 of 30, 73.3") << 22 << 30 << 73 << "3";
    QTest::newRow("89.5 rounds to 90") << 179 << 200 << 90 << "5";
    QTest::newRow("none right") << 0 << 30 << 0 << "2";
    QTest::newRow("all right") << 30 << 30 << 100 << "5";
    QTest::newRow("one of one") << 1 << 1 << 100 << "5";
}

void TestResult::percentAndGrade()
{
    QFETCH(int, right);
    QFETCH(int, total);
    QFETCH(int, percent);
    QFETCH(QString, grade);

    QCOMPARE(Percent(right, total), percent);
    QCOMPARE(Grade(percent), grade);
}

QTEST_GUILESS_MAIN(TestResult)
#include "tst_result.moc"
