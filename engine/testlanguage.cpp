// SPDX-License-Identifier: GPL-3.0-or-later
#include "testlanguage.h"

#include <QSet>

namespace {

/// The letters Kazakh adds to the Russian alphabet, in lower case.
const QString &kazakhLetters()
{
    static const QString letters = QStringLiteral("әғқңөұүһі");
    return letters;
}

/// Short words a Kazakh question or answer can hardly do without. The plain
/// spellings (кай, жане) are how a teacher without a Kazakh keyboard types
/// them; none of them is a Russian word. "не" (what) and "да" (too) are
/// both languages' words and in neither list.
const QSet<QString> &kazakhCommonWords()
{
    static const QSet<QString> words = {
        QStringLiteral("және"),   QStringLiteral("жане"),   QStringLiteral("мен"),
        QStringLiteral("қай"),    QStringLiteral("кай"),    QStringLiteral("қандай"),
        QStringLiteral("кандай"), QStringLiteral("жылы"),   QStringLiteral("жылдары"),
        QStringLiteral("кім"),    QStringLiteral("ким"),    QStringLiteral("кімдер"),
        QStringLiteral("неше"),   QStringLiteral("қашан"),  QStringLiteral("кашан"),
        QStringLiteral("қалай"),  QStringLiteral("калай"),  QStringLiteral("қайда"),
        QStringLiteral("кайда"),  QStringLiteral("болды"),  QStringLiteral("болған"),
        QStringLiteral("болган"), QStringLiteral("деп"),    QStringLiteral("бұл"),
        QStringLiteral("бул"),    QStringLiteral("осы"),    QStringLiteral("ол"),
        QStringLiteral("бар"),    QStringLiteral("жоқ"),    QStringLiteral("жок"),
        QStringLiteral("туралы"), QStringLiteral("үшін"),   QStringLiteral("ушин"),
        QStringLiteral("де"),     QStringLiteral("ма"),     QStringLiteral("ме"),
    };
    return words;
}

/// Russian's commonest short words, as they stand in test questions.
const QSet<QString> &russianCommonWords()
{
    static const QSet<QString> words = {
        QStringLiteral("и"),      QStringLiteral("в"),      QStringLiteral("во"),
        QStringLiteral("на"),     QStringLiteral("с"),      QStringLiteral("со"),
        QStringLiteral("по"),     QStringLiteral("из"),     QStringLiteral("к"),
        QStringLiteral("от"),     QStringLiteral("для"),    QStringLiteral("при"),
        QStringLiteral("о"),      QStringLiteral("а"),      QStringLiteral("что"),
        QStringLiteral("как"),    QStringLiteral("был"),    QStringLiteral("была"),
        QStringLiteral("было"),   QStringLiteral("были"),   QStringLiteral("год"),
        QStringLiteral("году"),   QStringLiteral("года"),   QStringLiteral("годах"),
        QStringLiteral("годов"),  QStringLiteral("кто"),    QStringLiteral("какой"),
        QStringLiteral("какая"),  QStringLiteral("какое"),  QStringLiteral("какие"),
        QStringLiteral("каком"),  QStringLiteral("какого"), QStringLiteral("какому"),
        QStringLiteral("когда"),  QStringLiteral("чем"),    QStringLiteral("после"),
        QStringLiteral("его"),    QStringLiteral("это"),    QStringLiteral("века"),
    };
    return words;
}

/// True if \a word, as written, is a Kazakh word by its letters: two
/// letters or more, one of them only Kazakh's, and not capitalised. A name
/// (Қасым, Әбілқайыр, Ұлы жүз) is written the same in a Russian sentence,
/// and a lone letter is no word of either language.
bool isKazakhByLetters(const QString &word)
{
    if (word.size() < 2 || word.at(0).isUpper())
        return false;
    for (const QChar c : word) {
        if (kazakhLetters().contains(c.toLower()))
            return true;
    }
    return false;
}

} // namespace

LanguageShares measureLanguage(const QStringList &texts)
{
    LanguageShares shares;
    for (const QString &text : texts) {
        qsizetype i = 0;
        while (i < text.size()) {
            if (!text.at(i).isLetter()) {
                ++i;
                continue;
            }
            const qsizetype start = i;
            while (i < text.size() && text.at(i).isLetter())
                ++i;
            const QString asWritten = text.mid(start, i - start);
            const QString word = asWritten.toLower();
            ++shares.words;
            if (isKazakhByLetters(asWritten) || kazakhCommonWords().contains(word))
                ++shares.kazakhWords;
            else if (russianCommonWords().contains(word))
                ++shares.russianWords;
        }
    }
    return shares;
}

TestLanguage testLanguage(const QStringList &texts)
{
    const LanguageShares shares = measureLanguage(texts);
    return shares.kazakhShare() - shares.russianShare() > KazakhMargin ? TestLanguage::Kazakh
                                                                       : TestLanguage::Russian;
}

TestLanguage testLanguage(const QList<Question> &questions, TextEncoding encoding)
{
    // Windows-1251 cannot hold Kazakh's letters: such a file is Russian, as
    // every question file was before the program spoke Kazakh.
    if (encoding == TextEncoding::Windows1251)
        return TestLanguage::Russian;
    QStringList texts;
    for (const Question &question : questions) {
        texts << decodeText(question.text, encoding);
        for (const QByteArray &answer : question.answers)
            texts << decodeText(answer, encoding);
    }
    return testLanguage(texts);
}
