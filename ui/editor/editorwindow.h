#pragma once

#include "draftquestion.h"
#include "labelfit.h"
#include "questionchecks.h"
#include "questionfile.h"

#include <QMainWindow>

#include <memory>

class ProblemList;
class Program;
class QuestionForm;
class QLabel;
class QListWidget;
class QPushButton;

/// The question editor's window («Редактор теста»): the list of questions
/// on the left, the texts of the chosen one on the right with what is wrong
/// with them, checked while typing; below, the list of every problem of the
/// test (filled by «Проверить») and the buttons that show the test as a
/// student sees it and install it for the test program.
///
/// Saving writes Windows-1251 where every text fits it, UTF-8 with the
/// byte-order mark otherwise, CR LF line ends, atomically. Unsaved changes
/// are asked about before they could be lost.
///
/// Child objectNames: "questionList", "addButton", "deleteButton",
/// "upButton", "downButton", "questionForm", "problemList", "checkButton",
/// "previewButton", "installButton", "encodingLabel".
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
    /// unsaved changes. On failure shows the reason and keeps the test.
    bool openFile(const QString &path);
    /// Saves the test to \a path, which it is then edited as. On failure
    /// shows the reason; the file at \a path is as it was.
    bool saveTo(const QString &path);

    const QList<DraftQuestion> &questions() const { return m_questions; }
    QString filePath() const { return m_path; }
    /// The test shown as a student sees it; null until the first preview.
    Program *preview() const { return m_preview.get(); }

    void newTest();
    bool save();
    bool saveAs();
    void open();
    void install();
    void checkTest();
    void showPreview();
    void addQuestion();
    void deleteQuestion();
    void moveQuestion(int by);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    QWidget *buildQuestionList();
    QWidget *buildProblemList();
    /// Asks about unsaved changes; false if the user chose to stay.
    bool maybeSave();
    void setTest(const QList<DraftQuestion> &questions, const QString &path);
    void showQuestion(int index);
    void onEdited(Field field, const QString &text);
    void goTo(int question, Field field);
    void refreshListItem(int index);
    void refreshButtons();
    void refreshEncoding();
    void refreshTitle();
    void setModified(bool modified);

    QString m_installPath;
    QString m_path;
    QList<DraftQuestion> m_questions;
    LabelFit m_fit;
    QListWidget *m_questionList = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_upButton = nullptr;
    QPushButton *m_downButton = nullptr;
    QuestionForm *m_form = nullptr;
    ProblemList *m_problemList = nullptr;
    QLabel *m_encodingLabel = nullptr;
    std::unique_ptr<Program> m_preview;
};
