// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QTextBrowser;

/// The teachers' guide, built into the editor: how to write a test, choose
/// the right answer, read the remarks, save and install it, and what the
/// test program's messages mean. F1 opens it beside the editor; Esc closes it.
/// It is written in the language the editor speaks (currentLanguage():
/// docs/guide-kk.md in Kazakh, docs/guide-ru.md otherwise, built in as
/// qrc:/guide/guide-kk.md and qrc:/guide/guide-ru.md) and follows a change
/// of that language.
///
/// Child objectNames: "guideText", the QTextBrowser that shows it.
class GuideDialog : public QDialog
{
    Q_OBJECT

public:
    explicit GuideDialog(QWidget *parent = nullptr);

    QTextBrowser *text() const { return m_text; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QTextBrowser *m_text = nullptr;
};
