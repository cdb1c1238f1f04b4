// SPDX-License-Identifier: GPL-3.0-or-later
// The one loop that writes a test out for Moodle, in GIFT and in Aiken
// alike: which questions go in, what the teacher is told of the others, and
// how the lines are joined. Each format gives only its own lines.
#include "exchangefile.h"
#include "exportedtext.h"

#include <QtTest>

namespace {

DraftQuestion sound(const QString &text)
{
    DraftQuestion question;
    question.text = text;
    question.answers = {QStringLiteral("Керей и Жанибек"), QStringLiteral("Касым"),
                        QStringLiteral("Есим"), QString(), QString()};
    return question;
}

DraftQuestion withoutWrongAnswers()
{
    DraftQuestion question = sound(QStringLiteral("Без неверных?"));
    question.answers = {QStringLiteral("Верный"), QString(), QString(), QString(), QString()};
    return question;
}

} // namespace

class TestExportedText : public QObject
{
    Q_OBJECT

private slots:
    void writesEveryFormatAlike_data();
    void writesEveryFormatAlike();
};

void TestExportedText::writesEveryFormatAlike_data()
{
    QTest::addColumn<QList<DraftQuestion>>("questions");
    QTest::addColumn<int>("written");
    // The questions left out, counted from 1 as the remarks name them.
    QTest::addColumn<QList<int>>("leftOut");

    const DraftQuestion first = sound(QStringLiteral("Кто основал ханство?"));
    const DraftQuestion second = sound(QStringLiteral("Когда?"));
    QTest::newRow("no questions") << QList<DraftQuestion>() << 0 << QList<int>();
    QTest::newRow("one question") << QList<DraftQuestion>{first} << 1 << QList<int>();
    QTest::newRow("two questions") << QList<DraftQuestion>{first, second} << 2 << QList<int>();
    QTest::newRow("one left out between two")
        << QList<DraftQuestion>{first, DraftQuestion(), second} << 2 << QList<int>{2};
    QTest::newRow("the last left out")
        << QList<DraftQuestion>{first, withoutWrongAnswers()} << 1 << QList<int>{2};
    QTest::newRow("all left out")
        << QList<DraftQuestion>{DraftQuestion(), withoutWrongAnswers()} << 0
        << QList<int>{1, 2};
    // A lone LF is text in a question file; in these formats it would end
    // a line, and every line ends with CR LF.
    QTest::newRow("a line break in a text")
        << QList<DraftQuestion>{sound(QStringLiteral("Кто\nоснователь?")), second} << 2
        << QList<int>();
}

void TestExportedText::writesEveryFormatAlike()
{
    QFETCH(QList<DraftQuestion>, questions);
    QFETCH(int, written);
    QFETCH(QList<int>, leftOut);

    for (const ExchangeFormat format : {ExchangeFormat::Gift, ExchangeFormat::Aiken}) {
        const QString name = formatName(format);
        const ExportedText exported = exportedText(questions, format);
        QVERIFY2(exported.questions == written, qPrintable(name));

        // The questions left out first, in the order of the test.
        QVERIFY2(exported.remarks.size() >= leftOut.size(), qPrintable(name));
        for (qsizetype n = 0; n < leftOut.size(); ++n) {
            const QString remark = exported.remarks[n];
            QVERIFY2(remark.startsWith(QStringLiteral("Вопрос %1 не выгружен: ").arg(leftOut[n])),
                     qPrintable(name + u' ' + remark));
        }

        // An empty line between the questions, and every line ends with
        // CR LF, the last one too.
        const QString text = QString::fromUtf8(exported.bytes);
        QVERIFY2(text.toUtf8() == exported.bytes, qPrintable(name));
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\r(?!\n)|(?<!\r)\n"))),
                 qPrintable(name));
        QVERIFY2(text.endsWith(QStringLiteral("\r\n")) == (written > 0), qPrintable(name));
        QVERIFY2(!text.endsWith(QStringLiteral("\r\n\r\n")), qPrintable(name));
        const QStringList groups = text.split(QStringLiteral("\r\n\r\n"), Qt::SkipEmptyParts);
        QVERIFY2(groups.size() == written, qPrintable(name + u' ' + text));
    }
}

QTEST_MAIN(TestExportedText)
#include "tst_exportedtext.moc"
