// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp1251.h"
#include "editorwindowtest.h"
#include "questionfile.h"
#include "readaccess.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The test installed for the students: opened at the start, saved in its
// place, installed from the editor.
class TestInstall : public EditorWindowTest
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, except those ending in _data: such a slot fills
    // the table for the test of the same name, which then runs once per row. Renaming one of a
    // pair without the other leaves the test without its rows.
    void opensTheInstalledTestAtTheStart_data();
    void opensTheInstalledTestAtTheStart();
    void savesTheInstalledTestInItsPlace();
    void startsNewWhenNoInstalledTestOpens_data();
    void startsNewWhenNoInstalledTestOpens();
    void installsForTheTest_data();
    void installsForTheTest();
    void installingGoesByTheTestAsItIsNow();
    void saysWhenTheTestHoldsItsFile();
};

void TestInstall::opensTheInstalledTestAtTheStart_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("unreadText");

    // The bytes, the questions they must give, and whether the status line must also point to text
    // left over: 3 questions and no hint here, 2 and the hint in the next row.
    QTest::newRow("a test") << numbered(3) << 3 << false;
    QTest::newRow("a test with text no question holds") << noteLeftOut() << 2 << true;
}

void TestInstall::opensTheInstalledTestAtTheStart()
{
    QFETCH(QByteArray, file);
    QFETCH(int, count);
    QFETCH(bool, unreadText);

    makeInstallFolder();
    // The file has to be in place before openInstalledTest() is called, since that call is what
    // looks for it.
    writeFile(installedPath(), file);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // An empty list of answers means no modal window is expected; names() staying empty proves
    // that none came up.
    const ModalAnswers modals({});
    QVERIFY(m_window->openInstalledTest());
    QCOMPARE(modals.names(), QStringList());

    // Edited as that very file, as if opened with «Открыть».
    QCOMPARE(m_window->filePath(), installedPath());
    QCOMPARE(m_window->questions().size(), count);
    QCOMPARE(currentRow(), 0);
    // windowTitle() returns the text with Qt's [*] placeholder still in it. Whether a mark is
    // shown there depends on isWindowModified(), checked next.
    QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("Dtest.dat[*]")));
    QVERIFY(!m_window->isWindowModified());
    QVERIFY(!m_window->document()->isModified());
    const QString status = m_window->statusBar()->currentMessage();
    QVERIFY2(status.startsWith(QStringLiteral("Открыт тест, установленный для учеников: ")
                               + QDir::toNativeSeparators(installedPath())),
             qPrintable(status));
    // Compared as two booleans, so the hint must be absent from the row with nothing left over
    // just as it must be present in the other.
    QCOMPARE(status.contains(QStringLiteral("справа вверху")), unreadText);
    // A file's remarks are shown at once.
    QVERIFY(!m_window->document()->isFresh());
    QVERIFY2(child<QLabel>("problemCaption")->text().startsWith(
                 QStringLiteral("&Замечания к тесту: ")),
             qPrintable(child<QLabel>("problemCaption")->text()));
    // Opening must not rewrite the file: its bytes are still those put there, leftover text
    // included.
    QCOMPARE(contents(installedPath()), file);
}

void TestInstall::savesTheInstalledTestInItsPlace()
{
    makeInstallFolder();
    writeFile(installedPath(), numbered(2));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(m_window->openInstalledTest());

    // Made after the opening, so names() speaks of the edit and the save alone: Ctrl+S must write
    // without asking for a name.
    const ModalAnswers modals({});
    type(child<QLineEdit>("noteEdit"), QStringLiteral("Исправлено"));
    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(modals.names(), QStringList());
    QVERIFY(!m_window->isWindowModified());
    // The expected file is the old one with a single note swapped, in the file's own encoding.
    // Comparing whole contents shows that saving changed nothing else.
    QByteArray expected = numbered(2);
    expected.replace(toCp1251(QStringLiteral("пометка 1")), toCp1251(QStringLiteral("Исправлено")));
    QCOMPARE(contents(installedPath()), expected);
    QCOMPARE(m_window->statusBar()->currentMessage(),
             QStringLiteral("Тест сохранён: ") + QDir::toNativeSeparators(installedPath()));
}

// inPlace says what stands at the installed path: "nothing", "file" or "folder". The bytes in the
// second column count only for "file".
void TestInstall::startsNewWhenNoInstalledTestOpens_data()
{
    QTest::addColumn<QString>("inPlace");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("told");

    // The one silent row: having no installed test is normal. Where something is there but can't
    // be opened, the status line must say so.
    QTest::newRow("none installed") << "nothing" << QByteArray() << false;
    QTest::newRow("not a test") << "file" << toCp1251(QStringLiteral("Вопросы будут позже\r\n"))
                                << true;
    QTest::newRow("an empty file") << "file" << QByteArray() << true;
    QTest::newRow("a folder") << "folder" << QByteArray() << true;
}

void TestInstall::startsNewWhenNoInstalledTestOpens()
{
    QFETCH(QString, inPlace);
    QFETCH(QByteArray, file);
    QFETCH(bool, told);

    // The folder is there in every row; the rows differ only in what it holds.
    makeInstallFolder();
    if (inPlace == QLatin1String("file"))
        writeFile(installedPath(), file);
    else if (inPlace == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(installedPath()));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    const ModalAnswers modals({});
    QVERIFY(!m_window->openInstalledTest());
    // Nothing in the teacher's way: a word in the status line at most.
    QCOMPARE(modals.names(), QStringList());
    const QString status = m_window->statusBar()->currentMessage();
    if (told) {
        QVERIFY2(status.startsWith(QStringLiteral("Тест, установленный для учеников, не "
                                                  "открылся: ")
                                   + QDir::toNativeSeparators(installedPath())),
                 qPrintable(status));
        QVERIFY2(status.contains(QStringLiteral("«Файл» → «Открыть…»")), qPrintable(status));
    } else {
        QCOMPARE(status, QString());
    }

    QCOMPARE(m_window->filePath(), QString());
    QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("Новый тест[*]")));
    // A new test is one blank question, not an empty list.
    QCOMPARE(m_window->questions(), QList<DraftQuestion>{DraftQuestion()});
    QVERIFY(!m_window->isWindowModified());
    QVERIFY(m_window->document()->isFresh());
    QCOMPARE(remarks().size(), 1);
}

void TestInstall::installsForTheTest_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("there");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("installed");
    // A piece of the last box's text. After Yes that box is the report; after No it is the
    // question about replacing, as nothing follows it.
    QTest::addColumn<QString>("said");

    QTest::newRow("nothing there yet") << true << false << QMessageBox::Ok << true
                                       << QStringLiteral("Тест установлен");
    QTest::newRow("a test there, replaced") << true << true << QMessageBox::Yes << true
                                            << QStringLiteral("Тест установлен");
    QTest::newRow("a test there, kept") << true << true << QMessageBox::No << false
                                        << QStringLiteral("Заменить его этим тестом?");
    // As where the folder may not be written: what to do is said.
    QTest::newRow("no way into the folder") << false << false << QMessageBox::Ok << false
                                            << QStringLiteral("от имени администратора");
}

void TestInstall::installsForTheTest()
{
    QFETCH(bool, folder);
    QFETCH(bool, there);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, installed);
    QFETCH(QString, said);

    openNumbered(2);
    const QString target = path(QStringLiteral("installed/Dtest.dat"));
    // Without this folder the target has no place to be written, which is how the last row makes
    // installing fail.
    if (folder)
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("installed")));
    if (there)
        writeFile(target, "old");

    {
        MessageBoxAnswers answers(answer);
        QTest::mouseClick(child<QPushButton>("installButton"), Qt::LeftButton);
        // Checked first because last() and [0] below may not be called on an empty list.
        QVERIFY(!answers.texts().isEmpty());
        QVERIFY2(answers.texts().last().contains(said),
                 qPrintable(answers.texts().join(QLatin1Char('|'))));
        if (installed)
            QVERIFY(answers.texts().last().contains(QStringLiteral("могут все пользователи")));
        if (there) {
            // The first box must name the file about to be replaced, so the teacher sees what
            // would be lost.
            QVERIFY(answers.texts()[0].contains(QDir::toNativeSeparators(target)));
            QCOMPARE(answers.buttons()[0],
                     (QStringList{QStringLiteral("&Да"), QStringLiteral("&Нет")}));
        }
    }
    const QByteArray before = there ? QByteArray("old") : QByteArray("<none>");
    QCOMPARE(contents(target), installed ? numbered(2) : before);
    // Every account of the PC may read the installed file.
    if (installed)
        QVERIFY(ReadAccess::allUsersMayRead(target));
    // Installing is no saving: the window goes on editing its own file.
    QCOMPARE(m_window->filePath(), path());
}

// Installing takes the questions as they stand in the window, unsaved edits included, and not the
// file they were opened from.
void TestInstall::installingGoesByTheTestAsItIsNow()
{
    openNumbered(2);
    makeInstallFolder();
    // An empty answer is an error in the test, so installing asks first; No must leave the folder
    // without a file.
    type(child<QLineEdit>("answerEdit4"), QString());
    {
        MessageBoxAnswers answers(QMessageBox::No);
        QTest::mouseClick(child<QPushButton>("installButton"), Qt::LeftButton);
        QCOMPARE(answers.texts().size(), 1);
        QVERIFY2(answers.texts()[0].startsWith(QStringLiteral("В тесте есть ошибки")),
                 qPrintable(answers.texts()[0]));
    }
    QCOMPARE(contents(installedPath()), QByteArray("<none>"));

    // Mended, it goes in without a question.
    type(child<QLineEdit>("answerEdit4"), QStringLiteral("Четвёртый 1"));
    {
        MessageBoxAnswers answers(QMessageBox::Ok);
        QTest::mouseClick(child<QPushButton>("installButton"), Qt::LeftButton);
        // One box, the report: the refused try left no file, so there is nothing to ask about
        // replacing.
        QCOMPARE(answers.texts().size(), 1);
        QVERIFY2(answers.texts()[0].startsWith(QStringLiteral("Тест установлен")),
                 qPrintable(answers.texts()[0]));
    }
    // The answer typed back is the original one, so the installed bytes equal numbered(2) again.
    QCOMPARE(contents(installedPath()), numbered(2));
}

void TestInstall::saysWhenTheTestHoldsItsFile()
{
    // The window holds one question and the target two, so a write that slipped through would show
    // in the contents.
    openNumbered(1);
    const QString target = path(QStringLiteral("installed/Dtest.dat"));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("installed")));
    writeFile(target, numbered(2));
    // Must live to the end of the function: both the install and the save below are refused
    // because this object holds the file.
    QuestionFile running; // as the test program holds it from start to result
    QVERIFY(!running.open(target));

    {
        ModalAnswers answered({QStringLiteral("reject")});
        QTest::mouseClick(child<QPushButton>("installButton"), Qt::LeftButton);
        QCOMPARE(answered.texts().size(), 1);
        QVERIFY2(answered.texts()[0].startsWith(QStringLiteral(
                     "Программа теста сейчас открыта и держит файл")),
                 qPrintable(answered.texts()[0]));
        QVERIFY2(answered.texts()[0].contains(
                     QStringLiteral("Закройте её и установите тест снова")),
                 qPrintable(answered.texts()[0]));
        // One box, and it was on top.
        QCOMPARE(answered.onTop(), QList<bool>{true});
    }
    QCOMPARE(contents(target), numbered(2));

    // Saving over it is refused just as plainly.
    ModalAnswers saving({QStringLiteral("reject")});
    // Here the phrase comes in the middle of a sentence, hence its small letter; value(0) gives an
    // empty string if no box came, so the check fails instead of reading past the list.
    QVERIFY(!m_window->saveTo(target));
    QVERIFY2(saving.texts().value(0).contains(QStringLiteral("программа теста сейчас открыта")),
             qPrintable(saving.texts().value(0)));
    QCOMPARE(contents(target), numbered(2));
}

// Supplies main() with the application object that widgets need. The .moc file is included after
// it because a Q_OBJECT class declared in a .cpp needs its generated code in the same file.
QTEST_MAIN(TestInstall)
#include "tst_install.moc"
