// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draftquestion.h"
#include "editedfile.h"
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

class DocumentCommand;

/// The test being edited: its questions, the file it is edited as
/// (EditedFile), and the undo stack of the changes made to it. A list model
/// of the questions, one row each: «3. Текст вопроса» (DisplayRole), the
/// whole text in the tooltip (ToolTipRole); the checks add the errors
/// (CheckedQuestions).
///
/// Every change a user makes goes through the undo stack, so that it can be
/// undone; the stack's clean state is the saved test. Its commands
/// (questioncommands.h), and they alone, change the test through the
/// document's own private methods, and the document tells its views of each
/// change. Per question it keeps how its texts bear on the file's encoding,
/// so an edit looks at the edited question only, never re-encodes the whole
/// test.
class TestDocument : public QAbstractListModel
{
    Q_OBJECT

public:
    /// Starts with no question, no path and a clean stack.
    explicit TestDocument(QObject *parent = nullptr);
    ~TestDocument() override;

    /// A whole test as the document holds it, put in place in one step.
    struct Content
    {
        QList<DraftQuestion> questions;
        FileFacts facts;
        FileLeftovers leftovers;
        std::optional<Realignment> realignment;
    };

    /// Where the user goes once a question is taken out.
    enum class Neighbour {
        Before, ///< the question before it; the first, where it was the first
        After,  ///< the question after it; the last, where it was the last
    };

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const QList<DraftQuestion> &questions() const { return m_questions; }
    int count() const { return int(m_questions.size()); }
    /// The file the test is edited as, all the document knows of it.
    const EditedFile &file() const { return m_file; }
    QString path() const { return m_file.path; }
    const FileLeftovers &leftovers() const { return m_file.leftovers; }
    QString countLineRest() const { return m_file.countLineRest(); }
    const std::optional<Realignment> &realignment() const { return m_file.realignment; }
    /// The encoding the test is saved in (EditedFile::encoding). Follows every
    /// change to the questions.
    TextEncoding encoding() const { return m_file.encoding; }
    /// The language the test program speaks with this test once it is
    /// saved: testLanguage() of questions() in encoding(). Follows every
    /// change, as encoding() does.
    TestLanguage language() const;
    /// True while the test differs from the file: the undo stack is not clean.
    bool isModified() const { return !m_undoStack.isClean(); }
    /// True for a new empty test no one has changed yet (EditedFile::fresh).
    /// Its remarks would only say that everything is still empty; the rows
    /// show no error while it is.
    bool isFresh() const { return m_file.fresh; }

    QUndoStack *undoStack() { return &m_undoStack; }
    /// Names every step on the undo stack again («удаление вопроса 3»), as
    /// when the program comes to speak another language.
    void nameStepsAgain();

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
    /// from now on (EditedFile::saved()), and the undo stack is clean here.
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

signals:
    void pathChanged(const QString &path);
    void encodingChanged(TextEncoding encoding);
    /// leftovers() or realignment() changed.
    void leftoversChanged();
    /// The texts of question \a question changed, where it is. Comes before
    /// the model's dataChanged() for its row.
    void questionEdited(int question);
    /// A change was made or taken back at question \a question (from 0; -1
    /// where none is left), the place a view takes the user to. \a field is
    /// the text changed; empty where a whole question was added, deleted or
    /// moved, or the whole test replaced. Comes after the model's own
    /// signals. A reset() tells no place.
    void placeChanged(int question, std::optional<Field> field);

private:
    // The changes themselves, made by the undo commands alone as they are
    // done and undone: each changes the test at once, with no step on the
    // undo stack (the changes above push those), and tells the views what
    // changed, the model's signals first, then placeChanged(). Every place
    // given must be in range.
    friend class DocumentCommand;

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

    /// Puts \a content in place of the test, swapping the two, and tells the
    /// views of the new test but of no place in it.
    void putContent(Content &content);
    /// The changes to question \a question are made: its fit is weighed
    /// again and the views told, place aside.
    void questionChanged(int question);
    /// Every change goes on the stack here, the first ending isFresh()
    /// before any signal of the change.
    void push(DocumentCommand *command);
    /// The test is fresh no more; the rows tell their views so.
    void endFreshness();
    void renumberFrom(int first);
    void refreshEncoding();

    QList<DraftQuestion> m_questions;
    // Per question, kept as it changes: its encoding fit.
    QList<QuestionFormat::EncodingFit> m_fits;
    EditedFile m_file;
    // The commands of this document that are alive, each on the stack: the
    // stack hands them out as const only, and naming them again changes them.
    QList<DocumentCommand *> m_steps;
    // Last, so that the commands it deletes still find m_steps.
    QUndoStack m_undoStack;
};
