#pragma once

#include "loaderror.h"
#include "rotation.h"
#include "testrun.h"
#include "testview.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>

class EffectLabel;
class FlatButton;
class ImageButton;
class Label;
class Panel;
class StaticText;
class TPravOtv;

/// The main window: the question, the five answers with their letter
/// buttons, the progress and indicator strip, and the result panel.
/// Showing it starts the test on the question file it was made for.
class TForm1 : public QWidget, public TestView
{
    Q_OBJECT

public:
    explicit TForm1(const QString &questionFile, RotationDraw draw = ClockSeededDraw(),
                    QWidget *parent = nullptr);
    ~TForm1() override;

    /// Why the test could not start, once the window has been shown.
    const std::optional<LoadError> &loadError() const { return m_loadError; }

    /// The window that lists the correct answers; its memo receives the
    /// review lines and the result panel's button opens it.
    void setCorrectAnswersWindow(TPravOtv *window);

    const TestRun &testRun() const { return m_run; }

    void setCaption(Control control, const QString &text) override;
    void setVisible(Control control, bool visible) override;
    void setTimerEnabled(bool enabled) override;
    void appendReviewLine(const QString &line) override;
    using QWidget::setVisible;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildTitleAndQuestion();
    void buildLetterButtons();
    void buildAnswerPanel();
    void buildResultPanel();
    void buildIndicatorStrip();
    EffectLabel *effectLabel(QWidget *parent, const char *name, const QRect &design,
                             const QFont &font, const QColor &color, const QString &text);
    QWidget *&control(Control c) { return m_controls[size_t(c)]; }

    void FormShow();
    void TimerTimer();
    void Exit2Click();
    void PravotClick();

    QString m_questionFile;
    TestRun m_run;
    std::optional<LoadError> m_loadError;
    bool m_started = false;
    QPointer<TPravOtv> m_pravOtv;
    std::array<QWidget *, size_t(Control::Pravot) + 1> m_controls{};

    Panel *Panel2 = nullptr;
    Label *Qwestion = nullptr;
    Panel *Panel1 = nullptr;
    std::array<ImageButton *, 5> m_letterButtons{}; // Abt .. Ebt
    Panel *PanOtv = nullptr;
    Panel *PanRes = nullptr;
    FlatButton *Pravot = nullptr;
    ImageButton *Exit2 = nullptr;
    Panel *Panel3 = nullptr;
    QTimer Timer;
};
