#include "tform1.h"

#include "effectlabel.h"
#include "flatbutton.h"
#include "fonts.h"
#include "form1design.h"
#include "imagebutton.h"
#include "label.h"
#include "panel.h"
#include "statictext.h"
#include "tpravotv.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

namespace D = Form1Design;

namespace {

const QString DesignQuestion = QStringLiteral("Qwestion");

QFont times(int pixels, bool bold = false)
{
    return Fonts::face("Times New Roman", pixels, bold);
}

/// One of the program's own PNG pictures from the resources. The format is
/// named and detection is off: detecting it would first load and probe every
/// image format plugin, which costs start-up time and memory.
QImage picture(const QString &resource)
{
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

/// The result panel's labels and their faces, all bold. The panel stays
/// hidden until the test ends, and Bookman Old Style and Courier come from
/// Type 1 files that take milliseconds each to load, so the labels are made
/// without faces of their own and get these when the panel is shown.
struct ResultFace
{
    const char *label;
    const char *family;
    int pixels;
};
const ResultFace ResultFaces[] = {
    {"Textt", "Times New Roman", 29},
    {"TextO", "Times New Roman", 29},
    {"persent", "Bookman Old Style", 35},
    {"Ocenka", "Bookman Old Style", 35},
    // Courier is asked for at 40 px; the old bitmap face's nearest size was
    // about 20 px high, which is what the design boxes hold.
    {"pravo", "Courier", 20},
    {"Nepravo", "Courier", 20},
    {"Kol", "Times New Roman", 19},
    {"Neprav", "Times New Roman", 19},
    {"Prav", "Times New Roman", 19},
};

void giveResultFaces(QWidget *panel)
{
    for (const ResultFace &face : ResultFaces) {
        if (auto *label = panel->findChild<QWidget *>(QLatin1String(face.label),
                                                      Qt::FindDirectChildrenOnly))
            label->setFont(Fonts::face(face.family, face.pixels, true));
    }
}

} // namespace

TForm1::TForm1(const QString &questionFile, RotationDraw draw, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_questionFile(questionFile)
    , m_run(*this, std::move(draw))
    , Timer(this)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Тестовая программа "));
    QIcon icon;
    for (const char *size : {"16", "32", "48"}) {
        const QString name = QStringLiteral(":/icon%1.png").arg(QLatin1String(size));
        icon.addPixmap(QPixmap::fromImage(picture(name)));
    }
    setWindowIcon(icon);
    setFixedSize(D::ClientSize);
    setBackgroundRole(QPalette::Window);

    Panel2 = new Panel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(rect());
    Panel2->setColor(D::White);
    Panel2->setBevelled(true);

    buildTitleAndQuestion();
    buildLetterButtons();
    buildAnswerPanel();
    buildResultPanel();

    Exit2 = new ImageButton(Panel2);
    Exit2->setObjectName(QStringLiteral("Exit2"));
    Exit2->setGeometry(D::Exit2);
    Exit2->setPictures(picture(QStringLiteral(":/exit.png")),
                       picture(QStringLiteral(":/exit_pressed.png")));
    Exit2->setCursor(Qt::ArrowCursor);
    connect(Exit2, &ImageButton::clicked, this, &TForm1::Exit2Click);

    buildIndicatorStrip();

    Timer.setObjectName(QStringLiteral("Timer"));
    Timer.setInterval(D::TimerInterval);
    connect(&Timer, &QTimer::timeout, this, &TForm1::TimerTimer);

    // The image buttons are the only keyboard stops, A to E, then the exit.
    QWidget *previous = m_letterButtons[0];
    for (QWidget *next : {static_cast<QWidget *>(m_letterButtons[1]),
                          static_cast<QWidget *>(m_letterButtons[2]),
                          static_cast<QWidget *>(m_letterButtons[3]),
                          static_cast<QWidget *>(m_letterButtons[4]),
                          static_cast<QWidget *>(Exit2)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    // Remembered as the window's focus, given when it first becomes active.
    m_letterButtons[0]->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::buildTitleAndQuestion()
{
    Qwestion = new Label(Panel2);
    Qwestion->setObjectName(QStringLiteral("Qwestion"));
    Qwestion->setGeometry(D::Qwestion);
    Qwestion->setAlignment(Qt::AlignRight);
    Qwestion->setFont(times(19));
    Qwestion->setColor(D::Purple);
    Qwestion->setText(DesignQuestion);
    control(Control::Qwestion) = Qwestion;

    const QFont heading = times(21, true);
    effectLabel(Panel2, "fcLabel1", D::fcLabel1, heading, D::Caption,
                QStringLiteral("Тестирование"));
    effectLabel(Panel2, "fcLabel2", D::fcLabel2, heading, D::Caption,
                QStringLiteral("по истории Казахстана"));
}

void TForm1::buildLetterButtons()
{
    Panel1 = new Panel(Panel2);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(D::Panel1);
    Panel1->setColor(palette().color(QPalette::Button));

    const QImage tile = picture(QStringLiteral(":/tile.png"));
    const QRect designs[] = {D::Abt, D::Bbt, D::Cbt, D::Dbt, D::Ebt};
    const char *const names[] = {"Abt", "Bbt", "Cbt", "Dbt", "Ebt"};
    const char *const letters[] = {"A", "B", "C", "D", "E"};
    const Control controls[] = {Control::Abt, Control::Bbt, Control::Cbt, Control::Dbt,
                                Control::Ebt};
    for (int slot = 0; slot < 5; ++slot) {
        auto *button = new ImageButton(Panel2);
        button->setObjectName(QString::fromLatin1(names[slot]));
        button->setGeometry(designs[slot]);
        button->setTile(tile);
        button->setLetter(QString::fromLatin1(letters[slot]));
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &ImageButton::clicked, this,
                [this, slot] { m_run.Answer(Slot(slot)); });
        m_letterButtons[size_t(slot)] = button;
        control(controls[slot]) = button;
    }
}

void TForm1::buildAnswerPanel()
{
    PanOtv = new Panel(Panel2);
    PanOtv->setObjectName(QStringLiteral("PanOtv"));
    PanOtv->setGeometry(D::PanOtv);
    PanOtv->setColor(D::LightBlue);
    control(Control::PanOtv) = PanOtv;

    const QRect designs[] = {D::Otvet1, D::Otvet2, D::Otvet3, D::Otvet4, D::Otvet5};
    for (int slot = 0; slot < 5; ++slot) {
        auto *answer = new Label(PanOtv);
        answer->setObjectName(QStringLiteral("Otvet%1").arg(slot + 1));
        answer->setGeometry(designs[slot]);
        answer->setAlignment(Qt::AlignLeft);
        answer->setFont(times(19));
        answer->setColor(Qt::black);
        answer->setText(DesignQuestion);
        control(Control(int(Control::Otvet1) + slot)) = answer;
    }
}

void TForm1::buildResultPanel()
{
    PanRes = new Panel(Panel2);
    PanRes->setObjectName(QStringLiteral("PanRes"));
    PanRes->setGeometry(D::PanRes);
    PanRes->setColor(D::LightBlue);
    control(Control::PanRes) = PanRes;

    const QColor tipBack = palette().color(QPalette::ToolTipBase);
    const QColor buttonText = palette().color(QPalette::ButtonText);
    const QFont later; // the faces come from ResultFaces when the panel is shown

    auto *Textt = effectLabel(PanRes, "Textt", D::Textt, later, D::DarkGreen,
                              QStringLiteral("Результат тестирования"));
    Textt->setStyle(EffectLabel::Style::Raised);
    Textt->setHighlightColor(Qt::white);
    control(Control::Textt) = Textt;

    auto *persent = effectLabel(PanRes, "persent", D::persent, later, tipBack,
                                QStringLiteral("90%"));
    persent->setStyle(EffectLabel::Style::Raised);
    persent->setHighlightColor(buttonText);
    persent->setShadowOffset(D::PersentShadow);
    control(Control::persent) = persent;

    auto *pravo = effectLabel(PanRes, "pravo", D::pravo, later, tipBack, QStringLiteral("11"));
    auto *Nepravo = effectLabel(PanRes, "Nepravo", D::Nepravo, later, D::WrongCountColor,
                                QStringLiteral("11"));
    for (EffectLabel *label : {pravo, Nepravo}) {
        label->setStyle(EffectLabel::Style::Raised);
        label->setHighlightColor(buttonText);
        label->setShadowOffset(D::CountShadow);
    }
    control(Control::pravo) = pravo;
    control(Control::Nepravo) = Nepravo;

    effectLabel(PanRes, "Kol", D::Kol, later, D::Caption, QStringLiteral("Количество"));
    effectLabel(PanRes, "Neprav", D::Neprav, later, D::Caption,
                QStringLiteral("неправильных ответов:"));
    effectLabel(PanRes, "Prav", D::Prav, later, D::Caption,
                QStringLiteral("правильных ответов:"));

    auto *TextO = effectLabel(PanRes, "TextO", D::TextO, later, D::DarkGreen,
                              QStringLiteral("Оценка :"));
    TextO->setStyle(EffectLabel::Style::Raised);
    TextO->setHighlightColor(Qt::white);

    auto *Ocenka = effectLabel(PanRes, "Ocenka", D::Ocenka, later, tipBack,
                               QStringLiteral("90%"));
    Ocenka->setStyle(EffectLabel::Style::Raised);
    Ocenka->setHighlightColor(buttonText);
    Ocenka->setShadowOffset(D::PersentShadow);
    control(Control::Ocenka) = Ocenka;

    Pravot = new FlatButton(PanRes);
    Pravot->setObjectName(QStringLiteral("Pravot"));
    Pravot->setGeometry(D::Pravot);
    Pravot->setFont(times(19));
    Pravot->setColors(D::LightBlue, D::PravotHover, D::PravotDown);
    Pravot->setText(QStringLiteral("Правильные ответы"));
    Pravot->hide();
    connect(Pravot, &FlatButton::clicked, this, &TForm1::PravotClick);
    control(Control::Pravot) = Pravot;
}

void TForm1::buildIndicatorStrip()
{
    Panel3 = new Panel(Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(D::Panel3);
    Panel3->setColor(D::White);
    Panel3->setBevelled(true);

    control(Control::Vopros) = effectLabel(Panel3, "Vopros", D::Vopros, times(19, true),
                                           D::Progress, QStringLiteral("Вопрос"));

    const QFont indicator = Fonts::face("Courier New", 19, true);
    struct Indicator {
        Control control;
        const char *name;
        QRect design;
        const char *text;
        QColor color, back;
    };
    const Indicator indicators[] = {
        {Control::Image7, "Image7", D::Image7, "Правильно", Qt::red, D::RightBack},
        {Control::Image8, "Image8", D::Image8, "Ошибка", Qt::yellow, D::WrongBack},
    };
    for (const Indicator &i : indicators) {
        auto *box = new StaticText(Panel3);
        box->setObjectName(QString::fromLatin1(i.name));
        box->setGeometry(i.design);
        box->setFont(indicator);
        box->setColor(i.color);
        box->setBackground(i.back);
        box->setText(QString::fromUtf8(i.text));
        box->hide();
        control(i.control) = box;
    }
}

EffectLabel *TForm1::effectLabel(QWidget *parent, const char *name, const QRect &design,
                                 const QFont &font, const QColor &color, const QString &text)
{
    auto *label = new EffectLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(design.topLeft());
    label->setFont(font);
    label->setColor(color);
    label->setText(text);
    return label;
}

void TForm1::setCorrectAnswersWindow(TPravOtv *window)
{
    m_pravOtv = window;
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_started) {
        m_started = true;
        // Centred on the screen the first time.
        if (const QScreen *screen = this->screen())
            move(screen->geometry().center() - rect().center());
        FormShow();
    }
}

void TForm1::FormShow()
{
    PanRes->hide();
    m_loadError = m_run.LoadTest(m_questionFile);
}

void TForm1::setCaption(Control c, const QString &text)
{
    QWidget *widget = control(c);
    if (auto *label = qobject_cast<Label *>(widget))
        label->setText(text);
    else if (auto *effect = qobject_cast<EffectLabel *>(widget))
        effect->setText(text);
}

void TForm1::setVisible(Control c, bool visible)
{
    if (c == Control::PanRes && visible)
        giveResultFaces(PanRes); // a face already given is not loaded again
    control(c)->setVisible(visible);
}

void TForm1::setTimerEnabled(bool enabled)
{
    // A running timer keeps its pending tick.
    if (!enabled)
        Timer.stop();
    else if (!Timer.isActive())
        Timer.start();
}

void TForm1::appendReviewLine(const QString &line)
{
    if (m_pravOtv)
        m_pravOtv->appendLine(line);
}

void TForm1::TimerTimer()
{
    m_run.TimerTimer();
}

void TForm1::Exit2Click()
{
    QCoreApplication::exit(0);
}

void TForm1::PravotClick()
{
    if (m_pravOtv)
        m_pravOtv->exec();
}
