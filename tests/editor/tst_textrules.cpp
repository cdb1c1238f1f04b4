// SPDX-License-Identifier: GPL-3.0-or-later
// The rules the editor's parts share about a text, each decided in one
// place: which of its characters Windows-1251 lacks (outsideWindows1251()).
// Every part that acts on it is asked here about the same texts, so that no
// part can come to decide it otherwise.
#include "labelfit.h"
#include "questionchecks.h"
#include "questionform.h"

#include <QLabel>
#include <QtTest>

#include <memory>

class TestTextRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_fit = std::make_unique<LabelFit>(); }
    void cleanupTestCase() { m_fit.reset(); }

    void lettersOutsideWindows1251_data();
    void lettersOutsideWindows1251();

private:
    std::unique_ptr<LabelFit> m_fit;
};

void TestTextRules::lettersOutsideWindows1251_data()
{
    // Question, note, answers 1 to 5, in block order.
    QTest::addColumn<QStringList>("texts");
    // The characters without a byte in Windows-1251, as every notice names them.
    QTest::addColumn<QString>("named");
    // The fields that get a notice of their own.
    QTest::addColumn<int>("fields");

    const QStringList russian{QStringLiteral("Кто основал Казахское ханство?"),
                              QStringLiteral("7 класс"), QStringLiteral("Керей и Жанибек"),
                              QStringLiteral("Абылай"), QStringLiteral("Тауке"),
                              QStringLiteral("Есим"), QStringLiteral("Касым")};
    QTest::newRow("Russian letters only") << russian << QString() << 0;

    QStringList kazakh = russian;
    kazakh[0] = QStringLiteral("Қазақ хандығын кім құрды?");
    QTest::newRow("Kazakh letters, each once") << kazakh << QStringLiteral("«Қ», «қ», «ғ», «ұ»")
                                               << 1;

    QStringList several = russian;
    several[0] = QStringLiteral("Қасым хан");
    several[1] = QStringLiteral("Әз Тәуке");
    several[6] = QStringLiteral("Қасым");
    QTest::newRow("in several fields, in the order first written")
        << several << QStringLiteral("«Қ», «Ә», «ә»") << 3;

    // Ukrainian and Belarusian letters, the signs of Russian typesetting
    // and the no-break space all have their bytes.
    QStringList inWindows1251 = russian;
    inWindows1251[0] = QStringLiteral("Ґанок, їжак, Єва, Кіші жүз? Ўсё");
    inWindows1251[2] = QStringLiteral("№\u00a01 — «ответ» … 5 €");
    QTest::newRow("letters and signs Windows-1251 has")
        << inWindows1251 << QStringLiteral("«ү»") << 1;

    QStringList latin = russian;
    latin[3] = QStringLiteral("Władysław");
    latin[4] = QStringLiteral("Ätna");
    QTest::newRow("Latin letters of other languages") << latin << QStringLiteral("«ł», «Ä»") << 2;
}

void TestTextRules::lettersOutsideWindows1251()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, named);
    QFETCH(int, fields);

    DraftQuestion question;
    for (int f = 0; f < texts.size(); ++f)
        question.setText(Field(f), texts[f]);

    // The one home, and the file's encoding, which these characters decide.
    QCOMPARE(quotedCharacters(outsideWindows1251(texts)), named);
    QCOMPARE(QuestionFormat::encodingFitOf(texts).windows1251, named.isEmpty());

    // A notice on each text that has them ...
    const QList<Problem> ofQuestion = checkQuestion({question}, 0, *m_fit);
    QCOMPARE(std::count_if(ofQuestion.begin(), ofQuestion.end(),
                           [](const Problem &problem) {
                               return problem.kind == Problem::Kind::NotInWindows1251;
                           }),
             fields);

    // ... one on the whole test, as the problem list and --check say it ...
    const QList<Problem> ofTest = checkTest({question}, *m_fit);
    const auto onTest = std::find_if(ofTest.begin(), ofTest.end(), [](const Problem &problem) {
        return problem.kind == Problem::Kind::NotInWindows1251;
    });
    QCOMPARE(onTest != ofTest.end(), !named.isEmpty());
    if (onTest != ofTest.end()) {
        QCOMPARE(onTest->question, -1);
        QVERIFY2(onTest->message.contains(QStringLiteral(": %1. ").arg(named)),
                 qPrintable(onTest->message));
    }

    // ... and one under the question form.
    QuestionForm form(*m_fit);
    form.setQuestion(question, 1, 1);
    form.showProblems(ofQuestion);
    auto *notice = form.findChild<QLabel *>(QStringLiteral("lettersNotice"));
    QVERIFY(notice);
    QCOMPARE(notice->isHidden(), named.isEmpty());
    if (!named.isEmpty())
        QVERIFY2(notice->text().contains(QStringLiteral(": %1. ").arg(named)),
                 qPrintable(notice->text()));
}

QTEST_MAIN(TestTextRules)
#include "tst_textrules.moc"
