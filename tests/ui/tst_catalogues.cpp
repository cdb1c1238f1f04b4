// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

// The catalogues of translations/, as lupdate leaves them after a run over
// today's sources (the test's fixture runs it on copies): a text new in the
// code shows up unfinished, a text gone from it as vanished. Every text must
// have its Kazakh words, and every word after a number its Russian forms.
class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void everyTextHasItsKazakhWords();
    void everyWordAfterANumberHasItsRussianForms();
    void qtsOwnTextsHaveTheirKazakhWords();
};

namespace {

struct Message
{
    QString context;
    QString source;
    bool numerus = false;
    QString type;              ///< unfinished, vanished, obsolete; empty when done
    QStringList translations;  ///< one, or one per number form
};

/// Reads the messages of the catalogue \a name into \a messages; fails the
/// test where it cannot.
void readCatalogue(const QString &name, QList<Message> &messages)
{
    QFile file(QStringLiteral(KHT_CATALOGUES "/") + name);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append({context, {}, xml.attributes().value(QLatin1String("numerus"))
                                                   == QLatin1String("yes"),
                             {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            Message &message = messages.back();
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.numerus)
                message.translations << xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform")) {
            messages.back().translations << xml.readElementText();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(name + QStringLiteral(": ") + xml.errorString()));
}

// The numbered places of a text (%1, %2, %n), which a translation must keep.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression place(QStringLiteral("%(\\d|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : place.globalMatch(text))
        found << match.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// Words Kazakh spells as Russian does, which a Kazakh catalogue rightly
// shares with a Russian one: alone, as a menu name with its key (&Файл) or
// as a file name (Тест.pdf).
bool sameInBothLanguages(const QString &text)
{
    static const QStringList words = {QStringLiteral("Файл"), QStringLiteral("Диск"),
                                      QStringLiteral("Компьютер"), QStringLiteral("Тест"),
                                      QStringLiteral("сокет")};
    static const QRegularExpression extension(QStringLiteral("\\.[a-z]+$"));
    QString word = text;
    word.remove(u'&').remove(extension);
    return words.contains(word);
}

bool hasCyrillic(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.script() == QChar::Script_Cyrillic;
    });
}

QString named(const Message &message)
{
    return message.context + QStringLiteral(": ") + message.source;
}

void failWith(const QStringList &faults, const char *what)
{
    if (!faults.isEmpty())
        QFAIL(qPrintable(QStringLiteral("%1 (%2):\n  ").arg(QLatin1String(what)).arg(faults.size())
                         + faults.join(QStringLiteral("\n  "))
                         + QStringLiteral("\nRun the build's update-translations target, "
                                          "then translate in translations/*.ts.")));
}

} // namespace

void TestCatalogues::everyTextHasItsKazakhWords()
{
    QStringList faults;
    QList<Message> messages;
    readCatalogue(QStringLiteral("kazhistory_kk.ts"), messages);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!messages.isEmpty());
    for (const Message &message : messages) {
        if (message.type == QLatin1String("vanished")
            || message.type == QLatin1String("obsolete")) {
            faults << QStringLiteral("gone from the code: ") + named(message);
            continue;
        }
        if (!message.type.isEmpty()
            || std::any_of(message.translations.cbegin(), message.translations.cend(),
                           [](const QString &text) { return text.isEmpty(); })) {
            faults << QStringLiteral("not translated: ") + named(message);
            continue;
        }
        for (const QString &translation : message.translations) {
            if (translation == message.source && hasCyrillic(message.source)
                && !sameInBothLanguages(translation))
                faults << QStringLiteral("the Russian copied over: ") + named(message);
            else if (placeholders(translation) != placeholders(message.source))
                faults << QStringLiteral("places %1 instead of %2: ")
                              .arg(placeholders(translation).join(u' '),
                                   placeholders(message.source).join(u' '))
                              + named(message);
        }
    }
    failWith(faults, "Kazakh catalogue");
}

void TestCatalogues::everyWordAfterANumberHasItsRussianForms()
{
    QStringList faults;
    QList<Message> messages;
    readCatalogue(QStringLiteral("kazhistory_ru.ts"), messages);
    if (QTest::currentTestFailed())
        return;
    for (const Message &message : std::as_const(messages)) {
        // One, few and many (1 знак, 2 знака, 5 знаков).
        if (!message.type.isEmpty() || message.translations.size() != 3
            || message.translations.contains(QString()))
            faults << named(message);
    }
    failWith(faults, "Russian forms after a number");
}

void TestCatalogues::qtsOwnTextsHaveTheirKazakhWords()
{
    QTranslator russian;
    QVERIFY(russian.load(QStringLiteral(KHT_QTBASE_RU)));
    QStringList faults;
    QList<Message> messages;
    readCatalogue(QStringLiteral("qtbase_kk.ts"), messages);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(messages.size() > 1);
    for (const Message &message : messages) {
        const QString translation = message.translations.value(0);
        const QString inRussian = russian.translate(message.context.toUtf8().constData(),
                                                    message.source.toUtf8().constData());
        if (!message.type.isEmpty() || translation.isEmpty())
            faults << QStringLiteral("not translated: ") + named(message);
        else if (translation == inRussian && hasCyrillic(inRussian)
                 && !sameInBothLanguages(translation))
            faults << QStringLiteral("the Russian copied over: ") + named(message);
    }
    failWith(faults, "Kazakh catalogue of Qt's texts");
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
