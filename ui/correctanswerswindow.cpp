// SPDX-License-Identifier: GPL-3.0-or-later
#include "correctanswerswindow.h"

#include "correctanswerswindowdesign.h"
#include "flatbutton.h"
#include "flatmemo.h"

#include <QKeyEvent>
#include <QScreen>

namespace Design = CorrectAnswersWindowDesign;

CorrectAnswersWindow::CorrectAnswersWindow(const QStringList &lines, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint
                          | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("PravOtv"));
    setWindowTitle(tr("Правильные ответы."));
    setFixedSize(Design::ClientSize);
    QPalette white = palette();
    white.setColor(QPalette::Window, Design::White);
    setPalette(white);
    setAutoFillBackground(true);

    m_memo = new FlatMemo(this);
    m_memo->setObjectName(QStringLiteral("Memo"));
    m_memo->setGeometry(Design::MemoBox);
    m_memo->setFont(Design::memoFont());
    m_memo->setAccessibleName(tr("Правильные ответы"));
    for (const QString &line : lines)
        m_memo->appendLine(line);

    auto *closeButton = new FlatButton(this);
    closeButton->setObjectName(QStringLiteral("FlatButton1"));
    closeButton->setGeometry(Design::CloseButtonBox);
    closeButton->setFont(Design::closeButtonFont());
    closeButton->setColors(Design::White, Design::ButtonHover, Design::ButtonDown);
    closeButton->setFocusLook(true);
    closeButton->setText(tr("Закрыть окно"));
    connect(closeButton, &FlatButton::clicked, this, &QDialog::accept);
}

void CorrectAnswersWindow::showEvent(QShowEvent *event)
{
    // Centred the first time; afterwards where the user left it.
    if (m_lastPosition) {
        move(*m_lastPosition);
    } else if (const QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
    m_memo->setFocus();
}

void CorrectAnswersWindow::hideEvent(QHideEvent *event)
{
    m_lastPosition = pos();
    QDialog::hideEvent(event);
}

void CorrectAnswersWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc does not close this window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
