// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

// The Russian catalogues each program loads at its start: the test program
// Qt's own texts only, the editor those and its words after a number.
class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void translates_data();
    void translates();
    void cleanup();
};

void TestTranslation::translates_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");

    const QByteArray found = QStringLiteral("Найдено %n замечаний.").toUtf8();
    QTest::newRow("test program: Qt's message box button")
        << false << QByteArray("QPlatformTheme") << QByteArray("OK") << -1 << "ОК";
    QTest::newRow("test program: Qt's own catalogue")
        << false << QByteArray("QPlatformTheme") << QByteArray("Cancel") << -1 << "Отмена";
    // The editor's catalogue is not loaded: its word stays as written.
    QTest::newRow("test program: no editor's word after a number")
        << false << QByteArray("EditorWindow") << found << 1 << "Найдено 1 замечаний.";
    QTest::newRow("editor: Qt's message box button")
        << true << QByteArray("QPlatformTheme") << QByteArray("OK") << -1 << "ОК";
    QTest::newRow("editor: Qt's own catalogue")
        << true << QByteArray("QPlatformTheme") << QByteArray("Cancel") << -1 << "Отмена";
    QTest::newRow("editor: its word after a number")
        << true << QByteArray("EditorWindow") << found << 1 << "Найдено 1 замечание.";
}

void TestTranslation::translates()
{
    QFETCH(bool, editor);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(int, count);
    QFETCH(QString, shown);

    QCoreApplication &app = *QCoreApplication::instance();
    QVERIFY(editor ? installRussianTranslation(app) : installQtTranslation(app));
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData(), nullptr,
                                         count),
             shown);
}

void TestTranslation::cleanup()
{
    // A translator leaves the application as it is deleted: each row starts
    // with none.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
}

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
