// SPDX-License-Identifier: GPL-3.0-or-later
#include "correctanswerswindow.h"
#include "effectlabel.h"
#include "flatbutton.h"
#include "label.h"
#include "loaderrortext.h"
#include "mainwindow.h"
#include "programundertest.h"
#include "questionfiles.h"
#include "questionfixture.h"
#include "statictext.h"
#include "translation.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

// A test written in Kazakh runs in Kazakh; every other test in Russian, as
// before; what goes wrong before the file's language is known is said in
// both.
class TestKazakhTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(useLanguage(TestLanguage::Russian)); }
    void kazakhTestSpeaksKazakh();
    void otherTestsStayRussian_data();
    void otherTestsStayRussian();
    void errorsBeforeTheLanguageInBoth_data();
    void errorsBeforeTheLanguageInBoth();
    void shiftedLinesInTheFilesLanguage_data();
    void shiftedLinesInTheFilesLanguage();
    void kazakhTextsFitTheDesign_data();
    void kazakhTextsFitTheDesign();
    void cleanup();
};

namespace {

QString inKazakh(const char *context, const QString &source)
{
    LanguageScope kazakh(TestLanguage::Kazakh);
    return QCoreApplication::translate(context, source.toUtf8().constData());
}

const FileForm utf8{FileForm::Encoding::Utf8WithMark};

} // namespace

void TestKazakhTest::kazakhTestSpeaksKazakh()
{
    ProgramUnderTest program;
    QVERIFY2(program.startOnFile(questionFileBytes(kazakhQuestions(), utf8),
                                 drawWithRightSlot(u'A')),
             qPrintable(program.error()));
    QCOMPARE(currentLanguage(), TestLanguage::Kazakh);

    // Every text the window shows is the Kazakh catalogue's, not the code's.
    const struct
    {
        const char *control;
        QString russian;
    } texts[] = {{"fcLabel1", QStringLiteral("Тестирование")},
                 {"fcLabel2", QStringLiteral("по истории Казахстана")}};
    for (const auto &text : texts) {
        QCOMPARE(program.caption(text.control), inKazakh("MainWindow", text.russian));
        QVERIFY(program.caption(text.control) != text.russian);
    }
    QCOMPARE(program.caption("Vopros"),
             inKazakh("MainWindow", QStringLiteral("Вопрос %1 из %2")).arg(1).arg(3));
    QCOMPARE(program.slotButton(u'A')->accessibleName(),
             inKazakh("MainWindow", QStringLiteral("Ответ %1: %2"))
                 .arg(QStringLiteral("A"), QStringLiteral("1465 жылы")));

    program.answer(QStringLiteral("A"));
    QCOMPARE(program.caption("Image7"), inKazakh("MainWindow", QStringLiteral("Правильно")));
    program.answer(QStringLiteral("B"));
    QCOMPARE(program.caption("Image8"), inKazakh("MainWindow", QStringLiteral("Ошибка")));
    program.answer(QStringLiteral("A"));

    for (const char *control : {"Textt", "Kol", "Neprav", "Prav", "TextO", "Pravot"})
        QVERIFY2(!program.caption(control).isEmpty(), control);
    QCOMPARE(program.caption("TextO"), inKazakh("MainWindow", QStringLiteral("Оценка :")));
    QCOMPARE(program.caption("Pravot"),
             inKazakh("MainWindow", QStringLiteral("Правильные ответы")));
    QCOMPARE(program.caption("Vopros"), inKazakh("MainWindow", QStringLiteral("Тест закончен")));
    QCOMPARE(program.control("Ocenka")->accessibleName(),
             inKazakh("MainWindow", QStringLiteral("Оценка: ")) + QLatin1Char('3'));
    QCOMPARE(program.correctAnswerLines().value(0),
             inKazakh("MainWindow", QStringLiteral("Вопрос: %1"))
                 .arg(kazakhQuestions()[0].text));

    // The window is modal: it is looked at inside its loop.
    QString title;
    QString closeButton;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *window = qobject_cast<CorrectAnswersWindow *>(QApplication::activeModalWidget());
        if (!window)
            return;
        poll.stop();
        title = window->windowTitle();
        closeButton = window->findChild<FlatButton *>(QStringLiteral("FlatButton1"))->text();
        window->reject();
    });
    poll.start();
    clickThroughWindow(program.control("Pravot"));
    poll.stop();
    QCOMPARE(title, inKazakh("CorrectAnswersWindow", QStringLiteral("Правильные ответы.")));
    QCOMPARE(closeButton, inKazakh("CorrectAnswersWindow", QStringLiteral("Закрыть окно")));
}

void TestKazakhTest::otherTestsStayRussian_data()
{
    QTest::addColumn<QByteArray>("contents");

    QTest::newRow("Windows-1251") << questionFileBytes(numberedQuestions(2));
    QTest::newRow("UTF-8, Russian") << questionFileBytes(numberedQuestions(2), utf8);
    QTest::newRow("UTF-8, Russian naming Kazakh khans and places")
        << questionFileBytes(russianQuestionsWithKazakhNames(), utf8);
    const QList<FixtureQuestion> english{
        fixtureQuestion(QStringLiteral("When was the Kazakh Khanate founded?"),
                        {QStringLiteral("In 1465"), QStringLiteral("In 1731"),
                         QStringLiteral("In 1227"), QStringLiteral("In 1822"),
                         QStringLiteral("In 1916")}),
        fixtureQuestion(QStringLiteral("Who adopted the Zhety Zhargy?"),
                        {QStringLiteral("Tauke Khan"), QStringLiteral("Ablai"),
                         QStringLiteral("Kasym"), QStringLiteral("Esim"),
                         QStringLiteral("Abulkhair")})};
    QTest::newRow("UTF-8, English") << questionFileBytes(english, utf8);
}

void TestKazakhTest::otherTestsStayRussian()
{
    QFETCH(QByteArray, contents);
    ProgramUnderTest program;
    QVERIFY2(program.startOnFile(contents, drawWithRightSlot(u'A')), qPrintable(program.error()));
    QCOMPARE(currentLanguage(), TestLanguage::Russian);
    QCOMPARE(program.caption("fcLabel1"), QStringLiteral("Тестирование"));
    QCOMPARE(program.caption("Vopros"), QStringLiteral("Вопрос 1 из 2"));
    program.answer(QStringLiteral("A"));
    QCOMPARE(program.caption("Image7"), QStringLiteral("Правильно"));
}

void TestKazakhTest::errorsBeforeTheLanguageInBoth_data()
{
    QTest::addColumn<std::optional<QByteArray>>("contents");
    QTest::addColumn<QString>("russian");

    QTest::newRow("no file") << std::optional<QByteArray>()
                             << "Не найден файл с вопросами теста:";
    QTest::newRow("empty") << std::optional<QByteArray>("") << "Файл с вопросами теста пуст:";
    QTest::newRow("count 31, Kazakh text after it")
        << std::optional<QByteArray>(QStringLiteral("31\r\nҚазақ хандығы қай жылы құрылды?\r\n")
                                         .toUtf8())
        << "В файле с вопросами теста указано неверное число вопросов «31»:";
}

void TestKazakhTest::errorsBeforeTheLanguageInBoth()
{
    QFETCH(std::optional<QByteArray>, contents);
    QFETCH(QString, russian);

    ProgramUnderTest program;
    QVERIFY(!program.startOnFile(contents, drawWithRightSlot(u'A')));
    const QString text = program.error();
    // Russian first, then Kazakh, then the path.
    QVERIFY2(text.startsWith(russian + u'\n'), qPrintable(text));
    const QStringList lines = text.split(u'\n');
    QVERIFY2(lines.value(1) != russian && !lines.value(1).isEmpty(), qPrintable(text));
    QVERIFY2(lines.value(2).endsWith(QStringLiteral("Dtest.dat")), qPrintable(text));
    // The advice in both, Russian first.
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 3);
    QVERIFY(paragraphs[1] != paragraphs[2]);
    QVERIFY(!paragraphs[1].contains(QRegularExpression(QStringLiteral("[әғқңөұүһі]"))));
    QVERIFY(paragraphs[2].contains(QRegularExpression(QStringLiteral("[әғқңөұүһі]"))));
    QCOMPARE(currentLanguage(), TestLanguage::Russian);
}

void TestKazakhTest::shiftedLinesInTheFilesLanguage_data()
{
    QTest::addColumn<QList<FixtureQuestion>>("questions");
    QTest::addColumn<FileForm>("form");
    QTest::addColumn<TestLanguage>("language");

    QTest::newRow("Kazakh") << kazakhQuestions() << utf8 << TestLanguage::Kazakh;
    QTest::newRow("Russian") << numberedQuestions(3) << FileForm{} << TestLanguage::Russian;
}

void TestKazakhTest::shiftedLinesInTheFilesLanguage()
{
    QFETCH(QList<FixtureQuestion>, questions);
    QFETCH(FileForm, form);
    QFETCH(TestLanguage, language);

    // Question 1 lacks its note line: every line after it moves up by one.
    QStringList lines{QString::number(questions.size())};
    for (const FixtureQuestion &q : questions)
        lines << blockLines(q);
    lines.removeAt(2);
    ProgramUnderTest program;
    QVERIFY(!program.startOnFile(fileOfLines(lines, form), drawWithRightSlot(u'A')));

    const QString russian = QStringLiteral("В файле с вопросами теста сдвинуты строки:");
    const QString expected = language == TestLanguage::Kazakh
        ? inKazakh("LoadErrorText", russian)
        : russian;
    QVERIFY2(program.error().startsWith(expected + u'\n'), qPrintable(program.error()));
    // One language only: the path follows at once.
    QVERIFY2(program.error().split(u'\n').value(1).endsWith(QStringLiteral("Dtest.dat")),
             qPrintable(program.error()));
}

void TestKazakhTest::kazakhTextsFitTheDesign_data()
{
    QTest::addColumn<bool>("finished");
    QTest::newRow("question 30 of 30, a verdict up") << false;
    QTest::newRow("the result") << true;
}

void TestKazakhTest::kazakhTextsFitTheDesign()
{
    QFETCH(bool, finished);
    // Each text of the window where the Russian one stands: inside its
    // panel, clear of every text the Russian one is clear of, and a fixed
    // box's text within the box.
    const auto shapes = [finished](TestLanguage language) {
        useLanguage(language);
        MainWindow window;
        ShownQuestion question;
        question.number = 30;
        question.count = 30;
        window.questionShown(question);
        window.verdictShown(Verdict::Wrong);
        if (finished) {
            TestSummary summary;
            summary.rightCount = 30;
            summary.wrongCount = 30;
            summary.percent = 100;
            summary.grade = 5;
            window.testFinished(summary);
        }
        QHash<QString, QRect> rects;
        QHash<QString, QString> parents;
        for (QWidget *widget : window.findChildren<QWidget *>()) {
            if ((!qobject_cast<EffectLabel *>(widget) && !qobject_cast<StaticText *>(widget)
                 && !qobject_cast<FlatButton *>(widget))
                || !widget->isVisibleTo(&window))
                continue;
            rects.insert(widget->objectName(), widget->geometry());
            parents.insert(widget->objectName(), widget->parentWidget()->objectName());
            const auto fixedText = [&]() -> QString {
                if (const auto *text = qobject_cast<StaticText *>(widget))
                    return text->text();
                if (const auto *button = qobject_cast<FlatButton *>(widget))
                    return button->text();
                return QString();
            }();
            if (!fixedText.isEmpty()) {
                const int width = QFontMetrics(widget->font()).horizontalAdvance(fixedText);
                if (width > widget->width())
                    qWarning("%s: «%s» is %d px wide, the box %d px",
                             qPrintable(widget->objectName()), qPrintable(fixedText), width,
                             widget->width());
                rects.insert(widget->objectName() + QStringLiteral(" text"),
                             QRect(widget->pos(), QSize(width, widget->height())));
                parents.insert(widget->objectName() + QStringLiteral(" text"),
                               widget->parentWidget()->objectName());
            }
            const QRect room = widget->parentWidget()->rect();
            if (!room.contains(widget->geometry()))
                rects.insert(widget->objectName() + QStringLiteral(" outside"), QRect());
        }
        return std::make_pair(rects, parents);
    };
    const QHash<QString, QRect> russian = shapes(TestLanguage::Russian).first;
    const auto [kazakh, kazakhParents] = shapes(TestLanguage::Kazakh);

    for (auto it = kazakh.cbegin(); it != kazakh.cend(); ++it) {
        QVERIFY2(!it.key().endsWith(QStringLiteral(" outside"))
                     || russian.contains(it.key()),
                 qPrintable(it.key() + QStringLiteral(": beyond its panel")));
        if (it.key().endsWith(QStringLiteral(" text"))) {
            const QString box = it.key().chopped(5);
            QVERIFY2(it.value().width() <= kazakh.value(box).width(),
                     qPrintable(it.key() + QStringLiteral(": wider than its box")));
        }
        for (auto other = kazakh.cbegin(); other != kazakh.cend(); ++other) {
            const bool samePanel
                = kazakhParents.value(other.key()) == kazakhParents.value(it.key());
            if (other.key() <= it.key() || !samePanel || it.key().startsWith(other.key())
                || other.key().startsWith(it.key()))
                continue;
            const bool overlapsNow = it.value().intersects(other.value());
            const bool overlappedBefore
                = russian.value(it.key()).intersects(russian.value(other.key()));
            QVERIFY2(!overlapsNow || overlappedBefore,
                     qPrintable(QStringLiteral("%1 runs into %2").arg(it.key(), other.key())));
        }
    }
}

void TestKazakhTest::cleanup()
{
    // As every other test of the process expects.
    QVERIFY(useLanguage(TestLanguage::Russian));
}

QTEST_MAIN(TestKazakhTest)
#include "tst_kazakhtest.moc"
