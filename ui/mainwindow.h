// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testrun.h"
#include "testview.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>

class EffectLabel;
class FlatButton;
class Label;
class LetterButton;
class Panel;
class ShapedButton;
class StaticText;

/// The main window: the question, the five answers with their letter
/// buttons, the progress and indicator strip, and the result panel (hidden
/// until the test ends). It shows what a test run tells it (TestView) and
/// reports what the user does: the slot chosen, the end of the indicator
/// period, the wish to see the correct answers or to leave.
///
/// Each control keeps its design name as its objectName (Qwestion, Otvet1,
/// Abt, Image7, PanRes, Pravot, ...), where tests and tools find it.
/// Assistive technology hears each letter button by the answer beside it
/// («Ответ A: …»), each result value by its caption («Оценка: 3»), and the
/// result screen's button describes the whole result. A verdict shown again
/// while it is still up is announced again.
///
/// Keyboard: Tab and Shift+Tab go round the letter buttons and the exit
/// button during the test; once "Правильные ответы" shows, it takes the
/// focus, and Tab goes between it and the exit button.
class MainWindow : public QWidget, public TestView
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    /// Times how long the right or wrong indicator stays up (700 ms); runs
    /// once per start.
    QTimer *indicatorTimer() { return &m_indicatorTimer; }

    /// The lines the correct-answers window lists: per answered question
    /// «Вопрос: …», «Правильный ответ: …» and an empty line, in order.
    const QStringList &reviewLines() const { return m_reviewLines; }

    /// Sets every text of the window in the language spoken now, the ones
    /// that show the run's progress and result included; done again on
    /// QEvent::LanguageChange.
    void retranslate();

    void languageKnown(TestLanguage language) override;
    void questionShown(const ShownQuestion &question) override;
    void verdictShown(Verdict verdict) override;
    void verdictHidden() override;
    void questionReviewed(const QString &question, const QString &rightAnswer) override;
    void testFinished(const TestSummary &summary) override;

signals:
    /// The question file is written in \a language: the program is to
    /// speak it (useLanguage()); the window follows by itself.
    void languageChosen(TestLanguage language);
    void answerChosen(Slot slot);
    void correctAnswersRequested();
    /// The red exit button was clicked.
    void exitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildTitleAndQuestion();
    void buildLetterButtons();
    void buildAnswerPanel();
    void buildResultPanel();
    void buildExitButton();
    void buildIndicatorStrip();
    void setKeyboardOrder();
    /// Draws the window off screen if it is not on screen yet.
    void drawBeforeExposed();
    /// Each letter button is heard by the answer beside it («Ответ A: …»).
    void nameLetterButtons();
    /// The strip's text: the question on screen, or the end of the test.
    void showProgress();
    void showSummary(const TestSummary &summary);
    /// Shows \a notice, hiding it first if it is up, so that it is announced again.
    static void announce(StaticText *notice);
    /// Sets a result value and names it for assistive technology after \a caption.
    void setResultValue(EffectLabel *value, const QString &caption, const QString &text);

    bool m_centred = false;
    Panel *m_background = nullptr;
    Label *m_questionLabel = nullptr;
    std::array<LetterButton *, AnswerCount> m_letterButtons{};
    std::array<Label *, AnswerCount> m_answerLabels{};
    Panel *m_answerPanel = nullptr;
    Panel *m_resultPanel = nullptr;
    EffectLabel *m_titleLine1 = nullptr;
    EffectLabel *m_titleLine2 = nullptr;
    EffectLabel *m_resultHeading = nullptr;
    EffectLabel *m_countCaption = nullptr;
    EffectLabel *m_wrongCountCaption = nullptr;
    EffectLabel *m_rightCountCaption = nullptr;
    EffectLabel *m_gradeCaption = nullptr;
    EffectLabel *m_percentValue = nullptr;
    EffectLabel *m_gradeValue = nullptr;
    EffectLabel *m_rightCountValue = nullptr;
    EffectLabel *m_wrongCountValue = nullptr;
    FlatButton *m_correctAnswersButton = nullptr;
    ShapedButton *m_exitButton = nullptr;
    Panel *m_indicatorStrip = nullptr;
    EffectLabel *m_progressText = nullptr;
    StaticText *m_rightIndicator = nullptr;
    StaticText *m_wrongIndicator = nullptr;
    QTimer m_indicatorTimer;
    QStringList m_reviewLines;
    /// What the run has put on screen, for retranslate().
    std::optional<ShownQuestion> m_shownQuestion;
    std::optional<TestSummary> m_summary;
};
