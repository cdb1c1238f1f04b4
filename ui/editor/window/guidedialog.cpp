// SPDX-License-Identifier: GPL-3.0-or-later
#include "guidedialog.h"

#include "guidemarkdown.h"
#include "translation.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QUrl guideSource()
{
    return QUrl(currentLanguage() == TestLanguage::Kazakh ? QStringLiteral("qrc:/guide/guide-kk.md")
                                                          : QStringLiteral("qrc:/guide/guide-ru.md"));
}

// The guide's source is Markdown; the browser is given the HTML made from it,
// so that every Qt the editor is built with shows it alike.
class GuideBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override
    {
        if (!name.path().endsWith(QLatin1String(".md")))
            return QTextBrowser::loadResource(type, name);
        QFile file(QLatin1Char(':') + name.path());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return GuideMarkdown::toHtml(QString::fromUtf8(file.readAll()));
    }
};

} // namespace

GuideDialog::GuideDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("guideDialog"));
    setWindowTitle(tr("Руководство учителя"));
    auto *layout = new QVBoxLayout(this);
    m_text = new GuideBrowser(this);
    m_text->setObjectName(QStringLiteral("guideText"));
    m_text->setOpenExternalLinks(false);
    m_text->setSource(guideSource(), QTextDocument::HtmlResource);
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
            m_text->setSource(guideSource(), QTextDocument::HtmlResource);
    }
    QDialog::changeEvent(event);
}
