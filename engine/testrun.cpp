// SPDX-License-Identifier: GPL-3.0-or-later
#include "testrun.h"

#include "questionreader.h"
#include "result.h"

#include <algorithm>
#include <variant>

TestRun::TestRun(TestView &view, RotationDraw draw)
    : m_view(view)
    , m_draw(std::move(draw))
{
}

std::optional<LoadError> TestRun::start(const QString &path)
{
    ReadResult read = readQuestionFile(path, m_file);
    if (auto *error = std::get_if<LoadError>(&read))
        return *error;
    LoadedTest &test = std::get<LoadedTest>(read);
    m_state.language = testLanguage(test.questions, test.facts.encoding);
    m_view.languageKnown(m_state.language);
    if (const std::optional<Misalignment> shift = findMisalignment(test)) {
        m_file.close();
        return LoadError::misaligned(path, shift->line, shift->question, m_state.language);
    }
    m_state.questions = std::move(test.questions);
    m_state.encoding = test.facts.encoding;
    begin(0);
    return std::nullopt;
}

void TestRun::start(const QList<Question> &questions, TextEncoding encoding, int first)
{
    m_state.questions = questions;
    m_state.encoding = encoding;
    begin(std::max(0, std::min(first, int(questions.size()) - 1)));
}

void TestRun::begin(int first)
{
    m_state.rightCount = 0;
    m_state.firstQuestion = first;
    m_state.questionsShown = first;
    m_state.wrongCount = 0;
    m_state.phase = TestState::Phase::Answering;
    nextQuestion();
}

QString TestRun::decoded(const QByteArray &text) const
{
    return decodeText(text, m_state.encoding);
}

void TestRun::nextQuestion()
{
    // A new order is drawn even after the last answer, where nobody sees it.
    m_state.answerOrder = answerOrderFor(m_draw());
    if (m_state.questionsShown >= m_state.questions.size()) {
        finish();
        return;
    }
    const Question &question = m_state.questions[m_state.questionsShown];
    ++m_state.questionsShown;
    ShownQuestion shown;
    shown.number = m_state.questionsShown;
    shown.count = int(m_state.questions.size());
    shown.text = decoded(question.text);
    for (size_t slot = 0; slot < shown.answers.size(); ++slot)
        shown.answers[slot] = decoded(question.answer(m_state.answerOrder[slot]));
    m_view.questionShown(shown);
}

void TestRun::answer(Slot slot)
{
    if (m_state.phase != TestState::Phase::Answering)
        return;
    const bool right = m_state.answerOrder[size_t(slot)] == 1;
    if (right)
        ++m_state.rightCount;
    else
        ++m_state.wrongCount;
    m_state.verdictShown = true;
    m_view.verdictShown(right ? Verdict::Right : Verdict::Wrong);

    const Question &question = m_state.questions[m_state.questionsShown - 1];
    m_view.questionReviewed(decoded(question.text), decoded(question.answer(1)));
    nextQuestion();
}

void TestRun::onIndicatorTimeout()
{
    if (!m_state.verdictShown)
        return;
    m_state.verdictShown = false;
    m_view.verdictHidden();
}

void TestRun::finish()
{
    m_state.phase = TestState::Phase::Finished;
    TestSummary summary;
    summary.rightCount = m_state.rightCount;
    summary.wrongCount = m_state.wrongCount;
    summary.percent = percentRight(m_state.rightCount,
                                   int(m_state.questions.size()) - m_state.firstQuestion);
    summary.grade = gradeFor(summary.percent);
    m_view.testFinished(summary);
    m_file.close();
}
