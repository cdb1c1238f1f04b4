// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwindow.h"

#include "checkedquestions.h"
#include "commandline.h"
#include "dialogs.h"
#include "fileactions.h"
#include "guidedialog.h"
#include "layoutfreeshortcuts.h"
#include "livechecks.h"
#include "mainwindow.h"
#include "problemlist.h"
#include "program.h"
#include "questionform.h"
#include "testdocument.h"
#include "testfile.h"
#include "translation.h"
#include "unusedlinespanel.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

QPushButton *addButton(QBoxLayout *layout, const char *name)
{
    auto *button = new QPushButton;
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    layout->addWidget(button);
    return button;
}

// The editor's own settings. Named here rather than by the application's
// name, which is the window's title in the language spoken.
std::unique_ptr<QSettings> editorSettings()
{
    return std::make_unique<QSettings>(QSettings::defaultFormat(), QSettings::UserScope,
                                       QStringLiteral("kazhistory"),
                                       QStringLiteral("kazhistory-editor"));
}

const auto LanguageKey = QLatin1String("language");

// The language as the settings keep it: its code, as locales name it.
QString languageCode(TestLanguage language)
{
    return language == TestLanguage::Kazakh ? QStringLiteral("kk") : QStringLiteral("ru");
}

} // namespace

EditorWindow::EditorWindow(const QString &installPath, QWidget *parent)
    : QMainWindow(parent)
    , m_document(std::make_unique<TestDocument>())
    , m_questions(std::make_unique<CheckedQuestions>(*m_document, m_fit))
    , m_checks(std::make_unique<LiveChecks>(*m_questions))
    , m_files(new FileActions(*m_document, *m_checks, installPath, this))
{
    setObjectName(QStringLiteral("editorWindow"));
    LayoutFreeShortcuts::install();
    auto *central = new QWidget(this);
    auto *columns = new QHBoxLayout(central);
    columns->addWidget(buildQuestionList(), 1);

    // The form grows with the messages beside its fields; it scrolls rather
    // than squeeze them.
    auto *right = new QSplitter(Qt::Vertical, central);
    auto *formArea = new QScrollArea(right);
    formArea->setWidgetResizable(true);
    formArea->setFrameShape(QFrame::NoFrame);
    formArea->setFocusPolicy(Qt::NoFocus); // the fields take the focus, and it scrolls to them
    m_form = new QuestionForm(m_fit);
    m_form->setObjectName(QStringLiteral("questionForm"));
    connect(m_form, &QuestionForm::edited, this, &EditorWindow::onEdited);
    connect(m_form, &QuestionForm::replaced, this, &EditorWindow::onReplaced);
    connect(m_form, &QuestionForm::rightAnswerChosen, this, &EditorWindow::chooseRightAnswer);
    formArea->setWidget(m_form);
    right->addWidget(formArea);
    right->addWidget(buildProblemList());
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);
    right->setChildrenCollapsible(false);
    right->insertWidget(0, buildUnusedLinesPanel());
    columns->addWidget(right, 2);
    setCentralWidget(central);
    buildMenus();
    m_testLanguageLabel = new QLabel(this);
    m_testLanguageLabel->setObjectName(QStringLiteral("testLanguageLabel"));
    statusBar()->addPermanentWidget(m_testLanguageLabel);
    followDocument();
    followFileActions();
    retranslate();

    resize(1000, 720);
    newTest();
}

EditorWindow::~EditorWindow() = default;

const QList<DraftQuestion> &EditorWindow::questions() const
{
    return m_document->questions();
}

QString EditorWindow::filePath() const
{
    return m_document->path();
}

QWidget *EditorWindow::buildQuestionList()
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    m_questionCaption = new QLabel(box);
    layout->addWidget(m_questionCaption);
    m_questionList = new QListView(box);
    m_questionList->setObjectName(QStringLiteral("questionList"));
    m_questionList->setModel(m_questions.get());
    m_questionList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_questionList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Long questions are cut short with "…"; the form and the tooltip show them whole.
    m_questionList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_questionList->setUniformItemSizes(true);
    m_questionCaption->setBuddy(m_questionList);
    layout->addWidget(m_questionList);
    // Delete deletes the chosen question where the list has the focus only:
    // in a field it deletes a letter. No question asked: Ctrl+Z brings it back.
    m_deleteAction = new QAction(m_questionList);
    m_deleteAction->setObjectName(QStringLiteral("deleteAction"));
    m_deleteAction->setShortcut(QKeySequence(Qt::Key_Delete));
    m_deleteAction->setShortcutContext(Qt::WidgetShortcut);
    m_questionList->addAction(m_deleteAction);
    connect(m_deleteAction, &QAction::triggered, this, &EditorWindow::deleteQuestion);

    auto *buttons = new QHBoxLayout;
    m_addButton = addButton(buttons, "addButton");
    m_deleteButton = addButton(buttons, "deleteButton");
    m_upButton = addButton(buttons, "upButton");
    m_downButton = addButton(buttons, "downButton");
    layout->addLayout(buttons);
    connect(m_addButton, &QPushButton::clicked, this, &EditorWindow::addQuestion);
    connect(m_deleteButton, &QPushButton::clicked, this, &EditorWindow::deleteQuestion);
    connect(m_upButton, &QPushButton::clicked, this, [this] { moveQuestion(-1); });
    connect(m_downButton, &QPushButton::clicked, this, [this] { moveQuestion(1); });
    return box;
}

QWidget *EditorWindow::buildProblemList()
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    m_problemCaption = new QLabel(box);
    m_problemCaption->setObjectName(QStringLiteral("problemCaption"));
    layout->addWidget(m_problemCaption);
    m_problemList = new ProblemList(box);
    m_problemList->setObjectName(QStringLiteral("problemList"));
    m_problemCaption->setBuddy(m_problemList);
    layout->addWidget(m_problemList);
    connect(m_problemList, &ProblemList::placeChosen, this, &EditorWindow::goTo);

    m_encodingLabel = new QLabel(box);
    m_encodingLabel->setObjectName(QStringLiteral("encodingLabel"));
    m_encodingLabel->setWordWrap(true);
    layout->addWidget(m_encodingLabel);

    auto *buttons = new QHBoxLayout;
    m_checkButton = addButton(buttons, "checkButton");
    m_previewButton = addButton(buttons, "previewButton");
    m_installButton = addButton(buttons, "installButton");
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(m_checkButton, &QPushButton::clicked, this, &EditorWindow::checkTest);
    connect(m_previewButton, &QPushButton::clicked, this, &EditorWindow::showPreview);
    connect(m_installButton, &QPushButton::clicked, m_files, &FileActions::install);
    return box;
}

void EditorWindow::buildMenus()
{
    // The texts come from retranslate().
    m_fileMenu = menuBar()->addMenu(QString());
    m_newAction = m_fileMenu->addAction(QString(), QKeySequence::New, this, [this] {
        if (m_files->maybeSave())
            newTest();
    });
    m_openAction = m_fileMenu->addAction(QString(), QKeySequence::Open, m_files,
                                         &FileActions::open);
    m_saveAction = m_fileMenu->addAction(QString(), QKeySequence::Save, m_files,
                                         &FileActions::save);
    m_saveAsAction = m_fileMenu->addAction(QString(), QKeySequence::SaveAs, m_files,
                                           &FileActions::saveAs);
    m_printAction = m_fileMenu->addAction(QString(), m_files, &FileActions::printPaper);
    m_printAction->setObjectName(QStringLiteral("printAction"));
    m_fileMenu->addSeparator();
    m_quitAction = m_fileMenu->addAction(QString(), QKeySequence::Quit, this, &QWidget::close);

    m_editMenu = menuBar()->addMenu(QString());
    QUndoStack *stack = m_document->undoStack();
    m_undoAction = m_editMenu->addAction(QString(), stack, &QUndoStack::undo);
    m_undoAction->setObjectName(QStringLiteral("undoAction"));
    m_undoAction->setShortcuts(QKeySequence::Undo);
    m_redoAction = m_editMenu->addAction(QString(), stack, &QUndoStack::redo);
    m_redoAction->setObjectName(QStringLiteral("redoAction"));
    m_redoAction->setShortcuts(QKeySequence::Redo);
    connect(stack, &QUndoStack::canUndoChanged, m_undoAction, &QAction::setEnabled);
    connect(stack, &QUndoStack::canRedoChanged, m_redoAction, &QAction::setEnabled);
    connect(stack, &QUndoStack::undoTextChanged, this, &EditorWindow::showUndoTexts);
    connect(stack, &QUndoStack::redoTextChanged, this, &EditorWindow::showUndoTexts);
    m_undoAction->setEnabled(stack->canUndo());
    m_redoAction->setEnabled(stack->canRedo());
    // What the status line said of the step («Вопрос 5 удалён…») is no longer so.
    for (QAction *step : {m_undoAction, m_redoAction})
        connect(step, &QAction::triggered, statusBar(), &QStatusBar::clearMessage);

    m_listMenu = menuBar()->addMenu(QString());
    m_addAction = m_listMenu->addAction(QString(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
                                        this, &EditorWindow::addQuestion);
    m_listMenu->addAction(m_deleteAction);
    m_upAction = m_listMenu->addAction(QString(), QKeySequence(Qt::ALT | Qt::Key_Up), this,
                                       [this] { moveQuestion(-1); });
    m_downAction = m_listMenu->addAction(QString(), QKeySequence(Qt::ALT | Qt::Key_Down), this,
                                         [this] { moveQuestion(1); });

    m_testMenu = menuBar()->addMenu(QString());
    m_checkAction = m_testMenu->addAction(QString(), QKeySequence(Qt::Key_F7), this,
                                          &EditorWindow::checkTest);
    m_previewAction = m_testMenu->addAction(QString(), QKeySequence(Qt::Key_F5), this,
                                            &EditorWindow::showPreview);
    m_installAction = m_testMenu->addAction(QString(), m_files, &FileActions::install);

    buildLanguageMenu();

    m_helpMenu = menuBar()->addMenu(QString());
    m_guideAction = m_helpMenu->addAction(QString(), QKeySequence::HelpContents, this,
                                          &EditorWindow::showGuide);
    m_guideAction->setObjectName(QStringLiteral("guideAction"));
}

void EditorWindow::buildLanguageMenu()
{
    // Not translated: a teacher who opened the editor in a language they do
    // not read finds the way back by these words, the same in either
    // language, and each language by its own name.
    QMenu *languages = menuBar()->addMenu(QStringLiteral("Тіл / &Язык"));
    languages->menuAction()->setObjectName(QStringLiteral("languageMenu"));
    auto *group = new QActionGroup(languages);
    const auto add = [&](const QString &name, const char *objectName, TestLanguage language) {
        QAction *action = languages->addAction(name);
        action->setObjectName(QLatin1String(objectName));
        action->setCheckable(true);
        action->setActionGroup(group);
        connect(action, &QAction::triggered, this, [this, language] { chooseLanguage(language); });
        return action;
    };
    m_kazakhAction = add(QStringLiteral("Қа&зақша"), "kazakhAction", TestLanguage::Kazakh);
    m_russianAction = add(QStringLiteral("&Русский"), "russianAction", TestLanguage::Russian);
}

void EditorWindow::retranslate()
{
    m_fileMenu->setTitle(tr("&Файл"));
    m_newAction->setText(tr("&Создать"));
    m_openAction->setText(tr("&Открыть…"));
    m_saveAction->setText(tr("Со&хранить"));
    m_saveAsAction->setText(tr("Сохранить &как…"));
    m_printAction->setText(tr("&Печать в PDF…"));
    m_quitAction->setText(tr("В&ыход"));
    m_editMenu->setTitle(tr("&Правка"));
    m_document->nameStepsAgain();
    showUndoTexts();
    m_listMenu->setTitle(tr("&Список"));
    m_addAction->setText(tr("&Добавить вопрос"));
    m_deleteAction->setText(tr("&Удалить вопрос"));
    m_upAction->setText(tr("Переместить &выше"));
    m_downAction->setText(tr("Переместить &ниже"));
    m_testMenu->setTitle(tr("&Тест"));
    m_checkAction->setText(tr("&Проверить"));
    m_previewAction->setText(tr("Показать &как ученику"));
    m_installAction->setText(tr("&Установить для теста…"));
    m_helpMenu->setTitle(tr("Спр&авка"));
    m_guideAction->setText(tr("&Руководство учителя"));
    m_kazakhAction->setChecked(currentLanguage() == TestLanguage::Kazakh);
    m_russianAction->setChecked(currentLanguage() == TestLanguage::Russian);

    m_questionCaption->setText(tr("Вопрос&ы теста:"));
    m_addButton->setText(tr("&Добавить"));
    m_deleteButton->setText(tr("&Удалить"));
    m_upButton->setText(tr("Вы&ше"));
    m_downButton->setText(tr("Ни&же"));
    m_checkButton->setText(tr("Пр&оверить"));
    m_previewButton->setText(tr("Показать &как ученику"));
    m_installButton->setText(tr("Установить для т&еста"));
    m_testLanguageLabel->setToolTip(
        tr("Программа теста говорит по-казахски, если вопросы и ответы теста написаны "
           "по-казахски, и по-русски во всех других случаях."));

    // What the status line said was said in the other language; it is gone
    // rather than left half in each. The same language installed again (a
    // paper test printed in its test's language, say) leaves it.
    if (currentLanguage() != m_textsLanguage)
        statusBar()->clearMessage();
    m_textsLanguage = currentLanguage();
    showTitle();
    showEncoding(m_document->encoding());
    showTestLanguage();
    // The remarks come out of the checks in the language spoken: the
    // questions are checked again and the lists follow.
    m_questions->checkAgain();
    showProblems();
}

void EditorWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void EditorWindow::showUndoTexts()
{
    // The stack names the step in the action: «Отменить удаление вопроса 3».
    const QUndoStack *stack = m_document->undoStack();
    m_undoAction->setText(stack->undoText().isEmpty()
                              ? tr("&Отменить")
                              : tr("&Отменить %1").arg(stack->undoText()));
    m_redoAction->setText(stack->redoText().isEmpty()
                              ? tr("&Повторить")
                              : tr("&Повторить %1").arg(stack->redoText()));
}

void EditorWindow::showTestLanguage()
{
    m_testLanguageLabel->setText(m_document->language() == TestLanguage::Kazakh
                                     ? tr("Язык теста: казахский")
                                     : tr("Язык теста: русский"));
}

void EditorWindow::chooseLanguage(TestLanguage language)
{
    editorSettings()->setValue(LanguageKey, languageCode(language));
    if (language != currentLanguage())
        useLanguage(language);
    // Checked as chosen even where the language was spoken already.
    m_kazakhAction->setChecked(language == TestLanguage::Kazakh);
    m_russianAction->setChecked(language == TestLanguage::Russian);
}

TestLanguage EditorWindow::savedLanguage()
{
    const QString code = editorSettings()->value(LanguageKey).toString();
    if (code == languageCode(TestLanguage::Kazakh))
        return TestLanguage::Kazakh;
    if (code == languageCode(TestLanguage::Russian))
        return TestLanguage::Russian;
    return CommandLine::systemLanguage();
}

void EditorWindow::followDocument()
{
    // The form, the list's buttons and the title follow the test and the
    // current question, whatever changed them: the user, undo or a file.
    connect(m_questionList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &EditorWindow::showCurrent);
    // The checked questions tell of each change once its checks follow it.
    const QAbstractItemModel *rows = m_questions.get();
    connect(rows, &QAbstractItemModel::rowsInserted, this, &EditorWindow::showCurrent);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &EditorWindow::showCurrent);
    connect(rows, &QAbstractItemModel::rowsMoved, this, &EditorWindow::showCurrent);
    connect(rows, &QAbstractItemModel::modelReset, this, &EditorWindow::showCurrent);
    connect(rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &first, const QModelIndex &last) {
                const int row = currentRow();
                if (row >= first.row() && row <= last.row())
                    showCurrent();
            });
    connect(m_document.get(), &TestDocument::placeChanged, this, &EditorWindow::onPlaceChanged);
    connect(m_document.get(), &TestDocument::encodingChanged, this, &EditorWindow::showEncoding);
    // The test's language follows its texts, and its encoding, which a
    // change to the texts may bring after the change itself.
    connect(m_document.get(), &TestDocument::encodingChanged, this,
            &EditorWindow::showTestLanguage);
    connect(m_document.get(), &TestDocument::pathChanged, this, &EditorWindow::showTitle);
    connect(m_document->undoStack(), &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
    // The remarks follow every change, as the form does.
    connect(m_checks.get(), &LiveChecks::changed, this, &EditorWindow::showProblems);
    connect(m_checks.get(), &LiveChecks::changed, this, &EditorWindow::showTestLanguage);
}

void EditorWindow::followFileActions()
{
    connect(m_files, &FileActions::said, statusBar(),
            [this](const QString &message) { statusBar()->showMessage(message); });
    connect(m_files, &FileActions::opened, this, [this] { selectRow(0); });
    // The button that asked for it is gone with the lines it would mend.
    connect(m_files, &FileActions::realigned, m_questionList,
            [this] { m_questionList->setFocus(); });
}

bool EditorWindow::openFile(const QString &path)
{
    return m_files->openFile(path);
}

bool EditorWindow::openInstalledTest()
{
    return m_files->openInstalledTest();
}

bool EditorWindow::saveTo(const QString &path)
{
    return m_files->saveTo(path);
}

bool EditorWindow::saveAs()
{
    return m_files->saveAs();
}

void EditorWindow::open()
{
    m_files->open();
}

void EditorWindow::newTest()
{
    m_files->newTest();
    selectRow(0);
    m_form->focusField(Field::Question);
}

QWidget *EditorWindow::buildUnusedLinesPanel()
{
    m_unusedLinesPanel = new UnusedLinesPanel(this); // in the window, for the tab order
    m_unusedLinesPanel->setObjectName(QStringLiteral("unusedLinesPanel"));
    const auto refresh = [this] {
        m_unusedLinesPanel->showLeftovers(m_document->leftovers(),
                                          m_document->realignment().has_value());
    };
    connect(m_document.get(), &TestDocument::leftoversChanged, this, refresh);
    connect(m_unusedLinesPanel, &UnusedLinesPanel::realignRequested, m_files,
            &FileActions::realign);
    connect(m_unusedLinesPanel, &UnusedLinesPanel::placeChosen, this,
            [this](int question) { goTo(question, Field::Question); });
    // Above the form on screen, so before it when tabbing.
    auto *list = m_unusedLinesPanel->findChild<QWidget *>(QStringLiteral("unusedList"));
    setTabOrder(m_downButton, list);
    setTabOrder(list, m_unusedLinesPanel->findChild<QWidget *>(QStringLiteral("realignButton")));
    refresh();
    return m_unusedLinesPanel;
}

void EditorWindow::checkTest()
{
    if (m_document->isFresh()) {
        statusBar()->showMessage(tr("Тест пока пуст: впишите первый вопрос и ответы к нему."));
        m_problemList->setFocus();
        return;
    }
    // The list is always up to date; the button takes the teacher to it.
    showProblems();
    const qsizetype count =
        m_problemList->problems().size() + m_problemList->importLines().size();
    statusBar()->showMessage(count == 0 ? tr("Замечаний нет.")
                                        : tr("Найдено %n замечаний.", nullptr, int(count)));
    m_problemList->setFocus();
}

void EditorWindow::showProblems()
{
    // A new empty test has nothing but empty fields to remark on.
    if (m_document->isFresh()) {
        m_problemList->showHint(tr("Здесь появятся замечания к тесту, когда вы начнёте его "
                                   "писать."));
        m_problemCaption->setText(tr("&Замечания к тесту"));
        return;
    }
    m_problemList->showProblems(m_checks->problems(), m_checks->importedFrom(),
                                m_checks->importReport());
    const qsizetype count =
        m_problemList->problems().size() + m_problemList->importLines().size();
    m_problemCaption->setText(count == 0
                                  ? tr("&Замечания к тесту: нет")
                                  : tr("&Замечания к тесту: %1 (Enter — перейти к месту)")
                                        .arg(count));
}

void EditorWindow::chooseRightAnswer(int answer)
{
    const int row = currentRow();
    if (row < 0)
        return;
    m_document->chooseRightAnswer(row, answer);
    statusBar()->showMessage(
        tr("Ответ %1 стал верным и встал первым. Отменить: %2")
            .arg(answer)
            .arg(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText)));
}

void EditorWindow::showGuide()
{
    // One guide beside the editor, brought to the front when asked again.
    if (!m_guide)
        m_guide = new GuideDialog(this);
    m_guide->show();
    m_guide->raise();
    m_guide->activateWindow();
}

void EditorWindow::showPreview()
{
    const std::optional<EncodedTest> test = encodeTest(questions());
    if (!test) {
        QMessageBox::warning(this, editorTitle(),
                             tr("Тест нельзя показать: %1.").arg(whyNotWritable(questions())));
        return;
    }
    m_preview = std::make_unique<Program>();
    // From the question the teacher is on, as a student meets it there.
    m_preview->startPreview(test->questions, test->encoding, std::max(currentRow(), 0));
    // Esc closes the test window, as the red button does; the shortcut goes
    // with the window.
    QWidget *window = m_preview->mainWindow();
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setObjectName(QStringLiteral("previewEscape"));
    connect(escape, &QShortcut::activated, window, &QWidget::close);
}

void EditorWindow::addQuestion()
{
    m_document->addQuestion(currentRow() + 1);
    m_form->focusField(Field::Question);
}

void EditorWindow::deleteQuestion()
{
    const int at = currentRow();
    if (at < 0)
        return;
    // No question asked first: Ctrl+Z brings the question back.
    m_document->deleteQuestion(at);
    statusBar()->showMessage(
        tr("Вопрос %1 удалён. Отменить: %2")
            .arg(at + 1)
            .arg(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText)));
}

void EditorWindow::moveQuestion(int by)
{
    const int from = currentRow();
    m_document->moveQuestion(from, from + by);
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    if (m_files->maybeSave()) {
        m_preview.reset();
        event->accept();
    } else {
        event->ignore();
    }
}

int EditorWindow::currentRow() const
{
    return m_questionList->currentIndex().row();
}

void EditorWindow::selectRow(int row)
{
    m_questionList->setCurrentIndex(m_questions->index(row, 0));
}

void EditorWindow::showCurrent()
{
    const int row = currentRow();
    const int count = m_document->count();
    if (row < 0) {
        m_form->clear();
    } else {
        m_form->setQuestion(questions()[row], row + 1, count);
        m_form->showProblems(m_document->isFresh() ? QList<Problem>()
                                                   : m_checks->problemsOf(row));
    }
    m_deleteButton->setEnabled(row >= 0);
    m_deleteAction->setEnabled(row >= 0);
    m_upButton->setEnabled(row > 0);
    m_downButton->setEnabled(row >= 0 && row + 1 < count);
}

void EditorWindow::onEdited(Field field, const QString &text)
{
    const QScopedValueRollback<bool> typing(m_typing, true);
    m_document->editText(currentRow(), field, text);
}

void EditorWindow::onReplaced(Field field, const QString &text)
{
    const QScopedValueRollback<bool> typing(m_typing, true);
    m_document->replaceText(currentRow(), field, text);
}

void EditorWindow::onPlaceChanged(int question, std::optional<Field> field)
{
    selectRow(question);
    // An edit undone or redone takes the cursor to its field; one being typed
    // leaves it where it is.
    if (field && !m_typing)
        m_form->focusField(*field);
}

void EditorWindow::goTo(int question, Field field)
{
    if (question >= m_document->count())
        return;
    selectRow(question);
    m_form->focusField(field);
}

void EditorWindow::showEncoding(TextEncoding encoding)
{
    // What a teacher needs to know; how it is done, for whoever asks, in the tooltip.
    const bool utf8 = encoding == TextEncoding::Utf8;
    m_encodingLabel->setText(
        utf8 ? tr("Файл сохранится так, что казахские буквы и другие особые знаки не "
                  "потеряются. Эта версия программы теста его прочитает, а старые её копии "
                  "покажут вместо них непонятные значки.")
             : tr("Файл сохранится в обычной кодировке для Windows: его прочитает любая "
                  "копия программы теста."));
    m_encodingLabel->setToolTip(utf8 ? tr("Кодировка UTF-8 с меткой порядка байтов (BOM), "
                                          "концы строк CR LF.")
                                     : tr("Кодировка Windows-1251, концы строк CR LF."));
}

void EditorWindow::showTitle()
{
    const QString name = filePath().isEmpty() ? tr("Новый тест")
                                              : QFileInfo(filePath()).fileName();
    setWindowTitle(tr("%1[*] — %2").arg(name, editorTitle()));
}
