// SPDX-License-Identifier: GPL-3.0-or-later
#include "questioncommands.h"

#include "testdocument.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The context of these texts in a translation. They follow «Отменить» and
// «Повторить» in the Edit menu. The numbers hold whenever they are read:
// the step to undo is the last one done, the step to redo the next.
struct QuestionCommandText
{
    Q_DECLARE_TR_FUNCTIONS(QuestionCommandText)
};

// Typed edits share one id, so that the stack offers them to each other.
constexpr int TypingId = 1;

} // namespace

AddQuestionCommand::AddQuestionCommand(TestDocument &document, int at)
    : m_document(document)
    , m_at(at)
{
    setText(name());
}

QString AddQuestionCommand::name() const
{
    return QuestionCommandText::tr("добавление вопроса %1").arg(m_at + 1);
}

void AddQuestionCommand::redo()
{
    m_document.insertQuestion(m_at, DraftQuestion());
}

void AddQuestionCommand::undo()
{
    // Back to the question the user added after.
    m_document.takeQuestion(m_at, TestDocument::Neighbour::Before);
}

DeleteQuestionCommand::DeleteQuestionCommand(TestDocument &document, int at)
    : m_document(document)
    , m_at(at)
{
    setText(name());
}

QString DeleteQuestionCommand::name() const
{
    return QuestionCommandText::tr("удаление вопроса %1").arg(m_at + 1);
}

void DeleteQuestionCommand::redo()
{
    m_question = m_document.takeQuestion(m_at, TestDocument::Neighbour::After);
}

void DeleteQuestionCommand::undo()
{
    m_document.insertQuestion(m_at, m_question);
}

MoveQuestionCommand::MoveQuestionCommand(TestDocument &document, int from, int to)
    : m_document(document)
    , m_from(from)
    , m_to(to)
{
    setText(name());
}

QString MoveQuestionCommand::name() const
{
    return QuestionCommandText::tr("перемещение вопроса %1 на место %2")
        .arg(m_from + 1)
        .arg(m_to + 1);
}

void MoveQuestionCommand::redo()
{
    m_document.relocateQuestion(m_from, m_to);
}

void MoveQuestionCommand::undo()
{
    m_document.relocateQuestion(m_to, m_from);
}

EditTextCommand::EditTextCommand(TestDocument &document, int question, Field field,
                                 const QString &text, Merge merge)
    : m_document(document)
    , m_question(question)
    , m_field(field)
    , m_before(document.questions()[question].textOf(field))
    , m_after(text)
    , m_merge(merge)
{
    setText(name());
}

QString EditTextCommand::name() const
{
    return QuestionCommandText::tr("правку вопроса %1").arg(m_question + 1);
}

void EditTextCommand::redo()
{
    m_document.setText(m_question, m_field, m_after);
}

void EditTextCommand::undo()
{
    m_document.setText(m_question, m_field, m_before);
}

int EditTextCommand::id() const
{
    return m_merge == Merge::Typing ? TypingId : -1;
}

bool EditTextCommand::mergeWith(const QUndoCommand *other)
{
    // Only typed edits share the id, so the other one is an edit too.
    const auto *next = static_cast<const EditTextCommand *>(other);
    if (next->m_question != m_question || next->m_field != m_field)
        return false;
    m_after = next->m_after;
    // Typed back to where it began: the stack drops the step.
    setObsolete(m_after == m_before);
    return true;
}

ReplaceTestCommand::ReplaceTestCommand(TestDocument &document, TestDocument::Content content)
    : m_document(document)
    , m_content(std::move(content))
{
    setText(name());
}

QString ReplaceTestCommand::name() const
{
    return QuestionCommandText::tr("выравнивание строк файла");
}

void ReplaceTestCommand::redo()
{
    m_document.swapContent(m_content);
}

void ReplaceTestCommand::undo()
{
    m_document.swapContent(m_content);
}

RightAnswerCommand::RightAnswerCommand(TestDocument &document, int question, int answer)
    : m_document(document)
    , m_question(question)
    , m_before(document.questions()[question].answers)
    , m_after(m_before)
{
    // The chosen answer first, the ones before it moved down by one.
    std::rotate(m_after.begin(), m_after.begin() + (answer - 1), m_after.begin() + answer);
    setText(name());
}

QString RightAnswerCommand::name() const
{
    return QuestionCommandText::tr("выбор верного ответа в вопросе %1").arg(m_question + 1);
}

void RightAnswerCommand::redo()
{
    m_document.setAnswers(m_question, m_after);
}

void RightAnswerCommand::undo()
{
    m_document.setAnswers(m_question, m_before);
}
