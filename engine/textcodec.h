// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

/// Windows-1251, the question file's encoding: decoded by the system's own
/// converter on Windows (MultiByteToWideChar), by Qt's decoders elsewhere:
/// textcodec_win.cpp and textcodec_unix.cpp.
namespace Cp1251 {

/// True if Windows-1251 can be decoded here.
bool available();

/// Decodes `bytes`; returns an empty string if no decoder is available.
QString decode(const QByteArray &bytes);

} // namespace Cp1251
