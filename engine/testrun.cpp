#include "testrun.h"

#include "questionreader.h"
#include "result.h"

namespace {

constexpr Control LetterButtons[] = {Control::Abt, Control::Bbt, Control::Cbt, Control::Dbt,
                                     Control::Ebt};
constexpr Control AnswerLabels[] = {Control::Otvet1, Control::Otvet2, Control::Otvet3,
                                    Control::Otvet4, Control::Otvet5};

} // namespace

TestRun::TestRun(TestView &view, RotationDraw draw)
    : m_view(view)
    , m_draw(std::move(draw))
{
}

std::optional<LoadError> TestRun::start(const QString &path)
{
    FileFacts facts;
    if (auto error = readQuestionFile(path, m_file, m_state.questions, m_state.questionCount,
                                      &facts))
        return error;
    m_state.encoding = facts.encoding;
    begin();
    return std::nullopt;
}

void TestRun::start(const QuestionList &questions, int count, TextEncoding encoding)
{
    m_state.questions = questions;
    m_state.questionCount = uint8_t(count);
    m_state.encoding = encoding;
    begin();
}

void TestRun::begin()
{
    m_state.rightCount = 0;
    m_state.questionsShown = 0;
    m_state.wrongCount = 0;
    nextQuestion();
}

void TestRun::nextQuestion()
{
    m_state.answerOrder = answerOrderFor(m_draw());
    showNextQuestion();
    if (m_state.finished)
        showResults();
}

void TestRun::showNextQuestion()
{
    if (m_state.questionsShown >= m_state.questionCount) {
        for (Control button : LetterButtons)
            m_view.setVisible(button, false);
        m_state.finished = true;
        return;
    }
    showQuestion(m_state.questions[m_state.questionsShown]);
    ++m_state.questionsShown;
    m_view.setText(Control::Vopros, QStringLiteral("Вопрос %1 из %2")
                                        .arg(m_state.questionsShown)
                                        .arg(m_state.questionCount));
}

void TestRun::showQuestion(const Question &question)
{
    m_view.setText(Control::Qwestion, decodeText(question.text, m_state.encoding));
    for (size_t slot = 0; slot < 5; ++slot)
        m_view.setText(AnswerLabels[slot],
                       decodeText(question.answer(m_state.answerOrder[slot]), m_state.encoding));
}

void TestRun::answer(Slot slot)
{
    if (m_state.questionsShown == 0 || m_state.finished)
        return;
    if (m_state.answerOrder[size_t(slot)] == 1) {
        ++m_state.rightCount;
        m_view.setVisible(Control::Image7, true);
        m_view.setVisible(Control::Image8, false);
    } else {
        m_view.setVisible(Control::Image7, false);
        ++m_state.wrongCount;
        m_view.setVisible(Control::Image8, true);
    }
    m_indicatorShown = true;
    m_view.setIndicatorTimerRunning(true);
    addToReview(m_state.questions[m_state.questionsShown - 1]);
    nextQuestion();
}

void TestRun::addToReview(const Question &question)
{
    m_view.appendReviewLine(QStringLiteral("Вопрос: ")
                            + decodeText(question.text, m_state.encoding));
    m_view.appendReviewLine(QStringLiteral("Правильный ответ: ")
                            + decodeText(question.answer(1), m_state.encoding));
    m_view.appendReviewLine(QString());
}

void TestRun::onIndicatorTimeout()
{
    if (m_indicatorShown) {
        m_view.setVisible(Control::Image7, false);
        m_view.setVisible(Control::Image8, false);
        m_indicatorShown = false;
    }
    m_view.setIndicatorTimerRunning(false);
}

void TestRun::showResults()
{
    m_view.setVisible(Control::PanOtv, false);
    m_view.setVisible(Control::PanRes, true);
    m_view.setVisible(Control::Textt, true);
    m_view.setVisible(Control::Qwestion, false);
    for (Control button : LetterButtons)
        m_view.setVisible(button, false);
    for (Control label : AnswerLabels)
        m_view.setVisible(label, false);

    const int percent = percentRight(m_state.rightCount, m_state.questionCount);
    m_view.setText(Control::Ocenka, gradeFor(percent));
    m_view.setText(Control::persent, QStringLiteral("%1%").arg(percent));
    m_view.setText(Control::Vopros, QStringLiteral("Тест закончен"));
    m_view.setText(Control::pravo, QString::number(m_state.rightCount));
    m_view.setText(Control::Nepravo, QString::number(m_state.wrongCount));
    m_view.setVisible(Control::Pravot, true);
    m_file.close();
}
