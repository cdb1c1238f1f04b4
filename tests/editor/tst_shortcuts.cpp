// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwindowtest.h"
#include "label.h"
#include "mainwindow.h"
#include "program.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

// The editor's keys, shortcuts and mnemonics, in either keyboard layout.
class TestShortcuts : public EditorWindowTest
{
    Q_OBJECT

private slots:
    void keyboardFollowsTheForm();
    // Qt Test calls this slot first, then runs the slot of the same name without _data once for
    // each row added here.
    void keysWorkInEitherLayout_data();
    void keysWorkInEitherLayout();
    void shortcutsAndMenusWorkInEitherLayout();
    void everyMnemonicIsOnce();
    void deleteKeyDeletesTheQuestion();
    void escapeClosesThePreview();
};

void TestShortcuts::keyboardFollowsTheForm()
{
    openNumbered(3);
    // Rows count from 0, so this is the middle one of three questions, with a neighbour on either
    // side to move past. Tab skips a disabled button, which would leave a stop out of the list
    // below.
    choose(1); // every list button enabled
    questionList()->setFocus();
    // Beside each answer but the right one, the button that makes it right.
    const QStringList expected{"addButton",    "deleteButton", "upButton",     "downButton",
                               "questionEdit", "noteEdit",     "answerEdit1",  "answerEdit2",
                               "answerRight2", "answerEdit3",  "answerRight3", "answerEdit4",
                               "answerRight4", "answerEdit5",  "answerRight5", "problemList",
                               "checkButton",  "previewButton", "installButton"};
    QStringList stops;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Each Tab goes to whichever widget has the focus by then, so one wrong stop shifts the
        // rest of the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(stops, expected);

    // Each field has its letter; answers their number.
    QTest::keyClick(m_window.get(), Qt::Key_3, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("answerEdit3"));
}

void TestShortcuts::keysWorkInEitherLayout_data()
{
    // The key is a plain int because a Cyrillic letter has no Qt::Key name: its code is the
    // Unicode one of the capital, 0x412 for «В».
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focused");

    // With the English layout on, the key of a Russian letter gives the
    // Latin one; Qt alone would look for Alt+D, not Alt+В.
    QTest::newRow("Alt+В («&Вопрос») as Alt+D") << int(Qt::Key_D) << "d" << "questionEdit";
    QTest::newRow("Alt+М («По&метка») as Alt+V") << int(Qt::Key_V) << "v" << "noteEdit";
    QTest::newRow("Alt+Ы («Вопрос&ы теста») as Alt+S") << int(Qt::Key_S) << "s" << "questionList";
    QTest::newRow("Alt+З («&Замечания») as Alt+P") << int(Qt::Key_P) << "p" << "problemList";
    QTest::newRow("Alt+В with the Russian layout") << 0x412 << "в" << "questionEdit";
    QTest::newRow("Alt+3, a digit in both") << int(Qt::Key_3) << "3" << "answerEdit3";
}

void TestShortcuts::keysWorkInEitherLayout()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, focused);

    openNumbered(2);
    // No row expects this field, so a key that does nothing cannot pass for one that works.
    child("answerEdit5")->setFocus();
    const QString before = child<QLineEdit>("answerEdit5")->text();
    // An event made by hand can pair any key code with any text. sendEvent() gives it straight to
    // the focused widget, without the shortcut lookup that QTest::keyClick() does first.
    QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier, text);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    // Nothing typed on the way.
    QCOMPARE(child<QLineEdit>("answerEdit5")->text(), before);
    // The fifth answer of the first question, in the document itself: a letter let through would
    // show there as well as in the field.
    QCOMPARE(m_window->questions()[0].answers[4], before);
}

void TestShortcuts::shortcutsAndMenusWorkInEitherLayout()
{
    openNumbered(2);
    auto *edit = child<QLineEdit>("answerEdit2");
    type(edit, QStringLiteral("Изменён"));

    // Ctrl+Z with the Russian layout on is Ctrl+Я.
    QKeyEvent undo(QEvent::KeyPress, 0x42f, Qt::ControlModifier, QStringLiteral("\x1a"));
    QApplication::sendEvent(QApplication::focusWidget(), &undo);
    QCOMPARE(edit->text(), QStringLiteral("Второй 1"));

    // «&Правка» by the English layout's G, then «&Повторить» by G again in the menu.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    // The cast gives null when no popup is open or it is not a menu, so the next check must come
    // before the menu is used.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&Правка"));
    QTest::keyClick(menu, Qt::Key_G);
    // The menu may close only after the key event has returned, so this runs the event loop until
    // it does.
    QTRY_VERIFY(!menu->isVisible());
    // The text coming back proves that the item was triggered, not merely that the menu closed.
    QCOMPARE(edit->text(), QStringLiteral("Изменён"));
}

void TestShortcuts::everyMnemonicIsOnce()
{
    openNumbered(1);
    // «&Правка» gives "Alt+П", and a text with no mnemonic gives an empty string. Captions with
    // the same letter thus meet under one key of the map.
    const auto mnemonic = [](const QString &text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        return key.isEmpty() ? QString() : key.toString();
    };
    // In the window: the captions of fields, the buttons, the menus.
    QStringList owners;
    QMap<QString, QStringList> byKey;
    for (const QLabel *label : m_window->findChildren<QLabel *>()) {
        // A label's mnemonic works only through its buddy, so a label without one takes no letter.
        if (label->buddy() && !mnemonic(label->text()).isEmpty())
            byKey[mnemonic(label->text())] << label->text();
    }
    for (const QAbstractButton *button : m_window->findChildren<QAbstractButton *>()) {
        if (!mnemonic(button->text()).isEmpty())
            byKey[mnemonic(button->text())] << button->text();
    }
    for (const QAction *menu : m_window->menuBar()->actions()) {
        QVERIFY2(!mnemonic(menu->text()).isEmpty(), qPrintable(menu->text()));
        // Menu titles share Alt with the fields and buttons and go into the same map. Items are
        // pressed with their menu open, so they compete only with each other.
        byKey[mnemonic(menu->text())] << menu->text();
        // In each menu, every item has a letter of its own.
        QMap<QString, QStringList> inMenu;
        for (const QAction *item : menu->menu()->actions()) {
            if (item->isSeparator())
                continue;
            QVERIFY2(!mnemonic(item->text()).isEmpty(), qPrintable(item->text()));
            inMenu[mnemonic(item->text())] << item->text();
        }
        for (const QStringList &texts : std::as_const(inMenu))
            QVERIFY2(texts.size() == 1, qPrintable(texts.join(QLatin1String(" | "))));
    }
    for (const QStringList &texts : std::as_const(byKey))
        QVERIFY2(texts.size() == 1, qPrintable(texts.join(QLatin1String(" | "))));
}

void TestShortcuts::deleteKeyDeletesTheQuestion()
{
    openNumbered(3);
    // In a field, Delete deletes a letter.
    auto *note = child<QLineEdit>("noteEdit");
    note->setFocus();
    // With the cursor at the start, Delete takes the first letter: «пометка 1» becomes «ометка 1».
    note->home(false);
    QTest::keyClick(note, Qt::Key_Delete);
    QCOMPARE(note->text(), QStringLiteral("ометка 1"));
    QCOMPARE(m_window->questions().size(), 3);

    choose(1);
    questionList()->setFocus();
    {
        // Deleting must ask nothing, as undo brings the question back; any box shown would leave
        // its text here and fail the check.
        MessageBoxAnswers none(QMessageBox::No);
        QTest::keyClick(questionList(), Qt::Key_Delete);
        QVERIFY(none.texts().isEmpty());
    }
    QCOMPARE(m_window->questions().size(), 2);
    QCOMPARE(m_window->questions()[1].text, QStringLiteral("Вопрос 3?"));
    QTest::keyClick(questionList(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_window->questions().size(), 3);
    QCOMPARE(m_window->questions()[1].text, QStringLiteral("Вопрос 2?"));
}

void TestShortcuts::escapeClosesThePreview()
{
    openNumbered(2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QVERIFY(m_window->preview());
    MainWindow *test = m_window->preview()->mainWindow();
    // focusWidget() belongs to the active window, so without this wait Escape could go to the
    // editor instead of the preview.
    QVERIFY(QTest::qWaitForWindowActive(test));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!test->isVisible());
    QVERIFY(m_window->isVisible());
}

QTEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
