// SPDX-License-Identifier: GPL-3.0-or-later
#include "guidedialog.h"
#include "guidemarkdown.h"
#include "translation.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QXmlStreamReader>

// The teacher's guides: one Markdown file per language (docs/guide-ru.md,
// docs/guide-kk.md), from which the editor's F1 window and the Windows
// downloads' README.txt and README-kk.txt are made.

namespace {

// An unreadable file gives an empty string. The scroll test then finds no links in it and fails
// there.
QString resourceText(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The body of the page, between the document's head and its end.
QString body(const QString &html)
{
    // 7 is the length of the tag and its line end, so the body starts at its first block. The tag
    // must stand without attributes and be followed by a line end, or the search misses it.
    const int start = html.indexOf(QLatin1String("<body>\n")) + 7;
    return html.mid(start, html.indexOf(QLatin1String("</body>")) - start);
}

// The links [text](#anchor) to a place in the same guide.
QStringList sectionLinks(const QString &markdown)
{
    // The # must follow the bracket at once, so a link to a web page is passed over. From
    // "[Сохранение](#сохранение)" the anchor "сохранение" is kept.
    static const QRegularExpression link(QStringLiteral("\\]\\(#([^)]+)\\)"));
    QStringList links;
    for (const QRegularExpressionMatch &match : link.globalMatch(markdown))
        links.append(match.captured(1));
    // The first of equal links stays in its place, so the list keeps the guide's order. The scroll
    // test relies on that when it treats the first link apart.
    links.removeDuplicates();
    return links;
}

#ifdef KHT_SOURCE_DIR

// The path may be on the disk or in the program's resources, as QFile opens both. A file that
// cannot be opened reads as empty.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The guide's prose: its code (blocks and `spans`) quotes what a teacher
// types or a command prints, not the program's texts.
QString prose(const QString &markdown)
{
    QStringList kept;
    // Turned over at each ``` line, so everything between a pair of them is dropped together with
    // the fences. The line is trimmed first, so a fence indented inside a list item counts too.
    bool fenced = false;
    for (const QString &line : markdown.split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1String("```"))) {
            fenced = !fenced;
            continue;
        }
        if (!fenced)
            kept.append(line);
    }
    // Lines are joined before anything is searched, so a quote or a code span that runs over a
    // line end is still found whole.
    QString text = kept.join(QLatin1Char(' '));
    static const QRegularExpression code(QStringLiteral("`[^`]*`"));
    text.remove(code);
    // The class covers ASCII punctuation, the characters that Markdown lets a backslash escape.
    // "\*" becomes "*", while the backslash in "C:\Program Files" stays, because a letter follows
    // it.
    static const QRegularExpression escape(QStringLiteral("\\\\([!-/:-@\\[-`{-~])"));
    text.replace(escape, QStringLiteral("\\1"));
    // The indent of continued lines shrinks to one space, so a wrapped quote compares equal to a
    // program text on one line.
    return text.simplified();
}

// Every «…» of the text at its outer level, the quotes inside it included.
QStringList outerQuotes(const QString &text)
{
    QStringList quotes;
    // Counts the quotes open at this point. In «а «б» в» it goes 1, 2, 1, 0, and the single result
    // is "а «б» в".
    int depth = 0;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QChar(u'«')) {
            // Only an opening quote met at depth 0 sets the start; an inner one just goes deeper.
            if (depth++ == 0)
                start = i + 1;
        } else if (text.at(i) == QChar(u'»') && depth > 0) {
            // A closing quote with none open never gets here, so the depth cannot fall below 0. A
            // quote that is not closed by the end of the text adds nothing.
            if (--depth == 0)
                quotes.append(text.mid(start, i - start));
        }
    }
    return quotes;
}

// A program text as the user reads it: no accelerator marks, one space
// between words, "…" for three dots.
QString asShown(QString text)
{
    // A doubled && is a literal ampersand. It is put aside as byte 1 while the single accelerator
    // marks are removed, then brought back as one &; without this step both characters would be
    // lost.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    // Quotes and catalogue texts both go through here, so either way of writing the dots ends as
    // the one character at which isProgramText cuts.
    text.replace(QLatin1String("..."), QStringLiteral("…"));
    return text.simplified();
}

// A program text as the user reads it, cut at each %1 or %n, which stands
// for any words.
using ProgramText = QStringList;

// Reads one side of a Qt Linguist file: the source texts, or the translations when \a translations
// is set. Each text comes back as the fixed parts between its placeholders.
QList<ProgramText> catalogueTexts(const QString &catalogue, bool translations)
{
    QFile file(QStringLiteral(KHT_SOURCE_DIR "/translations/") + catalogue);
    // Stops the whole test program: without its catalogue the quotes would be reported as missing
    // for the wrong reason.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QList<ProgramText> texts;
    QXmlStreamReader xml(&file);
    // Matches %1, %L1 and %n. "Вопрос %1 из %2" is cut into "Вопрос ", " из " and an empty part,
    // and that empty part at the end is what tells goesOn that a placeholder closes the text.
    static const QRegularExpression placeholder(QStringLiteral("%L?[0-9n]"));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        QString text;
        if (!translations && xml.name() == QLatin1String("source")) {
            text = xml.readElementText();
        } else if (translations && (xml.name() == QLatin1String("translation")
                                    || xml.name() == QLatin1String("numerusform"))) {
            // The attribute has to be read before the element's text, since reading the text moves
            // the reader on to the end tag.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Entries marked so are kept in the file though the program no longer uses them, so a
            // guide must not be allowed to quote them.
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                continue;
            // A plural's translation holds its forms as child elements. With the children included
            // they are read as one text, in which the words of any form can be found.
            text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        // The text is still empty for elements of other kinds and for entries not yet translated.
        if (!text.isEmpty())
            texts.append(asShown(text).split(placeholder));
    }
    return texts;
}

// Spaces, punctuation, quotes and hyphens end a word; letters of any alphabet do not, so the
// Kazakh ones count as letters too.
bool isWordEdge(QChar c)
{
    return !c.isLetterOrNumber();
}

// Whether words[at…] go on as the text does from parts[part][offset…], each
// placeholder between two parts standing for any words.
bool goesOn(const QString &words, qsizetype at, const ProgramText &parts, qsizetype part, qsizetype offset)
{
    // The words are used up, and they must not stop inside a word of the text: "Сохран" is refused
    // against "Сохранить". The end of a part is accepted as well, whether the text or a
    // placeholder follows.
    if (at == words.size())
        return offset == parts.at(part).size() || isWordEdge(parts.at(part).at(offset));
    // Inside a fixed part the characters must agree one by one.
    if (offset < parts.at(part).size())
        return words.at(at) == parts.at(part).at(offset) && goesOn(words, at + 1, parts, part, offset + 1);
    // The last part has ended, so no placeholder is left to take the remaining words.
    if (part + 1 == parts.size())
        return false;
    // The placeholder takes at least one character, and longer stretches are tried until the rest
    // fits. For "Вопрос 3 из 30" and the parts "Вопрос ", " из " and an empty one, the first
    // placeholder takes "3", " из " agrees, and the second fails with "3" but fits with "30".
    // Either the words or the parts move forward at each call, so the recursion ends.
    for (qsizetype end = at + 1; end <= words.size(); ++end) {
        if (goesOn(words, end, parts, part + 1, 0))
            return true;
    }
    return false;
}

// Whether \a words stand in a text as whole words, some of them the text's
// own.
bool holds(const ProgramText &parts, const QString &words)
{
    // \a words must not be empty, since their first character is read below; isProgramText drops
    // empty pieces before it calls this.
    for (qsizetype part = 0; part < parts.size(); ++part) {
        const QString &fixed = parts.at(part);
        // Each place where the first character occurs is tried, because an early one may fail
        // where a later one fits.
        for (qsizetype at = fixed.indexOf(words.at(0)); at >= 0; at = fixed.indexOf(words.at(0), at + 1)) {
            // The words must begin where a word begins: "айл" is not found in "Файл", as a letter
            // stands before it. The start of a part is accepted too.
            if ((at == 0 || isWordEdge(fixed.at(at - 1))) && goesOn(words, 0, parts, part, at))
                return true;
        }
        // The words begin with what a placeholder before this part stands for.
        for (qsizetype at = 1; part > 0 && at < words.size(); ++at) {
            // For "3 из 30" and the text "%1 из %2" the loop above finds no "3" in the fixed
            // parts. Here the first character is left to the placeholder, and the match goes on
            // from " из ". The count stays below the length of the words, so this placeholder
            // cannot take them all.
            if (goesOn(words, at, parts, part, 0))
                return true;
        }
    }
    return false;
}

// A quote is a program's text, or words of one, when it stands in a text of
// the catalogue; a quote cut short with "…" is one when each of its pieces
// stands in the same text.
bool isProgramText(const QString &quote, const QList<ProgramText> &texts)
{
    // Takes punctuation that belongs to the sentence off both ends of a piece. A full stop or a
    // closing bracket is removed at the start but kept at the end, where the program's text must
    // then have it too.
    static const QRegularExpression edges(QStringLiteral("^[\\s,.:;()]+|[\\s,:;(]+$"));
    QStringList pieces;
    for (QString piece : asShown(quote).split(QChar(u'…'))) {
        piece.remove(edges);
        // Dots at the start or the end of a quote leave an empty piece, which holds could not
        // take.
        if (!piece.isEmpty())
            pieces.append(piece);
    }
    // The pieces are searched for separately within one text, so their order there is not checked,
    // but pieces found in two different texts do not add up to a match.
    return std::any_of(texts.cbegin(), texts.cend(), [&pieces](const ProgramText &text) {
        return std::all_of(pieces.cbegin(), pieces.cend(),
                           [&text](const QString &piece) { return holds(text, piece); });
    });
}

#endif

} // namespace

// The tests go from the converter to the real guides: GuideMarkdown is first tried on short
// strings, then the built-in guides are opened in the dialog, and last the guides are compared
// with the source tree they come from. That last part needs KHT_SOURCE_DIR; its slots are declared
// either way and report a skip where the sources are absent.
class TestGuides : public QObject
{
    Q_OBJECT

private slots:
    void readsMarkdown_data();
    void readsMarkdown();
    void anchors_data();
    void anchors();

    void everySectionLinkScrollsToItsHeading_data();
    void everySectionLinkScrollsToItsHeading();

    void formsAreMadeFromTheSource_data();
    void formsAreMadeFromTheSource();
    void readsTheGuidesAsQtsMarkdownReaderDoes_data();
    void readsTheGuidesAsQtsMarkdownReaderDoes();
    void quotesAreProgramTexts_data();
    void quotesAreProgramTexts();
};

// The expected HTML is compared character by character, line ends between the blocks included, so
// a change in how GuideMarkdown lays out its output shows up here even when the page would look
// the same.
void TestGuides::readsMarkdown_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("html");
    QTest::newRow("heading with its anchor") << QStringLiteral("## Как написать тест")
                                             << QStringLiteral("<h2><a name=\"как-написать-тест\"></a>"
                                                               "Как написать тест</h2>\n");
    // The second heading gets "-1" after its anchor; with equal names a link could reach only one
    // of the two.
    QTest::newRow("two headings of the same words")
        << QStringLiteral("### Пример\n### Пример")
        << QStringLiteral("<h3><a name=\"пример\"></a>Пример</h3>\n<h3><a name=\"пример-1\"></a>Пример</h3>\n");
    QTest::newRow("paragraph over lines") << QStringLiteral("Первая строка\nвторая строка.\n\nДругой абзац.")
                                          << QStringLiteral("<p>Первая строка вторая строка.</p>\n"
                                                            "<p>Другой абзац.</p>\n");
    QTest::newRow("bold, code and a link")
        << QStringLiteral("**Вопрос** — `C:\\Windows\\Temp\\Dtest.dat`, см. [Сохранение](#сохранение)")
        << QStringLiteral("<p><b>Вопрос</b> — <code>C:\\Windows\\Temp\\Dtest.dat</code>, "
                          "см. <a href=\"#сохранение\">Сохранение</a></p>\n");
    // A backslash before a letter is plain text, so Windows paths can stand in the prose without
    // being doubled.
    QTest::newRow("a backslash in a path is kept")
        << QStringLiteral("папка C:\\Program Files\\KazHistory")
        << QStringLiteral("<p>папка C:\\Program Files\\KazHistory</p>\n");
    QTest::newRow("escaped punctuation") << QStringLiteral("\\*не жирный\\*")
                                         << QStringLiteral("<p>*не жирный*</p>\n");
    QTest::newRow("markup characters are text") << QStringLiteral("знак «&» и <версия>")
                                                << QStringLiteral("<p>знак «&amp;» и &lt;версия&gt;</p>\n");
    QTest::newRow("list with a continued item")
        << QStringLiteral("- пустой вопрос;\n- два одинаковых\n  ответа.")
        << QStringLiteral("<ul>\n<li>пустой вопрос;</li>\n<li>два одинаковых ответа.</li>\n</ul>\n");
    QTest::newRow("numbered list") << QStringLiteral("1. Запустите.\n2. Откройте.")
                                   << QStringLiteral("<ol>\n<li>Запустите.</li>\n<li>Откройте.</li>\n</ol>\n");
    // The empty line inside the first item turns its content into paragraphs, while the second
    // item, which has one line, stays without them. The two indented spaces are what keep the
    // second paragraph in its item.
    QTest::newRow("item of two paragraphs")
        << QStringLiteral("- «Не найден файл»\n\n  Откройте копию.\n\n- «Файл пуст»")
        << QStringLiteral("<ul>\n<li><p>«Не найден файл»</p>\n<p>Откройте копию.</p></li>\n"
                          "<li>«Файл пуст»</li>\n</ul>\n");
    // Inside a fence the star and the indent are left as they are, and only the characters special
    // to HTML are replaced. The last line end is dropped, so the block does not close with an
    // empty line.
    QTest::newRow("fenced code as written")
        << QStringLiteral("```\nicacls \"C:\\Windows\\Temp\\Dtest.dat\" /grant *S-1-5-32-545:R\n  <x>\n```")
        << QStringLiteral("<pre style=\"white-space: pre-wrap\">icacls &quot;C:\\Windows\\Temp\\Dtest.dat&quot; /grant *S-1-5-32-545:R\n"
                          "  &lt;x&gt;</pre>\n");
    QTest::newRow("indented code") << QStringLiteral("Путь:\n\n    C:\\Windows\\Temp\\Dtest.dat\n\nДальше.")
                                   << QStringLiteral("<p>Путь:</p>\n<pre style=\"white-space: pre-wrap\">C:\\Windows\\Temp\\Dtest.dat</pre>\n"
                                                     "<p>Дальше.</p>\n");
    // The row of dashes gives no output of its own: it makes the row above it the header. Marks
    // such as ** still work inside a cell.
    QTest::newRow("table") << QStringLiteral("| Клавиши | Что делают |\n|---|---|\n| F1 | **это** руководство |")
                           << QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
                                             "<tr><th>Клавиши</th><th>Что делают</th></tr>\n"
                                             "<tr><td>F1</td><td><b>это</b> руководство</td></tr>\n"
                                             "</table>\n");
    // The guides begin with such a line, so it must not leave even an empty paragraph above the
    // title.
    QTest::newRow("comment left out") << QStringLiteral("<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\nТекст")
                                      << QStringLiteral("<p>Текст</p>\n");
    QTest::newRow("CR LF line ends") << QStringLiteral("# Заголовок\r\nТекст\r\n")
                                     << QStringLiteral("<h1>Заголовок</h1>\n<p>Текст</p>\n");
}

void TestGuides::readsMarkdown()
{
    QFETCH(QString, markdown);
    QFETCH(QString, html);
    // The head of the page is cut off first, so the rows need not repeat it.
    QCOMPARE(body(GuideMarkdown::toHtml(markdown)), html);
}

void TestGuides::anchors_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("anchor");
    QTest::newRow("russian words") << QStringLiteral("Как провести тест") << QStringLiteral("как-провести-тест");
    QTest::newRow("kazakh letters") << QStringLiteral("Өз көшірмеңізді сақтаңыз")
                                    << QStringLiteral("өз-көшірмеңізді-сақтаңыз");
    QTest::newRow("latin capitals") << QStringLiteral("Файлы Moodle") << QStringLiteral("файлы-moodle");
    // Punctuation goes, but the spaces around it stay and each becomes a hyphen. With «&»,
    // removed, the space before it and the one after it give the two hyphens in "знак--текст";
    // they are not merged.
    QTest::newRow("punctuation and quotes left out")
        << QStringLiteral("Знак «&», текст, который не прочитает") << QStringLiteral("знак--текст-который-не-прочитает");
    // The full stop is dropped without a hyphen in its place, so "Dtest.dat" becomes "dtestdat".
    QTest::newRow("code marks left out") << QStringLiteral("Файл `Dtest.dat`") << QStringLiteral("файл-dtestdat");
}

void TestGuides::anchors()
{
    QFETCH(QString, heading);
    QFETCH(QString, anchor);
    QCOMPARE(GuideMarkdown::anchor(heading), anchor);
}

void TestGuides::everySectionLinkScrollsToItsHeading_data()
{
    QTest::addColumn<TestLanguage>("language");
    QTest::addColumn<QString>("resource");
    QTest::newRow("russian") << TestLanguage::Russian << QStringLiteral(":/guide/guide-ru.md");
    QTest::newRow("kazakh") << TestLanguage::Kazakh << QStringLiteral(":/guide/guide-kk.md");
}

// Takes the links and the headings from the Markdown, follows each link in the real dialog and
// looks at which line of text has come to the top of the window.
void TestGuides::everySectionLinkScrollsToItsHeading()
{
    QFETCH(TestLanguage, language);
    QFETCH(QString, resource);
    // Stands before the dialog, which must be made in this language to show the guide whose
    // Markdown is read below.
    const LanguageScope scope(language);
    GuideDialog dialog;
    dialog.show();
    // Until the window is shown the page has no final size, and the scroll positions checked below
    // would mean nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTextBrowser *browser = dialog.text();

    QHash<QString, QString> headings;  // anchor → heading text
    // The title, a heading of level one, is left out: the converter gives it no anchor, as the "CR
    // LF line ends" row of readsMarkdown shows.
    static const QRegularExpression heading(QStringLiteral("^#{2,6}\\s+(.*)$"),
                                            QRegularExpression::MultilineOption);
    const QString markdown = resourceText(resource);
    // The anchor is made from the heading's words alone, without the "-1" that the page gives a
    // repeated heading. A link to such a heading would therefore fail the check for a known anchor
    // below.
    for (const QRegularExpressionMatch &match : heading.globalMatch(markdown))
        headings.insert(GuideMarkdown::anchor(match.captured(1)), match.captured(1));
    const QStringList links = sectionLinks(markdown);
    // A guide that could not be read has no links, and the loop would then pass without checking
    // anything.
    QVERIFY(!links.isEmpty());
    for (const QString &link : links) {
        QVERIFY2(headings.contains(link), qPrintable(link));
        // Back to the top before each jump, so that the position found afterwards is the work of
        // this link and not of the one before it.
        browser->verticalScrollBar()->setValue(0);
        // The address is only a fragment, so the browser moves within the page the dialog has
        // loaded.
        browser->setSource(QUrl(QLatin1Char('#') + link), QTextDocument::HtmlResource);
        // The heading is at the top, unless the guide ends before a page
        // below it fills the window.
        const QScrollBar *bar = browser->verticalScrollBar();
        // The text under a point just inside the top left corner belongs to the first visible
        // block.
        const QTextBlock top = browser->cursorForPosition(QPoint(4, 4)).block();
        // A heading keeps its code marks in the Markdown but shows none on the page, so they are
        // removed from a copy before the two are compared.
        QVERIFY2(bar->value() == bar->maximum()
                     || top.text() == QString(headings.value(link)).remove(QLatin1Char('`')),
                 qPrintable(link + QLatin1String(" shows ") + top.text()));
        // A guide that fits the window whole has a maximum of 0 and would pass the check above
        // without moving at all. This one asks for a real scroll, except for the first link.
        QVERIFY2(bar->value() > 0 || link == links.constFirst(), qPrintable(link));
    }
}

#ifdef KHT_SOURCE_DIR

void TestGuides::formsAreMadeFromTheSource_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("resource");
    QTest::newRow("russian") << QStringLiteral("docs/guide-ru.md") << QStringLiteral(":/guide/guide-ru.md");
    QTest::newRow("kazakh") << QStringLiteral("docs/guide-kk.md") << QStringLiteral(":/guide/guide-kk.md");
}

// Compares both forms of a guide with its source: the resource byte for byte, and the script's
// output after its byte order mark, line ends and missing first line are accounted for.
void TestGuides::formsAreMadeFromTheSource()
{
    QFETCH(QString, source);
    QFETCH(QString, resource);
    const QByteArray markdown = fileBytes(QStringLiteral(KHT_SOURCE_DIR "/") + source);
    // An unreadable file comes back empty, so this also tells that the source was found.
    QVERIFY(!markdown.isEmpty());
    QVERIFY(markdown.endsWith('\n'));
    QVERIFY2(!markdown.contains('\r'), "the source has LF line ends");

    // F1 shows the source itself.
    QCOMPARE(fileBytes(resource), markdown);

    // The downloads' README.txt and README-kk.txt, as scripts/windows.sh
    // makes them: the source for Notepad, with a byte order mark and CR LF,
    // without the SPDX comment above its title.
    QProcess notepad;
    notepad.setWorkingDirectory(QStringLiteral(KHT_SOURCE_DIR));
    // The script is run from the source tree's root, with the guide's path relative to it, and its
    // result is read from standard output, so the test itself names no output file. If sh cannot
    // be started, the wait below returns false and the test fails.
    notepad.start(QStringLiteral("sh"), {QStringLiteral("scripts/notepad-text.sh"), source});
    QVERIFY(notepad.waitForFinished());
    QCOMPARE(notepad.exitCode(), 0);
    const QByteArray text = notepad.readAllStandardOutput();
    // These three bytes are the UTF-8 byte order mark; the later steps skip them with mid(3).
    QVERIFY(text.startsWith("\xef\xbb\xbf"));
    // Cutting at LF leaves the CR at the end of each line. The piece after the last LF must be
    // empty, which shows that the text ends with a line end, and the loop leaves that piece out.
    const QList<QByteArray> lines = text.mid(3).split('\n');
    QVERIFY(lines.constLast().isEmpty());
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        QVERIFY2(lines.at(i).endsWith('\r'), qPrintable(QString::number(i + 1)));
    // The title must come straight after the comment line. Only then does cutting the source after
    // its first line end leave what the download should begin with.
    QVERIFY(markdown.startsWith("<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n#"));
    QCOMPARE(QByteArray(text.mid(3)).replace("\r\n", "\n"), markdown.mid(markdown.indexOf('\n') + 1));
}

void TestGuides::readsTheGuidesAsQtsMarkdownReaderDoes_data()
{
    // The same two guides serve here; of each row this test uses the source path.
    formsAreMadeFromTheSource_data();
}

void TestGuides::readsTheGuidesAsQtsMarkdownReaderDoes()
{
    // Where Qt has a Markdown reader, the guides' text, their headings and
    // their links read the same through ours as through it.
#if QT_CONFIG(textmarkdownreader)
    QFETCH(QString, source);
    const QString markdown = QString::fromUtf8(fileBytes(QStringLiteral(KHT_SOURCE_DIR "/") + source));
    QTextDocument qts;
    qts.setMarkdown(markdown);
    QTextDocument ours;
    // Both sides end as a QTextDocument, so the two readers are compared by what Qt would show and
    // not by their markup.
    ours.setHtml(GuideMarkdown::toHtml(markdown));

    const auto headings = [](const QTextDocument &document) {
        QStringList list;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            // The level is written before the words, as in "2 Сохранение", so a heading read at
            // the wrong level fails even if its text is right.
            if (block.blockFormat().headingLevel() > 0)
                list.append(QString::number(block.blockFormat().headingLevel()) + QLatin1Char(' ')
                            + block.text());
        }
        return list;
    };
    QCOMPARE(headings(ours), headings(qts));
    const auto links = [](const QTextDocument &document) {
        QStringList list;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                // The anchors that mark the headings have a name but no address, and they are left
                // out here. Links are listed in the order of the text, address and words together.
                if (format.isAnchor() && !format.anchorHref().isEmpty())
                    list.append(format.anchorHref() + QLatin1Char(' ') + it.fragment().text());
            }
        }
        return list;
    };
    QCOMPARE(links(ours), links(qts));
    // White space is removed from both texts, so differences in spacing or in breaks between
    // blocks do not count; the visible characters and their order do.
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QString oursText = ours.toPlainText().remove(space);
    const QString qtsText = qts.toPlainText().remove(space);
    // Finds the first difference for the message only. When one text is the beginning of the other
    // the loop stops at the end of the shorter one, and the comparison of the whole strings still
    // fails.
    qsizetype at = 0;
    while (at < oursText.size() && at < qtsText.size() && oursText.at(at) == qtsText.at(at))
        ++at;
    // Shows up to 40 characters on either side of the difference. Close to the start, mid gets a
    // negative position and returns a shorter piece.
    QVERIFY2(oursText == qtsText, qPrintable(QStringLiteral("ours: %1\nQt's: %2")
                                                 .arg(oursText.mid(at - 40, 80), qtsText.mid(at - 40, 80))));
#else
    QSKIP("This Qt has no Markdown reader");
#endif
}

void TestGuides::quotesAreProgramTexts_data()
{
    QTest::addColumn<QString>("source");
    // Each catalogue with the texts taken from it: the Russian source texts or
    // the translations.
    QTest::addColumn<QStringList>("catalogues");
    // These are compared with the guide's quotes exactly as written, before any dots or
    // accelerator marks are evened out, so an entry such as "Извлечь все…" needs the same dots
    // character as the guide.
    QTest::addColumn<QStringList>("notProgramTexts");

    // What a guide quotes that the catalogues do not hold: the words of
    // Windows, Explorer, Notepad, Word, Group Policy and Moodle, Qt's own
    // buttons (Qt's Russian catalogue), the language menu (the same in both
    // languages), the installers' texts (packaging/windows), the Kazakh
    // window's words in the Russian guide, and the teacher's own examples.
    const QStringList windows{
        QStringLiteral("Пуск"), QStringLiteral("Да"), QStringLiteral("Извлечь"),
        QStringLiteral("Отправить"), QStringLiteral("Подробнее"), QStringLiteral("Свойства"),
        QStringLiteral("Разблокировать"), QStringLiteral("OK"), QStringLiteral("ANSI"),
        QStringLiteral("Юникод"), QStringLiteral("PK"), QStringLiteral("Политики"),
        QStringLiteral("Пакет"), QStringLiteral("Назначенный"), QStringLiteral("Импорт")};
    const QStringList languageMenu{QStringLiteral("Қазақша"), QStringLiteral("Русский")};

    // A catalogue is named by its file, a space and the side to read, which the test cuts apart at
    // the space. The Russian texts are taken from the source side of the Kazakh file, as that is
    // the language the program's texts are written in.
    QTest::newRow("russian")
        << QStringLiteral("docs/guide-ru.md")
        << QStringList{QStringLiteral("kazhistory_kk.ts source"), QStringLiteral("kazhistory_ru.ts translation")}
        << windows + languageMenu + QStringList{
            QStringLiteral("Далее"), QStringLiteral("Извлечь все…"),
            QStringLiteral("Windows защитила ваш компьютер"),
            QStringLiteral("Выполнить в любом случае"), QStringLiteral("Приложения и возможности"),
            QStringLiteral("Контроль памяти"), QStringLiteral("Безопасность"),
            QStringLiteral("Изменить"), QStringLiteral("ОК"), QStringLiteral("Чтение"),
            QStringLiteral("Вид"), QStringLiteral("Расширения имён файлов"), QStringLiteral("Формат"),
            QStringLiteral("Перенос по словам"), QStringLiteral("UTF-16 LE"),
            QStringLiteral("UTF-16 BE"), QStringLiteral("UTF-8 с BOM"),
            QStringLiteral("Обычный текст"), QStringLiteral("Конфигурация компьютера"),
            QStringLiteral("Конфигурация программ"), QStringLiteral("Установка программ"),
            QStringLiteral("Отмена"), QStringLiteral("Показать подробности"),
            QStringLiteral("Тіл / Язык"), QStringLiteral("Инструкция"),
            QStringLiteral("Қазақстан тарихы"), QStringLiteral("Тест редакторы"),
            QStringLiteral("Нұсқаулық"), QStringLiteral("Пример теста"),
            QStringLiteral("Открыть инструкцию"),
            QStringLiteral("История Казахстана — Қазақстан тарихы"), QStringLiteral("Сұрақ 3 / 30"),
            QStringLiteral("Дұрыс"), QStringLiteral("Қате"), QStringLiteral("Дұрыс жауаптар"),
            QStringLiteral("Тестке орнату"), QStringLiteral("все ответы верны"),
            QStringLiteral("А и Б"), QStringLiteral("вариант Б"), QStringLiteral("вариант В"),
            QStringLiteral("оба варианта"), QStringLiteral("оба предыдущих"),
            QStringLiteral("барлық жауап дұрыс"), QStringLiteral("А және Б"),
            QStringLiteral("Керей и Жанибек"), QStringLiteral("№"), QStringLiteral("_____")};
    // Qt's own Kazakh texts are read from their catalogue here, so the words of its buttons need
    // no place in the list of exceptions.
    QTest::newRow("kazakh")
        << QStringLiteral("docs/guide-kk.md")
        << QStringList{QStringLiteral("kazhistory_kk.ts translation"), QStringLiteral("qtbase_kk.ts translation")}
        << windows + languageMenu + QStringList{
            QStringLiteral("Бастау"), QStringLiteral("Орнату"), QStringLiteral("Документы"),
            QStringLiteral("Сипаттар"), QStringLiteral("Создать"), QStringLiteral("Инструкция"),
            QStringLiteral("_____")};
}

// Collects the program's texts from the row's catalogues, then takes each quote of the guide's
// prose and reports those found neither there nor among the exceptions. When a text in the program
// is reworded, the guide's old quote of it fails here.
void TestGuides::quotesAreProgramTexts()
{
    QFETCH(QString, source);
    QFETCH(QStringList, catalogues);
    QFETCH(QStringList, notProgramTexts);
    QList<ProgramText> texts;
    for (const QString &catalogue : std::as_const(catalogues)) {
        const QStringList nameAndTexts = catalogue.split(QLatin1Char(' '));
        texts += catalogueTexts(nameAndTexts.at(0), nameAndTexts.at(1) == QLatin1String("translation"));
    }

    const QString markdown = QString::fromUtf8(fileBytes(QStringLiteral(KHT_SOURCE_DIR "/") + source));
    QStringList missing;
    // Code is taken out before the quotes are looked for, so guillemets inside a command or a
    // sample are not checked.
    for (const QString &quote : outerQuotes(prose(markdown))) {
        if (!notProgramTexts.contains(quote) && !isProgramText(quote, texts))
            missing.append(QLatin1Char(u'«') + quote + QLatin1Char(u'»'));
    }
    // The search goes through the whole guide before it fails, so one run names all the quotes to
    // be looked at, with repeated ones listed once.
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

#else

// The class declares these slots in either build and the code moc generates calls them, so they
// need bodies here. The tests above this part still run, as they use the guides built into the
// program.
void TestGuides::formsAreMadeFromTheSource_data() {}
void TestGuides::formsAreMadeFromTheSource() { QSKIP("Not where the sources are"); }
void TestGuides::readsTheGuidesAsQtsMarkdownReaderDoes_data() {}
void TestGuides::readsTheGuidesAsQtsMarkdownReaderDoes() { QSKIP("Not where the sources are"); }
void TestGuides::quotesAreProgramTexts_data() {}
void TestGuides::quotesAreProgramTexts() { QSKIP("Not where the sources are"); }

#endif

// Makes the application object that the dialog and its browser need before a test may create them.
// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestGuides)
#include "tst_guides.moc"
