// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp1251.h"
#include "editorwindowtest.h"
#include "wrappedlineedit.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QtTest>

// The editor's File menu: open and save, unsaved changes, and text no question holds.
class TestFileActions : public EditorWindowTest
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order they are declared. A slot ending in _data is not a
    // test of its own: it fills the table for the slot of the same name, which then runs once per
    // row, so the column names in addColumn and QFETCH have to match.
    void savesWithCtrlS();
    void asksForANameOfANewTest();
    void failedSaveSaysWhyAndKeepsTheChanges();
    void asksAboutUnsavedChanges_data();
    void asksAboutUnsavedChanges();
    void saysAFileToOpenIsNotThere();
    void savesAsDatWithoutAnExtension();
    void opensFilesWithoutAnExtension();
    void asksBeforeReplacingAFileTheDialogDidNotName_data();
    void asksBeforeReplacingAFileTheDialogDidNotName();
    void buildsEachFileDialogAsTheTeacherSeesIt_data();
    void buildsEachFileDialogAsTheTeacherSeesIt();
    void cancelledFileDialogChangesNothing_data();
    void cancelledFileDialogChangesNothing();
    void showsTextNoQuestionHolds();
    void realignsOnRequest();
    void asksBeforeWritingAFileThatWouldLoseText_data();
    void asksBeforeWritingAFileThatWouldLoseText();

private:
    /// Does what the File menu's \a action does: "open", "saveAs" or "print".
    void trigger(const QString &action);
};

// The edit goes through the real field and the real shortcut, and the result is checked three
// ways: the bytes on disk, the file read by a second window, and the modified flag through undo
// and redo.
void TestFileActions::savesWithCtrlS()
{
    openNumbered(2);
    choose(1);
    type(child<QLineEdit>("answerEdit3"), QStringLiteral("Третий — исправлен"));
    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!m_window->isWindowModified());
    QVERIFY(!m_window->windowTitle().startsWith(QStringLiteral("Dtest.dat*")));

    // The expected file is the opened one with a single answer exchanged, so a save that touched
    // other bytes, a line ending for instance, fails the comparison too. Both texts are in CP1251
    // because the comparison is of bytes; the long dash has a code of its own there.
    QByteArray expected = numbered(2);
    expected.replace(toCp1251(QStringLiteral("Третий 2")),
                     toCp1251(QStringLiteral("Третий — исправлен")));
    QCOMPARE(contents(path()), expected);

    // Read again, the test is the one that was saved.
    const QList<DraftQuestion> saved = m_window->questions();
    // A second window has nothing but the file to go by, so equal questions show that the text
    // survived both the writing and the reading.
    EditorWindow again(installedPath());
    QVERIFY(again.openFile(path()));
    QCOMPARE(again.questions(), saved);

    // What was saved is the clean state: undone past it, the test differs
    // from the file; redone, it is the file again.
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(child<QLineEdit>("answerEdit3")->text(), QStringLiteral("Третий 2"));
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!m_window->isWindowModified());
}

// With no file behind the test, Ctrl+S has to go through the save dialog. The answer is set up
// before the key press, because the dialog holds up keyClick until it is closed.
void TestFileActions::asksForANameOfANewTest()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(m_window->questions().size(), 1);
    type(child<WrappedLineEdit>("questionEdit"), QStringLiteral("Новый вопрос?"));
    const QString target = path(QStringLiteral("new.dat"));
    answerFileDialog(typedName(target));
    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_fileDialogs, QStringList{QStringLiteral("Сохранить тест")});
    QCOMPARE(m_window->filePath(), target);
    QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("new.dat")));
    // A test file begins with the number of questions on a line of its own and then the first
    // question's text, both ended by CR LF. The single question a new window starts with makes the
    // count 1.
    QVERIFY(contents(target).startsWith(toCp1251(QStringLiteral("1\r\nНовый вопрос?\r\n"))));
}

void TestFileActions::failedSaveSaysWhyAndKeepsTheChanges()
{
    openNumbered(1);
    type(child<QLineEdit>("answerEdit2"), QStringLiteral("Изменён"));
    // The folder does not exist, so the file cannot be created there.
    const QString nowhere = path(QStringLiteral("no such folder/Dtest.dat"));
    MessageBoxAnswers ok(QMessageBox::Ok);
    QVERIFY(!m_window->saveTo(nowhere));
    QCOMPARE(ok.texts().size(), 1);
    QVERIFY2(ok.texts()[0].contains(QStringLiteral("Не удалось сохранить тест")),
             qPrintable(ok.texts()[0]));
    // A failed save must leave three things as they were: the test still counts as changed, it
    // still belongs to its old file, and that file still holds its old bytes. Otherwise the next
    // Ctrl+S could go to the wrong place, or the window could close without asking.
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(m_window->filePath(), path());
    QCOMPARE(contents(path()), numbered(1));
}

void TestFileActions::asksAboutUnsavedChanges_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");

    // Closing and saving are separate outcomes: Cancel gives neither, Discard closes without
    // writing, and Save does both.
    QTest::newRow("cancel: stays open") << QMessageBox::Cancel << false << false;
    QTest::newRow("discard: closes, file as it was") << QMessageBox::Discard << true << false;
    QTest::newRow("save: saves and closes") << QMessageBox::Save << true << true;
}

void TestFileActions::asksAboutUnsavedChanges()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);

    openNumbered(1);
    {
        // Nothing changed: nothing asked.
        MessageBoxAnswers none(QMessageBox::Cancel);
        // Ctrl+N would also drop an edited test, so it is a second way to the same question. The
        // block ends the life of this set of answers before the next one is made.
        QTest::keyClick(m_window.get(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(none.texts().isEmpty());
    }
    // The file is opened again so that the change below is made to its test, whatever Ctrl+N left
    // in the window.
    QVERIFY(m_window->openFile(path()));
    type(child<WrappedLineEdit>("questionEdit"), QStringLiteral("Изменённый вопрос?"));

    MessageBoxAnswers asked(answer);
    const bool closed = m_window->close();
    QCOMPARE(asked.texts(), QStringList{QStringLiteral("Тест изменён. Сохранить изменения?")});
    // Named by Qt, in Russian through the program's translation.
    QCOMPARE(asked.buttons().value(0), (QStringList{QStringLiteral("Не сохранять"),
                                                    QStringLiteral("Отмена"),
                                                    QStringLiteral("Сохранить")}));
    QCOMPARE(closed, closes);
    QCOMPARE(m_window->isVisible(), !closes);
    // The new text is looked for in the file itself, so a Discard that wrote the change, or a Save
    // that closed without writing, is caught here.
    QCOMPARE(contents(path()).contains(toCp1251(QStringLiteral("Изменённый вопрос?"))), saved);
}

// A failed opening must not cost the teacher the test already in the window: openFile returns
// false, and the two questions stay.
void TestFileActions::saysAFileToOpenIsNotThere()
{
    openNumbered(2);
    MessageBoxAnswers report(QMessageBox::Ok);
    QVERIFY(!m_window->openFile(path(QStringLiteral("нет такого.dat"))));
    QCOMPARE(m_window->questions().size(), 2);
    QCOMPARE(report.texts().size(), 1);
    // Not the test program's advice to install a test with the editor.
    QVERIFY2(report.texts()[0].startsWith(QStringLiteral("Файл не найден:")),
             qPrintable(report.texts()[0]));
    QVERIFY2(report.texts()[0].contains(QStringLiteral("нет такого.dat")),
             qPrintable(report.texts()[0]));
}

// The name in the dialog is «история», yet the window's path and the file on disk are both
// «история.dat». That no bare «история» exists shows the ending was added before anything was
// written.
void TestFileActions::savesAsDatWithoutAnExtension()
{
    openNumbered(1);
    answerFileDialog(typedName(path(QStringLiteral("история"))));
    QVERIFY(m_window->saveAs());
    QCOMPARE(m_window->filePath(), path(QStringLiteral("история.dat")));
    QCOMPARE(contents(path(QStringLiteral("история.dat"))), numbered(1));
    QVERIFY(!QFile::exists(path(QStringLiteral("история"))));

    // A name with its own extension keeps it.
    answerFileDialog(typedName(path(QStringLiteral("тест.txt"))));
    QVERIFY(m_window->saveAs());
    QCOMPARE(m_window->filePath(), path(QStringLiteral("тест.txt")));
}

void TestFileActions::opensFilesWithoutAnExtension()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // One name for each case of the filter: a plain .dat, an ending in capitals, no ending at all,
    // and .doc, which the test filter must hide.
    for (const char *name : {"a.dat", "b.TXT", "Dtest", "c.doc"})
        writeFile(path(QLatin1String(name)), numbered(1));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    // The file inside the folder must not be listed; the folder itself must appear under both
    // filters, or the teacher could not go into it.
    writeFile(path(QStringLiteral("folder/inside.dat")), numbered(1));
    QVERIFY(m_window->saveTo(path(QStringLiteral("start.dat")))); // the dialog starts there

    // The names each filter shows, once the folder has been read.
    QStringList testFiles;
    QStringList allFiles;
    // Reads the rows from the dialog's own list view, below its root index, so the names are those
    // left after filtering. They are sorted because the view's order is not what is tested.
    const auto shown = [](QFileDialog &dialog) {
        auto *view = dialog.findChild<QListView *>(QStringLiteral("listView"));
        QStringList names;
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            names << view->model()->index(row, 0, view->rootIndex()).data().toString();
        names.sort();
        return names;
    };
    // The handler runs while open() is still waiting for the dialog, so it may fill the local
    // lists by reference; they are compared after open() returns. The waits count the expected
    // rows: five under the test filter, and six once «Все файлы» adds c.doc.
    answerFileDialog([&](QFileDialog &dialog) {
        // The folder is read in a thread of its own: waited for, within
        // bounds; one not read in time shows in the names compared below.
        static_cast<void>(QTest::qWaitFor([&] { return shown(dialog).size() >= 5; }));
        testFiles = shown(dialog);
        dialog.selectNameFilter(dialog.nameFilters().constLast());
        static_cast<void>(QTest::qWaitFor([&] { return shown(dialog).size() >= 6; }));
        allFiles = shown(dialog);
        // Back to the first filter, so that the file without an extension is chosen under the
        // filter a teacher meets first.
        dialog.selectNameFilter(dialog.nameFilters().constFirst());
        // Typed into the name field, as a teacher would.
        dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("Dtest"));
        return dialog.selectedFiles().value(0);
    });
    m_window->open();
    // The sort goes by character code, capitals before small letters, which puts "Dtest" ahead of
    // "a.dat".
    QCOMPARE(testFiles, (QStringList{"Dtest", "a.dat", "b.TXT", "folder", "start.dat"}));
    QCOMPARE(allFiles,
             (QStringList{"Dtest", "a.dat", "b.TXT", "c.doc", "folder", "start.dat"}));
    QCOMPARE(m_window->filePath(), path(QStringLiteral("Dtest")));
}

void TestFileActions::asksBeforeReplacingAFileTheDialogDidNotName_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("replaced") << QMessageBox::Yes << true;
    QTest::newRow("kept") << QMessageBox::No << false;
}

void TestFileActions::asksBeforeReplacingAFileTheDialogDidNotName()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, replaced);

    openNumbered(2);
    // The file in the way has one question and the open test has two, so the contents alone tell
    // later whether it was replaced.
    writeFile(path(QStringLiteral("история.dat")), numbered(1));
    // As a system's own dialog may: the name as typed, without «.dat».
    answerFileDialog([this](QFileDialog &) { return path(QStringLiteral("история")); });
    MessageBoxAnswers asked(answer);
    QCOMPARE(m_window->saveAs(), replaced);
    QCOMPARE(asked.texts(),
             QStringList{QStringLiteral("Файл %1 уже есть. Заменить его?")
                             .arg(QDir::toNativeSeparators(path(QStringLiteral("история.dat"))))});
    QCOMPARE(contents(path(QStringLiteral("история.dat"))), replaced ? numbered(2) : numbered(1));
    // After No the window must keep its old file; had it taken the new name, the next Ctrl+S would
    // write over the file the teacher chose to keep.
    QCOMPARE(m_window->filePath(), replaced ? path(QStringLiteral("история.dat")) : path());
    QVERIFY(!QFile::exists(path(QStringLiteral("история"))));
}

void TestFileActions::buildsEachFileDialogAsTheTeacherSeesIt_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("saving");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("selected"); // in the test's folder; empty for none

    // The last pattern, "*.", is what lets names without an extension through;
    // opensFilesWithoutAnExtension checks its effect.
    QTest::newRow("open") << "open" << "Открыть тест" << false
                          << QStringList{QStringLiteral("Файлы теста: .dat, .txt, Moodle (.gift) и "
                                                        "без расширения (*.dat *.txt *.gift *.)"),
                                         QStringLiteral("Все файлы (*)")}
                          << "" << "";
    QTest::newRow("save as") << "saveAs" << "Сохранить тест" << true
                             << QStringList{QStringLiteral("Файлы теста (*.dat *.txt)"),
                                            QStringLiteral("Для Moodle, формат GIFT (*.gift)"),
                                            QStringLiteral("Для Moodle, формат Aiken "
                                                           "(*.aiken.txt)"),
                                            QStringLiteral("Все файлы (*)")}
                             << "dat" << "Dtest.dat";
    // The suggested name is the test's own with the ending exchanged: Dtest.dat gives Dtest.pdf.
    QTest::newRow("print") << "print" << "Печать в PDF" << true
                           << QStringList{QStringLiteral("Документы PDF (*.pdf)")} << "pdf"
                           << "Dtest.pdf";
}

void TestFileActions::buildsEachFileDialogAsTheTeacherSeesIt()
{
    QFETCH(QString, action);
    QFETCH(QString, title);
    QFETCH(bool, saving);
    QFETCH(QStringList, types);
    QFETCH(QString, suffix);
    QFETCH(QString, selected);

    openNumbered(1);
    QString folder;
    QStringList chosen;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    // Directory is a mode that no row expects, so the comparison below fails if the handler never
    // ran and left this value in place.
    QFileDialog::FileMode files = QFileDialog::Directory;
    QStringList filters;
    QString defaultSuffix;
    // The settings are copied out while the dialog exists and compared after it is gone. The empty
    // path returned at the end cancels it, so no file is opened or written.
    answerFileDialog([&](QFileDialog &dialog) {
        folder = dialog.directory().absolutePath();
        chosen = dialog.selectedFiles();
        mode = dialog.acceptMode();
        files = dialog.fileMode();
        filters = dialog.nameFilters();
        defaultSuffix = dialog.defaultSuffix();
        return QString();
    });
    trigger(action);
    QCOMPARE(m_fileDialogs, QStringList{title});
    // It starts in the folder of the test's file.
    QCOMPARE(folder, QDir(m_dir->path()).absolutePath());
    if (!selected.isEmpty())
        QCOMPARE(chosen, QStringList{path(selected)});
    QCOMPARE(mode, saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    QCOMPARE(files, saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QCOMPARE(filters, types);
    QCOMPARE(defaultSuffix, suffix);
}

void TestFileActions::cancelledFileDialogChangesNothing_data()
{
    QTest::addColumn<QString>("action");

    QTest::newRow("open") << "open";
    QTest::newRow("save as") << "saveAs";
    QTest::newRow("print") << "print";
}

void TestFileActions::cancelledFileDialogChangesNothing()
{
    QFETCH(QString, action);

    openNumbered(2);
    // The test is changed first, so that a cancelled dialog has something to lose: the edit, the
    // modified flag, the path and the files in the folder are all compared afterwards.
    type(child<QLineEdit>("noteEdit"), QStringLiteral("Изменено"));
    const QList<DraftQuestion> before = m_window->questions();
    const QStringList files = QDir(m_dir->path()).entryList(QDir::Files);
    answerFileDialog([](QFileDialog &) { return QString(); });
    const MessageBoxAnswers unsaved(QMessageBox::Discard); // asked before «Открыть…» only
    trigger(action);
    QCOMPARE(m_fileDialogs.size(), 1);
    QCOMPARE(m_window->questions(), before);
    QCOMPARE(m_window->filePath(), path());
    // This holds for «Открыть…» as well, where Discard has already been answered: the changes are
    // given up only when another file is really opened, not when the question is answered.
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), files);
    QCOMPARE(contents(path()), numbered(2));
}

// A name other than "open" and "saveAs" ends in the print action, so a new action in the data
// tables needs a branch of its own here.
void TestFileActions::trigger(const QString &action)
{
    if (action == QLatin1String("open"))
        m_window->fileActions()->open();
    else if (action == QLatin1String("saveAs"))
        m_window->saveAs();
    else
        child<QAction>("printAction")->trigger();
}

void TestFileActions::showsTextNoQuestionHolds()
{
    auto *panel = child("unusedLinesPanel");
    auto *list = child<QListWidget>("unusedList");
    openNumbered(2);
    QVERIFY(!panel->isVisible());

    writeFile(path(), noteLeftOut());
    QVERIFY(m_window->openFile(path()));
    QVERIFY(panel->isVisible());
    QCOMPARE(list->count(), 2);
    QVERIFY2(list->item(0)->text().startsWith(QStringLiteral(
                 "Строка 1, после числа вопросов: «вопроса, 8 класс»")),
             qPrintable(list->item(0)->text()));
    QCOMPARE(list->item(1)->text(), QStringLiteral("Строка 9, после вопроса 1: «Вопрос 2?»"));
    QVERIFY(child<QPushButton>("realignButton")->isEnabled());
    QVERIFY(m_window->statusBar()->currentMessage().contains(QStringLiteral("не прочитает")));

    // Enter on a line goes to the question it follows.
    choose(1);
    list->setFocus();
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(currentRow(), 0);

    // A count above the blocks there: the missing lines are named, not lost.
    QByteArray threeSaid = numbered(2);
    // The first byte of the file is the digit of the count, so this makes it promise three
    // questions where two follow.
    threeSaid[0] = '3';
    writeFile(path(), threeSaid);
    QVERIFY(m_window->openFile(path()));
    QVERIFY(panel->isVisible());
    QCOMPARE(list->count(), 1);
    QVERIFY2(list->item(0)->text().startsWith(
                 QStringLiteral("Строка 17: файл кончается посреди вопроса 3 или раньше")),
             qPrintable(list->item(0)->text()));
    // Lines are missing here rather than shifted, so there is nothing to realign. isVisibleTo asks
    // whether the button itself is hidden, apart from whether the window is shown.
    QVERIFY(!child<QPushButton>("realignButton")->isVisibleTo(panel));
    // Saved, the file holds three whole questions.
    QVERIFY(m_window->saveTo(path()));
    QVERIFY(!panel->isVisible());
}

void TestFileActions::realignsOnRequest()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    writeFile(path(), noteLeftOut());
    QVERIFY(m_window->openFile(path()));
    const QList<DraftQuestion> shifted = m_window->questions();
    // The shift at work: the note is missing, so the first answer, one line below the question's
    // text, has been read as the note.
    QCOMPARE(shifted[0].note, QStringLiteral("Верный 1"));
    // The panel takes its room once the window has laid itself out again.
    QTRY_VERIFY(child<QPushButton>("realignButton")->height() > 0);

    {
        // Each set of answers lives in a block of its own, so that it is gone before the next
        // dialog is met with different ones.
        ModalAnswers cancel({QStringLiteral("cancelButton")});
        QTest::mouseClick(child<QPushButton>("realignButton"), Qt::LeftButton);
        QCOMPARE(cancel.names(), QStringList{"realignDialog"});
    }
    QCOMPARE(m_window->questions(), shifted);

    {
        ModalAnswers realign({QStringLiteral("acceptButton")});
        QTest::mouseClick(child<QPushButton>("realignButton"), Qt::LeftButton);
        QCOMPARE(realign.names(), QStringList{"realignDialog"});
        QVERIFY(realign.onTop().value(0));
        // What will be is shown first: every question, the changed ones marked.
        QVERIFY2(realign.texts()[0].contains(QStringLiteral("● Вопрос 1: Вопрос 1?")),
                 qPrintable(realign.texts()[0]));
        QVERIFY2(realign.texts()[0].contains(QStringLiteral("Ответ 1 (верный): Верный 1")),
                 qPrintable(realign.texts()[0]));
    }
    // Realigning moves the first answer out of the note and back to its place, and question 2 gets
    // its text again from the line that no field held.
    QCOMPARE(m_window->questions()[0].note, QString());
    QCOMPARE(m_window->questions()[0].answers[0], QStringLiteral("Верный 1"));
    QCOMPARE(m_window->questions()[1].text, QStringLiteral("Вопрос 2?"));
    // Only the words after the count are left, which are kept.
    QCOMPARE(child<QListWidget>("unusedList")->count(), 1);
    QVERIFY(!child<QPushButton>("realignButton")->isVisible());
    QVERIFY(m_window->isWindowModified());

    // One step to undo, and the lines are listed again.
    m_window->activateWindow(); // as the window manager does once the dialog is gone
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(QApplication::focusWidget(), questionList());
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    // The undo restores the shifted questions and the list of unused lines together; were only one
    // of them restored, the panel would describe a different test from the one shown.
    QCOMPARE(m_window->questions(), shifted);
    QCOMPARE(child<QListWidget>("unusedList")->count(), 2);
    QVERIFY(!m_window->isWindowModified());
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_window->questions()[1].text, QStringLiteral("Вопрос 2?"));

    // Nothing is lost now: saving asks nothing and keeps the words.
    ModalAnswers none({});
    QVERIFY(m_window->saveTo(path()));
    QVERIFY(none.names().isEmpty());
    QByteArray expected = numbered(2);
    // Only the digit is replaced, by the digit and the words after it. The note becomes empty but
    // its line break stays, since a missing line is what shifted the questions in the first place.
    expected.replace(0, 1, "2" + toCp1251(QStringLiteral(" вопроса, 8 класс")));
    expected.replace(toCp1251(QStringLiteral("пометка 1")), QByteArray());
    QCOMPARE(contents(path()), expected);
}

void TestFileActions::asksBeforeWritingAFileThatWouldLoseText_data()
{
    QTest::addColumn<bool>("install");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("realigned");

    // The answers are in the order the dialogs come up. The first goes to the box about lost
    // lines; "realignChoice" leads on to the realign dialog, which needs an answer of its own.
    QTest::newRow("save: cancel") << false << QStringList{"reject"} << false << false;
    QTest::newRow("save: without the lines")
        << false << QStringList{"dropChoice"} << true << false;
    QTest::newRow("save: realign first")
        << false << QStringList{"realignChoice", "acceptButton"} << true << true;
    // Cancelling the second dialog must cancel the save as well, and not fall back to writing the
    // file without the lines.
    QTest::newRow("save: realigning cancelled")
        << false << QStringList{"realignChoice", "cancelButton"} << false << false;
    QTest::newRow("install: without the lines")
        << true << QStringList{"dropChoice", "yes", "reject"} << true << false;
}

void TestFileActions::asksBeforeWritingAFileThatWouldLoseText()
{
    QFETCH(bool, install);
    QFETCH(QStringList, answers);
    QFETCH(bool, written);
    QFETCH(bool, realigned);

    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    writeFile(path(), noteLeftOut());
    QVERIFY(m_window->openFile(path()));
    const QString target = install ? path(QStringLiteral("installed/Dtest.dat")) : path();
    // Only the folder is made, not the file, so whatever is found at the target later was put
    // there by installing.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("installed")));

    ModalAnswers answered(answers);
    if (install)
        QTest::mouseClick(child<QPushButton>("installButton"), Qt::LeftButton);
    else
        QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
    // value(0) gives an empty string if no box came up, so a save that never asked fails here with
    // a clear comparison.
    QCOMPARE(answered.names().value(0), QStringLiteral("lostLinesBox"));
    QVERIFY(!answered.onTop().contains(false));
    // Each lost line is named with its text.
    QVERIFY2(answered.texts()[0].contains(QStringLiteral("Строка 9, после вопроса 1: «Вопрос 2?»")),
             qPrintable(answered.texts()[0]));
    const QByteArray now = contents(target);
    if (!written) {
        // Nothing written means the file is byte for byte what was opened, or, for an install,
        // that there is still no file at the target.
        QCOMPARE(now, install ? QByteArray("<none>") : noteLeftOut());
        return;
    }
    // The words after the count are kept whichever choice was made; they are listed in the panel,
    // but writing does not lose them.
    QVERIFY(now.startsWith("2" + toCp1251(QStringLiteral(" вопроса, 8 класс")) + "\r\n"));
    // Without realigning, the text of question 2 is gone from the file and the first answer stays
    // in the note; with it, the text is written and the note is empty. Both checks therefore
    // follow the same flag.
    QCOMPARE(now.contains(toCp1251(QStringLiteral("Вопрос 2?"))), realigned);
    QCOMPARE(m_window->questions()[0].note.isEmpty(), realigned);
    if (!install)
        QCOMPARE(child<QListWidget>("unusedList")->count(), 1); // the words, kept
}

// Supplies main() with an application object and runs the slots above. The .moc file is included
// after it because the class with Q_OBJECT is declared in this source file, not in a header.
QTEST_MAIN(TestFileActions)
#include "tst_fileactions.moc"
