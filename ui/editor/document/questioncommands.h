// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The steps a teacher can undo, one class each; small siblings, kept
// together. Each is done on the undo stack of the TestDocument it changes
// (TestDocument::addQuestion() and the like push them), and changes it
// through the document's own methods (TestDocument::insertQuestion() and the
// like), which tell the document's views what changed and where. Those are
// private to the document: DocumentCommand hands them on to the steps.

#include "draftquestion.h"
#include "testdocument.h"

#include <QUndoCommand>

#include <array>

/// A step a teacher can undo, named after «Отменить» and «Повторить» in the
/// Edit menu («удаление вопроса 3») in the language spoken when it was
/// named.
class DocumentCommand : public QUndoCommand
{
public:
    ~DocumentCommand() override;

    /// Names the step again, in the language now spoken.
    void nameAgain() { setText(name()); }

protected:
    /// A step that changes \a document, which must outlive it.
    explicit DocumentCommand(TestDocument &document);

    /// The step's name, as the Edit menu reads it after «Отменить».
    virtual QString name() const = 0;

    // The document's own changes, which only its steps make.
    void insertQuestion(int at, const DraftQuestion &question);
    DraftQuestion takeQuestion(int at, TestDocument::Neighbour then);
    void relocateQuestion(int from, int to);
    void changeText(int question, Field field, const QString &text);
    void setAnswers(int question, const std::array<QString, AnswerCount> &answers);
    void swapContent(TestDocument::Content &content);

private:
    TestDocument &m_document;
};

/// Adds an empty question at \a at. Undone, the question before it is
/// where the user is again.
class AddQuestionCommand : public DocumentCommand
{
public:
    AddQuestionCommand(TestDocument &document, int at);

    void redo() override;
    void undo() override;

protected:
    QString name() const override;

private:
    int m_at;
};

/// Deletes question \a at; the one after it, or else the one before, takes
/// its place on screen. Undone, the question is back where it was.
class DeleteQuestionCommand : public DocumentCommand
{
public:
    DeleteQuestionCommand(TestDocument &document, int at);

    void redo() override;
    void undo() override;

protected:
    QString name() const override;

private:
    int m_at;
    DraftQuestion m_question; // as it was deleted
};

/// Moves question \a from to place \a to.
class MoveQuestionCommand : public DocumentCommand
{
public:
    MoveQuestionCommand(TestDocument &document, int from, int to);

    void redo() override;
    void undo() override;

protected:
    QString name() const override;

private:
    int m_from;
    int m_to;
};

/// Sets the text of one field of one question. Typed text merges: the
/// keystrokes of one run in one field are one step, and a run that ends
/// where it began is no step at all.
class EditTextCommand : public DocumentCommand
{
public:
    enum class Merge {
        Typing, ///< merges with the typing in the same field before it
        Never,  ///< a step of its own
    };

    EditTextCommand(TestDocument &document, int question, Field field, const QString &text,
                    Merge merge);

    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

protected:
    QString name() const override;

private:
    int m_question;
    Field m_field;
    QString m_before;
    QString m_after;
    Merge m_merge;
};

/// Puts a whole test in place of the one being edited, its questions and
/// what is known of its file, as «Выровнять» does. Undone, the test before
/// it is back. Either way the first question is where the user is.
class ReplaceTestCommand : public DocumentCommand
{
public:
    ReplaceTestCommand(TestDocument &document, TestDocument::Content content);

    void redo() override;
    void undo() override;

protected:
    QString name() const override;

private:
    TestDocument::Content m_content; // the test that is not in the document
};

/// Makes answer \a answer (2 to 5) of question \a question the right one:
/// it goes first, where the file keeps the right answer, and the others
/// keep their order («a1 a2 a3 a4 a5» with answer 3 gives «a3 a1 a2 a4 a5»).
/// Done and undone, the user is taken to the right answer.
class RightAnswerCommand : public DocumentCommand
{
public:
    RightAnswerCommand(TestDocument &document, int question, int answer);

    void redo() override;
    void undo() override;

protected:
    QString name() const override;

private:
    int m_question;
    std::array<QString, AnswerCount> m_before;
    std::array<QString, AnswerCount> m_after;
};
