// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

// Every face the windows draw in is found: the design face where the system
// has it, else its metric-compatible stand-in (built into the Windows
// program, installed from Debian's packages on Linux), in the right style.
class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    // First, as main() does it: registration alone, before any face is asked for.
    void registeredFaces_data();
    void registeredFaces();
    void designFaceOrStandIn_data();
    void designFaceOrStandIn();
    void tahomaDrawnWhole();
};

void TestFonts::registeredFaces_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("standIn");

    QTest::newRow("Times New Roman") << QStringLiteral("Times New Roman")
                                     << QStringLiteral("Liberation Serif");
    QTest::newRow("Courier New") << QStringLiteral("Courier New")
                                 << QStringLiteral("Liberation Mono");
    QTest::newRow("Bookman Old Style") << QStringLiteral("Bookman Old Style")
                                       << QStringLiteral("URW Bookman");
    QTest::newRow("Courier") << QStringLiteral("Courier") << QStringLiteral("Nimbus Mono PS");
    // Not installed through fontconfig on Linux: only registration brings it.
    QTest::newRow("Tahoma") << QStringLiteral("Tahoma") << QStringLiteral("Tahoma");
}

// Once asked for, every face is in the font database, so a widget that
// names the design face itself finds it too.
void TestFonts::registeredFaces()
{
    QFETCH(QString, design);
    QFETCH(QString, standIn);

    Fonts::registerFaces();
    Fonts::face(design.toLatin1().constData(), 13);

    QVERIFY2(QFontDatabase::hasFamily(design) || QFontDatabase::hasFamily(standIn),
             qPrintable(QStringLiteral("neither %1 nor %2").arg(design, standIn)));
}

void TestFonts::designFaceOrStandIn_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("standIn");

    const auto face = [](const char *family, bool bold, bool italic = false) {
        return Fonts::face(family, 20, bold, italic);
    };
    const QString times = QStringLiteral("Times New Roman");
    const QString bookman = QStringLiteral("Bookman Old Style");
    const QString tahoma = QStringLiteral("Tahoma");
    QTest::newRow("Times New Roman") << face("Times New Roman", false) << times
                                     << QStringLiteral("Liberation Serif");
    QTest::newRow("Times New Roman bold") << face("Times New Roman", true) << times
                                          << QStringLiteral("Liberation Serif");
    QTest::newRow("Courier New bold") << face("Courier New", true)
                                      << QStringLiteral("Courier New")
                                      << QStringLiteral("Liberation Mono");
    QTest::newRow("Bookman Old Style bold") << face("Bookman Old Style", true) << bookman
                                            << QStringLiteral("URW Bookman");
    QTest::newRow("Bookman Old Style bold italic") << face("Bookman Old Style", true, true)
                                                   << bookman << QStringLiteral("URW Bookman");
    QTest::newRow("Courier bold") << face("Courier", true) << QStringLiteral("Courier")
                                  << QStringLiteral("Nimbus Mono PS");
    QTest::newRow("Tahoma") << Fonts::tahoma(13) << tahoma << tahoma;
    QTest::newRow("Tahoma bold") << Fonts::tahoma(13, true) << tahoma << tahoma;
}

void TestFonts::designFaceOrStandIn()
{
    QFETCH(QFont, font);
    QFETCH(QString, design);
    QFETCH(QString, standIn);

    const QFontInfo shown(font);
    // Qt adds the foundry, "URW Bookman [urw]", where two foundries share a name.
    const QString family = shown.family().section(QStringLiteral(" ["), 0, 0);
    QVERIFY2(family == design || family == standIn,
             qPrintable(QStringLiteral("shown in %1").arg(shown.family())));
    QCOMPARE(shown.bold(), font.bold());
    QCOMPARE(shown.italic(), font.italic());
}

void TestFonts::tahomaDrawnWhole()
{
    // Only GDI cuts the built-in Tahoma's glyphs short; Windows' own Tahoma
    // and FreeType's drawing of any Tahoma are left as the system has them.
#ifdef Q_OS_WIN
    const bool antialiased = Fonts::usesOwnFiles("Tahoma");
#else
    const bool antialiased = false;
#endif
    for (const bool bold : {false, true}) {
        const QFont font = Fonts::tahoma(13, bold);
        QCOMPARE(font.styleStrategy() == QFont::PreferAntialias, antialiased);
        QCOMPARE(font.families(), Fonts::face("Tahoma", 13, bold).families());
        QCOMPARE(font.bold(), bold);
    }
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
