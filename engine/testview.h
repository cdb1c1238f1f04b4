// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "questionformat.h"
#include "testlanguage.h"

#include <QString>

#include <array>

/// A question as it goes on screen.
struct ShownQuestion
{
    /// Its number, counted from 1, and the number of questions in the test.
    int number = 0;
    int count = 0;
    QString text;
    /// The answers in slot order: slot A first, slot E last.
    std::array<QString, AnswerCount> answers;
};

/// The verdict on an answer.
enum class Verdict { Right, Wrong };

/// The result of a finished test.
struct TestSummary
{
    int rightCount = 0;
    int wrongCount = 0;
    /// Right answers in per cent, rounded (percentRight()).
    int percent = 0;
    /// School grade 2 to 5 (gradeFor()).
    int grade = 2;
};

/// What a test run tells the windows, as it happens. The windows decide
/// what each event looks like.
class TestView
{
public:
    virtual ~TestView() = default;

    /// The question file's texts are written in \a language: the view speaks
    /// it from now on. Comes once per start on a file, before anything else,
    /// and before the file is refused for shifted lines, so that the refusal
    /// is in that language too. A start on questions already in memory (the
    /// editor's preview) leaves the language as it is.
    virtual void languageKnown(TestLanguage) {}

    /// \a question is on screen, ready to be answered.
    virtual void questionShown(const ShownQuestion &question) = 0;

    /// The verdict on the latest answer is up. It stays up until
    /// verdictHidden(); the view starts its indicator period, whose end it
    /// reports to TestRun::onIndicatorTimeout(), unless a period is running
    /// already: a second verdict does not restart it.
    virtual void verdictShown(Verdict verdict) = 0;
    virtual void verdictHidden() = 0;

    /// The question \a question was answered (right or wrong); \a rightAnswer
    /// is its correct answer. Comes for every answer, in the order asked.
    virtual void questionReviewed(const QString &question, const QString &rightAnswer) = 0;

    /// No question is left: the answers go and \a summary shows.
    virtual void testFinished(const TestSummary &summary) = 0;
};
