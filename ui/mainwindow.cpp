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

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

namespace Design = MainWindowDesign;

namespace {

/// One of the program's own PNG pictures from the resources, by its name
/// ("tile"). Where a screen has more than one device pixel per pixel it is
/// the picture drawn at twice the size ("tile@2x"), which QImageReader gives
/// a device pixel ratio of 2 by its name.
QImage picture(const char *name)
{
    const QString resource = QStringLiteral(":/%1%2.png")
                                 .arg(QLatin1String(name),
                                      qGuiApp->devicePixelRatio() > 1
                                          ? QStringLiteral("@2x") : QString());
    // Naming the format skips probing every image plugin: -2.1 M instructions at start-up.
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

/// Qt tells assistive technology that a plain widget is a filler, even when
/// it is a window; a screen reader announces a window as the one the user
/// is in, by its title.
QAccessibleInterface *windowInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("MainWindow"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

QFont times(int pixels, bool bold = false)
{
    return Fonts::face("Times New Roman", pixels, bold);
}

/// The look of a self-sizing label of the window.
struct EffectLabelLook
{
    QFont font;
    QColor color;
    EffectLabel::Style style;
    QColor highlight;
    QPoint shadowOffset;
};

EffectLabelLook plain(const QFont &font, const QColor &color)
{
    return {font, color, EffectLabel::Style::Plain, Qt::white, QPoint()};
}

/// Raised, with \a highlight above and left of the text, and a drop shadow
/// at \a shadowOffset unless that is null.
EffectLabelLook raised(const QFont &font, const QColor &color, const QColor &highlight,
                       const QPoint &shadowOffset = QPoint())
{
    return {font, color, EffectLabel::Style::Raised, highlight, shadowOffset};
}

EffectLabel *addEffectLabel(QWidget *parent, const char *name, const QPoint &at,
                            const EffectLabelLook &look, const QString &text)
{
    auto *label = new EffectLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->move(at);
    label->setFont(look.font);
    label->setColor(look.color);
    label->setStyle(look.style);
    label->setHighlightColor(look.highlight);
    label->setShadowOffset(look.shadowOffset);
    label->setText(text);
    return label;
}

Panel *addPanel(QWidget *parent, const char *name, const QRect &box, const QColor &color,
                bool bevelled = false)
{
    auto *panel = new Panel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(box);
    panel->setColor(color);
    panel->setBevelled(bevelled);
    return panel;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_indicatorTimer(this)
{
    setObjectName(QStringLiteral("Form1"));
    QAccessible::installFactory(windowInterface);
    setWindowTitle(QStringLiteral("Тестовая программа "));
    QIcon icon;
    // QIcon adds "icon16@2x.png" and the like itself on a high-DPI screen.
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icon%1.png").arg(size));
    setWindowIcon(icon);
    setFixedSize(Design::ClientSize);

    m_background = addPanel(this, "Panel2", rect(), Design::White, true);

    buildTitleAndQuestion();
    buildLetterButtons();
    buildAnswerPanel();
    buildResultPanel();
    buildExitButton();
    buildIndicatorStrip();
    setKeyboardOrder();

    m_indicatorTimer.setObjectName(QStringLiteral("Timer"));
    m_indicatorTimer.setInterval(Design::IndicatorTime);
}

void MainWindow::buildTitleAndQuestion()
{
    m_questionLabel = new Label(m_background);
    m_questionLabel->setObjectName(QStringLiteral("Qwestion"));
    m_questionLabel->setGeometry(Design::QuestionBox);
    m_questionLabel->setAlignment(Qt::AlignRight);
    m_questionLabel->setFont(times(19));
    m_questionLabel->setColor(Design::Purple);
    m_questionLabel->setText(QStringLiteral("Qwestion"));

    const EffectLabelLook title = plain(times(21, true), Design::Caption);
    addEffectLabel(m_background, "fcLabel1", Design::TitleLine1.topLeft(), title,
                   QStringLiteral("Тестирование"));
    addEffectLabel(m_background, "fcLabel2", Design::TitleLine2.topLeft(), title,
                   QStringLiteral("по истории Казахстана"));
}

void MainWindow::buildLetterButtons()
{
    addPanel(m_background, "Panel1", Design::LetterColumn, palette().color(QPalette::Button));

    const QImage tile = picture("tile");
    for (int slot = 0; slot < 5; ++slot) {
        const QChar letter = QLatin1Char(char('A' + slot));
        auto *button = new LetterButton(m_background);
        button->setObjectName(letter + QStringLiteral("bt"));
        button->setGeometry(Design::LetterButtonBoxes[slot]);
        button->setTile(tile);
        button->setLetter(letter);
        button->setCursor(Qt::PointingHandCursor);
        // Until the answer beside it names it (WindowView).
        button->setAccessibleName(QStringLiteral("Ответ ") + letter);
        button->installEventFilter(this); // see eventFilter()
        connect(button, &LetterButton::clicked, this,
                [this, slot] { emit answerChosen(Slot(slot)); });
        m_letterButtons[size_t(slot)] = button;
    }
}

void MainWindow::buildAnswerPanel()
{
    m_answerPanel = addPanel(m_background, "PanOtv", Design::AnswerPanel, Design::LightBlue);
    for (int slot = 0; slot < 5; ++slot) {
        auto *answer = new Label(m_answerPanel);
        answer->setObjectName(QStringLiteral("Otvet%1").arg(slot + 1));
        answer->setGeometry(Design::AnswerLabelBoxes[slot]);
        answer->setAlignment(Qt::AlignLeft);
        answer->setFont(times(19));
        answer->setColor(Qt::black);
        answer->setText(QStringLiteral("Qwestion"));
    }
}

void MainWindow::buildResultPanel()
{
    m_resultPanel = addPanel(m_background, "PanRes", Design::ResultPanel, Design::LightBlue);
    m_resultPanel->hide(); // until the test ends

    const QColor tipBack = palette().color(QPalette::ToolTipBase);
    const QColor buttonText = palette().color(QPalette::ButtonText);
    const QFont heading = times(29, true);
    const QFont caption = times(19, true);
    const QFont value = Fonts::face("Bookman Old Style", 35, true);
    // Courier is asked for at 40 px in the design; the old bitmap face's
    // nearest size was about 20 px high, which is what the design boxes hold.
    const QFont count = Fonts::face("Courier", 20, true);

    addEffectLabel(m_resultPanel, "Textt", Design::ResultHeading,
                   raised(heading, Design::DarkGreen, Qt::white),
                   QStringLiteral("Результат тестирования"));
    addEffectLabel(m_resultPanel, "persent", Design::PercentValue,
                   raised(value, tipBack, buttonText, Design::PercentShadow),
                   QStringLiteral("90%"));
    addEffectLabel(m_resultPanel, "pravo", Design::RightCountValue,
                   raised(count, tipBack, buttonText, Design::CountShadow), QStringLiteral("11"));
    addEffectLabel(m_resultPanel, "Nepravo", Design::WrongCountValue,
                   raised(count, Design::WrongCountColor, buttonText, Design::CountShadow),
                   QStringLiteral("11"));
    addEffectLabel(m_resultPanel, "Kol", Design::CountCaption, plain(caption, Design::Caption),
                   QStringLiteral("Количество"));
    addEffectLabel(m_resultPanel, "Neprav", Design::WrongCountCaption,
                   plain(caption, Design::Caption), QStringLiteral("неправильных ответов:"));
    addEffectLabel(m_resultPanel, "Prav", Design::RightCountCaption,
                   plain(caption, Design::Caption), QStringLiteral("правильных ответов:"));
    addEffectLabel(m_resultPanel, "TextO", Design::GradeCaption,
                   raised(heading, Design::DarkGreen, Qt::white), QStringLiteral("Оценка :"));
    addEffectLabel(m_resultPanel, "Ocenka", Design::GradeValue,
                   raised(value, tipBack, buttonText, Design::PercentShadow),
                   QStringLiteral("90%"));

    auto *correctAnswers = new FlatButton(m_resultPanel);
    correctAnswers->setObjectName(QStringLiteral("Pravot"));
    correctAnswers->setGeometry(Design::CorrectAnswersButton);
    correctAnswers->setFont(times(19));
    correctAnswers->setColors(Design::LightBlue, Design::ButtonHover, Design::ButtonDown);
    correctAnswers->setText(QStringLiteral("Правильные ответы"));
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
    m_exitButton->setAccessibleName(QStringLiteral("Выход"));
    connect(m_exitButton, &ShapedButton::clicked, this, &MainWindow::exitRequested);
}

void MainWindow::buildIndicatorStrip()
{
    m_indicatorStrip = addPanel(m_background, "Panel3", Design::IndicatorStrip, Design::White,
                                true);
    addEffectLabel(m_indicatorStrip, "Vopros", Design::ProgressText,
                   plain(times(19, true), Design::ProgressColor), QStringLiteral("Вопрос"));

    struct Indicator
    {
        const char *name;
        QString text;
        QColor color;
        QColor background;
    };
    const Indicator indicators[] = {
        {"Image7", QStringLiteral("Правильно"), Qt::red, Design::RightBack},
        {"Image8", QStringLiteral("Ошибка"), Qt::yellow, Design::WrongBack},
    };
    const QFont font = Fonts::face("Courier New", 19, true);
    for (const Indicator &indicator : indicators) {
        auto *box = new StaticText(m_indicatorStrip);
        box->setObjectName(QLatin1String(indicator.name));
        box->setGeometry(Design::IndicatorBox);
        box->setFont(font);
        box->setColor(indicator.color);
        box->setBackground(indicator.background);
        box->setText(indicator.text);
        box->setNotice(true); // a screen reader reads out the verdict
        box->hide();
    }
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
    }
}
