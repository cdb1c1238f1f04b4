// SPDX-License-Identifier: GPL-3.0-or-later
// The commands' language on Linux and other Unix systems: the locale's.
#include "commandline.h"

TestLanguage CommandLine::systemLanguage()
{
    QStringList variables;
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        variables << qEnvironmentVariable(name);
    return languageOfLocale(variables);
}
