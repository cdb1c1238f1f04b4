#include "editorwindow.h"

#include "dialogs.h"
#include "problemlist.h"
#include "program.h"
#include "questionform.h"
#include "testfile.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

const QString FileFilter = QStringLiteral("Файлы теста (*.dat *.txt);;Все файлы (*)");

QPushButton *addButton(QBoxLayout *layout, const char *name, const QString &text)
{
    auto *button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    layout->addWidget(button);
    return button;
}

} // namespace

EditorWindow::EditorWindow(const QString &installPath, QWidget *parent)
    : QMainWindow(parent)
    , m_installPath(installPath)
{
    setObjectName(QStringLiteral("editorWindow"));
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
    m_form = new QuestionForm;
    m_form->setObjectName(QStringLiteral("questionForm"));
    connect(m_form, &QuestionForm::edited, this, &EditorWindow::onEdited);
    formArea->setWidget(m_form);
    right->addWidget(formArea);
    right->addWidget(buildProblemList());
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);
    right->setChildrenCollapsible(false);
    columns->addWidget(right, 2);
    setCentralWidget(central);
    buildMenus();

    resize(1000, 720);
    newTest();
}

EditorWindow::~EditorWindow() = default;

QWidget *EditorWindow::buildQuestionList()
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *caption = new QLabel(QStringLiteral("Вопрос&ы теста:"), box);
    layout->addWidget(caption);
    m_questionList = new QListWidget(box);
    m_questionList->setObjectName(QStringLiteral("questionList"));
    // Long questions are cut short with "…"; the form shows them whole.
    m_questionList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    caption->setBuddy(m_questionList);
    layout->addWidget(m_questionList);
    connect(m_questionList, &QListWidget::currentRowChanged, this, &EditorWindow::showQuestion);

    auto *buttons = new QHBoxLayout;
    m_addButton = addButton(buttons, "addButton", QStringLiteral("&Добавить"));
    m_deleteButton = addButton(buttons, "deleteButton", QStringLiteral("&Удалить"));
    m_upButton = addButton(buttons, "upButton", QStringLiteral("Вы&ше"));
    m_downButton = addButton(buttons, "downButton", QStringLiteral("Ни&же"));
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
    auto *caption = new QLabel(QStringLiteral("&Замечания ко всему тесту (Enter — перейти "
                                              "к месту):"),
                               box);
    layout->addWidget(caption);
    m_problemList = new ProblemList(box);
    m_problemList->setObjectName(QStringLiteral("problemList"));
    caption->setBuddy(m_problemList);
    layout->addWidget(m_problemList);
    connect(m_problemList, &ProblemList::placeChosen, this, &EditorWindow::goTo);

    m_encodingLabel = new QLabel(box);
    m_encodingLabel->setObjectName(QStringLiteral("encodingLabel"));
    m_encodingLabel->setWordWrap(true);
    layout->addWidget(m_encodingLabel);

    auto *buttons = new QHBoxLayout;
    QPushButton *check = addButton(buttons, "checkButton", QStringLiteral("Пр&оверить"));
    QPushButton *preview = addButton(buttons, "previewButton",
                                     QStringLiteral("Показать &как ученику"));
    QPushButton *install = addButton(buttons, "installButton",
                                     QStringLiteral("Установить для т&еста"));
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(check, &QPushButton::clicked, this, &EditorWindow::checkTest);
    connect(preview, &QPushButton::clicked, this, &EditorWindow::showPreview);
    connect(install, &QPushButton::clicked, this, &EditorWindow::install);
    return box;
}

void EditorWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&Файл"));
    file->addAction(QStringLiteral("Создать"), QKeySequence::New, this, [this] {
        if (maybeSave())
            newTest();
    });
    file->addAction(QStringLiteral("Открыть…"), QKeySequence::Open, this, &EditorWindow::open);
    file->addAction(QStringLiteral("Сохранить"), QKeySequence::Save, this, &EditorWindow::save);
    file->addAction(QStringLiteral("Сохранить как…"), QKeySequence::SaveAs, this,
                    &EditorWindow::saveAs);
    file->addSeparator();
    file->addAction(QStringLiteral("Выход"), QKeySequence::Quit, this, &QWidget::close);

    QMenu *list = menuBar()->addMenu(QStringLiteral("&Список"));
    list->addAction(QStringLiteral("Добавить вопрос"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
                    this, &EditorWindow::addQuestion);
    list->addAction(QStringLiteral("Удалить вопрос"), this, &EditorWindow::deleteQuestion);
    list->addAction(QStringLiteral("Переместить выше"), QKeySequence(Qt::ALT | Qt::Key_Up), this,
                    [this] { moveQuestion(-1); });
    list->addAction(QStringLiteral("Переместить ниже"), QKeySequence(Qt::ALT | Qt::Key_Down),
                    this, [this] { moveQuestion(1); });

    QMenu *test = menuBar()->addMenu(QStringLiteral("&Тест"));
    test->addAction(QStringLiteral("Проверить"), QKeySequence(Qt::Key_F7), this,
                    &EditorWindow::checkTest);
    test->addAction(QStringLiteral("Показать как ученику"), QKeySequence(Qt::Key_F5), this,
                    &EditorWindow::showPreview);
    test->addAction(QStringLiteral("Установить для теста…"), this, &EditorWindow::install);
}

void EditorWindow::newTest()
{
    setTest({DraftQuestion()}, QString());
    m_form->focusField(Field::Question);
}

void EditorWindow::open()
{
    if (!maybeSave())
        return;
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Открыть тест"),
                                                      QFileInfo(m_path).absolutePath(),
                                                      FileFilter);
    if (!path.isEmpty())
        openFile(path);
}

bool EditorWindow::openFile(const QString &path)
{
    QList<DraftQuestion> questions;
    FileFacts facts;
    if (const std::optional<LoadError> error = openTest(path, questions, facts)) {
        QMessageBox::critical(this, editorTitle(), error->message);
        return false;
    }
    setTest(questions, path);
    // The file's own faults go once the test is saved in the right form.
    QList<Problem> problems = checkFileFacts(facts, int(questions.size()));
    problems += ::checkTest(m_questions, m_fit);
    m_problemList->showProblems(problems);
    QString how = facts.encoding == TextEncoding::Utf8 ? QStringLiteral("UTF-8")
                                                        : QStringLiteral("Windows-1251");
    statusBar()->showMessage(QStringLiteral("Открыт файл %1 (%2, концы строк %3).")
                                 .arg(QDir::toNativeSeparators(path), how,
                                      facts.lfLineEnds ? QStringLiteral("LF")
                                                       : QStringLiteral("CR LF или CR")));
    return true;
}

bool EditorWindow::save()
{
    return m_path.isEmpty() ? saveAs() : saveTo(m_path);
}

bool EditorWindow::saveAs()
{
    const QString start = m_path.isEmpty() ? QDir::home().filePath(QStringLiteral("Dtest.dat"))
                                           : m_path;
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить тест"),
                                                      start, FileFilter);
    return !path.isEmpty() && saveTo(path);
}

bool EditorWindow::saveTo(const QString &path)
{
    if (const std::optional<SaveError> error = saveTest(path, m_questions)) {
        QMessageBox::critical(this, editorTitle(), error->message);
        return false;
    }
    m_path = path;
    setModified(false);
    statusBar()->showMessage(QStringLiteral("Тест сохранён: %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

void EditorWindow::install()
{
    installTest(this, m_installPath, m_questions, m_fit);
}

void EditorWindow::checkTest()
{
    const QList<Problem> problems = ::checkTest(m_questions, m_fit);
    m_problemList->showProblems(problems);
    for (int i = 0; i < m_questions.size(); ++i)
        refreshListItem(i);
    statusBar()->showMessage(problems.isEmpty()
                                 ? QStringLiteral("Замечаний нет.")
                                 : QStringLiteral("Замечаний: %1.").arg(problems.size()));
    m_problemList->setFocus();
}

void EditorWindow::showPreview()
{
    const std::optional<EncodedTest> test = encodeTest(m_questions);
    if (!test) {
        QMessageBox::warning(this, editorTitle(),
                             QStringLiteral("Тест нельзя показать: %1.")
                                 .arg(whyNotWritable(m_questions)));
        return;
    }
    QuestionList questions;
    std::copy(test->questions.begin(), test->questions.end(), questions.begin());
    m_preview = std::make_unique<Program>();
    m_preview->startPreview(questions, int(test->questions.size()), test->encoding);
}

void EditorWindow::addQuestion()
{
    const int at = m_questionList->currentRow() + 1;
    m_questions.insert(at, DraftQuestion());
    m_questionList->insertItem(at, QString());
    for (int i = at; i < m_questions.size(); ++i)
        refreshListItem(i);
    setModified(true);
    m_questionList->setCurrentRow(at);
    m_form->focusField(Field::Question);
}

void EditorWindow::deleteQuestion()
{
    const int at = m_questionList->currentRow();
    if (at < 0)
        return;
    const QString text = m_questions[at].text.trimmed();
    if (askUser(this,
            QStringLiteral("Удалить вопрос %1%2?")
                .arg(at + 1)
                .arg(text.isEmpty() ? QString() : QStringLiteral(" «%1»").arg(text)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    m_questions.removeAt(at);
    delete m_questionList->takeItem(at);
    for (int i = at; i < m_questions.size(); ++i)
        refreshListItem(i);
    setModified(true);
    if (m_questions.isEmpty())
        showQuestion(-1);
    else
        m_questionList->setCurrentRow(std::min(at, int(m_questions.size()) - 1));
}

void EditorWindow::moveQuestion(int by)
{
    const int from = m_questionList->currentRow();
    const int to = from + by;
    if (from < 0 || to < 0 || to >= m_questions.size())
        return;
    m_questions.swapItemsAt(from, to);
    refreshListItem(from);
    refreshListItem(to);
    setModified(true);
    m_questionList->setCurrentRow(to);
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    if (maybeSave()) {
        m_preview.reset();
        event->accept();
    } else {
        event->ignore();
    }
}

bool EditorWindow::maybeSave()
{
    if (!isWindowModified())
        return true;
    switch (askUser(this, QStringLiteral("Тест изменён. Сохранить изменения?"),
                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                QMessageBox::Save)) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void EditorWindow::setTest(const QList<DraftQuestion> &questions, const QString &path)
{
    m_questions = questions;
    m_path = path;
    const QSignalBlocker quiet(m_questionList);
    m_questionList->clear();
    for (int i = 0; i < m_questions.size(); ++i) {
        m_questionList->addItem(QString());
        refreshListItem(i);
    }
    m_problemList->clear();
    setModified(false);
    m_questionList->setCurrentRow(m_questions.isEmpty() ? -1 : 0);
    showQuestion(m_questionList->currentRow());
}

void EditorWindow::showQuestion(int index)
{
    if (index < 0 || index >= m_questions.size()) {
        m_form->clear();
    } else {
        m_form->setQuestion(m_questions[index], index + 1, int(m_questions.size()));
        m_form->showProblems(checkQuestion(m_questions, index, m_fit));
    }
    refreshButtons();
}

void EditorWindow::onEdited(Field field, const QString &text)
{
    const int index = m_questionList->currentRow();
    if (index < 0)
        return;
    m_questions[index].setText(field, text);
    m_form->showProblems(checkQuestion(m_questions, index, m_fit));
    refreshListItem(index);
    setModified(true);
}

void EditorWindow::goTo(int question, Field field)
{
    if (question >= m_questions.size())
        return;
    m_questionList->setCurrentRow(question);
    m_form->focusField(field);
}

void EditorWindow::refreshListItem(int index)
{
    QListWidgetItem *item = m_questionList->item(index);
    const DraftQuestion &question = m_questions[index];
    const QString text = question.text.simplified();
    item->setText(QStringLiteral("%1. %2").arg(index + 1).arg(
        text.isEmpty() ? QStringLiteral("(пустой вопрос)") : text));
    const QList<Problem> problems = checkQuestion(m_questions, index, m_fit);
    const bool error = std::any_of(problems.begin(), problems.end(), [](const Problem &p) {
        return p.severity == Problem::Severity::Error;
    });
    item->setForeground(error ? colorOf(Problem::Severity::Error)
                              : m_questionList->palette().color(QPalette::Text));
    item->setToolTip(error ? QStringLiteral("В вопросе есть ошибки") : QString());
}

void EditorWindow::refreshButtons()
{
    const int at = m_questionList->currentRow();
    m_deleteButton->setEnabled(at >= 0);
    m_upButton->setEnabled(at > 0);
    m_downButton->setEnabled(at >= 0 && at + 1 < m_questions.size());
}

void EditorWindow::refreshEncoding()
{
    m_encodingLabel->setText(
        savingEncoding(m_questions) == TextEncoding::Utf8
            ? QStringLiteral("Файл будет сохранён в UTF-8 с меткой порядка байтов: в тексте "
                             "есть знаки, которых нет в кодировке Windows-1251. Эта версия "
                             "программы теста его прочитает, старые копии покажут вместо "
                             "этих знаков непонятные символы.")
            : QStringLiteral("Файл будет сохранён в кодировке Windows-1251, концы строк CR LF."));
}

void EditorWindow::refreshTitle()
{
    const QString name = m_path.isEmpty() ? QStringLiteral("Новый тест")
                                          : QFileInfo(m_path).fileName();
    setWindowTitle(QStringLiteral("%1[*] — %2").arg(name, editorTitle()));
}

void EditorWindow::setModified(bool modified)
{
    setWindowModified(modified);
    refreshTitle();
    refreshEncoding();
}
