#pragma once

#include <QByteArray>

#include <array>

/// Most questions a test can hold.
constexpr int MaxQuestions = 30;
/// Answers per question; answer 1 is always the correct one.
constexpr int AnswerCount = 5;

/// One question as read from the question file. Texts are the file's own
/// Windows-1251 bytes; they are decoded only when shown.
struct Test
{
    QByteArray Question;
    /// Answers[0] holds answer 1 (the correct one) ... Answers[4] answer 5.
    std::array<QByteArray, AnswerCount> Answers;

    /// Answer number n, counted from 1 as the file counts them.
    const QByteArray &answer(int n) const { return Answers[n - 1]; }
};

using TestArray = std::array<Test, MaxQuestions>;
