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

DocumentCommand::DocumentCommand(TestDocument &document)
    : m_document(document)
{
    m_document.m_steps.append(this);
}

DocumentCommand::~DocumentCommand()
{
    m_document.m_steps.removeOne(this);
}

void DocumentCommand::insertQuestion(int at, const DraftQuestion &question)
{
    m_document.insertQuestion(at, question);
}

DraftQuestion DocumentCommand::takeQuestion(int at, TestDocument::Neighbour then)
{
    return m_document.takeQuestion(at, then);
}

void DocumentCommand::relocateQuestion(int from, int to)
{
    m_document.relocateQuestion(from, to);
}

void DocumentCommand::changeText(int question, Field field, const QString &text)
{
    m_document.setText(question, field, text);
}

void DocumentCommand::setAnswers(int question, const std::array<QString, AnswerCount> &answers)
{
    m_document.setAnswers(question, answers);
}

void DocumentCommand::swapContent(TestDocument::Content &content)
{
    m_document.swapContent(content);
}

AddQuestionCommand::AddQuestionCommand(TestDocument &document, int at)
    : DocumentCommand(document)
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
    insertQuestion(m_at, DraftQuestion());
}

void AddQuestionCommand::undo()
{
    // Back to the question the user added after.
    takeQuestion(m_at, TestDocument::Neighbour::Before);
}

DeleteQuestionCommand::DeleteQuestionCommand(TestDocument &document, int at)
    : DocumentCommand(document)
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
    m_question = takeQuestion(m_at, TestDocument::Neighbour::After);
}

void DeleteQuestionCommand::undo()
{
    insertQuestion(m_at, m_question);
}

MoveQuestionCommand::MoveQuestionCommand(TestDocument &document, int from, int to)
    : DocumentCommand(document)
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
    relocateQuestion(m_from, m_to);
}

void MoveQuestionCommand::undo()
{
    relocateQuestion(m_to, m_from);
}

EditTextCommand::EditTextCommand(TestDocument &document, int question, Field field,
                                 const QString &text, Merge merge)
    : DocumentCommand(document)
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
    changeText(m_question, m_field, m_after);
}

void EditTextCommand::undo()
{
    changeText(m_question, m_field, m_before);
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
    : DocumentCommand(document)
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
    swapContent(m_content);
}

void ReplaceTestCommand::undo()
{
    swapContent(m_content);
}

RightAnswerCommand::RightAnswerCommand(TestDocument &document, int question, int answer)
    : DocumentCommand(document)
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
    setAnswers(m_question, m_after);
}

void RightAnswerCommand::undo()
{
    setAnswers(m_question, m_before);
}
