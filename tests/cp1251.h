// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Question file texts for the tests, in the file's own encoding.

#include <QByteArray>
#include <QString>

/// `text` in Windows-1251. Stops the test program if a character has no
/// byte there: a text the encoder could not take would make every
/// comparison lie. Encoded by the system on Windows, whose Qt has no
/// encoder for it, by Qt elsewhere: cp1251_win.cpp and cp1251_unix.cpp.
QByteArray toCp1251(const QString &text);
