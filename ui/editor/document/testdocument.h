// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draftquestion.h"
#include "questionchecks.h"
#include "questionformat.h"
#include "questionreader.h"
#include "realign.h"
#include "testlanguage.h"
#include "unusedlines.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QUndoStack>

#include <array>
#include <optional>

class LabelFit;

/// The test being edited: its questions, the file it is edited as, and what
/// the reader found out about that file. A list model of the questions for
/// the window's list, one row each: «3. Текст вопроса» (DisplayRole), red
/// where the question has an error (ForegroundRole), the whole text and the
/// error said in the tooltip (ToolTipRole).
///
/// Every change a user makes goes through the undo stack, so that it can be
/// undone; the stack's clean state is the saved test. Its commands
/// (questioncommands.h) change the test through the document's own methods,
/// and the document tells its views of each change. Per
/// question it keeps how its texts bear on the file's encoding, so an edit
/// looks at the edited question only, never re-encodes the whole test.
class TestDocument : public QAbstractListModel
{
    Q_OBJECT

public:
    /// Texts are measured with \a fit, which must outlive the document.
    /// Starts with no question, no path and a clean stack.
    explicit TestDocument(const LabelFit &fit, QObject *parent = nullptr);
    ~TestDocument() override;

    /// A whole test as the document holds it, put in place in one step.
    struct Content
    {
        QList<DraftQuestion> questions;
        FileFacts facts;
        FileLeftovers leftovers;
        std::optional<Realignment> realignment;
    };

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const QList<DraftQuestion> &questions() const { return m_questions; }
    int count() const { return int(m_questions.size()); }
    /// The file the test is edited as; empty for a test never saved.
    QString path() const { return m_path; }
    /// What the reader found out about that file, or, once saved, what the
    /// writer made of it.
    const FileFacts &facts() const { return m_facts; }
    /// The file's text that no question holds: the words after the count,
    /// which saving keeps, and the lines that saving would lose. Once saved,
    /// the words only.
    const FileLeftovers &leftovers() const { return m_leftovers; }
    QString countLineRest() const { return m_leftovers.countLineRest; }
    /// The test realigned (realignTest()), where that reads more of the file.
    const std::optional<Realignment> &realignment() const { return m_realignment; }
    /// The encoding the test is saved in: QuestionFormat::savingEncoding() of
    /// questions() and the words after the count, as saving picks it.
    TextEncoding encoding() const { return m_encoding; }
    /// The language the test program speaks with this test once it is
    /// saved: testLanguage() of questions() in encoding(). Follows every
    /// change, as encoding() does.
    TestLanguage language() const;
    /// True if question \a index has an error: the list shows it red.
    bool hasError(int index) const;
    /// The problems of question \a index, as checkQuestion() finds them at
    /// its place now. Each question is checked once per change of its texts;
    /// the remarks list (LiveChecks) takes them from here.
    QList<Problem> problemsOf(int index) const;
    /// Checks every question again, as when the program comes to speak
    /// another language: the problems' messages are then in that language.
    /// Tells the views that every row changed.
    void checkAgain();
    /// Names every step on the undo stack again («удаление вопроса 3»), as
    /// when the program comes to speak another language.
    void nameStepsAgain();
    /// True while the test differs from the file: the undo stack is not clean.
    bool isModified() const { return !m_undoStack.isClean(); }
    /// True for a new empty test no one has changed yet: reset() with no
    /// path and empty questions only, with no change since, not even one
    /// undone, and not saved. Its remarks would only say that everything is
    /// still empty; the rows show no error while it is.
    bool isFresh() const { return m_fresh; }

    QUndoStack *undoStack() { return &m_undoStack; }

    /// Puts \a questions in place of the test, edited as \a path, read with
    /// \a facts, the file's text outside them \a leftovers; clears the undo
    /// stack, so nothing is modified. With no path and empty questions only,
    /// the test is fresh (isFresh()).
    void reset(const QList<DraftQuestion> &questions, const QString &path = QString(),
               const FileFacts &facts = FileFacts(), const FileLeftovers &leftovers = {});
    /// Puts \a questions in place of the test as reset() does, as a test
    /// that no file holds yet, taken from another program's file: it counts
    /// as modified (isModified()) until it is saved, even once every step is
    /// undone, so that nothing closes it without asking.
    void resetUnsaved(const QList<DraftQuestion> &questions);
    /// The test as it is now was saved to \a path: it is edited as that file
    /// from now on, and the undo stack is clean here. The lines the file
    /// had beyond its questions are gone from it now.
    void markSaved(const QString &path);

    // The changes a user makes, each pushed as a command on the undo stack;
    // a place out of range changes nothing.

    /// Adds an empty question at \a at, 0 to count().
    void addQuestion(int at);
    void deleteQuestion(int at);
    /// Moves question \a from to place \a to.
    void moveQuestion(int from, int to);
    /// \a text typed into \a field of question \a question. Typing on in the
    /// same field of the same question is one step to undo.
    void editText(int question, Field field, const QString &text);
    /// \a text put into \a field at once, as by a button: a step of its own.
    void replaceText(int question, Field field, const QString &text);
    /// Makes answer \a answer (2 to 5) of question \a question the right
    /// one: it goes first, as the file keeps the right answer, and the others
    /// keep their order. One step.
    void chooseRightAnswer(int question, int answer);
    /// Puts realignment() in place of the test, as one step; nothing where
    /// there is none. It replaces the test as it is now, edits included.
    void realign();

    // The changes themselves, as the undo commands make them and take them
    // back: each changes the test at once, with no step on the undo stack
    // (the changes above push those), and tells the views what changed, the
    // model's signals first, then placeChanged(). Every place given must be
    // in range.

    /// Where the user goes once a question is taken out.
    enum class Neighbour {
        Before, ///< the question before it; the first, where it was the first
        After,  ///< the question after it; the last, where it was the last
    };

    /// Puts \a question in at \a at, 0 to count(); the user is taken to it.
    void insertQuestion(int at, const DraftQuestion &question);
    /// Takes question \a at out of the test and gives it back; the user is
    /// taken to its neighbour \a then, or to none where no question is left.
    DraftQuestion takeQuestion(int at, Neighbour then);
    /// Moves question \a from to place \a to; the user goes with it.
    void relocateQuestion(int from, int to);
    /// Puts \a text into \a field of question \a question; the user is taken
    /// to that field.
    void setText(int question, Field field, const QString &text);
    /// Puts \a answers in place of those of question \a question, the right
    /// one first; the user is taken to the right answer.
    void setAnswers(int question, const std::array<QString, AnswerCount> &answers);
    /// Swaps \a content with the test the document holds; the user is taken
    /// to its first question, or to none where it has none.
    void swapContent(Content &content);

signals:
    void pathChanged(const QString &path);
    void encodingChanged(TextEncoding encoding);
    /// leftovers() or realignment() changed.
    void leftoversChanged();
    /// A change was made or taken back at question \a question (from 0; -1
    /// where none is left), the place a view takes the user to. \a field is
    /// the text changed; empty where a whole question was added, deleted or
    /// moved, or the whole test replaced. Comes after the model's own
    /// signals. A reset() tells no place.
    void placeChanged(int question, std::optional<Field> field);

private:
    /// Puts \a content in place of the test, swapping the two, and tells the
    /// views of the new test but of no place in it.
    void putContent(Content &content);
    /// The changes to question \a question are made: its fit and error are
    /// weighed again and the views told, place aside.
    void questionChanged(int question);

    /// Every change goes on the stack here, the first ending isFresh()
    /// before any signal of the change.
    void push(QUndoCommand *command);
    /// The test is fresh no more; the rows tell their views so.
    void endFreshness();
    // The problems of question \a index, its place in the test aside.
    QList<Problem> checkTexts(int index) const;
    void renumberFrom(int first);
    void refreshEncoding();

    const LabelFit &m_fit;
    QList<DraftQuestion> m_questions;
    // Per question, kept as it changes: its encoding fit, and its problems
    // (checkTexts()).
    QList<QuestionFormat::EncodingFit> m_fits;
    QList<QList<Problem>> m_problems;
    QString m_path;
    FileFacts m_facts;
    FileLeftovers m_leftovers;
    std::optional<Realignment> m_realignment;
    TextEncoding m_encoding = TextEncoding::Windows1251;
    bool m_fresh = false;
    QUndoStack m_undoStack;
};
