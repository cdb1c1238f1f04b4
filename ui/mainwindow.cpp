// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "effectlabel.h"
#include "flatbutton.h"
#include "fonts.h"
#include "label.h"
#include "letterbutton.h"
#include "mainwindowdesign.h"
#include "panel.h"
#include "shapedbutton.h"
#include "statictext.h"
#include "windowparts.h"

#include <QEvent>
#include <QImage>
#include <QScreen>
#include <QWindow>

namespace Design = MainWindowDesign;
using namespace WindowParts;

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_indicatorTimer(this)
{
    setObjectName(QStringLiteral("Form1"));
    announceAsWindow("MainWindow");
    setWindowIcon(programIcon());
    setFixedSize(Design::ClientSize);

    m_background = addPanel(this, "Panel2", rect(), Design::White, true);

    buildTitleAndQuestion();
    buildLetterButtons();
    buildAnswerPanel();
    buildResultPanel();
    buildExitButton();
    buildIndicatorStrip();
    setKeyboardOrder();
    retranslate();

    m_indicatorTimer.setObjectName(QStringLiteral("Timer"));
    m_indicatorTimer.setInterval(Design::IndicatorTime);
    m_indicatorTimer.setSingleShot(true);
}

void MainWindow::buildTitleAndQuestion()
{
    m_questionLabel = new Label(m_background);
    m_questionLabel->setObjectName(QStringLiteral("Qwestion"));
    m_questionLabel->setGeometry(Design::QuestionBox);
    m_questionLabel->setAlignment(Design::QuestionAlignment);
    m_questionLabel->setFont(Design::questionFont());
    m_questionLabel->setColor(Design::Purple);
    m_questionLabel->setText(QStringLiteral("Qwestion"));

    const EffectLabelLook title = plain(Design::times(21, true), Design::Caption);
    m_titleLine1 = addEffectLabel(m_background, "fcLabel1", Design::TitleLine1.topLeft(), title,
                                  QString());
    m_titleLine2 = addEffectLabel(m_background, "fcLabel2", Design::TitleLine2.topLeft(), title,
                                  QString());
}

void MainWindow::buildLetterButtons()
{
    addPanel(m_background, "Panel1", Design::LetterColumn, palette().color(QPalette::Button));

    const QImage tile = picture("tile");
    for (int slot = 0; slot < AnswerCount; ++slot) {
        const QChar letter = QLatin1Char(char('A' + slot));
        auto *button = new LetterButton(m_background);
        button->setObjectName(letter + QStringLiteral("bt"));
        button->setGeometry(Design::LetterButtonBoxes[slot]);
        button->setFont(Design::letterFont());
        button->setTile(tile);
        button->setLetter(letter);
        button->setCursor(Qt::PointingHandCursor);
        button->installEventFilter(this); // see eventFilter()
        connect(button, &LetterButton::clicked, this,
                [this, slot] { emit answerChosen(Slot(slot)); });
        m_letterButtons[size_t(slot)] = button;
    }
}

void MainWindow::buildAnswerPanel()
{
    m_answerPanel = addPanel(m_background, "PanOtv", Design::AnswerPanel, Design::LightBlue);
    for (int slot = 0; slot < AnswerCount; ++slot) {
        auto *answer = new Label(m_answerPanel);
        answer->setObjectName(QStringLiteral("Otvet%1").arg(slot + 1));
        answer->setGeometry(Design::AnswerLabelBoxes[slot]);
        answer->setAlignment(Design::AnswerAlignment);
        answer->setFont(Design::answerFont());
        answer->setColor(Qt::black);
        answer->setText(QStringLiteral("Qwestion"));
        m_answerLabels[size_t(slot)] = answer;
    }
}

void MainWindow::buildResultPanel()
{
    m_resultPanel = addPanel(m_background, "PanRes", Design::ResultPanel, Design::LightBlue);
    m_resultPanel->hide(); // until the test ends

    const QColor tipBack = palette().color(QPalette::ToolTipBase);
    const QColor buttonText = palette().color(QPalette::ButtonText);
    const QFont heading = Design::times(29, true);
    const QFont caption = Design::times(19, true);
    const QFont value = Fonts::face("Bookman Old Style", 35, true);
    // Courier is asked for at 40 px in the design; the old bitmap face's
    // nearest size was about 20 px high, which is what the design boxes hold.
    const QFont count = Fonts::face("Courier", 20, true);

    m_resultHeading = addEffectLabel(m_resultPanel, "Textt", Design::ResultHeading,
                                     raised(heading, Design::DarkGreen, Qt::white), QString());
    m_percentValue = addEffectLabel(m_resultPanel, "persent", Design::PercentValue,
                                    raised(value, tipBack, buttonText, Design::PercentShadow),
                                    QStringLiteral("90%"));
    m_rightCountValue = addEffectLabel(m_resultPanel, "pravo", Design::RightCountValue,
                                       raised(count, tipBack, buttonText, Design::CountShadow),
                                       QStringLiteral("11"));
    m_wrongCountValue = addEffectLabel(
        m_resultPanel, "Nepravo", Design::WrongCountValue,
        raised(count, Design::WrongCountColor, buttonText, Design::CountShadow),
        QStringLiteral("11"));
    m_countCaption = addEffectLabel(m_resultPanel, "Kol", Design::CountCaption,
                                    plain(caption, Design::Caption), QString());
    m_wrongCountCaption = addEffectLabel(m_resultPanel, "Neprav", Design::WrongCountCaption,
                                         plain(caption, Design::Caption), QString());
    m_rightCountCaption = addEffectLabel(m_resultPanel, "Prav", Design::RightCountCaption,
                                         plain(caption, Design::Caption), QString());
    m_gradeCaption = addEffectLabel(m_resultPanel, "TextO", Design::GradeCaption,
                                    raised(heading, Design::DarkGreen, Qt::white), QString());
    m_gradeValue = addEffectLabel(m_resultPanel, "Ocenka", Design::GradeValue,
                                  raised(value, tipBack, buttonText, Design::PercentShadow),
                                  QStringLiteral("90%"));

    auto *correctAnswers = new FlatButton(m_resultPanel);
    correctAnswers->setObjectName(QStringLiteral("Pravot"));
    correctAnswers->setGeometry(Design::CorrectAnswersButton);
    correctAnswers->setFont(Design::times(19));
    correctAnswers->setColors(Design::LightBlue, Design::ButtonHover, Design::ButtonDown);
    correctAnswers->hide();
    connect(correctAnswers, &FlatButton::clicked, this, &MainWindow::correctAnswersRequested);
    // A keyboard stop, and the focus once it shows (see eventFilter()).
    correctAnswers->setFocusPolicy(Qt::TabFocus);
    correctAnswers->setFocusLook(true);
    correctAnswers->installEventFilter(this);
    m_correctAnswersButton = correctAnswers;
}

void MainWindow::buildExitButton()
{
    m_exitButton = new ShapedButton(m_background);
    m_exitButton->setObjectName(QStringLiteral("Exit2"));
    m_exitButton->setGeometry(Design::ExitButton);
    m_exitButton->setPictures(picture("exit"), picture("exit_pressed"));
    m_exitButton->setCursor(Qt::ArrowCursor);
    connect(m_exitButton, &ShapedButton::clicked, this, &MainWindow::exitRequested);
}

void MainWindow::buildIndicatorStrip()
{
    m_indicatorStrip = addPanel(m_background, "Panel3", Design::IndicatorStrip, Design::White,
                                true);
    m_progressText = addEffectLabel(m_indicatorStrip, "Vopros", Design::ProgressText,
                                    plain(Design::times(19, true), Design::ProgressColor),
                                    QString());

    const QFont font = Fonts::face("Courier New", 19, true);
    const auto addIndicator = [&](const char *name, const QString &text, const QColor &color,
                                  const QColor &background) {
        auto *box = new StaticText(m_indicatorStrip);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(Design::IndicatorBox);
        box->setFont(font);
        box->setColor(color);
        box->setBackground(background);
        box->setText(text);
        box->setNotice(true); // a screen reader reads out the verdict
        box->hide();
        return box;
    };
    m_rightIndicator = addIndicator("Image7", QString(), Qt::red, Design::RightBack);
    m_wrongIndicator = addIndicator("Image8", QString(), Qt::yellow, Design::WrongBack);
}

void MainWindow::setKeyboardOrder()
{
    // The keyboard stops: A to E during the test, "Правильные ответы" after
    // it, then the exit.
    QWidget *previous = m_letterButtons[0];
    for (QWidget *next : {static_cast<QWidget *>(m_letterButtons[1]),
                          static_cast<QWidget *>(m_letterButtons[2]),
                          static_cast<QWidget *>(m_letterButtons[3]),
                          static_cast<QWidget *>(m_letterButtons[4]),
                          static_cast<QWidget *>(m_correctAnswersButton),
                          static_cast<QWidget *>(m_exitButton)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    // Remembered as the window's focus, given when it first becomes active.
    m_letterButtons[0]->setFocus();
}

void MainWindow::retranslate()
{
    setWindowTitle(tr("Тестовая программа "));
    m_titleLine1->setText(tr("Тестирование"));
    m_titleLine2->setText(tr("по истории Казахстана"));
    m_resultHeading->setText(tr("Результат тестирования"));
    m_countCaption->setText(tr("Количество"));
    m_wrongCountCaption->setText(tr("неправильных ответов:"));
    m_rightCountCaption->setText(tr("правильных ответов:"));
    m_gradeCaption->setText(tr("Оценка :"));
    m_correctAnswersButton->setText(tr("Правильные ответы"));
    m_exitButton->setAccessibleName(tr("Выход"));
    m_rightIndicator->setText(tr("Правильно"));
    m_wrongIndicator->setText(tr("Ошибка"));
    nameLetterButtons();
    showProgress();
    if (m_summary)
        showSummary(*m_summary);
}

void MainWindow::nameLetterButtons()
{
    for (size_t slot = 0; slot < m_letterButtons.size(); ++slot) {
        const QString letter(QLatin1Char(char('A' + slot)));
        // Until the answer beside it names it. A screen reader hears of
        // every new name, so a name that stays is not set again.
        const QString name = m_shownQuestion
            ? tr("Ответ %1: %2").arg(letter, m_answerLabels[slot]->shownText())
            : tr("Ответ %1").arg(letter);
        if (m_letterButtons[slot]->accessibleName() != name)
            m_letterButtons[slot]->setAccessibleName(name);
    }
}

void MainWindow::showProgress()
{
    if (m_summary)
        m_progressText->setText(tr("Тест закончен"));
    else if (m_shownQuestion)
        m_progressText->setText(
            tr("Вопрос %1 из %2").arg(m_shownQuestion->number).arg(m_shownQuestion->count));
    else
        m_progressText->setText(tr("Вопрос"));
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void MainWindow::languageKnown(TestLanguage language)
{
    emit languageChosen(language);
}

void MainWindow::questionShown(const ShownQuestion &question)
{
    m_shownQuestion = question;
    m_questionLabel->setText(question.text);
    for (size_t slot = 0; slot < m_answerLabels.size(); ++slot)
        m_answerLabels[slot]->setText(question.answers[slot]);
    nameLetterButtons();
    showProgress();
}

void MainWindow::announce(StaticText *notice)
{
    // A screen reader reads a notice out as it is shown; a new verdict while
    // the last one is still up must be read out too.
    if (!notice->isHidden())
        notice->hide();
    notice->show();
}

void MainWindow::verdictShown(Verdict verdict)
{
    if (verdict == Verdict::Right) {
        announce(m_rightIndicator);
        m_wrongIndicator->hide();
    } else {
        m_rightIndicator->hide();
        announce(m_wrongIndicator);
    }
    // A period already running keeps its pending end.
    if (!m_indicatorTimer.isActive())
        m_indicatorTimer.start();
}

void MainWindow::verdictHidden()
{
    m_rightIndicator->hide();
    m_wrongIndicator->hide();
}

void MainWindow::questionReviewed(const QString &question, const QString &rightAnswer)
{
    m_reviewLines << tr("Вопрос: %1").arg(question) << tr("Правильный ответ: %1").arg(rightAnswer)
                  << QString();
}

void MainWindow::setResultValue(EffectLabel *value, const QString &caption, const QString &text)
{
    value->setText(text);
    value->setAccessibleName(caption + text);
}

void MainWindow::testFinished(const TestSummary &summary)
{
    // The focus leaves each letter button as it goes (eventFilter()).
    for (LetterButton *button : m_letterButtons)
        button->hide();
    m_answerPanel->hide();
    m_resultPanel->show();
    m_resultHeading->show();
    m_questionLabel->hide();
    for (Label *answer : m_answerLabels)
        answer->hide();

    m_summary = summary;
    showSummary(summary);
    showProgress();
    m_correctAnswersButton->show(); // takes the focus (eventFilter())
}

void MainWindow::showSummary(const TestSummary &summary)
{
    const QString percent = tr("%1%").arg(summary.percent);
    setResultValue(m_gradeValue, tr("Оценка: "), QString::number(summary.grade));
    setResultValue(m_percentValue, tr("Результат: "), percent);
    setResultValue(m_rightCountValue, tr("Правильных ответов: "),
                   QString::number(summary.rightCount));
    setResultValue(m_wrongCountValue, tr("Неправильных ответов: "),
                   QString::number(summary.wrongCount));
    // Read out when the focus reaches the button at the end of the test.
    QStringList sentences;
    for (const EffectLabel *value :
         {m_percentValue, m_gradeValue, m_rightCountValue, m_wrongCountValue})
        sentences << value->accessibleName() + u'.';
    m_correctAnswersButton->setAccessibleDescription(sentences.join(u' '));
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The letter buttons go when the test ends. Qt would pass the focus on
    // from each to the next stop and at last to the exit button, where the
    // next Enter of a student still answering would end the program and lose
    // the result, and a screen reader would read out every stop on the way.
    // So the focus goes with them, and to "Правильные ответы" once it shows.
    if (event->type() == QEvent::Hide) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget != m_correctAnswersButton && widget->hasFocus())
            widget->clearFocus();
    } else if (watched == m_correctAnswersButton && event->type() == QEvent::Show) {
        m_correctAnswersButton->setFocus(Qt::OtherFocusReason);
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        if (const QScreen *screen = this->screen())
            move(screen->geometry().center() - rect().center());
#ifndef Q_OS_WIN
        // Under Wine it bought nothing (main() to first frame 1.015 of the
        // time without it, six runs side by side): there only on X11.
        QMetaObject::invokeMethod(this, &MainWindow::drawBeforeExposed, Qt::QueuedConnection);
#endif
    }
}

void MainWindow::drawBeforeExposed()
{
    // The window manager takes milliseconds to put a new window up; drawn off
    // screen meanwhile, the first frame finds its faces loaded and the letters
    // made: the first frame 5 to 9 % sooner, 1.1 M instructions more.
    if (!windowHandle() || windowHandle()->isExposed())
        return;
    // One pixel will do: faces and glyphs are made before the drawing is
    // clipped to it; a picture of the whole window made the frame 2 % later.
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.setDevicePixelRatio(devicePixelRatio());
    render(&pixel);
}
