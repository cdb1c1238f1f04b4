// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

// The catalogues each language brings: Russian is the code's own words with
// Qt's Russian texts and the words after a number; Kazakh is the programs'
// Kazakh catalogue with our Kazakh one of Qt's texts.
class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void translates_data();
    void translates();
    void switchingLeavesNothingOfTheLanguageBefore();
    void scopeRestoresTheLanguageBefore();
    void cleanup();
};

void TestTranslation::translates_data()
{
    QTest::addColumn<TestLanguage>("language");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");

    const QByteArray found = QStringLiteral("Найдено %n замечаний.").toUtf8();
    const QByteArray right = QStringLiteral("Правильно").toUtf8();
    QTest::newRow("Russian: Qt's message box button")
        << TestLanguage::Russian << QByteArray("QPlatformTheme") << QByteArray("OK") << -1
        << "ОК";
    QTest::newRow("Russian: Qt's own catalogue")
        << TestLanguage::Russian << QByteArray("QPlatformTheme") << QByteArray("Cancel") << -1
        << "Отмена";
    QTest::newRow("Russian: a word after a number, one")
        << TestLanguage::Russian << QByteArray("EditorWindow") << found << 1
        << "Найдено 1 замечание.";
    QTest::newRow("Russian: a word after a number, few")
        << TestLanguage::Russian << QByteArray("EditorWindow") << found << 3
        << "Найдено 3 замечания.";
    QTest::newRow("Russian: the code's own words")
        << TestLanguage::Russian << QByteArray("MainWindow") << right << -1 << "Правильно";
    QTest::newRow("Kazakh: Qt's message box button")
        << TestLanguage::Kazakh << QByteArray("QPlatformTheme") << QByteArray("OK") << -1
        << "ОК";
    QTest::newRow("Kazakh: the verdict")
        << TestLanguage::Kazakh << QByteArray("MainWindow") << right << -1 << "Дұрыс";
}

void TestTranslation::translates()
{
    QFETCH(TestLanguage, language);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(int, count);
    QFETCH(QString, shown);

    QVERIFY(useLanguage(language));
    QCOMPARE(currentLanguage(), language);
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData(), nullptr,
                                         count),
             shown);
}

void TestTranslation::switchingLeavesNothingOfTheLanguageBefore()
{
    QVERIFY(useLanguage(TestLanguage::Kazakh));
    QVERIFY(useLanguage(TestLanguage::Russian));
    QCOMPARE(QCoreApplication::translate("MainWindow", "Правильно"), QStringLiteral("Правильно"));
    QVERIFY(useLanguage(TestLanguage::Kazakh));
    // Qt's Russian catalogue is gone with the Russian language.
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QStringLiteral("Отмена"));
}

void TestTranslation::scopeRestoresTheLanguageBefore()
{
    QVERIFY(useLanguage(TestLanguage::Russian));
    {
        LanguageScope kazakh(TestLanguage::Kazakh);
        QCOMPARE(currentLanguage(), TestLanguage::Kazakh);
        QCOMPARE(QCoreApplication::translate("MainWindow", "Правильно"), QStringLiteral("Дұрыс"));
    }
    QCOMPARE(currentLanguage(), TestLanguage::Russian);
    QCOMPARE(QCoreApplication::translate("MainWindow", "Правильно"), QStringLiteral("Правильно"));
}

void TestTranslation::cleanup()
{
    // Each row starts with the code's own words.
    QVERIFY(useLanguage(TestLanguage::Russian));
}

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
