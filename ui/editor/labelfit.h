#pragma once

#include "draftquestion.h"

#include <QString>

#include <memory>

class Label;
class MainWindow;

/// Whether a text fits its label in the test window, measured with that
/// window's own labels: the question label and an answer label of a real,
/// never shown main window, with their fonts, boxes and wrapping.
class LabelFit
{
public:
    /// Needs a QApplication.
    LabelFit();
    ~LabelFit();
    LabelFit(const LabelFit &) = delete;
    LabelFit &operator=(const LabelFit &) = delete;

    /// True if \a text fits the label that shows \a field; the note, which
    /// no test shows, always fits.
    bool fits(Field field, const QString &text) const;

private:
    std::unique_ptr<MainWindow> m_window;
    const Label *m_questionLabel = nullptr;
    const Label *m_answerLabel = nullptr;
};
