// SPDX-License-Identifier: GPL-3.0-or-later
#include "testdocument.h"

#include "questioncommands.h"

#include <algorithm>
#include <utility>

TestDocument::TestDocument(QObject *parent)
    : QAbstractListModel(parent)
{
}

TestDocument::~TestDocument() = default;

int TestDocument::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant TestDocument::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    const QString text = m_questions[row].text.simplified();
    const bool empty = !QuestionFormat::hasText(m_questions[row].text);
    switch (role) {
    case Qt::DisplayRole:
        return tr("%1. %2").arg(row + 1).arg(empty ? tr("(пустой вопрос)") : text);
    case Qt::ToolTipRole:
        // The list cuts long questions short; the tooltip has them whole.
        return empty ? QVariant() : QVariant(text);
    default:
        return {};
    }
}

void TestDocument::reset(const QList<DraftQuestion> &questions, const QString &path,
                         const FileFacts &facts, const FileLeftovers &leftovers)
{
    const EditedFile file = EditedFile::opened(questions, path, facts, leftovers);
    Content content{questions, file.facts, file.leftovers, file.realignment};
    m_file.fresh = file.fresh;
    putContent(content);
    m_undoStack.clear();
    if (m_file.path != path) {
        m_file.path = path;
        emit pathChanged(m_file.path);
    }
}

void TestDocument::resetUnsaved(const QList<DraftQuestion> &questions)
{
    reset(questions);
    endFreshness();
    // No step of the stack is the saved test.
    m_undoStack.resetClean();
}

void TestDocument::markSaved(const QString &path)
{
    const EditedFile before = std::exchange(m_file, m_file.saved(path));
    // Freshness ends and the path changes below, each told in its turn.
    m_file.fresh = before.fresh;
    m_file.path = before.path;
    if (!(m_file.leftovers == before.leftovers) || before.realignment)
        emit leftoversChanged();
    // A file now, even an empty one: its remarks are shown.
    endFreshness();
    m_undoStack.setClean();
    if (m_file.path != path) {
        m_file.path = path;
        emit pathChanged(m_file.path);
    }
}

void TestDocument::addQuestion(int at)
{
    if (at >= 0 && at <= count())
        push(new AddQuestionCommand(*this, at));
}

void TestDocument::deleteQuestion(int at)
{
    if (at >= 0 && at < count())
        push(new DeleteQuestionCommand(*this, at));
}

void TestDocument::moveQuestion(int from, int to)
{
    if (from != to && from >= 0 && from < count() && to >= 0 && to < count())
        push(new MoveQuestionCommand(*this, from, to));
}

void TestDocument::editText(int question, Field field, const QString &text)
{
    if (question >= 0 && question < count() && m_questions[question].textOf(field) != text)
        push(new EditTextCommand(*this, question, field, text,
                                 EditTextCommand::Merge::Typing));
}

void TestDocument::replaceText(int question, Field field, const QString &text)
{
    if (question >= 0 && question < count() && m_questions[question].textOf(field) != text)
        push(new EditTextCommand(*this, question, field, text,
                                 EditTextCommand::Merge::Never));
}

void TestDocument::chooseRightAnswer(int question, int answer)
{
    if (question >= 0 && question < count() && answer > 1 && answer <= AnswerCount)
        push(new RightAnswerCommand(*this, question, answer));
}

void TestDocument::realign()
{
    if (!m_file.realignment)
        return;
    const Realignment &realigned = *m_file.realignment;
    push(new ReplaceTestCommand(
        *this, Content{realigned.questions, realigned.facts, realigned.leftovers, std::nullopt}));
}

void TestDocument::push(DocumentCommand *command)
{
    // Those who read freshness, the rows' colours and the window's remarks,
    // learn that it is over before they learn of the change.
    endFreshness();
    m_undoStack.push(command);
}

void TestDocument::endFreshness()
{
    if (!m_file.fresh)
        return;
    m_file.fresh = false;
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1));
}

void TestDocument::insertQuestion(int at, const DraftQuestion &question)
{
    beginInsertRows(QModelIndex(), at, at);
    m_questions.insert(at, question);
    m_fits.insert(at, question.encodingFit());
    endInsertRows();
    renumberFrom(at + 1);
    refreshEncoding();
    emit placeChanged(at, std::nullopt);
}

DraftQuestion TestDocument::takeQuestion(int at, Neighbour then)
{
    beginRemoveRows(QModelIndex(), at, at);
    const DraftQuestion question = m_questions.takeAt(at);
    m_fits.removeAt(at);
    endRemoveRows();
    renumberFrom(at);
    refreshEncoding();
    const int place = then == Neighbour::Before ? std::max(at - 1, 0) : std::min(at, count() - 1);
    emit placeChanged(count() == 0 ? -1 : place, std::nullopt);
    return question;
}

void TestDocument::relocateQuestion(int from, int to)
{
    // The model counts the destination before the move, the list after it.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    m_questions.move(from, to);
    m_fits.move(from, to);
    endMoveRows();
    // Every row between the two places has a new number.
    emit dataChanged(index(std::min(from, to)), index(std::max(from, to)));
    emit placeChanged(to, std::nullopt);
}

void TestDocument::setText(int question, Field field, const QString &text)
{
    m_questions[question].setText(field, text);
    questionChanged(question);
    emit placeChanged(question, field);
}

void TestDocument::setAnswers(int question, const std::array<QString, AnswerCount> &answers)
{
    m_questions[question].answers = answers;
    questionChanged(question);
    emit placeChanged(question, Field::Answer1);
}

void TestDocument::swapContent(Content &content)
{
    putContent(content);
    emit placeChanged(count() == 0 ? -1 : 0, std::nullopt);
}

void TestDocument::putContent(Content &content)
{
    beginResetModel();
    std::swap(m_questions, content.questions);
    std::swap(m_file.facts, content.facts);
    std::swap(m_file.leftovers, content.leftovers);
    std::swap(m_file.realignment, content.realignment);
    m_fits.clear();
    for (const DraftQuestion &question : m_questions)
        m_fits.append(question.encodingFit());
    endResetModel();
    emit leftoversChanged();
    refreshEncoding();
}

void TestDocument::questionChanged(int question)
{
    m_fits[question] = m_questions[question].encodingFit();
    emit questionEdited(question);
    const QModelIndex changed = index(question);
    emit dataChanged(changed, changed);
    refreshEncoding();
}

TestLanguage TestDocument::language() const
{
    // The test program decides on the bytes it reads: the texts as saving
    // encodes them.
    return testLanguage(m_questions, m_file.encoding);
}

void TestDocument::nameStepsAgain()
{
    for (DocumentCommand *step : std::as_const(m_steps))
        step->nameAgain();
}

void TestDocument::renumberFrom(int first)
{
    if (first < count())
        emit dataChanged(index(first), index(count() - 1));
}

void TestDocument::refreshEncoding()
{
    // As saving chooses it: the words after the count are saved too.
    const TextEncoding encoding =
        QuestionFormat::savingEncoding(m_fits, m_file.leftovers.countLineRest);
    if (encoding != m_file.encoding) {
        m_file.encoding = encoding;
        emit encodingChanged(m_file.encoding);
    }
}
