// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testlanguage.h"

/// Makes the programs speak \a language: their own words, and Qt's own texts
/// (the buttons of message boxes, the context menus of text fields).
/// Russian is the words as the code writes them, with Qt's Russian catalogue
/// and the Russian forms of a word after a number («1 знак», «2 знака»,
/// «5 знаков»); Kazakh is the programs' Kazakh catalogue and our own one of
/// Qt's texts, since Qt has none. The catalogues are built into the program,
/// so this holds on every machine. Replaces the language used before; open
/// windows hear of the change through QEvent::LanguageChange.
/// Needs a QCoreApplication. Returns false if a catalogue could not be
/// loaded; the texts stay as the code writes them then.
bool useLanguage(TestLanguage language);

/// The language useLanguage() last made the programs speak; Russian before.
TestLanguage currentLanguage();

/// Speaks \a language while it lives and the language before it afterwards:
/// for a text wanted in a language other than the windows' (an error shown
/// in both languages, a paper test in its test's language).
class LanguageScope
{
public:
    explicit LanguageScope(TestLanguage language);
    ~LanguageScope();
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;

private:
    TestLanguage m_previous;
};
