// SPDX-License-Identifier: GPL-3.0-or-later
#include "testdocument.h"

#include "questionchecks.h"
#include "questioncommands.h"

#include <QBrush>

#include <algorithm>

TestDocument::TestDocument(const LabelFit &fit, QObject *parent)
    : QAbstractListModel(parent)
    , m_fit(fit)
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
    case Qt::ForegroundRole:
        if (hasError(row) && !m_fresh)
            return QBrush(colorOf(Problem::Severity::Error));
        return {};
    case Qt::ToolTipRole: {
        // The list cuts long questions short; the tooltip has them whole.
        QStringList lines;
        if (!empty)
            lines << text;
        if (hasError(row) && !m_fresh)
            lines << tr("В вопросе есть ошибки.");
        return lines.isEmpty() ? QVariant() : QVariant(lines.join(QLatin1Char('\n')));
    }
    default:
        return {};
    }
}

bool TestDocument::hasError(int index) const
{
    // A question beyond the last the test program reads is an error by its
    // place alone, which moves as questions are added and deleted.
    const QList<Problem> &problems = m_problems[index];
    return !QuestionFormat::isReadableQuestion(index)
        || std::any_of(problems.begin(), problems.end(), [](const Problem &p) {
               return p.severity == Problem::Severity::Error;
           });
}

QList<Problem> TestDocument::problemsOf(int index) const
{
    QList<Problem> problems = placeProblems(index);
    for (Problem problem : m_problems[index]) {
        problem.question = index;
        problems.append(problem);
    }
    return problems;
}

void TestDocument::reset(const QList<DraftQuestion> &questions, const QString &path,
                         const FileFacts &facts, const FileLeftovers &leftovers)
{
    Content content{questions, facts, leftovers, realignTest(questions, facts, leftovers)};
    m_fresh = path.isEmpty()
        && std::all_of(questions.begin(), questions.end(),
                       [](const DraftQuestion &question) { return question == DraftQuestion(); });
    putContent(content);
    m_undoStack.clear();
    if (m_path != path) {
        m_path = path;
        emit pathChanged(m_path);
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
    // The file is now as the writer makes it: the words after the count
    // stay, the lines no question held are gone.
    m_facts = FileFacts();
    m_facts.encoding = m_encoding;
    m_facts.byteOrderMark = m_encoding == TextEncoding::Utf8;
    m_facts.countLineRest =
        encodeText(m_leftovers.countLineRest, m_encoding).value_or(QByteArray());
    // Saved, every block is whole.
    if (!m_leftovers.lines.isEmpty() || m_realignment || m_leftovers.firstCutShort > 0) {
        m_leftovers.lines.clear();
        m_leftovers.firstCutShort = 0;
        m_realignment.reset();
        emit leftoversChanged();
    }
    // A file now, even an empty one: its remarks are shown.
    endFreshness();
    m_undoStack.setClean();
    if (m_path != path) {
        m_path = path;
        emit pathChanged(m_path);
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
    if (!m_realignment)
        return;
    const Realignment &realigned = *m_realignment;
    push(new ReplaceTestCommand(
        *this, Content{realigned.questions, realigned.facts, realigned.leftovers, std::nullopt}));
}

void TestDocument::push(QUndoCommand *command)
{
    // Those who read freshness, the rows' colours and the window's remarks,
    // learn that it is over before they learn of the change.
    endFreshness();
    m_undoStack.push(command);
}

void TestDocument::endFreshness()
{
    if (!m_fresh)
        return;
    m_fresh = false;
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1));
}

void TestDocument::insertQuestion(int at, const DraftQuestion &question)
{
    beginInsertRows(QModelIndex(), at, at);
    m_questions.insert(at, question);
    m_fits.insert(at, question.encodingFit());
    m_problems.insert(at, checkTexts(at));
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
    m_problems.removeAt(at);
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
    m_problems.move(from, to);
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
    std::swap(m_facts, content.facts);
    std::swap(m_leftovers, content.leftovers);
    std::swap(m_realignment, content.realignment);
    m_fits.clear();
    m_problems.clear();
    for (int i = 0; i < m_questions.size(); ++i) {
        m_fits.append(m_questions[i].encodingFit());
        m_problems.append(checkTexts(i));
    }
    endResetModel();
    emit leftoversChanged();
    refreshEncoding();
}

void TestDocument::questionChanged(int question)
{
    m_fits[question] = m_questions[question].encodingFit();
    m_problems[question] = checkTexts(question);
    const QModelIndex changed = index(question);
    emit dataChanged(changed, changed);
    refreshEncoding();
}

TestLanguage TestDocument::language() const
{
    // The test program decides on the bytes it reads: the texts as saving
    // encodes them.
    return testLanguage(m_questions, m_encoding);
}

void TestDocument::checkAgain()
{
    for (int i = 0; i < count(); ++i)
        m_problems[i] = checkTexts(i);
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1));
}

void TestDocument::nameStepsAgain()
{
    // Every command on the stack is one of the document's own, pushed by
    // push(); the stack hands them out as const only.
    for (int i = 0; i < m_undoStack.count(); ++i) {
        auto *step = dynamic_cast<const DocumentCommand *>(m_undoStack.command(i));
        if (step)
            const_cast<DocumentCommand *>(step)->nameAgain();
    }
}

QList<Problem> TestDocument::checkTexts(int index) const
{
    QList<Problem> problems = checkQuestion(m_questions, index, m_fit);
    // What the place says is added where the question is when asked.
    problems.removeIf([](const Problem &p) { return p.kind == Problem::Kind::TooManyQuestions; });
    return problems;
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
        QuestionFormat::savingEncoding(m_fits, m_leftovers.countLineRest);
    if (encoding != m_encoding) {
        m_encoding = encoding;
        emit encodingChanged(m_encoding);
    }
}
