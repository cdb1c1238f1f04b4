// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "questionchecks.h"

#include <QIdentityProxyModel>
#include <QList>

class LabelFit;
class TestDocument;

/// The questions of a TestDocument as the window's list shows them: the
/// document's rows, red where a question has an error (ForegroundRole), the
/// error said in the tooltip after the text (ToolTipRole).
///
/// Keeps the problems of each question, as checkQuestion() finds them: a
/// question is checked when it comes into the test and again when its texts
/// change (TestDocument::questionEdited()), never when another question
/// changes or when it only moves. Each of its signals comes once the
/// problems follow the document's change, so whatever it tells may ask
/// problemsOf() at once.
class CheckedQuestions : public QIdentityProxyModel
{
    Q_OBJECT

public:
    /// Follows \a document and measures its texts with \a fit; both must
    /// outlive it.
    CheckedQuestions(TestDocument &document, const LabelFit &fit, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    TestDocument &document() { return m_document; }
    /// True if question \a index (from 0) has an error: the list shows it
    /// red, unless the test is fresh (TestDocument::isFresh()).
    bool hasError(int index) const;
    /// The problems of question \a index, as checkQuestion() finds them at
    /// its place now; none for a place out of range.
    QList<Problem> problemsOf(int index) const;
    /// Checks every question again, as when the program comes to speak
    /// another language: the problems' messages are then in that language.
    /// Tells the views that every row changed.
    void checkAgain();

private:
    // The problems of question \a index, its place in the test aside.
    QList<Problem> checkTexts(int index) const;

    TestDocument &m_document;
    const LabelFit &m_fit;
    // Per question, in the document's order: checkTexts() as it last changed.
    QList<QList<Problem>> m_problems;
};
