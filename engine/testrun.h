#pragma once

#include "loaderror.h"
#include "questionfile.h"
#include "rotation.h"
#include "test.h"
#include "testview.h"

#include <array>
#include <cstdint>
#include <optional>

/// Everything a test run knows; all zero before the test starts.
struct TestState
{
    TestArray Tests;
    uint8_t QuestionCount = 0;
    /// Questions shown so far; the question on screen is Tests[QuestionNo - 1].
    uint8_t QuestionNo = 0;
    uint8_t RightCount = 0;
    uint8_t WrongCount = 0;
    /// Answer number (1 to 5) shown in each slot A to E.
    std::array<uint8_t, 5> AnswerOrder{};
    bool TestFinished = false;
};

/// Answer slots, the letter buttons A to E.
enum Slot { SlotA, SlotB, SlotC, SlotD, SlotE };

/// One test from its first question to its result summary. Drives the
/// windows only through `TestView`; one object per run.
class TestRun
{
public:
    explicit TestRun(TestView &view, RotationDraw draw = ClockSeededDraw());

    /// Reads the question file at `path` and shows question 1. On an error
    /// nothing is shown and nothing changes; the caller reports it.
    std::optional<LoadError> LoadTest(const QString &path);

    /// Answers the question on screen with `slot`, as a click on that
    /// slot's letter button does. Ignored before the start and after the end.
    void Answer(Slot slot);

    /// The indicator timer's tick: hides the indicator, stops the timer.
    void TimerTimer();

    const TestState &state() const { return m_state; }
    bool fileOpen() const { return TestFile.isOpen(); }

private:
    void NextQuestion();
    void ShowNextQuestion();
    void ShowQuestion(int index);
    void AddToReview();
    void ShowResults();

    TestView &m_view;
    RotationDraw m_draw;
    QuestionFile TestFile; // before the state: the texts read live in it
    TestState m_state;
    bool m_indicatorShown = false;
};
