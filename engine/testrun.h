// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loaderror.h"
#include "question.h"
#include "questionfile.h"
#include "rotation.h"
#include "testview.h"
#include "textencoding.h"

#include <QList>

#include <array>
#include <cstdint>
#include <optional>

/// Answer slots: the letter buttons A to E.
enum class Slot { A, B, C, D, E };

/// Everything a test run knows; all zero before the test starts.
struct TestState
{
    enum class Phase {
        NotStarted, ///< nothing on screen yet
        Answering,  ///< question `questionsShown` is on screen
        Finished,   ///< no question left; the result is on screen
    };

    Phase phase = Phase::NotStarted;
    QList<Question> questions;
    /// What the question texts are decoded with when shown.
    TextEncoding encoding = TextEncoding::Windows1251;
    /// The language the texts are written in (testLanguage()), for a run
    /// on a file; Russian otherwise.
    TestLanguage language = TestLanguage::Russian;
    /// Questions shown so far, counted from the first question of the test;
    /// the one on screen is questions[questionsShown - 1].
    int questionsShown = 0;
    /// Where the run began: 0, but for an editor's preview from the middle,
    /// which skips the questions before it and grades the rest only.
    int firstQuestion = 0;
    int rightCount = 0;
    int wrongCount = 0;
    /// Answer number (1 to 5) shown in each slot A to E.
    std::array<uint8_t, AnswerCount> answerOrder{};
    /// A verdict is up, waiting for the indicator period to end.
    bool verdictShown = false;

    bool finished() const { return phase == Phase::Finished; }
};

/// One test from its first question to its result summary: a small state
/// machine that tells a TestView what happens. One object per run.
class TestRun
{
public:
    explicit TestRun(TestView &view, RotationDraw draw = clockSeededDraw());

    /// Reads the question file at \a path and shows question 1. The file
    /// stays open, and others cannot write it, until the result. A file
    /// whose blocks are shifted (findMisalignment()) is refused: the student
    /// would be graded against the wrong answers. On an error nothing is
    /// shown and nothing changes; the caller reports it.
    std::optional<LoadError> start(const QString &path);

    /// Shows question \a first + 1 (from 0) of \a questions, already in
    /// memory: 1 to MaxQuestions of them, their texts in \a encoding. No file
    /// is read. The questions before \a first are skipped: neither asked nor
    /// counted in the result.
    void start(const QList<Question> &questions, TextEncoding encoding, int first = 0);

    /// Answers the question on screen with \a slot, as a click on that
    /// slot's letter button does. Ignored before the start and after the end.
    void answer(Slot slot);

    /// The indicator period is over: the verdict, if one is up, goes.
    void onIndicatorTimeout();

    const TestState &state() const { return m_state; }
    /// True from a successful start on a file until the result summary.
    bool fileOpen() const { return m_file.isOpen(); }

private:
    void begin(int first);
    void nextQuestion();
    void finish();
    QString decoded(const QByteArray &text) const;

    TestView &m_view;
    RotationDraw m_draw;
    QuestionFile m_file;
    TestState m_state;
};
