// SPDX-License-Identifier: GPL-3.0-or-later
#include "flatbutton.h"
#include "flatmemo.h"
#include "shapedbutton.h"
#include "programundertest.h"
#include "mainwindow.h"
#include "correctanswerswindow.h"
#include "translation.h"

#include <QClipboard>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

// The correct-answers window: what it lists after a test, and how it opens
// from the result screen, blocks the main window and closes.
class TestCorrectAnswersWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowFrame();
    void controlBoxes_data();
    void controlBoxes();
    void listsEveryQuestionAsked();
    void opensModally();
    void opensByKeyAfterLastAnswer_data();
    void opensByKeyAfterLastAnswer();
    void closes_data();
    void closes();
    void escAndTypingChangeNothing();
    void memoMenuInRussian();
    void reopensWhereLeft();
};

namespace {

enum class CloseBy { Button, CloseBox };

/// Takes a test of three questions, answering B (wrong), A (right) and
/// E (wrong), and returns whether the result screen offers Pravot.
bool finishTest(ProgramUnderTest &program)
{
    if (!program.start(numberedQuestions(3), u'A'))
        return false;
    program.answer(QStringLiteral("BAE"));
    return program.control("Pravot")->isVisible();
}

/// The review lines finishTest() leaves: answer 1 of each question, in the
/// order asked, whatever was chosen.
const QStringList reviewOfFinishedTest{
    "Вопрос: Событие 1: когда?", "Правильный ответ: Ответ 1.1", "",
    "Вопрос: Событие 2: когда?", "Правильный ответ: Ответ 2.1", "",
    "Вопрос: Событие 3: когда?", "Правильный ответ: Ответ 3.1", "",
};

/// Opens the correct-answers window with `open`, by default a click on
/// Pravot, and runs `whileOpen` inside its modal loop. What `whileOpen`
/// leaves open is closed afterwards, so a failed check cannot leave the test
/// waiting. Returns whether the window came up as the modal window.
bool openCorrectAnswers(ProgramUnderTest &program,
                        const std::function<void(CorrectAnswersWindow &)> &whileOpen,
                        std::function<void()> open = {})
{
    bool opened = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *window = qobject_cast<CorrectAnswersWindow *>(QApplication::activeModalWidget());
        if (!window)
            return;
        poll.stop();
        opened = true;
        whileOpen(*window);
        if (window->isVisible())
            window->reject();
    });
    poll.start();
    if (open)
        open();
    else
        clickThroughWindow(program.control("Pravot"));
    poll.stop();
    return opened;
}

void closeWindow(CorrectAnswersWindow &window, CloseBy by)
{
    if (by == CloseBy::Button)
        clickThroughWindow(window.findChild<FlatButton *>(QStringLiteral("FlatButton1")));
    else
        window.windowHandle()->close(); // what the title bar's close box asks for
}

} // namespace

Q_DECLARE_METATYPE(CloseBy)

void TestCorrectAnswersWindow::initTestCase()
{
    // As the program's entry does.
    QVERIFY(useLanguage(TestLanguage::Russian));
}

void TestCorrectAnswersWindow::windowFrame()
{
    ProgramUnderTest program;
    QVERIFY(finishTest(program));
    QCOMPARE(program.correctAnswers(), nullptr); // made when first opened
    CorrectAnswersWindow *opened = nullptr;
    QVERIFY(openCorrectAnswers(program, [&](CorrectAnswersWindow &window) { opened = &window; }));
    CorrectAnswersWindow *window = program.correctAnswers();
    QCOMPARE(window, opened);
    QCOMPARE(window->objectName(), QStringLiteral("PravOtv"));
    QCOMPARE(window->parentWidget(), program.mainWindow());
    QCOMPARE(window->size(), QSize(571, 525));
    QCOMPARE(window->minimumSize(), QSize(571, 525));
    QCOMPARE(window->maximumSize(), QSize(571, 525));
    QCOMPARE(window->windowTitle(), QStringLiteral("Правильные ответы."));
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
}

void TestCorrectAnswersWindow::controlBoxes_data()
{
    QTest::addColumn<QRect>("box");

    QTest::newRow("Memo") << QRect(0, 0, 571, 494);
    QTest::newRow("FlatButton1") << QRect(456, 496, 113, 25);
}

void TestCorrectAnswersWindow::controlBoxes()
{
    QFETCH(QRect, box);

    const CorrectAnswersWindow window(reviewOfFinishedTest);
    const QWidget *control = window.findChild<QWidget *>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), &window);
    QCOMPARE(control->geometry(), box);
}

void TestCorrectAnswersWindow::listsEveryQuestionAsked()
{
    ProgramUnderTest program;
    QVERIFY2(program.start(numberedQuestions(3), u'A'), qPrintable(program.error()));

    // Each answer adds its three lines at once, right or wrong.
    program.answer(QStringLiteral("B"));
    QCOMPARE(program.correctAnswerLines(), reviewOfFinishedTest.mid(0, 3));
    program.answer(QStringLiteral("A"));
    QCOMPARE(program.correctAnswerLines(), reviewOfFinishedTest.mid(0, 6));
    program.answer(QStringLiteral("E"));
    QCOMPARE(program.correctAnswerLines(), reviewOfFinishedTest);

    QStringList shown;
    QVERIFY(openCorrectAnswers(program, [&](CorrectAnswersWindow &window) {
        shown = window.memo()->lines();
    }));
    QCOMPARE(shown, reviewOfFinishedTest);
}

void TestCorrectAnswersWindow::opensModally()
{
    ProgramUnderTest program;
    QVERIFY(finishTest(program));
    auto *pravot = program.control<FlatButton>("Pravot");
    auto *exit2 = program.control<ShapedButton>("Exit2");
    QSignalSpy pravotClicks(pravot, &FlatButton::clicked);
    QSignalSpy exitClicks(exit2, &ShapedButton::clicked);

    bool memoFocused = false;
    QStringList lines;
    const bool opened = openCorrectAnswers(program, [&](CorrectAnswersWindow &window) {
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowHandle()->transientParent(), program.mainWindow()->windowHandle());
        memoFocused = QTest::qWaitFor([&] { return QApplication::focusWidget() == window.memo(); });
        lines = window.memo()->lines();

        // The main window takes no clicks while this one is open.
        clickThroughWindow(pravot);
        clickThroughWindow(exit2);
        QVERIFY(window.isVisible());
    });

    QVERIFY(opened);
    QVERIFY(memoFocused);
    QCOMPARE(lines, reviewOfFinishedTest);
    QCOMPARE(pravotClicks.count(), 1); // the click that opened it
    QCOMPARE(exitClicks.count(), 0);
    QVERIFY(program.correctAnswers()->isHidden());
    QVERIFY(program.mainWindow()->isVisible());
}

void TestCorrectAnswersWindow::opensByKeyAfterLastAnswer_data()
{
    QTest::addColumn<Qt::Key>("key");

    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
    QTest::newRow("Space") << Qt::Key_Space;
}

void TestCorrectAnswersWindow::opensByKeyAfterLastAnswer()
{
    QFETCH(Qt::Key, key);

    // A student answers every question with the key and presses it once
    // more: that press must not reach the exit button, which would end the
    // program and take the result screen with it.
    ProgramUnderTest program;
    QVERIFY2(program.start(numberedQuestions(2)), qPrintable(program.error()));
    QVERIFY(QTest::qWaitForWindowActive(program.mainWindow()));
    QSignalSpy exitClicks(program.control<ShapedButton>("Exit2"), &ShapedButton::clicked);
    typeKey(program.mainWindow(), key);
    typeKey(program.mainWindow(), key);
    QVERIFY(program.control("Pravot")->isVisible());
    QCOMPARE(QApplication::focusWidget(), program.control("Pravot"));

    QStringList lines;
    const bool opened = openCorrectAnswers(
        program, [&](CorrectAnswersWindow &window) { lines = window.memo()->lines(); },
        [&] { typeKey(program.mainWindow(), key); });

    QVERIFY(opened);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(exitClicks.count(), 0);
    QVERIFY(program.mainWindow()->isVisible());
}

void TestCorrectAnswersWindow::closes_data()
{
    QTest::addColumn<CloseBy>("by");
    QTest::addColumn<int>("result");

    QTest::newRow("FlatButton1") << CloseBy::Button << int(QDialog::Accepted);
    QTest::newRow("close box") << CloseBy::CloseBox << int(QDialog::Rejected);
}

void TestCorrectAnswersWindow::closes()
{
    QFETCH(CloseBy, by);
    QFETCH(int, result);

    ProgramUnderTest program;
    QVERIFY(finishTest(program));

    // Twice, since it may be opened as often as the user likes.
    for (int round = 1; round <= 2; ++round) {
        bool closed = false;
        QStringList lines;
        CorrectAnswersWindow *window = nullptr;
        const bool opened = openCorrectAnswers(program, [&](CorrectAnswersWindow &open) {
            window = &open;
            open.setResult(-1);
            lines = open.memo()->lines();
            closeWindow(open, by);
            closed = QTest::qWaitFor([&] { return open.isHidden(); });
        });
        QVERIFY(opened);
        QVERIFY2(closed, qPrintable(QStringLiteral("round %1").arg(round)));
        QVERIFY(window);
        QCOMPARE(window->result(), result);
        QCOMPARE(lines, reviewOfFinishedTest);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
}

void TestCorrectAnswersWindow::escAndTypingChangeNothing()
{
    ProgramUnderTest program;
    QVERIFY(finishTest(program));
    QApplication::clipboard()->setText(QStringLiteral("вставка"));

    bool openAfterEsc = false;
    QString text;
    const bool opened = openCorrectAnswers(program, [&](CorrectAnswersWindow &window) {
        FlatMemo *memo = window.memo();
        QTRY_COMPARE(QApplication::focusWidget(), memo);
        typeKey(&window, Qt::Key_Escape);
        openAfterEsc = window.isVisible();

        QTest::keyClicks(memo, QStringLiteral("abc 123"));
        for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return})
            typeKey(&window, key);
        typeKey(&window, Qt::Key_A, Qt::ControlModifier);
        typeKey(&window, Qt::Key_X, Qt::ControlModifier);
        typeKey(&window, Qt::Key_V, Qt::ControlModifier);
        text = memo->toPlainText();
    });

    QVERIFY(opened);
    QVERIFY(openAfterEsc);
    QCOMPARE(text, reviewOfFinishedTest.join(u'\n'));
    QCOMPARE(program.correctAnswers()->memo()->lines(), reviewOfFinishedTest);
}

void TestCorrectAnswersWindow::memoMenuInRussian()
{
    const CorrectAnswersWindow window(reviewOfFinishedTest);
    // The menu a right click on the memo shows.
    const std::unique_ptr<QMenu> menu(window.memo()->createStandardContextMenu());
    QStringList items;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->isVisible())
            items << action->text().section(u'\t', 0, 0); // without the shortcut
    }
    QCOMPARE(items, (QStringList{"&Копировать", "Выделить всё"}));
}

void TestCorrectAnswersWindow::reopensWhereLeft()
{
    ProgramUnderTest program;
    QVERIFY(finishTest(program));
    // Away from the screen's centre, so that centring on the main window
    // instead would show.
    program.mainWindow()->move(0, 0);
    const QPoint shift(40, -20);

    QPoint centreOffset;
    QPoint movedTo;
    const bool opened = openCorrectAnswers(program, [&](CorrectAnswersWindow &window) {
        centreOffset = window.frameGeometry().center() - window.screen()->geometry().center();
        movedTo = window.pos() + shift;
        window.move(movedTo);
        closeWindow(window, CloseBy::Button);
    });
    QVERIFY(opened);
    QVERIFY2(qAbs(centreOffset.x()) <= 1 && qAbs(centreOffset.y()) <= 1,
             qPrintable(QStringLiteral("first opening is off centre by %1, %2")
                            .arg(centreOffset.x()).arg(centreOffset.y())));

    for (const CloseBy by : {CloseBy::CloseBox, CloseBy::Button}) {
        QPoint openedAt;
        const bool reopened = openCorrectAnswers(program, [&](CorrectAnswersWindow &window) {
            openedAt = window.pos();
            closeWindow(window, by);
        });
        QVERIFY(reopened);
        QCOMPARE(openedAt, movedTo);
    }
}

QTEST_MAIN(TestCorrectAnswersWindow)
#include "tst_correctanswerswindow.moc"
