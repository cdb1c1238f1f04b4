// SPDX-License-Identifier: GPL-3.0-or-later
// The editor in Kazakh or Russian: the menu that switches, the choice kept
// for the next start, the first start's choice, the command line's locale,
// and the language the test program will speak with the test.
#include "commandline.h"
#include "editorwindow.h"
#include "questionfiles.h"
#include "testdocument.h"
#include "translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Every text marked, in Kazakh only: a Kazakh word may read as the Russian
// one («&Файл»), and a marked text shows that the window set it again,
// whatever the Kazakh catalogue holds. Asked before the catalogues
// (markFirst()).
class MarkingCatalogue : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        if (currentLanguage() != TestLanguage::Kazakh)
            return QString();
        // Signs, not letters: a text of signs alone stays one.
        return QStringLiteral("\u2039%1\u203a").arg(QString::fromUtf8(sourceText));
    }
};

// One text the window shows, and where.
struct ShownText
{
    QString where;
    QString text;
};

QString languageName(TestLanguage language)
{
    return language == TestLanguage::Kazakh ? QStringLiteral("Kazakh")
                                            : QStringLiteral("Russian");
}

const QString RussianLabel = QStringLiteral("Язык теста: русский");
const QString KazakhLabel = QStringLiteral("Язык теста: казахский");


} // namespace

class TestEditorLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchingRetranslatesAtOnce();
    void choiceSurvivesARestart_data();
    void choiceSurvivesARestart();
    void firstStartAndCommandsFollowTheSystem_data();
    void firstStartAndCommandsFollowTheSystem();
    void commandsSpeakTheDisplayLanguage();
    void namesTheTestsLanguage_data();
    void namesTheTestsLanguage();
    void testsLanguageFollowsTypingAndEncoding();

private:
    /// Every text the window shows that the program writes: menus and their
    /// items, captions, buttons, tooltips, the status line, the remarks,
    /// the unused lines, the title. The user's own texts are left out.
    QList<ShownText> shownTexts() const;
    /// Opens a test with a remark, an unused line and a Kazakh letter, so
    /// that every part of the window has something to say.
    void openTestWithEverything();
    /// Chooses \a language in the menu «Тіл / Язык», as a click does, and
    /// lets the window hear of it.
    void chooseInMenu(TestLanguage language);
    /// Puts the marking catalogue before those useLanguage() installed.
    void markFirst();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_settingsDir;
    std::unique_ptr<EditorWindow> m_window;
    QPointer<MarkingCatalogue> m_marking;
};

void TestEditorLanguage::initTestCase()
{
    // Never the user's own settings, on any system: Windows keeps the
    // native ones in the registry, which the test mode leaves alone.
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    m_marking = new MarkingCatalogue;
    m_marking->setParent(QCoreApplication::instance());
}

void TestEditorLanguage::markFirst()
{
    // The one installed last is asked first.
    QCoreApplication::removeTranslator(m_marking);
    QVERIFY(QCoreApplication::installTranslator(m_marking));
}

void TestEditorLanguage::init()
{
    // Each test starts as a first start: no choice kept.
    m_settingsDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_settingsDir->isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir->path());
    QVERIFY(useLanguage(TestLanguage::Russian));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_window = std::make_unique<EditorWindow>(m_dir->filePath(QStringLiteral("Dtest.dat")));
}

void TestEditorLanguage::cleanup()
{
    if (m_window)
        m_window->document()->undoStack()->setClean();
    m_window.reset();
    QVERIFY(useLanguage(TestLanguage::Russian));
    m_dir.reset();
    m_settingsDir.reset();
}

QList<ShownText> TestEditorLanguage::shownTexts() const
{
    QList<ShownText> shown;
    // A text of signs alone («&» → «&&») reads the same in any language.
    const auto hasWords = [](const QString &text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    };
    const auto add = [&](const QObject *object, const char *what, const QString &text) {
        if (hasWords(text))
            shown.append({object->objectName() + QLatin1Char(' ')
                              + QLatin1String(object->metaObject()->className())
                              + QLatin1Char(' ') + QLatin1String(what),
                          text});
    };
    add(m_window.get(), "title", m_window->windowTitle());
    for (QAction *menu : m_window->menuBar()->actions()) {
        if (menu->objectName() == QLatin1String("languageMenu"))
            continue; // the same words in either language
        add(menu, "menu", menu->text());
        for (QAction *item : menu->menu()->actions())
            add(item, "item", item->text());
    }
    for (const QLabel *label : m_window->findChildren<QLabel *>())
        add(label, "text", label->text());
    for (const QAbstractButton *button : m_window->findChildren<QAbstractButton *>()) {
        add(button, "text", button->text());
        add(button, "accessible name", button->accessibleName());
    }
    for (const QWidget *widget : m_window->findChildren<QWidget *>())
        add(widget, "tooltip", widget->toolTip());
    for (const QListWidget *list : m_window->findChildren<QListWidget *>()) {
        for (int row = 0; row < list->count(); ++row) {
            add(list, "line", list->item(row)->text());
            add(list, "line's tooltip", list->item(row)->toolTip());
        }
    }
    return shown;
}

void TestEditorLanguage::openTestWithEverything()
{
    // An empty answer for a remark, a Kazakh letter for the notice under the
    // form and the saving encoding, a line after the last question for the
    // panel of unused lines.
    QList<FixtureQuestion> questions = numberedQuestions(2);
    questions[0].answers[2].clear();
    questions[1].answers[3] = QStringLiteral("Қасым хан");
    QStringList lines{QStringLiteral("2")};
    for (const FixtureQuestion &question : std::as_const(questions))
        lines << blockLines(question);
    lines << QStringLiteral("Строка после теста");
    const FileForm utf8{FileForm::Encoding::Utf8WithMark};
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(m_window->openFile(writeFixture(*m_dir, fileOfLines(lines, utf8))));
    // The step on the undo stack names itself in the Edit menu.
    m_window->document()->editText(1, Field::Note, QStringLiteral("Хан всех казахов"));
}

void TestEditorLanguage::chooseInMenu(TestLanguage language)
{
    auto *action = m_window->findChild<QAction *>(language == TestLanguage::Kazakh
                                                      ? QStringLiteral("kazakhAction")
                                                      : QStringLiteral("russianAction"));
    QVERIFY(action);
    action->trigger();
    markFirst();
    // The language changes now; Qt tells the windows on its next round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(languageName(currentLanguage()), languageName(language));
}

void TestEditorLanguage::switchingRetranslatesAtOnce()
{
    openTestWithEverything();
    if (QTest::currentTestFailed())
        return;
    const QList<ShownText> russian = shownTexts();
    QVERIFY(!russian.isEmpty());
    QVERIFY(m_window->findChild<QAction *>(QStringLiteral("russianAction"))->isChecked());

    chooseInMenu(TestLanguage::Kazakh);
    QVERIFY(m_window->findChild<QAction *>(QStringLiteral("kazakhAction"))->isChecked());
    QVERIFY(!m_window->findChild<QAction *>(QStringLiteral("russianAction"))->isChecked());
    const QList<ShownText> kazakh = shownTexts();
    // The same texts in the same places, each in the other language.
    QCOMPARE(kazakh.size(), russian.size());
    for (qsizetype i = 0; i < russian.size(); ++i) {
        QCOMPARE(kazakh[i].where, russian[i].where);
        QVERIFY2(kazakh[i].text != russian[i].text,
                 qPrintable(russian[i].where + QLatin1String(": ") + russian[i].text));
    }

    // The step to undo is named in the new language too.
    QCOMPARE(m_window->findChild<QAction *>(QStringLiteral("undoAction"))->text(),
             QCoreApplication::translate("EditorWindow", "&Отменить %1")
                 .arg(QCoreApplication::translate("QuestionCommandText", "правку вопроса %1")
                          .arg(2)));

    // And back, to the very texts the window started with.
    chooseInMenu(TestLanguage::Russian);
    const QList<ShownText> again = shownTexts();
    QCOMPARE(again.size(), russian.size());
    for (qsizetype i = 0; i < russian.size(); ++i) {
        QCOMPARE(again[i].where, russian[i].where);
        QCOMPARE(again[i].text, russian[i].text);
    }
}

void TestEditorLanguage::choiceSurvivesARestart_data()
{
    QTest::addColumn<TestLanguage>("chosen");
    QTest::newRow("Kazakh") << TestLanguage::Kazakh;
    QTest::newRow("Russian after Kazakh") << TestLanguage::Russian;
}

void TestEditorLanguage::choiceSurvivesARestart()
{
    QFETCH(TestLanguage, chosen);
    if (chosen == TestLanguage::Russian)
        chooseInMenu(TestLanguage::Kazakh);
    chooseInMenu(chosen);
    m_window.reset();

    // A new start, in Russian as every program starts, then as main() goes on.
    QVERIFY(useLanguage(TestLanguage::Russian));
    QVERIFY(useLanguage(EditorWindow::savedLanguage()));
    markFirst();
    QCOMPARE(languageName(currentLanguage()), languageName(chosen));
    m_window = std::make_unique<EditorWindow>(m_dir->filePath(QStringLiteral("Dtest.dat")));
    const bool kazakh = chosen == TestLanguage::Kazakh;
    QCOMPARE(m_window->findChild<QAction *>(QStringLiteral("kazakhAction"))->isChecked(), kazakh);
    QCOMPARE(m_window->findChild<QAction *>(QStringLiteral("russianAction"))->isChecked(),
             !kazakh);
    QCOMPARE(m_window->menuBar()->actions().constFirst()->text(),
             QCoreApplication::translate("EditorWindow", "&Файл"));
    QCOMPARE(m_window->menuBar()->actions().constFirst()->text() == QStringLiteral("&Файл"),
             !kazakh);
}

void TestEditorLanguage::firstStartAndCommandsFollowTheSystem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<TestLanguage>("expected");
    const QString kk = QStringLiteral("kk_KZ.UTF-8");
    const QString ru = QStringLiteral("ru_RU.UTF-8");
    const QString none;
    QTest::newRow("LANG Kazakh") << none << none << none << kk << TestLanguage::Kazakh;
    QTest::newRow("LANG Russian") << none << none << none << ru << TestLanguage::Russian;
    QTest::newRow("LANG Kazakh, bare") << none << none << none << QStringLiteral("kk")
                                       << TestLanguage::Kazakh;
    QTest::newRow("LANG Kazakh with a modifier")
        << none << none << none << QStringLiteral("kk_KZ.UTF-8@cyrillic") << TestLanguage::Kazakh;
    // Kazakhstan's country is not the language.
    QTest::newRow("LANG Russian of Kazakhstan")
        << none << none << none << QStringLiteral("ru_KZ.UTF-8") << TestLanguage::Russian;
    QTest::newRow("LANG English") << none << none << none << QStringLiteral("en_US.UTF-8")
                                  << TestLanguage::Russian;
    QTest::newRow("nothing set") << none << none << none << none << TestLanguage::Russian;
    QTest::newRow("LC_MESSAGES over LANG") << none << none << kk << ru << TestLanguage::Kazakh;
    QTest::newRow("LC_MESSAGES Russian over LANG Kazakh")
        << none << none << ru << kk << TestLanguage::Russian;
    QTest::newRow("LC_ALL over the rest") << none << kk << ru << ru << TestLanguage::Kazakh;
    QTest::newRow("LC_ALL=C over LANG Kazakh")
        << none << QStringLiteral("C") << none << kk << TestLanguage::Russian;
    QTest::newRow("LANGUAGE over LC_ALL")
        << QStringLiteral("kk") << ru << ru << ru << TestLanguage::Kazakh;
    QTest::newRow("LANGUAGE's first of a list")
        << QStringLiteral("kk_KZ:ru_RU:en") << none << none << ru << TestLanguage::Kazakh;
    QTest::newRow("LANGUAGE Kazakh with its country, then bare")
        << QStringLiteral("kk_KZ:kk") << none << none << none << TestLanguage::Kazakh;
    // Only the language the system would speak first counts.
    QTest::newRow("LANGUAGE with Kazakh second")
        << QStringLiteral("ru_RU:kk_KZ") << none << none << kk << TestLanguage::Russian;
}

void TestEditorLanguage::firstStartAndCommandsFollowTheSystem()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(TestLanguage, expected);
    QCOMPARE(languageName(CommandLine::languageOfLocale({language, lcAll, lcMessages, lang})),
             languageName(expected));
#ifndef Q_OS_WIN
    // The same read from the environment the editor runs in, an empty
    // variable as good as none: by a command, and by the window's first
    // start, nothing chosen yet.
    const char *names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    const QStringList values{language, lcAll, lcMessages, lang};
    QList<std::optional<QByteArray>> before;
    for (const char *name : names) {
        before << (qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                   : std::nullopt);
    }
    for (int i = 0; i < 4; ++i)
        qputenv(names[i], values[i].toLocal8Bit());
    const TestLanguage ofCommands = CommandLine::systemLanguage();
    const TestLanguage ofFirstStart = EditorWindow::savedLanguage();
    for (int i = 0; i < 4; ++i) {
        if (before[i])
            qputenv(names[i], *before[i]);
        else
            qunsetenv(names[i]);
    }
    QCOMPARE(languageName(ofCommands), languageName(expected));
    QCOMPARE(languageName(ofFirstStart), languageName(expected));
#else
    // Nothing chosen yet: the first start speaks as the commands do.
    QCOMPARE(languageName(EditorWindow::savedLanguage()),
             languageName(CommandLine::systemLanguage()));
#endif
}

void TestEditorLanguage::commandsSpeakTheDisplayLanguage()
{
    // On Windows the commands go by the display language, which a test can
    // choose only as it starts: under Wine, LC_ALL sets it. The Windows
    // build runs this twice, once for each language (tests/editor).
    const QString language = qEnvironmentVariable("KHT_DISPLAY_LANGUAGE");
    if (language.isEmpty())
        QSKIP("needs KHT_DISPLAY_LANGUAGE=kk or ru, and the display language it names");
    const TestLanguage expected =
        language == QLatin1String("kk") ? TestLanguage::Kazakh : TestLanguage::Russian;
    QCOMPARE(languageName(CommandLine::systemLanguage()), languageName(expected));
}

void TestEditorLanguage::namesTheTestsLanguage_data()
{
    QTest::addColumn<QList<FixtureQuestion>>("questions");
    QTest::addColumn<int>("encoding"); // FileForm::Encoding
    QTest::addColumn<TestLanguage>("expected");
    QTest::addColumn<QString>("label");
    QTest::newRow("Russian, Windows-1251")
        << QList<FixtureQuestion>(numberedQuestions(3))
        << int(FileForm::Encoding::Windows1251) << TestLanguage::Russian << RussianLabel;
    QTest::newRow("Russian naming khans in Kazakh letters")
        << russianQuestionsWithKazakhNames() << int(FileForm::Encoding::Utf8WithMark)
        << TestLanguage::Russian << RussianLabel;
    QTest::newRow("Kazakh") << kazakhQuestions() << int(FileForm::Encoding::Utf8WithMark)
                            << TestLanguage::Kazakh << KazakhLabel;
    // Windows-1251 cannot hold Kazakh's letters: the test program reads
    // such a file as Russian, whatever its words.
    QTest::newRow("Kazakh words in Windows-1251")
        << kazakhOnRussianKeyboard() << int(FileForm::Encoding::Windows1251)
        << TestLanguage::Russian << RussianLabel;
}

void TestEditorLanguage::namesTheTestsLanguage()
{
    QFETCH(QList<FixtureQuestion>, questions);
    QFETCH(int, encoding);
    QFETCH(TestLanguage, expected);
    QFETCH(QString, label);
    FileForm form;
    form.encoding = FileForm::Encoding(encoding);
    QVERIFY(m_window->openFile(writeFixture(*m_dir, questionFileBytes(questions, form))));
    QCOMPARE(languageName(m_window->document()->language()), languageName(expected));
    auto *shown = m_window->findChild<QLabel *>(QStringLiteral("testLanguageLabel"));
    QVERIFY(shown);
    QCOMPARE(shown->text(), label);
    QVERIFY(!shown->toolTip().isEmpty());
    // In the status line, where the words said of each step do not hide it.
    QCOMPARE(shown->parentWidget(), m_window->statusBar());
    m_window->statusBar()->showMessage(QStringLiteral("Тест открыт."));
    QVERIFY(!shown->isHidden());
}

void TestEditorLanguage::testsLanguageFollowsTypingAndEncoding()
{
    QVERIFY(m_window->openFile(
        writeFixture(*m_dir, questionFileBytes(kazakhOnRussianKeyboard()))));
    auto *shown = m_window->findChild<QLabel *>(QStringLiteral("testLanguageLabel"));
    QCOMPARE(shown->text(), RussianLabel);

    // A Kazakh letter in a note, which no student reads, makes the file
    // UTF-8; its Kazakh words then count as Kazakh.
    TestDocument *document = m_window->document();
    document->editText(0, Field::Note, QStringLiteral("Тәуке хан туралы"));
    QCOMPARE(document->encoding(), TextEncoding::Utf8);
    QCOMPARE(shown->text(), KazakhLabel);

    document->undoStack()->undo();
    QCOMPARE(document->encoding(), TextEncoding::Windows1251);
    QCOMPARE(shown->text(), RussianLabel);

    // Questions typed in Russian into the UTF-8 file outweigh the Kazakh ones.
    document->editText(0, Field::Note, QStringLiteral("Тәуке хан туралы"));
    const QList<FixtureQuestion> russian = russianQuestionsWithKazakhNames();
    for (int q = 0; q < 2; ++q) {
        document->editText(q, Field::Question, russian[q].text);
        for (int a = 1; a <= 5; ++a)
            document->editText(q, answerField(a), russian[q].answers[size_t(a - 1)]);
    }
    QCOMPARE(shown->text(), RussianLabel);
}

QTEST_MAIN(TestEditorLanguage)
#include "tst_editorlanguage.moc"
