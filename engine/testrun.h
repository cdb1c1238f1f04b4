#pragma once

#include "loaderror.h"
#include "question.h"
#include "questionfile.h"
#include "rotation.h"
#include "testview.h"
#include "textencoding.h"

#include <array>
#include <cstdint>
#include <optional>

/// Everything a test run knows; all zero before the test starts.
struct TestState
{
    QuestionList questions;
    uint8_t questionCount = 0;
    /// What the question texts are decoded with when shown.
    TextEncoding encoding = TextEncoding::Windows1251;
    /// Questions shown so far; the one on screen is questions[questionsShown - 1].
    uint8_t questionsShown = 0;
    uint8_t rightCount = 0;
    uint8_t wrongCount = 0;
    /// Answer number (1 to 5) shown in each slot A to E.
    std::array<uint8_t, 5> answerOrder{};
    bool finished = false;
};

/// Answer slots: the letter buttons A to E.
enum class Slot { A, B, C, D, E };

/// One test from its first question to its result summary. Drives the
/// windows only through TestView; one object per run.
class TestRun
{
public:
    explicit TestRun(TestView &view, RotationDraw draw = clockSeededDraw());

    /// Reads the question file at \a path and shows question 1. On an error
    /// nothing is shown and nothing changes; the caller reports it.
    std::optional<LoadError> start(const QString &path);

    /// Shows question 1 of questions already in memory: entries 0 to
    /// \a count - 1 of \a questions, \a count from 1 to MaxQuestions, their
    /// texts in \a encoding. No file is read or held open.
    void start(const QuestionList &questions, int count, TextEncoding encoding);

    /// Answers the question on screen with \a slot, as a click on that
    /// slot's letter button does. Ignored before the start and after the end.
    void answer(Slot slot);

    /// The indicator timer's tick: hides the indicator, stops the timer.
    void onIndicatorTimeout();

    const TestState &state() const { return m_state; }
    /// True from a successful start until the result summary.
    bool fileOpen() const { return m_file.isOpen(); }

private:
    void begin();
    void nextQuestion();
    void showNextQuestion();
    void showQuestion(const Question &question);
    void addToReview(const Question &question);
    void showResults();

    TestView &m_view;
    RotationDraw m_draw;
    QuestionFile m_file;
    TestState m_state;
    bool m_indicatorShown = false;
};
