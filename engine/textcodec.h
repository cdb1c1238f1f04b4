#pragma once

#include <QByteArray>
#include <QString>

/// Windows-1251, the question file's encoding, decoded by Qt's own decoders.
namespace Cp1251 {

/// True if this Qt can decode Windows-1251.
bool available();

/// Decodes `bytes`; returns an empty string if no decoder is available.
QString decode(const QByteArray &bytes);

} // namespace Cp1251
