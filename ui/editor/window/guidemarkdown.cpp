// SPDX-License-Identifier: GPL-3.0-or-later
#include "guidemarkdown.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace GuideMarkdown {

namespace {

// Group 1 is the run of # and its length the level; group 2 is the text without closing marks, so
// "## Saving ##" gives 2 and "Saving". The space after the marks is required: "#5" is no heading.
const QRegularExpression &headingLine()
{
    static const QRegularExpression re(QStringLiteral("^(#{1,6})\\s+(.*?)\\s*#*\\s*$"));
    return re;
}

// Groups are indent, marker, spaces after it, and text; list() adds the lengths of the first three
// to find where the text begins. The required space keeps a line that opens with **bold** from
// being read as an item.
const QRegularExpression &listLine()
{
    static const QRegularExpression re(QStringLiteral("^( {0,3})([-*]|\\d+[.)])( +)(.*)$"));
    return re;
}

bool isBlank(const QString &line)
{
    return line.trimmed().isEmpty();
}

// Any line starting with three backticks counts, so a word after the opening ones is accepted and
// ignored.
bool isFence(const QString &line)
{
    return line.trimmed().startsWith(QLatin1String("```"));
}

// Only spaces count; a leading tab gives 0.
int indentOf(const QString &line)
{
    int n = 0;
    while (n < line.size() && line.at(n) == QLatin1Char(' '))
        ++n;
    return n;
}

// Takes off at most the spaces that are there, so a line indented less than the rest loses none of
// its text.
QString dedent(const QString &line, int by)
{
    return line.mid(qMin(by, indentOf(line)));
}

bool isTableRow(const QString &line)
{
    return line.trimmed().startsWith(QLatin1Char('|'));
}

// Matches the line under a table's header, such as "|---|:-:|". The outer pipes are optional, so a
// bare "---" matches too; blocks() therefore tests it only right after a table row.
bool isTableRule(const QString &line)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*\\|?\\s*:?-+:?\\s*(\\|\\s*:?-+:?\\s*)*\\|?\\s*$"));
    return re.match(line).hasMatch();
}

// A line that begins a block of its own ends the paragraph above it.
bool startsBlock(const QString &line)
{
    return headingLine().match(line).hasMatch() || isFence(line) || listLine().match(line).hasMatch()
        || isTableRow(line) || line.trimmed().startsWith(QLatin1String("<!--"));
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Code as it is written; a line too long for the window wraps rather than
// making the page wider than it.
QString preformatted(const QStringList &code)
{
    return QStringLiteral("<pre style=\"white-space: pre-wrap\">") + escaped(code.join(QLatin1Char('\n')))
        + QStringLiteral("</pre>\n");
}

// Backslash before punctuation is Markdown's escape; before anything else
// (a Windows path) it is a backslash.
QString unescaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size() && text.at(i + 1).unicode() < 128
            && text.at(i + 1).isPunct()) {
            // Stepping over the escaped character keeps it from starting an escape itself: two
            // backslashes give one.
            out += text.at(++i);
            continue;
        }
        out += c;
    }
    return out;
}

// Makes HTML of the text within one block. Escaping has to come before the bold and link
// replacements, or the tags they insert would be escaped as well.
QString inlineText(const QString &text)
{
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"));
    static const QRegularExpression link(QStringLiteral("\\[([^\\]]+)\\]\\(([^)\\s]+)\\)"));
    QString html;
    // Odd pieces between backticks are code, shown as they are written.
    const QStringList pieces = text.split(QLatin1Char('`'));
    for (int i = 0; i < pieces.size(); ++i) {
        // "a `b` c" splits into three pieces and the middle one is code. In "a `b" the odd piece
        // is also the last, its backtick was never closed, so it is read as plain text and gets
        // the backtick back below.
        if (i % 2 == 1 && i + 1 < pieces.size()) {
            html += QStringLiteral("<code>") + escaped(pieces.at(i)) + QStringLiteral("</code>");
            continue;
        }
        QString plain = escaped(unescaped(pieces.at(i)));
        plain.replace(bold, QStringLiteral("<b>\\1</b>"));
        plain.replace(link, QStringLiteral("<a href=\"\\2\">\\1</a>"));
        html += (i % 2 == 1 ? QStringLiteral("`") : QString()) + plain;
    }
    return html;
}

QString tableRow(const QString &line, const QString &cell)
{
    // The outer pipes go first, since split() would make an empty cell of each: "| a | b |" gives
    // two cells, not four.
    QString row = line.trimmed();
    if (row.startsWith(QLatin1Char('|')))
        row.remove(0, 1);
    if (row.endsWith(QLatin1Char('|')))
        row.chop(1);
    QString html = QStringLiteral("<tr>");
    // Both values go in through one arg() call, so a %1 within a cell's text is not taken for a
    // place to fill.
    for (const QString &text : row.split(QLatin1Char('|')))
        html += QStringLiteral("<%1>%2</%1>").arg(cell, inlineText(text.trimmed()));
    return html + QStringLiteral("</tr>\n");
}

// Turns lines into HTML by recursion: blocks() hands a list to list(), which gives each item's
// lines, with their indent removed, back to blocks(). The anchor set is borrowed from the caller
// and shared by all depths, which keeps names unique across the page even for headings inside
// items.
class Reader
{
public:
    explicit Reader(QSet<QString> *anchors) : m_anchors(anchors) {}

    QString blocks(const QStringList &lines) const;

private:
    QString list(const QStringList &lines, int &i) const;
    QString heading(int level, const QString &text) const;

    QSet<QString> *m_anchors;
};

QString Reader::heading(int level, const QString &text) const
{
    // The guide's title is its page's: nothing leads to it.
    if (level == 1)
        return QStringLiteral("<h1>%1</h1>\n").arg(inlineText(text));
    // Two headings of the same words lead to -1, -2, … as on GitHub.
    const QString base = anchor(text);
    QString name = base;
    for (int n = 1; m_anchors->contains(name); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    m_anchors->insert(name);
    // The first arg() fills both %1 with the level; name and text then go in together, so a % sign
    // in the heading stays as written.
    return QStringLiteral("<h%1><a name=\"%2\"></a>%3</h%1>\n").arg(level).arg(name, inlineText(text));
}

// Expects i on the list's first item and leaves it on the first line that is not part of the list.
// The first marker alone decides between ol and ul.
QString Reader::list(const QStringList &lines, int &i) const
{
    const bool ordered = listLine().match(lines.at(i)).captured(2).at(0).isDigit();
    QString html = ordered ? QStringLiteral("<ol>\n") : QStringLiteral("<ul>\n");
    while (i < lines.size()) {
        const QRegularExpressionMatch item = listLine().match(lines.at(i));
        // Also ends the list on a blank line that the look-ahead at the bottom of this loop did
        // not skip.
        if (!item.hasMatch())
            break;
        // The item's own lines: those indented under its text, and those
        // that simply go on with its paragraph.
        const int contentIndent = item.capturedLength(1) + item.capturedLength(2) + item.capturedLength(3);
        // For "- text" the content indent is 2, for "10. text" it is 4. A following "  - sub"
        // under the first loses two spaces and becomes a nested list when blocks() reads the
        // content.
        QStringList content{item.captured(4)};
        bool loose = false;
        ++i;
        while (i < lines.size()) {
            const QString &line = lines.at(i);
            if (isBlank(line)) {
                // Blank lines belong to the item only if the next line with text is indented under
                // it; they are then kept, as they separate its paragraphs. Otherwise i stays on
                // the first blank line.
                int next = i + 1;
                while (next < lines.size() && isBlank(lines.at(next)))
                    ++next;
                if (next < lines.size() && indentOf(lines.at(next)) >= contentIndent) {
                    for (; i < next; ++i)
                        content.append(QString());
                    loose = true;
                    continue;
                }
                break;
            }
            if (indentOf(line) >= contentIndent) {
                content.append(dedent(line, contentIndent));
            } else if (!startsBlock(line) && !isBlank(content.constLast())) {
                content.append(line.trimmed());
            } else {
                break;
            }
            ++i;
        }
        QString body = blocks(content);
        // An item without inner blank lines and with one paragraph is shown without paragraph
        // spacing: "<p>a</p>" becomes "a", also when a nested list follows. Text is escaped by
        // now, so a "<p>" counted here is always a real tag.
        if (!loose && body.startsWith(QLatin1String("<p>")) && body.count(QLatin1String("<p>")) == 1) {
            body.remove(0, 3);
            body.replace(QLatin1String("</p>\n"), QString());
        }
        html += QStringLiteral("<li>") + body.trimmed() + QStringLiteral("</li>\n");
        // A blank line between items of one list.
        int next = i;
        while (next < lines.size() && isBlank(lines.at(next)))
            ++next;
        // Blank lines are skipped only before an item of the same kind; bullets after a numbered
        // list start a list of their own.
        if (next < lines.size() && listLine().match(lines.at(next)).hasMatch()
            && listLine().match(lines.at(next)).captured(2).at(0).isDigit() == ordered)
            i = next;
    }
    return html + (ordered ? QStringLiteral("</ol>\n") : QStringLiteral("</ul>\n"));
}

// Every branch must move i forward or the loop would not end. The order matters: fences are tested
// before the indent, so an indented fence is not shown as indented code.
QString Reader::blocks(const QStringList &lines) const
{
    QString html;
    int i = 0;
    while (i < lines.size()) {
        const QString &line = lines.at(i);
        if (isBlank(line)) {
            ++i;
        } else if (line.trimmed().startsWith(QLatin1String("<!--"))) {
            // Drops whole lines up to and including the one with the closing mark; an unclosed
            // comment runs to the end.
            while (i < lines.size() && !lines.at(i).contains(QLatin1String("-->")))
                ++i;
            ++i;
        } else if (isFence(line)) {
            const int indent = indentOf(line);
            QStringList code;
            // An unclosed fence also takes all remaining lines; the step past the closing fence
            // may then put i beyond the end, which the loop condition allows for.
            for (++i; i < lines.size() && !isFence(lines.at(i)); ++i)
                code.append(dedent(lines.at(i), indent));
            ++i;
            html += preformatted(code);
        } else if (indentOf(line) >= 4) {
            QStringList code;
            while (i < lines.size() && (indentOf(lines.at(i)) >= 4 || isBlank(lines.at(i)))) {
                code.append(dedent(lines.at(i), 4));
                ++i;
            }
            // The loop above also takes blank lines, to keep those inside the code; the ones after
            // it are not part of it.
            while (!code.isEmpty() && isBlank(code.constLast()))
                code.removeLast();
            html += preformatted(code);
        } else if (const QRegularExpressionMatch h = headingLine().match(line); h.hasMatch()) {
            html += heading(h.capturedLength(1), h.captured(2));
            ++i;
        } else if (isTableRow(line) && i + 1 < lines.size() && isTableRule(lines.at(i + 1))) {
            html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n");
            html += tableRow(line, QStringLiteral("th"));
            // Starts after the header and its rule.
            for (i += 2; i < lines.size() && isTableRow(lines.at(i)); ++i)
                html += tableRow(lines.at(i), QStringLiteral("td"));
            html += QStringLiteral("</table>\n");
        } else if (listLine().match(line).hasMatch()) {
            html += list(lines, i);
        } else {
            // The first line is taken untested: a table row with no rule under it ends up here
            // though startsBlock() is true for it, and i must still advance. Lines are joined
            // before inlineText(), so bold text or a link may run over a line break.
            QStringList paragraph{line.trimmed()};
            for (++i; i < lines.size() && !isBlank(lines.at(i)) && !startsBlock(lines.at(i)); ++i)
                paragraph.append(lines.at(i).trimmed());
            html += QStringLiteral("<p>%1</p>\n").arg(inlineText(paragraph.join(QLatin1Char(' '))));
        }
    }
    return html;
}

} // namespace

// Each space gives its own hyphen and dropped characters leave none: "Шаг 1: `F1`" becomes
// "шаг-1-f1", while "A — B" becomes "a--b". Numbers for repeated headings are added by
// Reader::heading(), not here.
QString anchor(const QString &heading)
{
    // The heading as it reads: code and bold marks are not part of it.
    QString text = heading;
    text.remove(QLatin1Char('`'));
    text.remove(QLatin1String("**"));
    QString name;
    for (const QChar c : text.toLower()) {
        if (c == QLatin1Char(' '))
            name += QLatin1Char('-');
        else if (c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            name += c;
    }
    return name;
}

QString toHtml(const QString &markdown)
{
    QString source = markdown;
    // With CRLF line ends each line would otherwise keep a trailing carriage return.
    source.remove(QLatin1Char('\r'));
    const QStringList lines = source.split(QLatin1Char('\n'));
    QString title;
    for (const QString &line : lines) {
        if (const QRegularExpressionMatch h = headingLine().match(line); h.hasMatch()) {
            title = h.captured(2);
            break;
        }
    }
    // A fresh set for each page, so the same source gets the same anchors every time.
    QSet<QString> anchors;
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>\n")
               .arg(escaped(title))
        + Reader(&anchors).blocks(lines) + QStringLiteral("</body></html>\n");
}

} // namespace GuideMarkdown
