// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "question.h"
#include "textencoding.h"

#include <QList>
#include <QString>
#include <QStringList>

/// The language a test is written in, and so the language its window speaks.
enum class TestLanguage { Russian, Kazakh };

/// What the language of a test is decided from: the words of its texts and
/// how many of them speak for each language.
struct LanguageShares
{
    /// Words in the texts: runs of letters.
    int words = 0;
    /// Words that are among Kazakh's common words (және, мен, қай, жылы, ...)
    /// or hold a letter only Kazakh has (ә ғ қ ң ө ұ ү һ і) without being a
    /// name or a lone letter.
    int kazakhWords = 0;
    /// Words among Russian's common words (и, в, на, году, кто, ...).
    int russianWords = 0;

    double kazakhShare() const { return words ? double(kazakhWords) / words : 0.0; }
    double russianShare() const { return words ? double(russianWords) / words : 0.0; }
};

/// Counts the words of \a texts as LanguageShares describes them.
LanguageShares measureLanguage(const QStringList &texts);

/// The language \a texts are written in: Kazakh if the share of Kazakh
/// words exceeds the share of Russian common words by more than
/// KazakhMargin (0.15), Russian otherwise.
///
/// A Kazakh word is one of Kazakh's common words, or a word of two letters
/// or more, not capitalised, with a letter only Kazakh has. Names are left
/// out because a Russian test spells Қасым хан, Әбілқайыр or Ұлы жүз the
/// same way: a few Kazakh letters do not make a test Kazakh, its words do.
///
/// The differences measured on the test's rows (Kazakh share minus Russian):
/// Russian tests from -0.30 (the 30-question sample) to -0.11 (the font
/// check, whose answers are nearly all Kazakh names; a test naming a Kazakh
/// khan, bi or place in every question gives -0.15); Kazakh tests from
/// +0.41 (typed on a Russian keyboard, the special letters replaced by look-
/// alikes) to +0.62 in literary Kazakh. The threshold lies 0.26 above the
/// highest Russian test and 0.26 below the lowest Kazakh one.
///
/// A file half in each language comes out Kazakh (+0.23): a Kazakh question
/// is almost all Kazakh words, while a Russian one spends only a fifth of
/// its words on common ones. The rule depends on the texts alone, so the
/// same file gets the same answer every time. A third language (English,
/// say) holds words of neither kind and is Russian, as is an empty test.
TestLanguage testLanguage(const QStringList &texts);

/// The language of \a questions: their texts and answers (not the teacher's
/// notes, which a test never shows), decoded from \a encoding. A Windows-1251
/// file is Russian whatever its words: it cannot hold Kazakh's letters.
TestLanguage testLanguage(const QList<Question> &questions, TextEncoding encoding);

/// How far the Kazakh share must exceed the Russian one for a Kazakh test.
constexpr double KazakhMargin = 0.15;
