// SPDX-License-Identifier: GPL-3.0-or-later
#include "result.h"

#include <QtTest>

class TestResult : public QObject
{
    Q_OBJECT

private slots:
    void percentRight_data();
    void percentRight();
    void gradeAtTheEdges_data();
    void gradeAtTheEdges();
};

void TestResult::percentRight_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("percent");

    QTest::newRow("18 of 20") << 18 << 20 << 90;
    QTest::newRow("17 of 20") << 17 << 20 << 85;
    QTest::newRow("9 of 20") << 9 << 20 << 45;
    // Halves go to the even neighbour.
    QTest::newRow("5 of 8, 62.5 down") << 5 << 8 << 62;
    QTest::newRow("7 of 8, 87.5 up") << 7 << 8 << 88;
    QTest::newRow("1 of 8, 12.5 down") << 1 << 8 << 12;
    QTest::newRow("3 of 8, 37.5 up") << 3 << 8 << 38;
    QTest::newRow("179 of 200, 89.5 up") << 179 << 200 << 90;
    QTest::newRow("99 of 200, 49.5 up") << 99 << 200 << 50;
    QTest::newRow("2 of 3") << 2 << 3 << 67;
    QTest::newRow("22 of 30, 73.3") << 22 << 30 << 73;
    QTest::newRow("none right") << 0 << 30 << 0;
    QTest::newRow("all right") << 30 << 30 << 100;
    QTest::newRow("one of one") << 1 << 1 << 100;
}

void TestResult::percentRight()
{
    QFETCH(int, right);
    QFETCH(int, total);
    QFETCH(int, percent);

    QCOMPARE(::percentRight(right, total), percent);
}

void TestResult::gradeAtTheEdges_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("grade");

    QTest::newRow("0") << 0 << 2;
    QTest::newRow("49, highest 2") << 49 << 2;
    QTest::newRow("50, lowest 3") << 50 << 3;
    QTest::newRow("74, highest 3") << 74 << 3;
    QTest::newRow("75, lowest 4") << 75 << 4;
    QTest::newRow("89, highest 4") << 89 << 4;
    QTest::newRow("90, lowest 5") << 90 << 5;
    QTest::newRow("100") << 100 << 5;
}

void TestResult::gradeAtTheEdges()
{
    QFETCH(int, percent);
    QFETCH(int, grade);

    QCOMPARE(gradeFor(percent), grade);
}

QTEST_GUILESS_MAIN(TestResult)
#include "tst_result.moc"
