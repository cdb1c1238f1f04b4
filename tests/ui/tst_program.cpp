// SPDX-License-Identifier: GPL-3.0-or-later
#include "loaderrortext.h"
#include "program.h"
#include "programundertest.h"
#include "mainwindow.h"
#include "translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <algorithm>

// Starting the program on a question file it refuses.
class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusedFile_data();
    void refusedFile();
    void refusedFileMessageBox();
};

namespace {

bool anyMainWindowLeft()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWidget *w) { return qobject_cast<const MainWindow *>(w); });
}

} // namespace

void TestProgram::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("История Казахстана"));
    // As the program's entry does.
    QVERIFY(useLanguage(TestLanguage::Russian));
}

void TestProgram::refusedFile_data()
{
    QTest::addColumn<std::optional<QByteArray>>("contents");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing file") << std::optional<QByteArray>() << "Не найден файл";
    QTest::newRow("empty file") << std::optional<QByteArray>("") << "пуст";
    QTest::newRow("count 0") << std::optional<QByteArray>("0\r\n") << "«0»";
    QTest::newRow("count 31") << std::optional<QByteArray>("31\r\n") << "«31»";
    QTest::newRow("no count") << std::optional<QByteArray>(toCp1251("Вопросы\r\n"))
                              << "«Вопросы»";
}

void TestProgram::refusedFile()
{
    QFETCH(std::optional<QByteArray>, contents);
    QFETCH(QString, reason);

    ProgramUnderTest program;
    QVERIFY(!program.startOnFile(contents, [] { return 0; }));
    QCOMPARE(program.errorReports(), 1);
    QVERIFY2(program.error().contains(QDir::toNativeSeparators(program.questionFile())),
             qPrintable(program.error()));
    QVERIFY2(program.error().contains(reason), qPrintable(program.error()));
    QCOMPARE(program.mainWindow(), nullptr);
    QCOMPARE(program.correctAnswers(), nullptr);
    QVERIFY(!anyMainWindowLeft());
}

void TestProgram::refusedFileMessageBox()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Dtest.dat"));

    bool shown = false;
    QString title;
    QString text;
    QString buttonText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        shown = true;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttonText = box->button(QMessageBox::Ok)->text();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    // What the program's entry does when the file is refused.
    Program program([] { return 0; });
    if (const std::optional<LoadError> error = program.start(path))
        showLoadError(*error);
    poll.stop();

    QVERIFY(shown);
    // The file's language is not known: the box speaks both, Russian first.
    QCOMPARE(title, QStringLiteral("История Казахстана — Қазақстан тарихы"));
    QCOMPARE(text, loadErrorBoxText(LoadError::missing(path)));
    QVERIFY2(text.startsWith(loadErrorMessage(LoadError::missing(path)).section(u'\n', 0, 0)),
             qPrintable(text));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttonText, QStringLiteral("ОК"));
    QCOMPARE(program.mainWindow(), nullptr);
    QVERIFY(!anyMainWindowLeft());
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
