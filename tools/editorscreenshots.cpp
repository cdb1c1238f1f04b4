// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's screenshots of the question editor: the editor on the
// sample test, the editor with the problems of a test it checked, the test
// window showing that test as a student sees it, Kazakh letters and all,
// the editor on a file whose first question lacks a line, with the text the
// test program would not read, the preview of realigning it, and the
// teacher's guide that F1 opens. With --kazakh, the editor speaking Kazakh
// on a Kazakh test and its Kazakh guide instead. Needs a real X display with a window manager (see
// make-editor-screenshots.sh).
//
//   editorscreenshots [--kazakh] QUESTION_FILE OUTPUT_DIR

#include "editorwindow.h"
#include "mainwindow.h"
#include "program.h"
#include "translation.h"
#include "windowshot.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

QString g_out;

void shoot(QWidget *window, const char *name)
{
    shoot(window, g_out, name);
}

// Waits until the window manager has put \a window on the screen: a busy
// machine may take longer than shoot() waits.
void waitShown(QWidget *window)
{
    for (int i = 0; i < 100 && !(window->windowHandle() && window->windowHandle()->isExposed());
         ++i)
        settle(50);
}

// Types \a text into the field named \a name as the user would: the
// question's field wraps its text over lines, the others are line edits.
void type(EditorWindow &editor, const char *name, const QString &text)
{
    QWidget *field = editor.findChild<QWidget *>(QLatin1String(name));
    field->setFocus();
    if (auto *wrapped = qobject_cast<QPlainTextEdit *>(field)) {
        wrapped->selectAll();
        wrapped->insertPlainText(text);
    } else {
        auto *edit = static_cast<QLineEdit *>(field);
        edit->selectAll();
        edit->insert(text);
    }
}

// A test whose first question lacks its second line, the note: every line
// after it is read one place early, and the question texts fall on the
// lines that should be empty. Words follow the count on the first line.
const char ShiftedTest[] = "3 вопроса, 9 класс\r\n"
                           "В каком году был образован Тюркский каганат?\r\n"
                           "В 552 году\r\n"
                           "В 751 году\r\n"
                           "В 840 году\r\n"
                           "В 1206 году\r\n"
                           "В 395 году\r\n"
                           "\r\n"
                           "Кто основал Казахское ханство?\r\n"
                           "\r\n"
                           "Керей и Жанибек\r\n"
                           "Касым и Хакназар\r\n"
                           "Есим и Тауке\r\n"
                           "Едиге и Тохтамыш\r\n"
                           "Абылай и Кенесары\r\n"
                           "\r\n"
                           "При каком хане был принят свод законов «Жеті жарғы»?\r\n"
                           "Әйтеке би, Төле би, Қазыбек би\r\n"
                           "Тәуке хан\r\n"
                           "Есім хан\r\n"
                           "Қасым хан\r\n"
                           "Абылай хан\r\n"
                           "Жәңгір хан\r\n"
                           "\r\n";

// Opens \a questionFile in \a editor, sized and placed for the shots, with
// question 11 picked; false if it cannot be opened.
// The guide F1 opens beside \a editor, at its top, as editor-guide.png or
// editor-guide-kk.png.
void shootGuide(EditorWindow &editor, const char *name)
{
    editor.showGuide();
    auto *guide = editor.findChild<QDialog *>(QStringLiteral("guideDialog"));
    guide->move(60, 40);
    waitShown(guide);
    shoot(guide, name);
    guide->close();
    editor.activateWindow();
}

bool openForShot(EditorWindow &editor, const QString &questionFile)
{
    editor.resize(1000, 840);
    editor.move(20, 20);
    editor.show();
    if (!editor.openFile(questionFile))
        return false;
    auto *list = editor.findChild<QListView *>(QStringLiteral("questionList"));
    list->setCurrentIndex(list->model()->index(10, 0));
    editor.activateWindow();
    return true;
}

// The editor in Kazakh on the Kazakh test \a questionFile. The language is
// set before the window is made, as the editor does at its start with the
// language it kept.
int shootKazakh(const QString &questionFile, const QString &installPath)
{
    useLanguage(TestLanguage::Kazakh);
    QApplication::setApplicationName(QCoreApplication::translate("main", "Редактор теста"));
    EditorWindow editor(installPath);
    if (!openForShot(editor, questionFile))
        return 1;
    shoot(&editor, "editor-kk");
    shootGuide(editor, "editor-guide-kk");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool kazakh = argc == 4 && qstrcmp(argv[1], "--kazakh") == 0;
    if (argc != 3 && !kazakh) {
        std::fprintf(stderr, "usage: %s [--kazakh] QUESTION_FILE OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QString questionFile = QString::fromLocal8Bit(argv[argc - 2]);
    g_out = QString::fromLocal8Bit(argv[argc - 1]);
    // The editor keeps a language chosen in its menu; whatever a shot does,
    // the settings of the user who runs this stay as they are.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);

    // Installing is never done here; the path only has to be somewhere harmless.
    const QTemporaryDir scratch;
    if (kazakh)
        return shootKazakh(questionFile, scratch.filePath(QStringLiteral("Dtest.dat")));

    QApplication::setApplicationName(QStringLiteral("Редактор теста"));
    useLanguage(TestLanguage::Russian);
    EditorWindow editor(scratch.filePath(QStringLiteral("Dtest.dat")));
    if (!openForShot(editor, questionFile))
        return 1;
    shoot(&editor, "editor");
    shootGuide(editor, "editor-guide");

    // A new test, its first question as a teacher might first type it; the
    // window taller, so that the remarks beside every field are seen.
    editor.resize(1000, 960);
    editor.newTest();
    type(editor, "questionEdit", QStringLiteral("Кто из биев Младшего жуза прославился как "
                                                "оратор & судья?"));
    type(editor, "noteEdit", QStringLiteral("Әйтеке би (1644–1700)"));
    type(editor, "answerEdit1", QStringLiteral("Әйтеке би"));
    type(editor, "answerEdit2", QStringLiteral("Қазыбек би"));
    type(editor, "answerEdit3", QStringLiteral("Төле би"));
    type(editor, "answerEdit4", QStringLiteral("Төле би"));
    type(editor, "answerEdit5", QStringLiteral("Все ответы верны"));
    editor.findChild<QPushButton *>(QStringLiteral("checkButton"))->click();
    editor.findChild<QLineEdit *>(QStringLiteral("answerEdit4"))->setFocus();
    shoot(&editor, "editor-checks");

    // The same question shown as a student sees it.
    type(editor, "questionEdit", QStringLiteral("Кто из биев Младшего жуза прославился как "
                                                "оратор и судья?"));
    type(editor, "answerEdit4", QStringLiteral("Бөлтірік шешен"));
    type(editor, "answerEdit5", QStringLiteral("Майқы би"));
    editor.showPreview();
    MainWindow *preview = editor.preview()->mainWindow();
    preview->activateWindow();
    waitShown(preview);
    shoot(preview, "editor-preview");
    editor.preview()->mainWindow()->close();

    // A file with a line missing: the text the test program would not read,
    // at its place, and the button that realigns the lines.
    const QString shifted = scratch.filePath(QStringLiteral("Сдвиг.dat"));
    QFile file(shifted);
    if (!file.open(QIODevice::WriteOnly) || file.write(ShiftedTest) < 0)
        return 1;
    file.close();
    editor.resize(1000, 840);
    if (!editor.openFile(shifted))
        return 1;
    editor.activateWindow();
    shoot(&editor, "editor-unused");

    // «Выровнять» first shows what the test becomes; it is shot while it waits.
    bool shown = false;
    QTimer::singleShot(0, &editor, [&shown] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        waitShown(dialog);
        shoot(dialog, "editor-realign");
        shown = true;
        dialog->reject();
    });
    editor.findChild<QPushButton *>(QStringLiteral("realignButton"))->click();
    if (!shown) {
        std::fprintf(stderr, "the realign preview did not open\n");
        return 1;
    }
    return 0;
}
