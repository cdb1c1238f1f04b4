// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loaderror.h"

#include <QString>

/// \a error as the user reads it, in Russian: what is wrong, the file's full
/// path (with the system's separators) on a line of its own, and what to do
/// about it.
QString loadErrorMessage(const LoadError &error);

/// \a error on one line, for a report that names the file before it (the
/// editor's --check): the words of loadErrorMessage() without the path.
QString loadErrorLine(const LoadError &error);
