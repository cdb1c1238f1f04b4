// SPDX-License-Identifier: GPL-3.0-or-later
// The commands' language on Windows: the user's display language.
#include "commandline.h"

#include <qt_windows.h>

TestLanguage CommandLine::systemLanguage()
{
    // Windows keeps the display language apart from the locale's formats,
    // and no locale variable is set.
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_KAZAK ? TestLanguage::Kazakh
                                                                   : TestLanguage::Russian;
}
