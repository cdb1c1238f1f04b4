#include "testrun.h"

#include "questionreader.h"
#include "result.h"
#include "textcodec.h"

namespace {

constexpr Control AnswerButtons[] = {Control::Abt, Control::Bbt, Control::Cbt, Control::Dbt,
                                     Control::Ebt};
constexpr Control AnswerLabels[] = {Control::Otvet1, Control::Otvet2, Control::Otvet3,
                                    Control::Otvet4, Control::Otvet5};

} // namespace

TestRun::TestRun(TestView &view, RotationDraw draw)
    : m_view(view)
    , m_draw(std::move(draw))
{
}

std::optional<LoadError> TestRun::LoadTest(const QString &path)
{
    if (auto error = ReadQuestionFile(path, TestFile, m_state.Tests, m_state.QuestionCount))
        return error;
    m_state.RightCount = 0;
    m_state.QuestionNo = 0;
    m_state.WrongCount = 0;
    NextQuestion();
    return std::nullopt;
}

void TestRun::NextQuestion()
{
    m_state.AnswerOrder = AnswerOrderFor(m_draw());
    ShowNextQuestion();
    if (m_state.TestFinished)
        ShowResults();
}

void TestRun::ShowNextQuestion()
{
    if (int(m_state.QuestionNo) > int(m_state.QuestionCount) - 1) {
        for (Control button : AnswerButtons)
            m_view.setVisible(button, false);
        m_state.TestFinished = true;
        return;
    }
    ShowQuestion(m_state.QuestionNo);
    ++m_state.QuestionNo;
    m_view.setCaption(Control::Vopros, QStringLiteral("Вопрос %1 из %2")
                                           .arg(m_state.QuestionNo)
                                           .arg(m_state.QuestionCount));
}

void TestRun::ShowQuestion(int index)
{
    const Test &test = m_state.Tests[size_t(index)];
    m_view.setCaption(Control::Qwestion, Cp1251::decode(test.Question));
    for (int slot = 0; slot < 5; ++slot)
        m_view.setCaption(AnswerLabels[slot],
                          Cp1251::decode(test.answer(m_state.AnswerOrder[size_t(slot)])));
}

void TestRun::Answer(Slot slot)
{
    if (m_state.QuestionNo == 0 || m_state.TestFinished)
        return;
    if (m_state.AnswerOrder[size_t(slot)] == 1) {
        ++m_state.RightCount;
        m_view.setVisible(Control::Image7, true);
        m_view.setVisible(Control::Image8, false);
    } else {
        m_view.setVisible(Control::Image7, false);
        ++m_state.WrongCount;
        m_view.setVisible(Control::Image8, true);
    }
    m_indicatorShown = true;
    m_view.setTimerEnabled(true);
    AddToReview();
    NextQuestion();
}

void TestRun::AddToReview()
{
    const Test &test = m_state.Tests[size_t(m_state.QuestionNo - 1)];
    m_view.appendReviewLine(QStringLiteral("Вопрос: ") + Cp1251::decode(test.Question));
    m_view.appendReviewLine(QStringLiteral("Правильный ответ: ") + Cp1251::decode(test.answer(1)));
    m_view.appendReviewLine(QString());
}

void TestRun::TimerTimer()
{
    if (m_indicatorShown) {
        m_view.setVisible(Control::Image7, false);
        m_view.setVisible(Control::Image8, false);
        m_indicatorShown = false;
    }
    m_view.setTimerEnabled(false);
}

void TestRun::ShowResults()
{
    m_view.setVisible(Control::PanOtv, false);
    m_view.setVisible(Control::PanRes, true);
    m_view.setVisible(Control::Textt, true);
    m_view.setVisible(Control::Qwestion, false);
    for (Control button : AnswerButtons)
        m_view.setVisible(button, false);
    for (Control label : AnswerLabels)
        m_view.setVisible(label, false);

    const int percent = Percent(m_state.RightCount, m_state.QuestionCount);
    m_view.setCaption(Control::Ocenka, Grade(percent));
    m_view.setCaption(Control::persent, QStringLiteral("%1%").arg(percent));
    m_view.setCaption(Control::Vopros, QStringLiteral("Тест закончен"));
    m_view.setCaption(Control::pravo, QString::number(m_state.RightCount));
    m_view.setCaption(Control::Nepravo, QString::number(m_state.WrongCount));
    m_view.setVisible(Control::Pravot, true);
    TestFile.close();
}
