// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwindowtest.h"

#include <QAction>
#include <QtTest>

// The test on paper, printed from the editor's window.
class TestPrint : public EditorWindowTest
{
    Q_OBJECT

private slots:
    void printsThePaperAndItsKey();
};

void TestPrint::printsThePaperAndItsKey()
{
    openNumbered(3);
    answerFileDialog(typedName(path(QStringLiteral("на бумаге"))));
    child<QAction>("printAction")->trigger();
    QCOMPARE(m_fileDialogs, QStringList{QStringLiteral("Печать в PDF")});
    const QByteArray pdf = contents(path(QStringLiteral("на бумаге.pdf")));
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY2(m_window->statusBar()->currentMessage().contains(QStringLiteral("ключ")),
             qPrintable(m_window->statusBar()->currentMessage()));
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
