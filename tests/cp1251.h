// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Question file texts for the tests, in the file's own encoding.

#include <QByteArray>
#include <QString>
#include <QTest>

/// Fails the test unless \a representable, that is unless every character
/// of \a text has its byte in Windows-1251: a text the encoder could not
/// take would make every comparison lie.
inline void verifyCp1251(bool representable, const QString &text)
{
    QVERIFY2(representable,
             qPrintable(QStringLiteral("not representable in Windows-1251: %1").arg(text)));
}

/// `text` in Windows-1251; fails the test where a character has no byte
/// there (verifyCp1251()). Encoded by the system on Windows, whose Qt has no
/// encoder for it, by Qt elsewhere: cp1251_win.cpp and cp1251_unix.cpp.
QByteArray toCp1251(const QString &text);
