// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cp1251.h"
#include "editorwindow.h"
#include "fileactions.h"
#include "messageboxes.h"
#include "questionfiles.h"
#include "testdocument.h"
#include "translation.h"
#include "wrappedlineedit.h"

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

/// Lines of a block: question, note, answers 1 to 5, separator.
inline QByteArray block(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += toCp1251(line) + "\r\n";
    return bytes;
}

inline QByteArray numbered(int count)
{
    QByteArray file = QByteArray::number(count) + "\r\n";
    for (int n = 1; n <= count; ++n)
        file += block({QStringLiteral("Вопрос %1?").arg(n), QStringLiteral("пометка %1").arg(n),
                       QStringLiteral("Верный %1").arg(n), QStringLiteral("Второй %1").arg(n),
                       QStringLiteral("Третий %1").arg(n), QStringLiteral("Четвёртый %1").arg(n),
                       QStringLiteral("Пятый %1").arg(n), QString()});
    return file;
}

inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

/// A file whose question 1 lacks its note line, so that question 2's text
/// stands in its separator, line 9; with words after the count.
inline QByteArray noteLeftOut()
{
    QByteArray file = toCp1251(QStringLiteral("2 вопроса, 8 класс")) + "\r\n"
        + block({QStringLiteral("Вопрос 1?"), QStringLiteral("Верный 1"),
                 QStringLiteral("Второй 1"), QStringLiteral("Третий 1"),
                 QStringLiteral("Четвёртый 1"), QStringLiteral("Пятый 1"), QString()});
    return file + numbered(2).mid(numbered(1).size());
}

/// A Moodle file with something the import leaves out or changes on lines
/// 1 (an answer too many), 3 (a true-false question) and 5 (answers too few).
inline QByteArray giftWithRemarks()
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
/// box's Yes, "reject" rejects the window). Keeps each window's objectName,
/// its text and whether it stays on top of other windows.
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
inline void type(QWidget *edit, const QString &text)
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

/// How a test answers a file dialog of the window: chooses in \a dialog,
/// built as the editor builds it and never shown, and gives the path
/// chosen, or an empty one to cancel.
using FileDialogAnswer = std::function<QString(QFileDialog &dialog)>;

/// The answer of a teacher who types \a path into the dialog's name field
/// and presses Enter: the file as the dialog names it then, with the
/// extension it adds.
inline FileDialogAnswer typedName(const QString &path)
{
    return [path](QFileDialog &dialog) {
        dialog.selectFile(path);
        return dialog.selectedFiles().value(0);
    };
}

/// What the tests of the editor's window share: a window, made afresh for
/// each test, and a folder of its own for the files it opens and saves.
class EditorWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the editor's entry does: Qt's own buttons are named in Russian.
        QVERIFY(useLanguage(TestLanguage::Russian));
    }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_window = std::make_unique<EditorWindow>(installedPath());
        m_fileAnswers.clear();
        m_fileDialogs.clear();
        m_window->fileActions()->setPathChooser(
            [this](QFileDialog &dialog) { return answerNext(dialog); });
    }
    void cleanup()
    {
        // Nothing is to be asked on the way out.
        m_window->document()->undoStack()->setClean();
        m_window.reset();
        m_dir.reset();
        QVERIFY2(QTest::currentTestFailed() || m_fileAnswers.isEmpty(),
                 "a file dialog answered in advance never opened");
    }

protected:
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
        QVERIFY2(QDir(m_dir->path()).mkpath(QStringLiteral("installed")),
                 "cannot make the install folder");
    }
    /// A window on a file of \a count numbered questions, shown and active.
    void openNumbered(int count)
    {
        writeFile(path(), numbered(count));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QVERIFY(m_window->openFile(path()));
    }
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
    /// The window's child of type T named \a name. Where there is none,
    /// fails the test and gives a stand-in that belongs to no window, so
    /// that the test goes on to its next check instead of crashing.
    template <class T = QWidget>
    T *child(const char *name) const
    {
        T *found = m_window->findChild<T *>(QLatin1String(name));
        if (found)
            return found;
        QTest::qFail(qPrintable(QStringLiteral("no child %1").arg(QLatin1String(name))),
                     __FILE__, __LINE__);
        auto *standIn = new T(m_standIns.get());
        standIn->setObjectName(QLatin1String(name));
        return standIn;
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

    /// Answers the next file dialog the window opens with \a answer; the
    /// dialogs take the answers given in turn. A dialog no answer waits for
    /// is cancelled and fails the test, and so does an answer left over.
    void answerFileDialog(FileDialogAnswer answer) { m_fileAnswers << std::move(answer); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<EditorWindow> m_window;
    /// Owns what child() gives for a child that is not there.
    std::unique_ptr<QWidget> m_standIns = std::make_unique<QWidget>();
    /// The titles of the file dialogs the window opened, in order.
    QStringList m_fileDialogs;

private:
    QString answerNext(QFileDialog &dialog)
    {
        m_fileDialogs << dialog.windowTitle();
        if (m_fileAnswers.isEmpty()) {
            QTest::qFail("a file dialog opened that the test did not answer", __FILE__, __LINE__);
            return {};
        }
        return m_fileAnswers.takeFirst()(dialog);
    }

    QList<FileDialogAnswer> m_fileAnswers;
};
