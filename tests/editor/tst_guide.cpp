// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwindowtest.h"
#include "guidemarkdown.h"
#include "translation.h"

#include <QTextBrowser>
#include <QtTest>

// The teachers' guide that F1 opens in the editor.
class TestGuide : public EditorWindowTest
{
    Q_OBJECT

private slots:
    void f1OpensTheGuide_data();
    void f1OpensTheGuide();
    void guideFollowsTheLanguage();
    void everyGuideLinkHasItsPlace_data();
    void everyGuideLinkHasItsPlace();
};

// Each row ties a language to the page the guide must load and to headings that must be readable
// in it. The headings are looked for separately, so their order in the guide does not matter here.
void TestGuide::f1OpensTheGuide_data()
{
    QTest::addColumn<TestLanguage>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("russian") << TestLanguage::Russian << QStringLiteral("qrc:/guide/guide-ru.md")
                             << QStringList{QStringLiteral("Как написать тест"),
                                            QStringLiteral("Верный ответ"),
                                            QStringLiteral("Замечания"),
                                            QStringLiteral("Сохранение"),
                                            QStringLiteral("Установка для теста"),
                                            QStringLiteral("Сообщения программы теста")};
    QTest::newRow("kazakh") << TestLanguage::Kazakh << QStringLiteral("qrc:/guide/guide-kk.md")
                            << QStringList{QStringLiteral("Тестті қалай жазу керек"),
                                           QStringLiteral("Дұрыс жауап"),
                                           QStringLiteral("Ескертулер"),
                                           QStringLiteral("Сақтау"),
                                           QStringLiteral("Тестке орнату"),
                                           QStringLiteral("Тест бағдарламасының хабарлары")};
}

void TestGuide::f1OpensTheGuide()
{
    QFETCH(TestLanguage, language);
    QFETCH(QString, page);
    QFETCH(QStringList, headings);
    // Set before the editor is opened, and kept until the end of the test, so that the window and
    // its guide are both made in this language.
    const LanguageScope scope(language);
    openNumbered(1);
    // The key goes to the widget that has the focus, as a teacher's key press would, so the
    // shortcut has to work from inside the editor's fields.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // The cast gives null when the active window is not a dialog, and the check below then stops
    // the test before the pointer is used.
    auto *guide = qobject_cast<QDialog *>(QApplication::activeWindow());
    QVERIFY(guide);
    QCOMPARE(guide->objectName(), QStringLiteral("guideDialog"));
    auto *browser = guide->findChild<QTextBrowser *>(QStringLiteral("guideText"));
    QCOMPARE(browser->source(), QUrl(page));
    // The plain text shows that the page was really loaded: a source address alone could be set
    // with nothing to read behind it.
    const QString text = browser->toPlainText();
    for (const QString &heading : headings)
        QVERIFY2(text.contains(heading), qPrintable(heading));

    QTest::keyClick(guide, Qt::Key_Escape);
    QVERIFY(!guide->isVisible());
}

void TestGuide::guideFollowsTheLanguage()
{
    // The editor keeps the guide it opened once; F1 after a change of
    // language shows the other one.
    openNumbered(1);
    // No language is set here, so this test counts on Russian being the language it starts with.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    auto *guide = qobject_cast<QDialog *>(QApplication::activeWindow());
    QVERIFY(guide);
    auto *browser = guide->findChild<QTextBrowser *>(QStringLiteral("guideText"));
    QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/guide/guide-ru.md")));
    QTest::keyClick(guide, Qt::Key_Escape);
    // The next F1 is sent to the focused widget, so the editor must be the active window again
    // before the key is pressed.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    {
        // The inner block ends this language while the guide is still open, which is what the last
        // two checks need.
        const LanguageScope kazakh(TestLanguage::Kazakh);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        // Waiting on the pointer from the first F1 demands that the same dialog comes back, not a
        // second one.
        QVERIFY(QTest::qWaitForWindowActive(guide));
        QTRY_COMPARE(browser->source(), QUrl(QStringLiteral("qrc:/guide/guide-kk.md")));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Мұғалімге арналған нұсқаулық")));
    }
    // No key is pressed here: the open guide has to turn back to Russian by itself once the
    // language does.
    QTRY_COMPARE(browser->source(), QUrl(QStringLiteral("qrc:/guide/guide-ru.md")));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Руководство учителя")));
}

void TestGuide::everyGuideLinkHasItsPlace_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("russian") << QStringLiteral(":/guide/guide-ru.md");
    QTest::newRow("kazakh") << QStringLiteral(":/guide/guide-kk.md");
}

// The links and the places they lead to are gathered from the HTML into two sets, and each set
// must contain the other.
void TestGuide::everyGuideLinkHasItsPlace()
{
    QFETCH(QString, file);
    QFile guide(file);
    QVERIFY(guide.open(QIODevice::ReadOnly));
    const QString html = GuideMarkdown::toHtml(QString::fromUtf8(guide.readAll()));

    // Only addresses that begin with # are taken, so links to other pages are not looked up among
    // the places.
    static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    static const QRegularExpression place(QStringLiteral("(?:name|id)=\"([^\"]+)\""));
    QSet<QString> links;
    for (const QRegularExpressionMatch &match : link.globalMatch(html))
        links.insert(match.captured(1));
    QSet<QString> places;
    for (const QRegularExpressionMatch &match : place.globalMatch(html))
        places.insert(match.captured(1));
    // Without this check a page with neither links nor places would pass, since both loops below
    // would have nothing to do.
    QVERIFY(!places.isEmpty());
    for (const QString &target : std::as_const(links))
        QVERIFY2(places.contains(target), qPrintable(target));
    // The contents at the top lead to every section.
    for (const QString &section : std::as_const(places))
        QVERIFY2(links.contains(section), qPrintable(section));
}

QTEST_MAIN(TestGuide)
#include "tst_guide.moc"
