// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Moodle's documented examples of its Aiken and GIFT formats, written out
// from its pages on the formats, and what the tests look for in what the
// editor makes of them.

#include "draftquestion.h"
#include "importedtest.h"

#include <QList>
#include <QString>
#include <QStringList>

/// A question with «&» and «&&» in its wrong answers, which an export must
/// write as the test window shows them, as it does the question and the
/// right answer.
inline DraftQuestion ampersandsInWrongAnswers()
{
    DraftQuestion question;
    question.text = QStringLiteral("Что значит «R&&D»?");
    question.answers = {QStringLiteral("Исследования и разработки"), QStringLiteral("R&&D"),
                        QStringLiteral("Наука && жизнь"), QStringLiteral("&Ничего"),
                        QStringLiteral("&&&&")};
    return question;
}

/// The example on Moodle's page on the Aiken format: a question with four
/// choices and one with six, one with "A." choices and one with "A)".
inline QString aikenDocumentedExample()
{
    return QStringLiteral("What is the correct answer to this question?\n"
                          "A. Is it this one?\n"
                          "B. Maybe this answer?\n"
                          "C. Possibly this one?\n"
                          "D. Must be this one!\n"
                          "ANSWER: D\n"
                          "\n"
                          "Which LMS has the most quiz import formats?\n"
                          "A) Moodle\n"
                          "B) ATutor\n"
                          "C) Claroline\n"
                          "D) Blackboard\n"
                          "E) WebCT\n"
                          "F) Ilias\n"
                          "ANSWER: A\n");
}

/// The multiple-choice examples on Moodle's page on the GIFT format: the
/// answers after the question, inside the sentence, and over several
/// indented lines.
inline QString giftMultipleChoiceExamples()
{
    return QStringLiteral("Who's buried in Grant's tomb?{~Grant ~Jefferson =no one}\n"
                          "\n"
                          "Grant is {~buried =entombed ~living} in Grant's tomb.\n"
                          "\n"
                          "The American holiday of Thanksgiving is celebrated on the {\n"
                          "    ~second\n"
                          "    ~third\n"
                          "    =fourth\n"
                          "} Thursday of November.\n"
                          "\n"
                          "Japanese characters originally came from what country? {\n"
                          "    ~India\n"
                          "    =China\n"
                          "    ~Korea\n"
                          "    ~Egypt\n"
                          "}\n");
}

/// The quick examples at the top of Moodle's GIFT page: one question of
/// each kind, with comments and names.
inline QString giftQuickExamples()
{
    return QStringLiteral(
        "// true/false\n"
        "::Q1:: 1+1=2 {T}\n"
        "\n"
        "// multiple choice with specified feedback for right and wrong answers\n"
        "::Q2:: What's between orange and green in the spectrum?\n"
        "{ =yellow # right; good! ~red # wrong, it's yellow ~blue # wrong, it's yellow }\n"
        "\n"
        "// fill-in-the-blank\n"
        "::Q3:: Two plus {=two =2} equals four.\n"
        "\n"
        "// matching\n"
        "::Q4:: Which animal eats which food? { =cat -> cat food =dog -> dog food }\n"
        "\n"
        "// math range question\n"
        "::Q5:: What is a number from 1 to 5? {#3:2}\n"
        "\n"
        "// math range specified with interval end points\n"
        "::Q6:: What is a number from 1 to 5? {#1..5}\n"
        "\n"
        "// multiple numeric answers with partial credit and feedback\n"
        "::Q7:: When was Ulysses S. Grant born? {#\n"
        "         =1822:0      # Correct! Full credit.\n"
        "         =%50%1822:2  # He was born in 1822. Half credit for being close.\n"
        "}\n"
        "\n"
        "// essay\n"
        "::Q8:: How are you? {}\n");
}

/// The example of Moodle's GIFT page for several right answers, each
/// worth part of the grade.
inline QString giftSeveralRightAnswersExample()
{
    return QStringLiteral("What two people are entombed in Grant's tomb? {\n"
                          "   ~%-100%No one\n"
                          "   ~%50%Grant\n"
                          "   ~%50%Grant's wife\n"
                          "   ~%-100%Grant's father\n"
                          "}\n");
}

/// The examples of Moodle's GIFT page for its special characters, and for
/// feedback on each answer.
inline QString giftSpecialCharacterExamples()
{
    return QStringLiteral("1 + 2 \\= {3}\n"
                          "\n"
                          "The largest desert on Earth is\\: {\n"
                          "=Antarctica\n"
                          "~Sahara Desert\n"
                          "~Australian Desert\n"
                          "~Arabian Desert\n"
                          "}\n"
                          "\n"
                          "Japanese characters originally came from which country? {\n"
                          "~India #Sorry.\n"
                          "=China #Correct!\n"
                          "~Korea #Try again.\n"
                          "~Egypt #That's not it.\n"
                          "}\n");
}

/// A question's texts in one line, « | » between them: question, then
/// answers 1 (the right one) to 5, then the note where it has one.
inline QString flat(const DraftQuestion &question)
{
    QStringList texts{question.text};
    for (const QString &answer : question.answers)
        texts << answer;
    if (!question.note.isEmpty())
        texts << QStringLiteral("note: ") + question.note;
    return texts.join(QStringLiteral(" | "));
}

inline QStringList flat(const QList<DraftQuestion> &questions)
{
    QStringList all;
    for (const DraftQuestion &question : questions)
        all << flat(question);
    return all;
}

/// True if \a test has the remarks \a expected, in order, each at its place
/// and with a word of it: «8, вопрос 2: Ilias» is a remark on line 8 about
/// question 2 (counted from 1) that says «Ilias»; «3: Grant» one on line 3,
/// which was left out.
inline bool remarksMatch(const ImportedTest &test, const QStringList &expected)
{
    if (test.remarks.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const ImportRemark &remark = test.remarks[i];
        const QString place = remark.question < 0
            ? QString::number(remark.line)
            : QStringLiteral("%1, вопрос %2").arg(remark.line).arg(remark.question + 1);
        const QString word = expected[i].section(QStringLiteral(": "), 1);
        if (expected[i].section(QStringLiteral(": "), 0, 0) != place
            || !remark.message.contains(word))
            return false;
    }
    return true;
}
