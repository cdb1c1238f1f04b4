#pragma once

#include "testrun.h"

#include <QTimer>
#include <QWidget>

#include <array>

class EffectLabel;
class FlatButton;
class Label;
class LetterButton;
class Panel;
class ShapedButton;
class StaticText;

/// The main window: the question, the five answers with their letter
/// buttons, the progress and indicator strip, and the result panel (hidden
/// until the test ends). It knows nothing of the test: the letter buttons
/// report the slot chosen, and the window's controls are found by their
/// design names (objectName) by whoever fills them.
///
/// Keyboard: Tab and Shift+Tab go round the letter buttons and the exit
/// button during the test; once "Правильные ответы" shows, it takes the
/// focus, and Tab goes between it and the exit button.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    /// Times how long the right or wrong indicator stays up (700 ms).
    QTimer *indicatorTimer() { return &m_indicatorTimer; }

signals:
    void answerChosen(Slot slot);
    void correctAnswersRequested();
    /// The red exit button was clicked.
    void exitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildTitleAndQuestion();
    void buildLetterButtons();
    void buildAnswerPanel();
    void buildResultPanel();
    void buildExitButton();
    void buildIndicatorStrip();
    void setKeyboardOrder();

    bool m_centred = false;
    Panel *m_background = nullptr;
    Label *m_questionLabel = nullptr;
    std::array<LetterButton *, 5> m_letterButtons{};
    Panel *m_answerPanel = nullptr;
    Panel *m_resultPanel = nullptr;
    FlatButton *m_correctAnswersButton = nullptr;
    ShapedButton *m_exitButton = nullptr;
    Panel *m_indicatorStrip = nullptr;
    QTimer m_indicatorTimer;
};
