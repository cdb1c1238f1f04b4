#include "tpravotv.h"

#include "flatbutton.h"
#include "flatmemo.h"
#include "fonts.h"

#include <QKeyEvent>
#include <QScreen>

namespace {

constexpr QSize ClientSize{571, 525};
constexpr QRect MemoBox{0, 0, 571, 494};
constexpr QRect FlatButton1Box{456, 496, 113, 25};
constexpr QColor White{255, 255, 255};
constexpr QColor ButtonHover{235, 234, 225};
constexpr QColor ButtonDown{217, 214, 197};

} // namespace

TPravOtv::TPravOtv(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint
                          | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("PravOtv"));
    setWindowTitle(QStringLiteral("Правильные ответы."));
    setFixedSize(ClientSize);
    QPalette white = palette();
    white.setColor(QPalette::Window, White);
    setPalette(white);
    setAutoFillBackground(true);
}

void TPravOtv::createControls()
{
    if (Memo)
        return;
    Memo = new FlatMemo(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setGeometry(MemoBox);
    Memo->setFont(Fonts::tahoma(13));
    for (const QString &line : std::as_const(m_pending))
        Memo->appendLine(line);
    m_pending.clear();

    FlatButton1 = new FlatButton(this);
    FlatButton1->setObjectName(QStringLiteral("FlatButton1"));
    FlatButton1->setGeometry(FlatButton1Box);
    FlatButton1->setFont(Fonts::tahoma(13, true));
    FlatButton1->setColors(White, ButtonHover, ButtonDown);
    FlatButton1->setFocusLook(true);
    FlatButton1->setText(QStringLiteral("Закрыть окно"));
    connect(FlatButton1, &FlatButton::clicked, this, &QDialog::accept);
    // Children made while the window shows are not shown with it.
    Memo->show();
    FlatButton1->show();
}

FlatMemo *TPravOtv::memo()
{
    createControls();
    return Memo;
}

void TPravOtv::appendLine(const QString &line)
{
    if (Memo)
        Memo->appendLine(line);
    else
        m_pending.append(line);
}

void TPravOtv::showEvent(QShowEvent *event)
{
    createControls();
    // Centred the first time; afterwards where the user left it.
    if (m_lastPos) {
        move(*m_lastPos);
    } else if (const QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
    Memo->setFocus();
}

void TPravOtv::hideEvent(QHideEvent *event)
{
    m_lastPos = pos();
    QDialog::hideEvent(event);
}

void TPravOtv::keyPressEvent(QKeyEvent *event)
{
    // Esc does not close this window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
