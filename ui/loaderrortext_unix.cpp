// SPDX-License-Identifier: GPL-3.0-or-later
// The system's words for an error on Linux and other Unix systems.
#include "loaderrortext.h"

#include <cstring>

QString systemErrorWords(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}
