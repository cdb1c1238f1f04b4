// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draftquestion.h"
#include "testlanguage.h"

#include <QByteArray>
#include <QChar>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

/// A question as it is printed: its text and its answers in the order of
/// the paper, with the place of the right one.
struct PaperQuestion
{
    QString text;
    QStringList answers;
    /// Where the right answer stands in answers, from 0.
    int right = 0;
};

/// The test on paper for a day the computers fail: the questions, each
/// with its answers lettered in a shuffled order, and a separate page with
/// the key; in the test's language, whatever language the editor speaks.
namespace PaperTest {

/// The order every printout uses unless told otherwise: the same test gives
/// the same paper and key each time.
constexpr quint32 DefaultSeed = 1;

/// The letter of answer place \a place (from 0) on paper in \a language:
/// А, Б, В, Г, Д in Russian; A, B, C, D, E (Latin) in Kazakh. "?" outside
/// the five places.
QChar letter(int place, TestLanguage language);

/// \a questions as printed: texts as the test window shows them (a single
/// "&" dropped) without the blanks at their ends, wrong answers that show no
/// text (QuestionFormat::hasText()) left out, and the answers of each in an
/// order drawn from \a seed. The same seed gives the same orders.
QList<PaperQuestion> paperQuestions(const QList<DraftQuestion> &questions,
                                    quint32 seed = DefaultSeed);

/// The face the texts of \a questions are printed in: the test window's
/// serif face, bold, for every test alike. Where that bold face lacks a
/// character of the texts (Kazakh letters, on a system with an old
/// Liberation Serif), the bold of another serif face that has them all, if
/// the system has one.
QFont questionFont(const QList<PaperQuestion> &questions);

/// The paper as a PDF document, A4, in the test window's serif face (Times
/// New Roman, or its stand-in Liberation Serif): a title, lines for the
/// student's name, class and the date, the questions, never one split
/// across pages; then, starting a page of its own, the key: each question's
/// number and the letter of its right answer. The paper's own words, its
/// letters and the PDF's title are in \a language (the test's, see
/// testLanguage()); the language the programs speak is the same afterwards.
/// Needs a QGuiApplication.
QByteArray pdf(const QList<PaperQuestion> &questions, TestLanguage language);

} // namespace PaperTest
