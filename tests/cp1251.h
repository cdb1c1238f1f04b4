// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Question file texts for the tests, in the file's own encoding.

#include <QByteArray>
#include <QString>
#include <QTest>
#include <QtGlobal>

#ifdef Q_OS_WIN
#  include <qt_windows.h>
#else
#  include <QStringEncoder>
#endif

/// Fails the test unless \a representable, that is unless every character
/// of \a text has its byte in Windows-1251: a text the encoder could not
/// take would make every comparison lie.
inline void verifyCp1251(bool representable, const QString &text)
{
    QVERIFY2(representable,
             qPrintable(QStringLiteral("not representable in Windows-1251: %1").arg(text)));
}

/// `text` in Windows-1251; fails the test where a character has no byte
/// there (verifyCp1251()).
inline QByteArray toCp1251(const QString &text)
{
#ifdef Q_OS_WIN
    // Qt without ICU has no Windows-1251 encoder; the system has one.
    if (text.isEmpty())
        return {};
    const auto wide = reinterpret_cast<const wchar_t *>(text.utf16());
    BOOL lost = FALSE;
    QByteArray bytes(text.size(), Qt::Uninitialized); // one byte per character
    const int size = WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, wide, int(text.size()),
                                         bytes.data(), int(bytes.size()), nullptr, &lost);
    verifyCp1251(size == text.size() && !lost, text);
    return bytes;
#else
    QStringEncoder cp1251("windows-1251");
    const QByteArray bytes = cp1251.encode(text);
    verifyCp1251(cp1251.isValid() && !cp1251.hasError(), text);
    return bytes;
#endif
}
