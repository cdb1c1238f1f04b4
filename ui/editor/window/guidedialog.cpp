// SPDX-License-Identifier: GPL-3.0-or-later
#include "guidedialog.h"

#include "translation.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QUrl guideSource()
{
    return QUrl(currentLanguage() == TestLanguage::Kazakh
                    ? QStringLiteral("qrc:/guide/guide_kk.html")
                    : QStringLiteral("qrc:/guide/guide.html"));
}

} // namespace

GuideDialog::GuideDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("guideDialog"));
    setWindowTitle(tr("Руководство учителя"));
    auto *layout = new QVBoxLayout(this);
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("guideText"));
    m_text->setOpenExternalLinks(false);
    m_text->setSource(guideSource());
    layout->addWidget(m_text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(720, 640);
}

void GuideDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Руководство учителя"));
        // The editor keeps one guide: the next F1 shows it in the new
        // language. Loading the same page again would scroll it to the top.
        if (m_text->source() != guideSource())
            m_text->setSource(guideSource());
    }
    QDialog::changeEvent(event);
}
