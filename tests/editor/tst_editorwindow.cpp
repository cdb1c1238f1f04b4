// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp1251.h"
#include "editorwindowtest.h"
#include "effectlabel.h"
#include "label.h"
#include "labelfit.h"
#include "mainwindow.h"
#include "program.h"
#include "wrappedlineedit.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

// The editor's window: the form, the list of questions, the remarks, undo and the preview.
class TestEditorWindow : public EditorWindowTest
{
    Q_OBJECT

private slots:
    void opensAFile();
    void remarksWaitForTheFirstEdit();
    void showsEachCheckBesideItsField_data();
    void showsEachCheckBesideItsField();
    void doublesAmpersandsOnRequest();
    void listsEveryProblemAndGoesThere();
    void sayWhichEncodingItSaves();
    void addsDeletesAndMovesQuestions();
    void undoesTypingWithCtrlZ();
    void undoTakesYouToTheChange();
    void remarksFollowEveryChange();
    void questionFieldHoldsOneWrappedLine();
    void longTextsShowFromTheirStart();
    void pasteLeavesOutControlCharacters();
    void showsHowFullEachFieldIs_data();
    void showsHowFullEachFieldIs();
    void choosesTheRightAnswer_data();
    void choosesTheRightAnswer();
    void showsTheTestAsAStudentSeesIt();
};

void TestEditorWindow::opensAFile()
{
    openNumbered(3);
    QCOMPARE(questionList()->model()->rowCount(), 3);
    QCOMPARE(listText(2), QStringLiteral("3. Вопрос 3?"));
    QCOMPARE(currentRow(), 0);
    QCOMPARE(child<WrappedLineEdit>("questionEdit")->text(), QStringLiteral("Вопрос 1?"));
    QCOMPARE(child<QLineEdit>("noteEdit")->text(), QStringLiteral("пометка 1"));
    QCOMPARE(child<QLineEdit>("answerEdit1")->text(), QStringLiteral("Верный 1"));
    QCOMPARE(child<QLineEdit>("answerEdit5")->text(), QStringLiteral("Пятый 1"));
    QCOMPARE(child<QLabel>("heading")->text(), QStringLiteral("Вопрос 1 из 3"));
    QVERIFY(child<QLabel>("noteHint")->text().contains(QStringLiteral("Ученики её не видят")));
    QVERIFY(child<QLabel>("answerHint1")->text().contains(QStringLiteral("отметьте «верный»")));
    QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("Dtest.dat")));
    QVERIFY(!m_window->isWindowModified());

    choose(2);
    QCOMPARE(child<WrappedLineEdit>("questionEdit")->text(), QStringLiteral("Вопрос 3?"));
    QCOMPARE(child<QLabel>("heading")->text(), QStringLiteral("Вопрос 3 из 3"));
}

void TestEditorWindow::remarksWaitForTheFirstEdit()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *caption = child<QLabel>("problemCaption");
    const QStringList waiting{
        QStringLiteral("Здесь появятся замечания к тесту, когда вы начнёте его писать.")};
    const QModelIndex first = questionList()->model()->index(0, 0);
    // A new test: nothing written, nothing remarked on, here or beside the fields.
    QCOMPARE(remarks(), waiting);
    QCOMPARE(caption->text(), QStringLiteral("&Замечания к тесту"));
    QVERIFY(child<QLabel>("questionMessage")->isHidden());
    QVERIFY(child<QLabel>("answerMessage1")->isHidden());
    QVERIFY(!first.data(Qt::ForegroundRole).isValid());
    // The hint leads nowhere.
    auto *problems = child<QListWidget>("problemList");
    problems->setCurrentRow(0);
    problems->setFocus();
    QTest::keyClick(problems, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), problems);
    QTest::keyClick(m_window.get(), Qt::Key_F7);
    QCOMPARE(m_window->statusBar()->currentMessage(),
             QStringLiteral("Тест пока пуст: впишите первый вопрос и ответы к нему."));
    QCOMPARE(remarks(), waiting);

    // The first words typed bring the remarks: five empty answers.
    type(child<WrappedLineEdit>("questionEdit"), QStringLiteral("Кто основал Казахское ханство?"));
    QCOMPARE(remarks().size(), 5);
    QCOMPARE(caption->text(), QStringLiteral("&Замечания к тесту: 5 (Enter — перейти к месту)"));
    QVERIFY(!child<QLabel>("answerMessage1")->isHidden());
    QCOMPARE(qvariant_cast<QBrush>(first.data(Qt::ForegroundRole)).color(), QColor(176, 0, 0));

    // Undone, the test is empty again, but the teacher has begun: they stay.
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!m_window->isWindowModified());
    QCOMPARE(remarks().size(), 6);
    QVERIFY(!child<QLabel>("questionMessage")->isHidden());

    // A new test is quiet again; a file opened shows its remarks at once.
    m_window->newTest();
    QCOMPARE(remarks(), waiting);
    writeFile(path(), "1\r\n"
                      + block({QStringLiteral("Кто основал Казахское ханство?"), QString(),
                               QStringLiteral("Керей и Жанибек"), QString(),
                               QStringLiteral("Абылай"), QStringLiteral("Тауке"),
                               QStringLiteral("Есим"), QString()}));
    QVERIFY(m_window->openFile(path()));
    QCOMPARE(remarks(), QStringList{QStringLiteral("Вопрос 1, ответ 2: ответ пуст. Впишите его "
                                                   "текст.")});
}

void TestEditorWindow::showsEachCheckBesideItsField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty question") << "question" << QString() << QStringLiteral("Вопрос пуст");
    QTest::newRow("empty answer") << "answer3" << QStringLiteral("  ")
                                  << QStringLiteral("Ответ пуст");
    QTest::newRow("same answers") << "answer4" << QStringLiteral("второй 1")
                                  << QStringLiteral("совпадает с ответом 2");
    // Kazakh letters are named once for the whole question, under the form
    // (tst_questionform).
    QTest::newRow("single ampersand") << "answer1" << QStringLiteral("Керей & Жанибек")
                                      << QStringLiteral("«&&»");
    QTest::newRow("too long for the test window")
        << "answer2" << QStringLiteral("Очень длинный ответ ").repeated(8)
        << QStringLiteral("не помещается в поле ответа");
    QTest::newRow("points at other answers") << "answer5" << QStringLiteral("Все ответы верны")
                                             << QStringLiteral("ссылается на другие ответы");
}

void TestEditorWindow::showsEachCheckBesideItsField()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);

    openNumbered(2);
    const QString base = field.startsWith(QLatin1String("answer")) ? QStringLiteral("answer")
                                                                   : field;
    const QString number = field.mid(base.size());
    auto *edit = m_window->findChild<QWidget *>(base + QStringLiteral("Edit") + number);
    auto *label = m_window->findChild<QLabel *>(base + QStringLiteral("Message") + number);
    QVERIFY(edit && label);
    QVERIFY(label->isHidden());

    type(edit, text);
    QVERIFY(!label->isHidden());
    QVERIFY2(label->text().contains(message), qPrintable(label->text()));
    QVERIFY(m_window->isWindowModified());
    // The window's own test holds what was typed.
    const Field which = field == QLatin1String("question") ? Field::Question
        : field == QLatin1String("note")                  ? Field::Note
                                                          : answerField(number.toInt());
    QCOMPARE(m_window->questions()[0].textOf(which), text);

    // Set right again, the message goes.
    type(edit, QStringLiteral("Исправлено"));
    QVERIFY(label->isHidden());
}

void TestEditorWindow::doublesAmpersandsOnRequest()
{
    openNumbered(1);
    auto *edit = child<WrappedLineEdit>("questionEdit");
    auto *fix = child<QPushButton>("questionFix");
    QVERIFY(fix->isHidden());
    type(edit, QStringLiteral("Керей & Жанибек: кто они?"));
    QVERIFY(!fix->isHidden());

    QTest::mouseClick(fix, Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("Керей && Жанибек: кто они?"));
    QCOMPARE(m_window->questions()[0].text, edit->text());
    QVERIFY(fix->isHidden());
    QVERIFY(child<QLabel>("questionMessage")->isHidden());
}

void TestEditorWindow::listsEveryProblemAndGoesThere()
{
    openNumbered(3);
    choose(2);
    type(child<QLineEdit>("answerEdit4"), QString());
    choose(0);

    QTest::mouseClick(child<QPushButton>("checkButton"), Qt::LeftButton);
    auto *problems = child<QListWidget>("problemList");
    QCOMPARE(problems->count(), 1);
    QCOMPARE(problems->item(0)->text(),
             QStringLiteral("Вопрос 3, ответ 4: ответ пуст. Впишите его текст."));
    // The question with an error stands out in the list.
    const QModelIndex third = questionList()->model()->index(2, 0);
    QCOMPARE(qvariant_cast<QBrush>(third.data(Qt::ForegroundRole)).color(), QColor(176, 0, 0));

    problems->setCurrentRow(0);
    problems->setFocus();
    QTest::keyClick(problems, Qt::Key_Return);
    QCOMPARE(currentRow(), 2);
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("answerEdit4"));

    type(child<QLineEdit>("answerEdit4"), QStringLiteral("Четвёртый"));
    QTest::keyClick(m_window.get(), Qt::Key_F7);
    QCOMPARE(problems->item(0)->text(), QStringLiteral("Замечаний нет."));
    QVERIFY(!third.data(Qt::ForegroundRole).isValid());
}

void TestEditorWindow::sayWhichEncodingItSaves()
{
    openNumbered(1);
    auto *label = child<QLabel>("encodingLabel");
    auto *problems = child<QListWidget>("problemList");
    // In a teacher's words; the technical detail in the tooltip.
    QVERIFY2(label->text().contains(QStringLiteral("в обычной кодировке для Windows")),
             qPrintable(label->text()));
    QCOMPARE(label->toolTip(), QStringLiteral("Кодировка Windows-1251, концы строк CR LF."));
    type(child<QLineEdit>("answerEdit2"), QStringLiteral("Қасым"));
    QVERIFY2(label->text().contains(QStringLiteral("казахские буквы")), qPrintable(label->text()));
    QVERIFY2(label->toolTip().contains(QStringLiteral("UTF-8 с меткой порядка байтов (BOM)")),
             qPrintable(label->toolTip()));
    QVERIFY2(problems->item(0)->text().startsWith(
                 QStringLiteral("Тест: есть казахские буквы или другие особые знаки: «Қ».")),
             qPrintable(problems->item(0)->text()));
    // Undone, the letter goes, and with it the reason, in the line and the list alike.
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY2(label->text().contains(QStringLiteral("в обычной кодировке")),
             qPrintable(label->text()));
    QCOMPARE(problems->item(0)->text(), QStringLiteral("Замечаний нет."));
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(m_window->saveTo(path()));
    QVERIFY(contents(path()).startsWith("\xEF\xBB\xBF"));
}

void TestEditorWindow::addsDeletesAndMovesQuestions()
{
    openNumbered(3);
    const auto order = [this] {
        QStringList texts;
        for (const DraftQuestion &question : m_window->questions())
            texts << question.text;
        return texts.join(QLatin1Char('|'));
    };
    auto *undo = m_window->findChild<QAction *>(QStringLiteral("undoAction"));
    QVERIFY(undo);
    QVERIFY(!undo->isEnabled());

    QTest::mouseClick(child<QPushButton>("downButton"), Qt::LeftButton);
    QCOMPARE(order(), QStringLiteral("Вопрос 2?|Вопрос 1?|Вопрос 3?"));
    QCOMPARE(currentRow(), 1);
    QCOMPARE(listText(0), QStringLiteral("1. Вопрос 2?"));
    QCOMPARE(child<QLabel>("heading")->text(), QStringLiteral("Вопрос 2 из 3"));
    QVERIFY(m_window->isWindowModified());
    QVERIFY(undo->isEnabled());

    QTest::keyClick(m_window.get(), Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(order(), QStringLiteral("Вопрос 1?|Вопрос 2?|Вопрос 3?"));
    QVERIFY(!child<QPushButton>("upButton")->isEnabled());

    QTest::mouseClick(child<QPushButton>("addButton"), Qt::LeftButton);
    QCOMPARE(order(), QStringLiteral("Вопрос 1?||Вопрос 2?|Вопрос 3?"));
    QCOMPARE(currentRow(), 1);
    QCOMPARE(listText(1), QStringLiteral("2. (пустой вопрос)"));
    QCOMPARE(listText(3), QStringLiteral("4. Вопрос 3?"));
    QCOMPARE(QApplication::focusWidget(), child<WrappedLineEdit>("questionEdit"));
    QCOMPARE(child<QLabel>("heading")->text(), QStringLiteral("Вопрос 2 из 4"));

    // Deleting asks nothing: it can be undone, and the status bar says how.
    choose(3);
    {
        MessageBoxAnswers none(QMessageBox::No);
        QTest::mouseClick(child<QPushButton>("deleteButton"), Qt::LeftButton);
        QVERIFY(none.texts().isEmpty());
    }
    QCOMPARE(order(), QStringLiteral("Вопрос 1?||Вопрос 2?"));
    QCOMPARE(currentRow(), 2);
    QVERIFY(!child<QPushButton>("downButton")->isEnabled());
    QCOMPARE(m_window->statusBar()->currentMessage(),
             QStringLiteral("Вопрос 4 удалён. Отменить: Ctrl+Z"));
    QCOMPARE(undo->text(), QStringLiteral("&Отменить удаление вопроса 4"));

    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(order(), QStringLiteral("Вопрос 1?||Вопрос 2?|Вопрос 3?"));
    // The question is back: the status line no longer says it was deleted.
    QCOMPARE(m_window->statusBar()->currentMessage(), QString());
    QCOMPARE(currentRow(), 3);
    QCOMPARE(child<WrappedLineEdit>("questionEdit")->text(), QStringLiteral("Вопрос 3?"));
    QCOMPARE(child<QLineEdit>("answerEdit5")->text(), QStringLiteral("Пятый 3"));
    QVERIFY(child<QPushButton>("upButton")->isEnabled());
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(order(), QStringLiteral("Вопрос 1?||Вопрос 2?"));

    // Undone all the way, the test is the file again.
    while (undo->isEnabled())
        QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(order(), QStringLiteral("Вопрос 1?|Вопрос 2?|Вопрос 3?"));
    QVERIFY(!m_window->isWindowModified());
    QCOMPARE(undo->text(), QStringLiteral("&Отменить"));

    // The last question deleted, there is nothing to edit until one is added.
    m_window->newTest();
    QTest::mouseClick(child<QPushButton>("deleteButton"), Qt::LeftButton);
    QCOMPARE(questionList()->model()->rowCount(), 0);
    QVERIFY(!child<QWidget>("questionForm")->isEnabled());
    QVERIFY(!child<QPushButton>("deleteButton")->isEnabled());
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(currentRow(), 0);
    QVERIFY(child<QWidget>("questionForm")->isEnabled());
}

void TestEditorWindow::undoesTypingWithCtrlZ()
{
    openNumbered(2);
    auto *edit = child<QLineEdit>("answerEdit2");
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, " abc");
    QCOMPARE(m_window->questions()[0].answers[1], QStringLiteral("Второй 1 abc"));
    QVERIFY(m_window->isWindowModified());

    // In the field itself the keys undo the test's step: the whole run typed.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("Второй 1"));
    QCOMPARE(m_window->questions()[0].answers[1], QStringLiteral("Второй 1"));
    QVERIFY(!m_window->isWindowModified());
    QCOMPARE(m_window->document()->undoStack()->count(), 1);

    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(edit->text(), QStringLiteral("Второй 1 abc"));
    QVERIFY(m_window->isWindowModified());

    // With nothing left to redo, the keys do nothing in the field either.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(edit->text(), QStringLiteral("Второй 1 abc"));
    QCOMPARE(m_window->document()->undoStack()->count(), 1);
}

void TestEditorWindow::undoTakesYouToTheChange()
{
    openNumbered(3);
    type(child<QLineEdit>("noteEdit"), QStringLiteral("Керей и Жанибек"));
    choose(2);
    questionList()->setFocus();

    QTest::keyClick(questionList(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(currentRow(), 0);
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("noteEdit"));
    QCOMPARE(child<QLineEdit>("noteEdit")->text(), QStringLiteral("пометка 1"));
    QCOMPARE(child<QLabel>("heading")->text(), QStringLiteral("Вопрос 1 из 3"));

    // The Edit menu names the step it redoes.
    auto *redo = m_window->findChild<QAction *>(QStringLiteral("redoAction"));
    QVERIFY(redo);
    QCOMPARE(redo->text(), QStringLiteral("&Повторить правку вопроса 1"));
    redo->trigger();
    QCOMPARE(child<QLineEdit>("noteEdit")->text(), QStringLiteral("Керей и Жанибек"));
}

void TestEditorWindow::remarksFollowEveryChange()
{
    openNumbered(3);
    auto *caption = child<QLabel>("problemCaption");
    const QString answerEmpty = QStringLiteral("Вопрос 2, ответ 4: ответ пуст. Впишите его текст.");
    QCOMPARE(remarks(), QStringList{QStringLiteral("Замечаний нет.")});
    QCOMPARE(caption->text(), QStringLiteral("&Замечания к тесту: нет"));

    choose(1);
    type(child<QLineEdit>("answerEdit4"), QString());
    QCOMPARE(remarks(), QStringList{answerEmpty});
    QCOMPARE(caption->text(), QStringLiteral("&Замечания к тесту: 1 (Enter — перейти к месту)"));

    // An empty question added after it: six more, numbered by its place.
    QTest::mouseClick(child<QPushButton>("addButton"), Qt::LeftButton);
    QCOMPARE(remarks().size(), 7);
    QCOMPARE(remarks()[1], QStringLiteral("Вопрос 3, текст вопроса: вопрос пуст. Впишите его текст."));
    QCOMPARE(caption->text(), QStringLiteral("&Замечания к тесту: 7 (Enter — перейти к месту)"));

    // Moved up, the two questions swap their numbers in the list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(remarks()[0], QStringLiteral("Вопрос 2, текст вопроса: вопрос пуст. Впишите его текст."));
    QCOMPARE(remarks().last(), QStringLiteral("Вопрос 3, ответ 4: ответ пуст. Впишите его текст."));

    // Deleted, its remarks go; undone, they come back.
    QTest::mouseClick(child<QPushButton>("deleteButton"), Qt::LeftButton);
    QCOMPARE(remarks(), QStringList{answerEmpty});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(remarks().size(), 7);

    // Undone to the file, nothing is left to remark.
    auto *undo = m_window->findChild<QAction *>(QStringLiteral("undoAction"));
    while (undo->isEnabled())
        undo->trigger();
    QCOMPARE(remarks(), QStringList{QStringLiteral("Замечаний нет.")});
    QCOMPARE(caption->text(), QStringLiteral("&Замечания к тесту: нет"));

    // «Проверить» goes to the list and counts, in Russian plural forms.
    choose(0);
    type(child<QLineEdit>("answerEdit2"), QString());
    type(child<QLineEdit>("answerEdit3"), QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    QCOMPARE(QApplication::focusWidget(), child("problemList"));
    QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Найдено 2 замечания."));
}

void TestEditorWindow::questionFieldHoldsOneWrappedLine()
{
    openNumbered(1);
    auto *question = child<WrappedLineEdit>("questionEdit");
    QVERIFY(question->height() >= 3 * question->fontMetrics().lineSpacing());

    // A long question wraps: its start stays in sight.
    const QString longQuestion =
        QStringLiteral("Какое событие середины XV века в восточной части Дешт-и-Кипчака "
                       "принято считать началом Казахского ханства?");
    type(question, longQuestion);
    QVERIFY(question->document()->firstBlock().layout()->lineCount() > 1);
    QCOMPARE(question->horizontalScrollBar()->maximum(), 0);

    // Line breaks pasted in become spaces: the file keeps one line.
    question->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("Кто основал\nКазахское ханство?\r\nКогда?"));
    question->paste();
    QCOMPARE(question->text(), QStringLiteral("Кто основал Казахское ханство? Когда?"));
    QCOMPARE(m_window->questions()[0].text, question->text());

    // Enter makes no new line: it moves on, as Tab does.
    QTest::keyClick(question, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), child("noteEdit"));
    QCOMPARE(m_window->questions()[0].text, QStringLiteral("Кто основал Казахское ханство? Когда?"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), child("answerEdit1"));
    question->setFocus();
    QTest::keyClick(question, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(question->document()->blockCount(), 1);

    // Undone, the question is as it was opened.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(question->text(), QStringLiteral("Вопрос 1?"));
}

void TestEditorWindow::longTextsShowFromTheirStart()
{
    const QString longQuestion =
        QStringLiteral("Войска Арабского халифата в 751 году разбили китайскую армию у реки "
                       "Атлах: как называлась империя, с которой воевал халифат, и кто правил "
                       "ею в то время, когда это сражение решило судьбу Семиречья?");
    const QString longAnswer = QStringLiteral(
        "Танская империя, которой правил император Сюань-цзун, в союзе с карлуками и "
        "тюргешами Семиречья");
    writeFile(path(), "1\r\n" + toCp1251(longQuestion) + "\r\n\r\n" + toCp1251(longAnswer)
                      + "\r\nб\r\nв\r\nг\r\nд\r\n\r\n");
    QVERIFY(m_window->openFile(path()));
    auto *question = child<WrappedLineEdit>("questionEdit");
    auto *answer = child<QLineEdit>("answerEdit1");
    QCOMPARE(question->text(), longQuestion);
    QCOMPARE(question->textCursor().position(), 0);
    QCOMPARE(question->verticalScrollBar()->value(), 0);
    QCOMPARE(answer->text(), longAnswer);
    QCOMPARE(answer->cursorPosition(), 0);
}

void TestEditorWindow::pasteLeavesOutControlCharacters()
{
    openNumbered(1);
    auto *question = child<WrappedLineEdit>("questionEdit");
    question->selectAll();
    // A zero byte and an escape, as a PDF or a web page may give; a tab is text.
    QGuiApplication::clipboard()->setText(QStringLiteral("Кто основал") + QChar(0)
                                          + QStringLiteral("\tханство?") + QChar(27));
    question->paste();
    QCOMPARE(question->text(), QStringLiteral("Кто основал\tханство?"));
    QCOMPARE(m_window->questions()[0].text, question->text());
}

void TestEditorWindow::showsHowFullEachFieldIs_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    QTest::newRow("short answer") << "answer2" << QStringLiteral("Касым");
    QTest::newRow("answer of one line and a half")
        << "answer3" << QStringLiteral("Очень длинный ответ ").repeated(4);
    QTest::newRow("answer too long") << "answer4" << QStringLiteral("Очень длинный ответ ").repeated(8);
    QTest::newRow("question") << "question"
                              << QStringLiteral("Кто основал Казахское ханство в XV веке?");
    QTest::newRow("empty answer shows nothing") << "answer5" << QString();
}

void TestEditorWindow::showsHowFullEachFieldIs()
{
    QFETCH(QString, field);
    QFETCH(QString, text);

    openNumbered(1);
    const QString base = field.startsWith(QLatin1String("answer")) ? QStringLiteral("answer")
                                                                   : field;
    const QString number = field.mid(base.size());
    auto *meter = m_window->findChild<QLabel *>(base + QStringLiteral("Fill") + number);
    QVERIFY(meter);
    type(m_window->findChild<QWidget *>(base + QStringLiteral("Edit") + number), text);

    // The share the test window's own measure gives, red past 100 %.
    const Field which = base == QLatin1String("question") ? Field::Question
                                                          : answerField(number.toInt());
    const LabelFit::Fill fill = LabelFit().measure(which, text);
    QCOMPARE(meter->text(), text.isEmpty() ? QString()
                                           : QStringLiteral("заполнено %1\u00a0%").arg(fill.percent));
    QCOMPARE(fill.percent > 100, !fill.fits);
    const bool red = meter->palette().color(QPalette::WindowText) == QColor(176, 0, 0);
    QCOMPARE(red, !fill.fits);
}

void TestEditorWindow::choosesTheRightAnswer_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QStringList>("answers");

    // The chosen answer goes first, as the file keeps the right one; the
    // others keep their order.
    QTest::newRow("answer 2") << 2 << QStringList{"Второй 1", "Верный 1", "Третий 1",
                                                  "Четвёртый 1", "Пятый 1"};
    QTest::newRow("answer 3") << 3 << QStringList{"Третий 1", "Верный 1", "Второй 1",
                                                  "Четвёртый 1", "Пятый 1"};
    QTest::newRow("answer 5, the last") << 5 << QStringList{"Пятый 1", "Верный 1", "Второй 1",
                                                            "Третий 1", "Четвёртый 1"};
}

void TestEditorWindow::choosesTheRightAnswer()
{
    QFETCH(int, chosen);
    QFETCH(QStringList, answers);

    openNumbered(2);
    const auto shown = [this] {
        QStringList texts;
        for (const char *name : {"answerEdit1", "answerEdit2", "answerEdit3", "answerEdit4",
                                 "answerEdit5"})
            texts << child<QLineEdit>(name)->text();
        return texts;
    };
    const auto checked = [this] {
        QList<bool> marks;
        for (const char *name : {"answerRight1", "answerRight2", "answerRight3", "answerRight4",
                                 "answerRight5"})
            marks << child<QRadioButton>(name)->isChecked();
        return marks;
    };
    const QStringList before = shown();
    const QList<bool> rightFirst{true, false, false, false, false};
    QCOMPARE(checked(), rightFirst);

    auto *right = m_window->findChild<QRadioButton *>(QStringLiteral("answerRight%1").arg(chosen));
    QVERIFY(right);
    QTest::mouseClick(right, Qt::LeftButton);
    QCOMPARE(shown(), answers);
    const auto &stored = m_window->questions()[0].answers;
    QCOMPARE(QStringList(stored.begin(), stored.end()), answers);
    // The right answer is first again, and so is its mark.
    QCOMPARE(checked(), rightFirst);
    QCOMPARE(QApplication::focusWidget(), child("answerEdit1"));
    // Nothing selected there: the next key adds to the answer, not replaces it.
    QVERIFY(!child<QLineEdit>("answerEdit1")->hasSelectedText());
    auto *undo = m_window->findChild<QAction *>(QStringLiteral("undoAction"));
    QCOMPARE(undo->text(), QStringLiteral("&Отменить выбор верного ответа в вопросе 1"));

    // Written so: the right answer on the block's third line.
    QVERIFY(m_window->saveTo(path()));
    QVERIFY(contents(path()).contains(
        toCp1251(QStringLiteral("пометка 1\r\n") + answers.join(QStringLiteral("\r\n")))));

    // One step to undo.
    undo->trigger();
    QCOMPARE(shown(), before);
    QCOMPARE(m_window->document()->undoStack()->index(), 0);

    // By the keyboard: Space on the button.
    right->setFocus(Qt::TabFocusReason);
    QTest::keyClick(right, Qt::Key_Space);
    QCOMPARE(shown(), answers);
    QCOMPARE(checked(), rightFirst);
    // The right answer's own button changes nothing.
    QTest::mouseClick(child<QRadioButton>("answerRight1"), Qt::LeftButton);
    QCOMPARE(shown(), answers);
    QCOMPARE(checked(), rightFirst);
}

void TestEditorWindow::showsTheTestAsAStudentSeesIt()
{
    openNumbered(2);
    type(child<WrappedLineEdit>("questionEdit"), QStringLiteral("Қай хан?"));
    QTest::mouseClick(child<QPushButton>("previewButton"), Qt::LeftButton);

    QVERIFY(m_window->preview());
    MainWindow *test = m_window->preview()->mainWindow();
    QVERIFY(test && test->isVisible());
    QCOMPARE(test->findChild<Label *>(QStringLiteral("Qwestion"))->text(),
             QStringLiteral("Қай хан?"));
    QStringList answers;
    for (const char *name : {"Otvet1", "Otvet2", "Otvet3", "Otvet4", "Otvet5"})
        answers << test->findChild<Label *>(QLatin1String(name))->text();
    answers.sort();
    QCOMPARE(answers, (QStringList{"Верный 1", "Второй 1", "Пятый 1", "Третий 1",
                                   "Четвёртый 1"}));
    QCOMPARE(test->findChild<EffectLabel *>(QStringLiteral("Vopros"))->text(),
             QStringLiteral("Вопрос 1 из 2"));
    // Not a byte written anywhere: the file and the install path are as they were.
    QCOMPARE(contents(path()), numbered(2));
    QVERIFY(!QFile::exists(path(QStringLiteral("installed/Dtest.dat"))));

    // The red exit button closes the test window only; the editor goes on.
    constexpr int NotEnded = -100;
    QEventLoop loop;
    QWidget *exit2 = test->findChild<QWidget *>(QStringLiteral("Exit2"));
    QTimer::singleShot(0, &loop, [exit2] {
        QTest::mouseClick(exit2->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          exit2->mapTo(exit2->window(), exit2->rect().center()));
    });
    QTimer::singleShot(300, &loop, [&loop] { loop.exit(NotEnded); });
    QCOMPARE(loop.exec(), NotEnded);
    QVERIFY(!test->isVisible());
    QVERIFY(m_window->isVisible());

    // From the question the teacher is on, numbered as in the test.
    choose(1);
    QTest::mouseClick(child<QPushButton>("previewButton"), Qt::LeftButton);
    test = m_window->preview()->mainWindow();
    QCOMPARE(test->findChild<Label *>(QStringLiteral("Qwestion"))->text(),
             QStringLiteral("Вопрос 2?"));
    QCOMPARE(test->findChild<EffectLabel *>(QStringLiteral("Vopros"))->text(),
             QStringLiteral("Вопрос 2 из 2"));
}

QTEST_MAIN(TestEditorWindow)
#include "tst_editorwindow.moc"
