// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwindowtest.h"
#include "fileactions.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Moodle's files in the editor's window: taken in with a report, saved by the type chosen.
class TestMoodle : public EditorWindowTest
{
    Q_OBJECT

private slots:
    void takesInMoodleFilesByWhatTheyHold();
    void asksBeforeClosingAnImportedTest();
    void keepsTheImportReportUntilSaved_data();
    void keepsTheImportReportUntilSaved();
    void importReportFollowsItsQuestions();
    void refusesAMoodleFileWithNoQuestionToTake();
    void savesForMoodleByTheTypeChosen_data();
    void savesForMoodleByTheTypeChosen();

private:
    /// Opens giftWithRemarks(), its report answered, in a window shown and active.
    void openGiftWithRemarks();
    /// Chooses the type of \a dialog whose name holds \a type, none if empty.
    static void chooseType(QFileDialog &dialog, const QString &type);
};

void TestMoodle::takesInMoodleFilesByWhatTheyHold()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Moodle's own export is named .txt; what it holds tells it apart.
    writeFile(path(QStringLiteral("moodle.txt")),
          "// question: 3  name: Q1\n"
          "::Q1::Who's buried in Grant's tomb?{~Grant ~Jefferson =no one}\n"
          "\n"
          "::Q2::Grant is buried in Grant's tomb.{F}\n");
    MessageBoxAnswers report(QMessageBox::Ok);
    QVERIFY(m_window->openFile(path(QStringLiteral("moodle.txt"))));
    QCOMPARE(m_window->questions().size(), 1);
    QCOMPARE(m_window->questions()[0].text, QStringLiteral("Who's buried in Grant's tomb?"));
    QCOMPARE(m_window->questions()[0].answers[0], QStringLiteral("no one"));
    QCOMPARE(m_window->questions()[0].answers[3], QString());
    // A new test: saving asks for a name, and never writes the Moodle file.
    QCOMPARE(m_window->filePath(), QString());
    QCOMPARE(report.texts().size(), 1);
    for (const QString &said : {QStringLiteral("строка 2, вопрос 1: ответов в файле: 3"),
                                QStringLiteral("строка 4: вопрос «верно или неверно» пропущен")})
        QVERIFY2(report.texts()[0].contains(said), qPrintable(report.texts()[0]));
    // The answers to add are among the problems, where a click takes the teacher.
    auto *problems = child<QListWidget>("problemList");
    QVERIFY(!problems->findItems(QStringLiteral("Ответ пуст"), Qt::MatchContains).isEmpty());
}

void TestMoodle::asksBeforeClosingAnImportedTest()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    writeFile(path(QStringLiteral("moodle.gift")), "::Q1::Кто основал Казахское ханство?"
                                               "{=Керей и Жанибек ~Абылай ~Тауке ~Касым ~Есим}\n");
    {
        MessageBoxAnswers report(QMessageBox::Ok);
        QVERIFY(m_window->openFile(path(QStringLiteral("moodle.gift"))));
    }
    // Taken in, the questions are a test no file holds yet: nothing closes
    // it without asking, even once every step is undone.
    QVERIFY(m_window->isWindowModified());
    type(child<QLineEdit>("answerEdit4"), QStringLiteral("Тауке хан"));
    m_window->document()->undoStack()->undo();
    QVERIFY(m_window->isWindowModified());
    {
        MessageBoxAnswers asked(QMessageBox::Cancel);
        QTest::keyClick(m_window.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(asked.texts(), QStringList{QStringLiteral("Тест изменён. Сохранить изменения?")});
    }
    QCOMPARE(m_window->questions()[0].text, QStringLiteral("Кто основал Казахское ханство?"));
    // Saved, it is a file like any other.
    QVERIFY(m_window->saveTo(path(QStringLiteral("from-moodle.dat"))));
    QVERIFY(!m_window->isWindowModified());
}

void TestMoodle::openGiftWithRemarks()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    writeFile(path(QStringLiteral("moodle.gift")), giftWithRemarks());
    MessageBoxAnswers report(QMessageBox::Ok);
    QVERIFY(m_window->openFile(path(QStringLiteral("moodle.gift"))));
    QCOMPARE(report.texts().size(), 1);
    // Back from the report's box, as the teacher is.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestMoodle::keepsTheImportReportUntilSaved_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("kept");

    QTest::newRow("saved as a test") << "save" << false;
    // The Moodle file written is no test file: the test is still unsaved.
    QTest::newRow("written for Moodle only") << "export" << true;
    QTest::newRow("another test opened") << "open" << false;
}

void TestMoodle::keepsTheImportReportUntilSaved()
{
    QFETCH(QString, then);
    QFETCH(bool, kept);
    openGiftWithRemarks();

    // What the box said once, the list of remarks keeps, after the test's own.
    const QStringList report = importLines();
    QCOMPARE(report.size(), 3);
    QVERIFY2(report[0].startsWith(QStringLiteral("Из файла moodle.gift, строка 1, вопрос 1: "
                                                 "ответов в файле: 6, а в тесте их 5.")),
             qPrintable(report[0]));
    QVERIFY2(report[1].startsWith(QStringLiteral("Из файла moodle.gift, строка 3: ")),
             qPrintable(report[1]));
    QVERIFY2(report[2].startsWith(QStringLiteral("Из файла moodle.gift, строка 5, вопрос 2: "
                                                 "ответов в файле: 3")),
             qPrintable(report[2]));
    QCOMPARE(remarks().mid(remarks().size() - 3), report);
    QVERIFY2(child<QLabel>("problemCaption")
                 ->text()
                 .contains(QStringLiteral(": %1 ").arg(remarks().size())),
             qPrintable(child<QLabel>("problemCaption")->text()));

    // Mending the test, the teacher reads them again.
    choose(1);
    type(child<QLineEdit>("answerEdit4"), QStringLiteral("1997"));
    type(child<QLineEdit>("answerEdit5"), QStringLiteral("1990"));
    QCOMPARE(importLines(), report);

    if (then == QLatin1String("save")) {
        QVERIFY(m_window->saveTo(path(QStringLiteral("from-moodle.dat"))));
    } else if (then == QLatin1String("export")) {
        MessageBoxAnswers remarks(QMessageBox::Ok);
        QVERIFY(m_window->fileActions()->exportTo(path(QStringLiteral("again.gift"))));
    } else {
        writeFile(path(), numbered(2));
        QVERIFY(m_window->openFile(path()));
    }
    QCOMPARE(importLines(), kept ? report : QStringList());
}

void TestMoodle::importReportFollowsItsQuestions()
{
    openGiftWithRemarks();
    choose(0);
    QTest::mouseClick(child<QPushButton>("deleteButton"), Qt::LeftButton);
    // Question 2 is question 1 now; what was said of the one deleted stays,
    // named by its line of the file.
    const QStringList report = importLines();
    QCOMPARE(report.size(), 3);
    QVERIFY2(report[0].startsWith(QStringLiteral("Из файла moodle.gift, строка 1: ответов")),
             qPrintable(report[0]));
    QVERIFY2(report[2].startsWith(QStringLiteral("Из файла moodle.gift, строка 5, вопрос 1: ")),
             qPrintable(report[2]));

    // The line leads to its question.
    QTest::mouseClick(child<QPushButton>("addButton"), Qt::LeftButton);
    QCOMPARE(currentRow(), 1);
    auto *list = child<QListWidget>("problemList");
    const QList<QListWidgetItem *> found = list->findItems(report[2], Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    list->setCurrentItem(found[0]);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(currentRow(), 0);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("questionEdit"));
}

void TestMoodle::refusesAMoodleFileWithNoQuestionToTake()
{
    openNumbered(2);
    writeFile(path(QStringLiteral("moodle.gift")), "Grant is buried in Grant's tomb.{F}\n");
    MessageBoxAnswers report(QMessageBox::Ok);
    QVERIFY(!m_window->openFile(path(QStringLiteral("moodle.gift"))));
    QCOMPARE(m_window->questions().size(), 2);
    QCOMPARE(m_window->filePath(), path());
    QCOMPARE(report.texts().size(), 1);
    QVERIFY2(report.texts()[0].contains(QStringLiteral("нет ни одного вопроса")),
             qPrintable(report.texts()[0]));
}

void TestMoodle::chooseType(QFileDialog &dialog, const QString &type)
{
    // In its list with the keyboard, as a user does.
    auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    types->setFocus();
    for (int n = 0; !type.isEmpty() && !types->currentText().contains(type); ++n) {
        QVERIFY2(n < types->count(), qPrintable(type));
        QTest::keyClick(types, Qt::Key_Down);
    }
}

void TestMoodle::savesForMoodleByTheTypeChosen_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("type"); // a word of the dialog's filter, empty for none
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("starts");

    QTest::newRow("a name ending in .gift") << "moodle.gift" << "" << "moodle.gift"
                                            << QByteArray("// пометка 1\r\n::Q1::Вопрос 1?");
    QTest::newRow("the GIFT type, no extension typed")
        << "moodle" << "GIFT" << "moodle.gift" << QByteArray("// пометка 1\r\n::Q1::");
    QTest::newRow("the Aiken type over the name's .dat")
        << "moodle.dat" << "Aiken" << "moodle.aiken.txt"
        << QStringLiteral("Вопрос 1?\r\nA. Верный 1\r\n").toUtf8();
}

void TestMoodle::savesForMoodleByTheTypeChosen()
{
    QFETCH(QString, typed);
    QFETCH(QString, type);
    QFETCH(QString, written);
    QFETCH(QByteArray, starts);
    openNumbered(1);
    answerFileDialog([&](QFileDialog &dialog) {
        dialog.selectFile(path(typed));
        chooseType(dialog, type);
        return QTest::currentTestFailed() ? QString() : dialog.selectedFiles().value(0);
    });
    MessageBoxAnswers remarks(QMessageBox::Ok); // the notes Aiken has no room for
    QVERIFY(m_window->saveAs());
    QVERIFY2(contents(path(written)).startsWith(starts), contents(path(written)).constData());
    // Still edited as its own file, which is as it was.
    QCOMPARE(m_window->filePath(), path());
    QCOMPARE(contents(path()), numbered(1));
}

QTEST_MAIN(TestMoodle)
#include "tst_moodle.moc"
