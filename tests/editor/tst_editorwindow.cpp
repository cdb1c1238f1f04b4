// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp1251.h"
#include "editorwindow.h"
#include "effectlabel.h"
#include "fileactions.h"
#include "guidemarkdown.h"
#include "label.h"
#include "labelfit.h"
#include "mainwindow.h"
#include "messageboxes.h"
#include "program.h"
#include "readaccess.h"
#include "questionfile.h"
#include "testdocument.h"
#include "translation.h"
#include "wrappedlineedit.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QUndoStack>
#include <QtTest>

namespace {

/// Lines of a block: question, note, answers 1 to 5, separator.
QByteArray block(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += toCp1251(line) + "\r\n";
    return bytes;
}

QByteArray numbered(int count)
{
    QByteArray file = QByteArray::number(count) + "\r\n";
    for (int n = 1; n <= count; ++n)
        file += block({QStringLiteral("Вопрос %1?").arg(n), QStringLiteral("пометка %1").arg(n),
                       QStringLiteral("Верный %1").arg(n), QStringLiteral("Второй %1").arg(n),
                       QStringLiteral("Третий %1").arg(n), QStringLiteral("Четвёртый %1").arg(n),
                       QStringLiteral("Пятый %1").arg(n), QString()});
    return file;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

/// A file whose question 1 lacks its note line, so that question 2's text
/// stands in its separator, line 9; with words after the count.
QByteArray noteLeftOut()
{
    QByteArray file = toCp1251(QStringLiteral("2 вопроса, 8 класс")) + "\r\n"
        + block({QStringLiteral("Вопрос 1?"), QStringLiteral("Верный 1"),
                 QStringLiteral("Второй 1"), QStringLiteral("Третий 1"),
                 QStringLiteral("Четвёртый 1"), QStringLiteral("Пятый 1"), QString()});
    return file + numbered(2).mid(numbered(1).size());
}

/// A Moodle file with something the import leaves out or changes on lines
/// 1 (an answer too many), 3 (a true-false question) and 5 (answers too few).
QByteArray giftWithRemarks()
{
    return QStringLiteral("::Q1::Кто основал Казахское ханство?"
                          "{=Керей и Жанибек ~Абылай ~Тауке ~Касым ~Есим ~Кенесары}\n"
                          "\n"
                          "::Q2::Астана стала столицей в 1997 году.{T}\n"
                          "\n"
                          "::Q3::Когда принята Конституция Казахстана?{=1995 ~1993 ~1991}\n")
        .toUtf8();
}

/// Answers the modal windows that open while it lives, in turn: each by
/// clicking its button of the next name in \a buttons ("yes" is a message
/// box's Yes, "reject" rejects the window). Keeps each window's objectName, its text and whether it stays on
/// top of other windows.
class ModalAnswers
{
public:
    explicit ModalAnswers(const QStringList &buttons)
        : m_buttons(buttons)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!modal || !modal->isVisible() || modal == m_last)
                return;
            m_last = modal;
            m_names << modal->objectName();
            m_onTop << modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            if (auto *message = qobject_cast<QMessageBox *>(modal))
                m_texts << message->text();
            else if (auto *text = modal->findChild<QPlainTextEdit *>())
                m_texts << text->toPlainText();
            else
                m_texts << QString();
            const QString name = m_buttons.isEmpty() ? QStringLiteral("reject")
                                                     : m_buttons.takeFirst();
            auto *box = qobject_cast<QMessageBox *>(modal);
            auto *button = box && name == QLatin1String("yes")
                ? box->button(QMessageBox::Yes)
                : modal->findChild<QAbstractButton *>(name);
            if (button)
                button->click();
            else
                modal->reject();
        });
        m_timer.start(10);
    }

    const QStringList &names() const { return m_names; }
    const QStringList &texts() const { return m_texts; }
    const QList<bool> &onTop() const { return m_onTop; }

private:
    QTimer m_timer;
    QStringList m_buttons;
    QPointer<QDialog> m_last;
    QStringList m_names;
    QStringList m_texts;
    QList<bool> m_onTop;
};

/// Replaces the text of \a edit, a QLineEdit or the question's
/// WrappedLineEdit, as the user does: everything selected, then the new
/// text typed over it (or deleted).
void type(QWidget *edit, const QString &text)
{
    edit->setFocus();
    if (auto *wrapped = qobject_cast<WrappedLineEdit *>(edit)) {
        wrapped->selectAll();
        if (text.isEmpty())
            wrapped->textCursor().removeSelectedText();
        else
            wrapped->insertPlainText(text);
        return;
    }
    auto *line = qobject_cast<QLineEdit *>(edit);
    QVERIFY(line);
    line->selectAll();
    if (text.isEmpty())
        line->del();
    else
        line->insert(text);
}

} // namespace

// The editor's window, driven through its own widgets.
class TestEditorWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensAFile();
    void opensTheInstalledTestAtTheStart_data();
    void opensTheInstalledTestAtTheStart();
    void savesTheInstalledTestInItsPlace();
    void startsNewWhenNoInstalledTestOpens_data();
    void startsNewWhenNoInstalledTestOpens();
    void remarksWaitForTheFirstEdit();
    void showsEachCheckBesideItsField_data();
    void showsEachCheckBesideItsField();
    void doublesAmpersandsOnRequest();
    void listsEveryProblemAndGoesThere();
    void sayWhichEncodingItSaves();
    void addsDeletesAndMovesQuestions();
    void undoesTypingWithCtrlZ();
    void undoTakesYouToTheChange();
    void keyboardFollowsTheForm();
    void remarksFollowEveryChange();
    void questionFieldHoldsOneWrappedLine();
    void longTextsShowFromTheirStart();
    void pasteLeavesOutControlCharacters();
    void showsHowFullEachFieldIs_data();
    void showsHowFullEachFieldIs();
    void choosesTheRightAnswer_data();
    void choosesTheRightAnswer();
    void keysWorkInEitherLayout_data();
    void keysWorkInEitherLayout();
    void shortcutsAndMenusWorkInEitherLayout();
    void everyMnemonicIsOnce();
    void deleteKeyDeletesTheQuestion();
    void escapeClosesThePreview();
    void f1OpensTheGuide_data();
    void f1OpensTheGuide();
    void guideFollowsTheLanguage();
    void everyGuideLinkHasItsPlace_data();
    void everyGuideLinkHasItsPlace();
    void savesWithCtrlS();
    void asksForANameOfANewTest();
    void failedSaveSaysWhyAndKeepsTheChanges();
    void asksAboutUnsavedChanges_data();
    void asksAboutUnsavedChanges();
    void showsTheTestAsAStudentSeesIt();
    void installsForTheTest_data();
    void installsForTheTest();
    void showsTextNoQuestionHolds();
    void realignsOnRequest();
    void asksBeforeWritingAFileThatWouldLoseText_data();
    void asksBeforeWritingAFileThatWouldLoseText();
    void saysWhenTheTestHoldsItsFile();
    void savesAsDatWithoutAnExtension();
    void opensFilesWithoutAnExtension();
    void takesInMoodleFilesByWhatTheyHold();
    void asksBeforeClosingAnImportedTest();
    void keepsTheImportReportUntilSaved_data();
    void keepsTheImportReportUntilSaved();
    void importReportFollowsItsQuestions();
    void installingGoesByTheTestAsItIsNow();
    void refusesAMoodleFileWithNoQuestionToTake();
    void saysAFileToOpenIsNotThere();
    void savesForMoodleByTheTypeChosen_data();
    void savesForMoodleByTheTypeChosen();
    void printsThePaperAndItsKey();

private:
    QString path(const QString &name = QStringLiteral("Dtest.dat")) const
    {
        return m_dir->filePath(name);
    }
    /// Where the window installs the test, and where it looks for one at the
    /// start: in the test's own folder, never the real question file. The
    /// folder is not made until a test makes it.
    QString installedPath() const { return path(QStringLiteral("installed/Dtest.dat")); }
    void makeInstallFolder() const
    {
        if (!QDir(m_dir->path()).mkpath(QStringLiteral("installed")))
            qFatal("cannot make the install folder");
    }
    /// A window on a file of \a count numbered questions, shown and active.
    void openNumbered(int count);
    /// The lines of the list of remarks.
    QStringList remarks() const
    {
        QStringList lines;
        auto *list = child<QListWidget>("problemList");
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    /// The lines of the list of remarks that tell what the import said.
    QStringList importLines() const
    {
        QStringList lines;
        for (const QString &line : remarks()) {
            if (line.startsWith(QStringLiteral("Из файла ")))
                lines << line;
        }
        return lines;
    }
    /// Opens giftWithRemarks(), its report answered, in a window shown and active.
    void openGiftWithRemarks();
    template <class T = QWidget>
    T *child(const char *name) const
    {
        T *found = m_window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    QListView *questionList() const { return child<QListView>("questionList"); }
    QString listText(int row) const
    {
        return questionList()->model()->index(row, 0).data().toString();
    }
    int currentRow() const { return questionList()->currentIndex().row(); }
    /// Makes \a row the current question, as a click on it does.
    void choose(int row) const
    {
        questionList()->setCurrentIndex(questionList()->model()->index(row, 0));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<EditorWindow> m_window;
};

void TestEditorWindow::initTestCase()
{
    // As the editor's entry does: Qt's own buttons are named in Russian.
    QVERIFY(useLanguage(TestLanguage::Russian));
}

void TestEditorWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_window = std::make_unique<EditorWindow>(installedPath());
}

void TestEditorWindow::cleanup()
{
    // Nothing is to be asked on the way out.
    m_window->document()->undoStack()->setClean();
    m_window.reset();
    m_dir.reset();
}

void TestEditorWindow::openNumbered(int count)
{
    write(path(), numbered(count));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(m_window->openFile(path()));
}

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

void TestEditorWindow::opensTheInstalledTestAtTheStart_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("unreadText");

    QTest::newRow("a test") << numbered(3) << 3 << false;
    QTest::newRow("a test with text no question holds") << noteLeftOut() << 2 << true;
}

void TestEditorWindow::opensTheInstalledTestAtTheStart()
{
    QFETCH(QByteArray, file);
    QFETCH(int, count);
    QFETCH(bool, unreadText);

    makeInstallFolder();
    write(installedPath(), file);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    const ModalAnswers modals({});
    QVERIFY(m_window->openInstalledTest());
    QCOMPARE(modals.names(), QStringList());

    // Edited as that very file, as if opened with «Открыть».
    QCOMPARE(m_window->filePath(), installedPath());
    QCOMPARE(m_window->questions().size(), count);
    QCOMPARE(currentRow(), 0);
    QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("Dtest.dat[*]")));
    QVERIFY(!m_window->isWindowModified());
    QVERIFY(!m_window->document()->isModified());
    const QString status = m_window->statusBar()->currentMessage();
    QVERIFY2(status.startsWith(QStringLiteral("Открыт тест, установленный для учеников: ")
                               + QDir::toNativeSeparators(installedPath())),
             qPrintable(status));
    QCOMPARE(status.contains(QStringLiteral("справа вверху")), unreadText);
    // A file's remarks are shown at once.
    QVERIFY(!m_window->document()->isFresh());
    QVERIFY2(child<QLabel>("problemCaption")->text().startsWith(
                 QStringLiteral("&Замечания к тесту: ")),
             qPrintable(child<QLabel>("problemCaption")->text()));
    QCOMPARE(contents(installedPath()), file);
}

void TestEditorWindow::savesTheInstalledTestInItsPlace()
{
    makeInstallFolder();
    write(installedPath(), numbered(2));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(m_window->openInstalledTest());

    const ModalAnswers modals({});
    type(child<QLineEdit>("noteEdit"), QStringLiteral("Исправлено"));
    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(modals.names(), QStringList());
    QVERIFY(!m_window->isWindowModified());
    QByteArray expected = numbered(2);
    expected.replace(toCp1251(QStringLiteral("пометка 1")), toCp1251(QStringLiteral("Исправлено")));
    QCOMPARE(contents(installedPath()), expected);
    QCOMPARE(m_window->statusBar()->currentMessage(),
             QStringLiteral("Тест сохранён: ") + QDir::toNativeSeparators(installedPath()));
}

void TestEditorWindow::startsNewWhenNoInstalledTestOpens_data()
{
    QTest::addColumn<QString>("inPlace");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("told");

    QTest::newRow("none installed") << "nothing" << QByteArray() << false;
    QTest::newRow("not a test") << "file" << toCp1251(QStringLiteral("Вопросы будут позже\r\n"))
                                << true;
    QTest::newRow("an empty file") << "file" << QByteArray() << true;
    QTest::newRow("a folder") << "folder" << QByteArray() << true;
}

void TestEditorWindow::startsNewWhenNoInstalledTestOpens()
{
    QFETCH(QString, inPlace);
    QFETCH(QByteArray, file);
    QFETCH(bool, told);

    makeInstallFolder();
    if (inPlace == QLatin1String("file"))
        write(installedPath(), file);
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
    QCOMPARE(m_window->questions(), QList<DraftQuestion>{DraftQuestion()});
    QVERIFY(!m_window->isWindowModified());
    QVERIFY(m_window->document()->isFresh());
    QCOMPARE(remarks().size(), 1);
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
    write(path(), "1\r\n"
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

void TestEditorWindow::keyboardFollowsTheForm()
{
    openNumbered(3);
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
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(stops, expected);

    // Each field has its letter; answers their number.
    QTest::keyClick(m_window.get(), Qt::Key_3, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("answerEdit3"));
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

void TestEditorWindow::longTextsShowFromTheirStart()
{
    const QString longQuestion =
        QStringLiteral("Войска Арабского халифата в 751 году разбили китайскую армию у реки "
                       "Атлах: как называлась империя, с которой воевал халифат, и кто правил "
                       "ею в то время, когда это сражение решило судьбу Семиречья?");
    const QString longAnswer = QStringLiteral(
        "Танская империя, которой правил император Сюань-цзун, в союзе с карлуками и "
        "тюргешами Семиречья");
    write(path(), "1\r\n" + toCp1251(longQuestion) + "\r\n\r\n" + toCp1251(longAnswer)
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

void TestEditorWindow::keysWorkInEitherLayout_data()
{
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

void TestEditorWindow::keysWorkInEitherLayout()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, focused);

    openNumbered(2);
    child("answerEdit5")->setFocus();
    const QString before = child<QLineEdit>("answerEdit5")->text();
    QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier, text);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    // Nothing typed on the way.
    QCOMPARE(child<QLineEdit>("answerEdit5")->text(), before);
    QCOMPARE(m_window->questions()[0].answers[4], before);
}

void TestEditorWindow::shortcutsAndMenusWorkInEitherLayout()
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
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&Правка"));
    QTest::keyClick(menu, Qt::Key_G);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(edit->text(), QStringLiteral("Изменён"));
}

void TestEditorWindow::everyMnemonicIsOnce()
{
    openNumbered(1);
    const auto mnemonic = [](const QString &text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        return key.isEmpty() ? QString() : key.toString();
    };
    // In the window: the captions of fields, the buttons, the menus.
    QStringList owners;
    QMap<QString, QStringList> byKey;
    for (const QLabel *label : m_window->findChildren<QLabel *>()) {
        if (label->buddy() && !mnemonic(label->text()).isEmpty())
            byKey[mnemonic(label->text())] << label->text();
    }
    for (const QAbstractButton *button : m_window->findChildren<QAbstractButton *>()) {
        if (!mnemonic(button->text()).isEmpty())
            byKey[mnemonic(button->text())] << button->text();
    }
    for (const QAction *menu : m_window->menuBar()->actions()) {
        QVERIFY2(!mnemonic(menu->text()).isEmpty(), qPrintable(menu->text()));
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

void TestEditorWindow::deleteKeyDeletesTheQuestion()
{
    openNumbered(3);
    // In a field, Delete deletes a letter.
    auto *note = child<QLineEdit>("noteEdit");
    note->setFocus();
    note->home(false);
    QTest::keyClick(note, Qt::Key_Delete);
    QCOMPARE(note->text(), QStringLiteral("ометка 1"));
    QCOMPARE(m_window->questions().size(), 3);

    choose(1);
    questionList()->setFocus();
    {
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

void TestEditorWindow::escapeClosesThePreview()
{
    openNumbered(2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QVERIFY(m_window->preview());
    MainWindow *test = m_window->preview()->mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(test));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!test->isVisible());
    QVERIFY(m_window->isVisible());
}

void TestEditorWindow::f1OpensTheGuide_data()
{
    QTest::addColumn<TestLanguage>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("russian") << TestLanguage::Russian << QStringLiteral("qrc:/guide/guide-ru.md")
                             << QStringList{QStringLiteral("Как написать тест"),
                                            QStringLiteral("Верный ответ"),
                                            QStringLiteral("Замечания"),
                                            QStringLiteral("Сохранение"),
                                            QStringLiteral("Установка для теста"),
                                            QStringLiteral("Сообщения программы теста")};
    QTest::newRow("kazakh") << TestLanguage::Kazakh << QStringLiteral("qrc:/guide/guide-kk.md")
                            << QStringList{QStringLiteral("Тестті қалай жазу керек"),
                                           QStringLiteral("Дұрыс жауап"),
                                           QStringLiteral("Ескертулер"),
                                           QStringLiteral("Сақтау"),
                                           QStringLiteral("Тестке орнату"),
                                           QStringLiteral("Тест бағдарламасының хабарлары")};
}

void TestEditorWindow::f1OpensTheGuide()
{
    QFETCH(TestLanguage, language);
    QFETCH(QString, page);
    QFETCH(QStringList, headings);
    const LanguageScope scope(language);
    openNumbered(1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    auto *guide = qobject_cast<QDialog *>(QApplication::activeWindow());
    QVERIFY(guide);
    QCOMPARE(guide->objectName(), QStringLiteral("guideDialog"));
    auto *browser = guide->findChild<QTextBrowser *>(QStringLiteral("guideText"));
    QCOMPARE(browser->source(), QUrl(page));
    const QString text = browser->toPlainText();
    for (const QString &heading : headings)
        QVERIFY2(text.contains(heading), qPrintable(heading));

    QTest::keyClick(guide, Qt::Key_Escape);
    QVERIFY(!guide->isVisible());
}

void TestEditorWindow::guideFollowsTheLanguage()
{
    // The editor keeps the guide it opened once; F1 after a change of
    // language shows the other one.
    openNumbered(1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    auto *guide = qobject_cast<QDialog *>(QApplication::activeWindow());
    QVERIFY(guide);
    auto *browser = guide->findChild<QTextBrowser *>(QStringLiteral("guideText"));
    QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/guide/guide-ru.md")));
    QTest::keyClick(guide, Qt::Key_Escape);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    {
        const LanguageScope kazakh(TestLanguage::Kazakh);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QVERIFY(QTest::qWaitForWindowActive(guide));
        QTRY_COMPARE(browser->source(), QUrl(QStringLiteral("qrc:/guide/guide-kk.md")));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Мұғалімге арналған нұсқаулық")));
    }
    QTRY_COMPARE(browser->source(), QUrl(QStringLiteral("qrc:/guide/guide-ru.md")));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Руководство учителя")));
}

void TestEditorWindow::everyGuideLinkHasItsPlace_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("russian") << QStringLiteral(":/guide/guide-ru.md");
    QTest::newRow("kazakh") << QStringLiteral(":/guide/guide-kk.md");
}

void TestEditorWindow::everyGuideLinkHasItsPlace()
{
    QFETCH(QString, file);
    QFile guide(file);
    QVERIFY(guide.open(QIODevice::ReadOnly));
    const QString html = GuideMarkdown::toHtml(QString::fromUtf8(guide.readAll()));

    static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    static const QRegularExpression place(QStringLiteral("(?:name|id)=\"([^\"]+)\""));
    QSet<QString> links;
    for (const QRegularExpressionMatch &match : link.globalMatch(html))
        links.insert(match.captured(1));
    QSet<QString> places;
    for (const QRegularExpressionMatch &match : place.globalMatch(html))
        places.insert(match.captured(1));
    QVERIFY(!places.isEmpty());
    for (const QString &target : std::as_const(links))
        QVERIFY2(places.contains(target), qPrintable(target));
    // The contents at the top lead to every section.
    for (const QString &section : std::as_const(places))
        QVERIFY2(links.contains(section), qPrintable(section));
}

void TestEditorWindow::savesWithCtrlS()
{
    openNumbered(2);
    choose(1);
    type(child<QLineEdit>("answerEdit3"), QStringLiteral("Третий — исправлен"));
    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!m_window->isWindowModified());
    QVERIFY(!m_window->windowTitle().startsWith(QStringLiteral("Dtest.dat*")));

    QByteArray expected = numbered(2);
    expected.replace(toCp1251(QStringLiteral("Третий 2")),
                     toCp1251(QStringLiteral("Третий — исправлен")));
    QCOMPARE(contents(path()), expected);

    // Read again, the test is the one that was saved.
    const QList<DraftQuestion> saved = m_window->questions();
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

void TestEditorWindow::asksForANameOfANewTest()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(m_window->questions().size(), 1);
    type(child<WrappedLineEdit>("questionEdit"), QStringLiteral("Новый вопрос?"));
    const QString target = path(QStringLiteral("new.dat"));
    {
        FileDialogAnswer choose(target);
        QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
    }
    QCOMPARE(m_window->filePath(), target);
    QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("new.dat")));
    QVERIFY(contents(target).startsWith(toCp1251(QStringLiteral("1\r\nНовый вопрос?\r\n"))));
}

void TestEditorWindow::failedSaveSaysWhyAndKeepsTheChanges()
{
    openNumbered(1);
    type(child<QLineEdit>("answerEdit2"), QStringLiteral("Изменён"));
    const QString nowhere = path(QStringLiteral("no such folder/Dtest.dat"));
    MessageBoxAnswers ok(QMessageBox::Ok);
    QVERIFY(!m_window->saveTo(nowhere));
    QCOMPARE(ok.texts().size(), 1);
    QVERIFY2(ok.texts()[0].contains(QStringLiteral("Не удалось сохранить тест")),
             qPrintable(ok.texts()[0]));
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(m_window->filePath(), path());
    QCOMPARE(contents(path()), numbered(1));
}

void TestEditorWindow::asksAboutUnsavedChanges_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");

    QTest::newRow("cancel: stays open") << QMessageBox::Cancel << false << false;
    QTest::newRow("discard: closes, file as it was") << QMessageBox::Discard << true << false;
    QTest::newRow("save: saves and closes") << QMessageBox::Save << true << true;
}

void TestEditorWindow::asksAboutUnsavedChanges()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);

    openNumbered(1);
    {
        // Nothing changed: nothing asked.
        MessageBoxAnswers none(QMessageBox::Cancel);
        QTest::keyClick(m_window.get(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(none.texts().isEmpty());
    }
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
    QCOMPARE(contents(path()).contains(toCp1251(QStringLiteral("Изменённый вопрос?"))), saved);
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

void TestEditorWindow::installsForTheTest_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("there");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("installed");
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

void TestEditorWindow::installsForTheTest()
{
    QFETCH(bool, folder);
    QFETCH(bool, there);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, installed);
    QFETCH(QString, said);

    openNumbered(2);
    const QString target = path(QStringLiteral("installed/Dtest.dat"));
    if (folder)
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("installed")));
    if (there)
        write(target, "old");

    {
        MessageBoxAnswers answers(answer);
        QTest::mouseClick(child<QPushButton>("installButton"), Qt::LeftButton);
        QVERIFY(!answers.texts().isEmpty());
        QVERIFY2(answers.texts().last().contains(said),
                 qPrintable(answers.texts().join(QLatin1Char('|'))));
        if (installed)
            QVERIFY(answers.texts().last().contains(QStringLiteral("могут все пользователи")));
        if (there) {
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

void TestEditorWindow::showsTextNoQuestionHolds()
{
    auto *panel = child("unusedLinesPanel");
    auto *list = child<QListWidget>("unusedList");
    openNumbered(2);
    QVERIFY(!panel->isVisible());

    write(path(), noteLeftOut());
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
    threeSaid[0] = '3';
    write(path(), threeSaid);
    QVERIFY(m_window->openFile(path()));
    QVERIFY(panel->isVisible());
    QCOMPARE(list->count(), 1);
    QVERIFY2(list->item(0)->text().startsWith(
                 QStringLiteral("Строка 17: файл кончается посреди вопроса 3 или раньше")),
             qPrintable(list->item(0)->text()));
    QVERIFY(!child<QPushButton>("realignButton")->isVisibleTo(panel));
    // Saved, the file holds three whole questions.
    QVERIFY(m_window->saveTo(path()));
    QVERIFY(!panel->isVisible());
}

void TestEditorWindow::realignsOnRequest()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    write(path(), noteLeftOut());
    QVERIFY(m_window->openFile(path()));
    const QList<DraftQuestion> shifted = m_window->questions();
    QCOMPARE(shifted[0].note, QStringLiteral("Верный 1"));
    // The panel takes its room once the window has laid itself out again.
    QTRY_VERIFY(child<QPushButton>("realignButton")->height() > 0);

    {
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
    expected.replace(0, 1, "2" + toCp1251(QStringLiteral(" вопроса, 8 класс")));
    expected.replace(toCp1251(QStringLiteral("пометка 1")), QByteArray());
    QCOMPARE(contents(path()), expected);
}

void TestEditorWindow::asksBeforeWritingAFileThatWouldLoseText_data()
{
    QTest::addColumn<bool>("install");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("realigned");

    QTest::newRow("save: cancel") << false << QStringList{"reject"} << false << false;
    QTest::newRow("save: without the lines")
        << false << QStringList{"dropChoice"} << true << false;
    QTest::newRow("save: realign first")
        << false << QStringList{"realignChoice", "acceptButton"} << true << true;
    QTest::newRow("save: realigning cancelled")
        << false << QStringList{"realignChoice", "cancelButton"} << false << false;
    QTest::newRow("install: without the lines")
        << true << QStringList{"dropChoice", "yes", "reject"} << true << false;
}

void TestEditorWindow::asksBeforeWritingAFileThatWouldLoseText()
{
    QFETCH(bool, install);
    QFETCH(QStringList, answers);
    QFETCH(bool, written);
    QFETCH(bool, realigned);

    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    write(path(), noteLeftOut());
    QVERIFY(m_window->openFile(path()));
    const QString target = install ? path(QStringLiteral("installed/Dtest.dat")) : path();
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("installed")));

    ModalAnswers answered(answers);
    if (install)
        QTest::mouseClick(child<QPushButton>("installButton"), Qt::LeftButton);
    else
        QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(answered.names().value(0), QStringLiteral("lostLinesBox"));
    QVERIFY(!answered.onTop().contains(false));
    // Each lost line is named with its text.
    QVERIFY2(answered.texts()[0].contains(QStringLiteral("Строка 9, после вопроса 1: «Вопрос 2?»")),
             qPrintable(answered.texts()[0]));
    const QByteArray now = contents(target);
    if (!written) {
        QCOMPARE(now, install ? QByteArray("<none>") : noteLeftOut());
        return;
    }
    QVERIFY(now.startsWith("2" + toCp1251(QStringLiteral(" вопроса, 8 класс")) + "\r\n"));
    QCOMPARE(now.contains(toCp1251(QStringLiteral("Вопрос 2?"))), realigned);
    QCOMPARE(m_window->questions()[0].note.isEmpty(), realigned);
    if (!install)
        QCOMPARE(child<QListWidget>("unusedList")->count(), 1); // the words, kept
}

void TestEditorWindow::saysWhenTheTestHoldsItsFile()
{
    openNumbered(1);
    const QString target = path(QStringLiteral("installed/Dtest.dat"));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("installed")));
    write(target, numbered(2));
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
        QCOMPARE(answered.onTop(), QList<bool>{true});
    }
    QCOMPARE(contents(target), numbered(2));

    // Saving over it is refused just as plainly.
    ModalAnswers saving({QStringLiteral("reject")});
    QVERIFY(!m_window->saveTo(target));
    QVERIFY2(saving.texts().value(0).contains(QStringLiteral("программа теста сейчас открыта")),
             qPrintable(saving.texts().value(0)));
    QCOMPARE(contents(target), numbered(2));
}

void TestEditorWindow::savesAsDatWithoutAnExtension()
{
    openNumbered(1);
    {
        FileDialogAnswer choose(path(QStringLiteral("история")));
        QVERIFY(m_window->saveAs());
    }
    QCOMPARE(m_window->filePath(), path(QStringLiteral("история.dat")));
    QCOMPARE(contents(path(QStringLiteral("история.dat"))), numbered(1));
    QVERIFY(!QFile::exists(path(QStringLiteral("история"))));

    // A name with its own extension keeps it.
    {
        FileDialogAnswer choose(path(QStringLiteral("тест.txt")));
        QVERIFY(m_window->saveAs());
    }
    QCOMPARE(m_window->filePath(), path(QStringLiteral("тест.txt")));
}

void TestEditorWindow::opensFilesWithoutAnExtension()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    for (const char *name : {"a.dat", "b.TXT", "Dtest", "c.doc"})
        write(path(QLatin1String(name)), numbered(1));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    write(path(QStringLiteral("folder/inside.dat")), numbered(1));
    QVERIFY(m_window->saveTo(path(QStringLiteral("start.dat")))); // the dialog starts there

    // The names each filter shows, once the folder has been read.
    QStringList testFiles;
    QStringList allFiles;
    QTimer timer;
    int ticks = 0;
    const auto shown = [](QFileDialog *dialog) {
        auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
        QStringList names;
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            names << view->model()->index(row, 0, view->rootIndex()).data().toString();
        names.sort();
        return names;
    };
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // The folder is read in a thread of its own: waited for, within bounds.
        const QStringList names = shown(dialog);
        if (testFiles.isEmpty()) {
            if (names.size() < 5 && ++ticks < 500)
                return;
            testFiles = names;
            dialog->selectNameFilter(dialog->nameFilters().constLast());
            ticks = 0;
        } else if (allFiles.isEmpty()) {
            if (names.size() < 6 && ++ticks < 500)
                return;
            allFiles = names;
            dialog->selectNameFilter(dialog->nameFilters().constFirst());
            // Typed into the name field, as a teacher would.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("Dtest"));
            QMetaObject::invokeMethod(dialog, "accept");
        } else {
            dialog->reject(); // the file was not taken: seen below
        }
    });
    timer.start(10);
    m_window->open();
    QCOMPARE(testFiles, (QStringList{"Dtest", "a.dat", "b.TXT", "folder", "start.dat"}));
    QCOMPARE(allFiles,
             (QStringList{"Dtest", "a.dat", "b.TXT", "c.doc", "folder", "start.dat"}));
    QCOMPARE(m_window->filePath(), path(QStringLiteral("Dtest")));
}

void TestEditorWindow::takesInMoodleFilesByWhatTheyHold()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Moodle's own export is named .txt; what it holds tells it apart.
    write(path(QStringLiteral("moodle.txt")),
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

void TestEditorWindow::asksBeforeClosingAnImportedTest()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    write(path(QStringLiteral("moodle.gift")), "::Q1::Кто основал Казахское ханство?"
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

void TestEditorWindow::openGiftWithRemarks()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    write(path(QStringLiteral("moodle.gift")), giftWithRemarks());
    MessageBoxAnswers report(QMessageBox::Ok);
    QVERIFY(m_window->openFile(path(QStringLiteral("moodle.gift"))));
    QCOMPARE(report.texts().size(), 1);
    // Back from the report's box, as the teacher is.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestEditorWindow::keepsTheImportReportUntilSaved_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("kept");

    QTest::newRow("saved as a test") << "save" << false;
    // The Moodle file written is no test file: the test is still unsaved.
    QTest::newRow("written for Moodle only") << "export" << true;
    QTest::newRow("another test opened") << "open" << false;
}

void TestEditorWindow::keepsTheImportReportUntilSaved()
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
        write(path(), numbered(2));
        QVERIFY(m_window->openFile(path()));
    }
    QCOMPARE(importLines(), kept ? report : QStringList());
}

void TestEditorWindow::importReportFollowsItsQuestions()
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

void TestEditorWindow::installingGoesByTheTestAsItIsNow()
{
    openNumbered(2);
    makeInstallFolder();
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
        QCOMPARE(answers.texts().size(), 1);
        QVERIFY2(answers.texts()[0].startsWith(QStringLiteral("Тест установлен")),
                 qPrintable(answers.texts()[0]));
    }
    QCOMPARE(contents(installedPath()), numbered(2));
}

void TestEditorWindow::refusesAMoodleFileWithNoQuestionToTake()
{
    openNumbered(2);
    write(path(QStringLiteral("moodle.gift")), "Grant is buried in Grant's tomb.{F}\n");
    MessageBoxAnswers report(QMessageBox::Ok);
    QVERIFY(!m_window->openFile(path(QStringLiteral("moodle.gift"))));
    QCOMPARE(m_window->questions().size(), 2);
    QCOMPARE(m_window->filePath(), path());
    QCOMPARE(report.texts().size(), 1);
    QVERIFY2(report.texts()[0].contains(QStringLiteral("нет ни одного вопроса")),
             qPrintable(report.texts()[0]));
}

void TestEditorWindow::saysAFileToOpenIsNotThere()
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

void TestEditorWindow::savesForMoodleByTheTypeChosen_data()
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

void TestEditorWindow::savesForMoodleByTheTypeChosen()
{
    QFETCH(QString, typed);
    QFETCH(QString, type);
    QFETCH(QString, written);
    QFETCH(QByteArray, starts);
    openNumbered(1);
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer.stop();
        dialog->selectFile(path(typed));
        // The type chosen in its list with the keyboard, as a user does.
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        types->setFocus();
        for (int n = 0; !type.isEmpty() && !types->currentText().contains(type); ++n) {
            QVERIFY(n < types->count());
            QTest::keyClick(types, Qt::Key_Down);
        }
        static_cast<QDialog *>(dialog)->accept();
    });
    timer.start(10);
    MessageBoxAnswers remarks(QMessageBox::Ok); // the notes Aiken has no room for
    QVERIFY(m_window->saveAs());
    QVERIFY2(contents(path(written)).startsWith(starts), contents(path(written)).constData());
    // Still edited as its own file, which is as it was.
    QCOMPARE(m_window->filePath(), path());
    QCOMPARE(contents(path()), numbered(1));
}

void TestEditorWindow::printsThePaperAndItsKey()
{
    openNumbered(3);
    FileDialogAnswer choose(path(QStringLiteral("на бумаге")));
    child<QAction>("printAction")->trigger();
    const QByteArray pdf = contents(path(QStringLiteral("на бумаге.pdf")));
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY2(m_window->statusBar()->currentMessage().contains(QStringLiteral("ключ")),
             qPrintable(m_window->statusBar()->currentMessage()));
}

QTEST_MAIN(TestEditorWindow)
#include "tst_editorwindow.moc"
