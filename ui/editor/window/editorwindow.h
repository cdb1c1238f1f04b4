// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draftquestion.h"
#include "labelfit.h"
#include "questionchecks.h"
#include "questionfile.h"
#include "testlanguage.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class CheckedQuestions;
class FileActions;
class GuideDialog;
class LiveChecks;
class ProblemList;
class Program;
class QuestionForm;
class QLabel;
class QListView;
class QMenu;
class QPushButton;
class TestDocument;
class UnusedLinesPanel;

/// The question editor's window («Редактор теста»): the list of questions
/// on the left, the texts of the chosen one on the right with what is wrong
/// with them; below, the list of every problem of the test and their count
/// (with, until a test taken from a Moodle file is saved, what its import
/// left out or changed), and the buttons that show the test as a student
/// sees it and install it for the test program. The problems follow every
/// change as it is made; on a new empty test they wait for the first.
///
/// Every mnemonic and shortcut works with the Russian or the Latin keyboard
/// layout on (LayoutFreeShortcuts); Delete in the question list deletes the
/// question, Esc closes the preview, F1 opens the teachers' guide.
///
/// The test is a TestDocument; every change to it can be undone («Правка»,
/// Ctrl+Z) back to the test as opened, and the title's «*» says whether it
/// differs from the file. What the «Файл» menu does, FileActions does:
/// saving writes Windows-1251 where every text fits it, UTF-8 with the
/// byte-order mark otherwise, CR LF line ends, atomically. Unsaved changes
/// are asked about before they could be lost.
///
/// The window speaks Kazakh or Russian, as chosen in the menu «Тіл / Язык»,
/// and changes every text it shows at once; the choice is kept for the
/// next start (savedLanguage()). The status line names the language the
/// test program will speak with the test as it will be saved.
///
/// Child objectNames: "questionList", "addButton", "deleteButton",
/// "upButton", "downButton", "questionForm", "problemList", "checkButton",
/// "previewButton", "installButton", "encodingLabel", "undoAction",
/// "redoAction", "unusedLinesPanel" (with "unusedList", "realignButton"),
/// "problemCaption", "deleteAction", "guideAction", "languageMenu",
/// "kazakhAction", "russianAction", "testLanguageLabel"; the preview's
/// "previewEscape" shortcut, the guide's "guideDialog".
class EditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    /// \a installPath is where «Установить для теста» puts the test: the
    /// test program's own question file unless a test says otherwise.
    explicit EditorWindow(const QString &installPath = questionFilePath(),
                          QWidget *parent = nullptr);
    ~EditorWindow() override;

    /// Opens \a path in place of the test being edited, without asking about
    /// unsaved changes (FileActions::openFile()).
    bool openFile(const QString &path);
    /// At the start, with no file to open: opens the test installed for the
    /// students (FileActions::openInstalledTest()) and says so in the
    /// status line. Where there is none, keeps the new test.
    bool openInstalledTest();
    /// Saves the test to \a path (FileActions::saveTo()).
    bool saveTo(const QString &path);
    /// «Сохранить как…» (FileActions::saveAs()).
    bool saveAs();
    /// «Открыть…» (FileActions::open()).
    void open();
    /// A new test with one empty question, its text field ready for typing;
    /// asks nothing.
    void newTest();

    TestDocument *document() const { return m_document.get(); }
    /// What the «Файл» menu does.
    FileActions *fileActions() const { return m_files; }
    const QList<DraftQuestion> &questions() const;
    QString filePath() const;
    /// The test shown as a student sees it; null until the first preview.
    Program *preview() const { return m_preview.get(); }

    void checkTest();
    void showPreview();
    void addQuestion();
    void deleteQuestion();
    void moveQuestion(int by);
    /// Makes answer \a answer (2 to 5) of the question on show the right one.
    void chooseRightAnswer(int answer);
    /// Shows the teachers' guide (F1).
    void showGuide();

    /// Speaks \a language at once, and keeps it as the language of the
    /// next start, as the menu «Тіл / Язык» does.
    void chooseLanguage(TestLanguage language);
    /// The language the editor starts in: the one last chosen in its menu
    /// (chooseLanguage()), or, until one is, the system's, as the commands
    /// speak it (CommandLine::systemLanguage()). Kept in the editor's own
    /// settings, where QSettings keeps them by default.
    static TestLanguage savedLanguage();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    /// Sets every text the window itself writes, in the language now
    /// spoken, and has the test checked again so that its remarks are in
    /// that language too.
    void retranslate();
    void buildLanguageMenu();
    /// Names the steps Undo and Redo would take back or make again.
    void showUndoTexts();
    /// Says which language the test program will speak with the test.
    void showTestLanguage();
    void buildMenus();
    QWidget *buildQuestionList();
    QWidget *buildProblemList();
    void followDocument();
    /// Puts what FileActions do and say into the window.
    void followFileActions();
    QWidget *buildUnusedLinesPanel();
    int currentRow() const;
    void selectRow(int row);
    void showCurrent();
    void onEdited(Field field, const QString &text);
    void onReplaced(Field field, const QString &text);
    void onPlaceChanged(int question, std::optional<Field> field);
    void goTo(int question, Field field);
    void showEncoding(TextEncoding encoding);
    /// Lists the problems LiveChecks keeps, and what the import of the test
    /// said, with their count; on a fresh test (TestDocument::isFresh()), a
    /// word of when they will come.
    void showProblems();
    void showTitle();

    LabelFit m_fit;
    // Not a child object, so that it goes while the window it tells of its
    // changes is still whole.
    std::unique_ptr<TestDocument> m_document;
    // After the document they follow and the fit they measure with, and so
    // gone before them; the list shows the checked questions.
    std::unique_ptr<CheckedQuestions> m_questions;
    std::unique_ptr<LiveChecks> m_checks;
    FileActions *m_files = nullptr;
    QListView *m_questionList = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_upButton = nullptr;
    QPushButton *m_downButton = nullptr;
    QLabel *m_questionCaption = nullptr;
    QuestionForm *m_form = nullptr;
    ProblemList *m_problemList = nullptr;
    QPushButton *m_checkButton = nullptr;
    QPushButton *m_previewButton = nullptr;
    QPushButton *m_installButton = nullptr;
    QLabel *m_encodingLabel = nullptr;
    QLabel *m_testLanguageLabel = nullptr;
    QLabel *m_problemCaption = nullptr;
    QAction *m_deleteAction = nullptr;
    // The menus and their items, named again when the language changes.
    QMenu *m_fileMenu = nullptr;
    QAction *m_newAction = nullptr;
    QAction *m_openAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_saveAsAction = nullptr;
    QAction *m_printAction = nullptr;
    QAction *m_quitAction = nullptr;
    QMenu *m_editMenu = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    QMenu *m_listMenu = nullptr;
    QAction *m_addAction = nullptr;
    QAction *m_upAction = nullptr;
    QAction *m_downAction = nullptr;
    QMenu *m_testMenu = nullptr;
    QAction *m_checkAction = nullptr;
    QAction *m_previewAction = nullptr;
    QAction *m_installAction = nullptr;
    QMenu *m_helpMenu = nullptr;
    QAction *m_guideAction = nullptr;
    QAction *m_kazakhAction = nullptr;
    QAction *m_russianAction = nullptr;
    GuideDialog *m_guide = nullptr;
    UnusedLinesPanel *m_unusedLinesPanel = nullptr;
    std::unique_ptr<Program> m_preview;
    // The language the window's texts were last set in.
    TestLanguage m_textsLanguage = TestLanguage::Russian;
    bool m_typing = false; // the form's own edit is going to the document
};
