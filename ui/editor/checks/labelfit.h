// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draftquestion.h"

#include <QFont>
#include <QSize>
#include <QString>

/// Whether a text fits its label in the test window, measured as that
/// window's labels measure it: the question box and an answer box of the
/// window's design, in their fonts, with their wrapping. No window is made.
class LabelFit
{
public:
    /// How much of its label a text fills.
    struct Fill
    {
        /// Per cent of the label: of its lines, the last line used counted
        /// by its width, or of its width where one word is wider. Above 100
        /// exactly when the text does not fit.
        int percent = 0;
        bool fits = true; ///< as fits() says
    };

    /// Needs a QGuiApplication.
    LabelFit();

    /// True if \a text fits the label that shows \a field; the note, which
    /// no test shows, always fits.
    bool fits(Field field, const QString &text) const;

    /// How much of the label that shows \a field \a text fills; 0 for the
    /// note.
    Fill measure(Field field, const QString &text) const;

private:
    /// A label of the test window as the measures see it.
    struct Box
    {
        QFont font;
        QSize size;
        Qt::Alignment alignment;
        int lines = 1; ///< how many lines of text it holds
    };

    static Box makeBox(const QFont &font, const QSize &size, Qt::Alignment alignment);
    /// The label of \a field; null for the note and the separator.
    const Box *boxOf(Field field) const;

    Box m_question;
    Box m_answer;
};
