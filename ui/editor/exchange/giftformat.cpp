// SPDX-License-Identifier: GPL-3.0-or-later
#include "giftformat.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <cmath>

namespace {

// The context of these texts in a translation.
struct GiftText
{
    Q_DECLARE_TR_FUNCTIONS(GiftText)
};

// The characters a backslash makes text. While a question is taken apart,
// each escaped one stands as a character of Unicode's private area, so that
// it is never taken for syntax; they are put back in the texts at the end,
// as Moodle's reader does with its own stand-ins.
const QString &specials()
{
    static const QString characters = QStringLiteral("~=#{}:\\");
    return characters;
}
constexpr char16_t StandInBase = 0xE000;

QString hideEscapes(const QString &text)
{
    QString hidden;
    hidden.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const qsizetype special = specials().indexOf(text[i + 1]);
            if (special >= 0) {
                hidden += QChar(char16_t(StandInBase + special));
                ++i;
                continue;
            }
            if (text[i + 1] == u'n') {
                hidden += u'\n';
                ++i;
                continue;
            }
        }
        hidden += text[i];
    }
    return hidden;
}

QString restoreEscapes(QString text)
{
    for (qsizetype n = 0; n < specials().size(); ++n)
        text.replace(QChar(char16_t(StandInBase + n)), specials()[n]);
    return text;
}

enum class TextFormat { Moodle, Html, Plain, Markdown };

// A leading "[html]", "[plain]", ... sets the format of a text and of the
// texts after it in the question.
TextFormat takeFormat(QString &text, TextFormat format)
{
    static const QRegularExpression marker(
        QStringLiteral("^\\s*\\[(html|moodle|plain|markdown)\\]"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = marker.match(text);
    if (!match.hasMatch())
        return format;
    text.remove(0, match.capturedLength());
    const QString name = match.captured(1).toLower();
    return name == QLatin1String("html")    ? TextFormat::Html
        : name == QLatin1String("plain")    ? TextFormat::Plain
        : name == QLatin1String("markdown") ? TextFormat::Markdown
                                            : TextFormat::Moodle;
}

// What a question taken in lost on the way, named in one remark.
struct Dropped
{
    bool feedback = false;
    bool generalFeedback = false;
    bool grades = false;
    bool pictures = false;
    bool html = false;

    QStringList names() const
    {
        QStringList all;
        if (feedback)
            all << GiftText::tr("пояснения к ответам, которые Moodle показывает ученику после "
                                "ответа");
        if (generalFeedback)
            all << GiftText::tr("общее пояснение к вопросу, которое Moodle показывает после "
                                "ответа");
        if (grades)
            all << GiftText::tr("оценки ответов в процентах");
        if (pictures)
            all << GiftText::tr("картинки");
        if (html)
            all << GiftText::tr("оформление текста (жирный шрифт, курсив, списки и другое)");
        return all;
    }
};

// \a text as plain text: HTML made text, escapes put back.
QString plainText(const QString &text, TextFormat format, Dropped &dropped)
{
    QString plain = restoreEscapes(text);
    if (format != TextFormat::Html)
        return plain.trimmed();
    static const QRegularExpression picture(QStringLiteral("<img\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Moodle's own editor puts every text in <p>; only what showed more than
    // plain paragraphs is worth a word.
    static const QRegularExpression formatting(
        QStringLiteral("<(b|strong|i|em|u|s|strike|sub|sup|font|a|ul|ol|table|h\\d|pre|code)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    dropped.pictures |= picture.match(plain).hasMatch();
    dropped.html |= formatting.match(plain).hasMatch();
    plain = QTextDocumentFragment::fromHtml(plain).toPlainText();
    plain.replace(QChar::Nbsp, u' ');
    plain.replace(QChar::ParagraphSeparator, u' ');
    plain.replace(QChar::LineSeparator, u' ');
    plain.replace(QChar::ObjectReplacementCharacter, u' ');
    return plain.simplified();
}

struct Answer
{
    double grade = 0; // per cent
    bool graded = false; // a grade was written
    QString text;
};

// The answers of a multiple-choice question: each starts at "=" (right) or
// "~" (wrong), may carry a grade "%50%" and feedback after "#".
QList<Answer> answersOf(const QString &part, TextFormat format, Dropped &dropped)
{
    QList<Answer> answers;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= part.size(); ++i) {
        if (i < part.size() && part[i] != u'=' && part[i] != u'~')
            continue;
        if (start >= 0) {
            Answer answer;
            answer.grade = part[start] == u'=' ? 100 : 0;
            QString rest = part.mid(start + 1, i - start - 1).trimmed();
            if (rest.startsWith(u'%')) {
                const qsizetype end = rest.indexOf(u'%', 1);
                bool number = false;
                const double grade = end > 0 ? rest.mid(1, end - 1).toDouble(&number) : 0;
                if (number) {
                    answer.grade = grade;
                    answer.graded = true;
                    rest.remove(0, end + 1);
                }
            }
            if (const qsizetype feedback = rest.indexOf(u'#'); feedback >= 0) {
                dropped.feedback |= !rest.mid(feedback + 1).trimmed().isEmpty();
                rest.truncate(feedback);
            }
            const TextFormat own = takeFormat(rest, format);
            answer.text = plainText(rest, own, dropped);
            answers.append(answer);
        }
        start = i;
    }
    return answers;
}

struct Block
{
    int line = 0; // of the first line that is not a comment
    QStringList comments; // before it
    QStringList lines;
};

QList<Block> blocksOf(const QStringList &lines)
{
    QList<Block> blocks;
    Block block;
    for (qsizetype n = 0; n <= lines.size(); ++n) {
        const QString text = n < lines.size() ? lines[n].trimmed() : QString();
        if (text.isEmpty()) {
            if (!block.lines.isEmpty())
                blocks.append(block);
            block = {};
        } else if (text.startsWith(QLatin1String("//"))) {
            if (block.lines.isEmpty())
                block.comments << text.mid(2).trimmed();
        } else {
            if (block.lines.isEmpty())
                block.line = int(n) + 1;
            block.lines << text;
        }
    }
    return blocks;
}

// The note a question's comments give: Moodle's own export writes one with
// the question's number in its bank and its name, which is no note of the
// teacher's.
QString noteOf(const QStringList &comments)
{
    static const QRegularExpression bankLine(QStringLiteral("^question:\\s*\\d+\\s+name:"));
    QStringList note;
    for (const QString &comment : comments) {
        if (!bankLine.match(comment).hasMatch())
            note << comment;
    }
    return note.join(u'\n');
}

// The name of the category whose path a "$CATEGORY:" line gives, as Moodle
// lists it: "$course$/top/История/Ханство" is «История / Ханство». Moodle
// writes a "/" within a name as "//".
QString categoryName(const QString &path)
{
    static const QRegularExpression between(QStringLiteral("(?<!/)/(?!/)"));
    QStringList names;
    for (const QString &part : path.split(between)) {
        const QString name =
            QString(part).replace(QLatin1String("//"), QLatin1String("/")).trimmed();
        const bool context = name.size() > 1 && name.startsWith(u'$') && name.endsWith(u'$');
        const bool top = names.isEmpty() && name == QLatin1String("top");
        if (!name.isEmpty() && !context && !top)
            names << name;
    }
    return names.isEmpty() ? path : names.join(QStringLiteral(" / "));
}

enum class Kind { MultipleChoice, Essay, Numerical, Matching, TrueFalse, ShortAnswer };

Kind kindOf(const QString &answers)
{
    static const QRegularExpression trueFalse(QStringLiteral("^(T|F|TRUE|FALSE)\\s*(#.*)?$"),
                                              QRegularExpression::CaseInsensitiveOption
                                                  | QRegularExpression::DotMatchesEverythingOption);
    // In the order Moodle's reader tells them apart.
    if (answers.isEmpty())
        return Kind::Essay;
    if (answers.startsWith(u'#'))
        return Kind::Numerical;
    if (answers.contains(u'~'))
        return Kind::MultipleChoice;
    if (answers.contains(u'=') && answers.contains(QLatin1String("->")))
        return Kind::Matching;
    if (trueFalse.match(answers).hasMatch())
        return Kind::TrueFalse;
    return Kind::ShortAnswer;
}

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Essay:
        return GiftText::tr("вопрос-эссе (ответ своими словами)");
    case Kind::Numerical:
        return GiftText::tr("вопрос с ответом-числом");
    case Kind::Matching:
        return GiftText::tr("вопрос на соответствие");
    case Kind::TrueFalse:
        return GiftText::tr("вопрос «верно или неверно»");
    case Kind::ShortAnswer:
        return GiftText::tr("вопрос с кратким ответом");
    case Kind::MultipleChoice:
        break;
    }
    return GiftText::tr("вопрос с выбором ответа");
}

void readQuestion(ImportedTest &test, const Block &block)
{
    QString all = hideEscapes(block.lines.join(u' '));
    if (all.startsWith(QLatin1String("$CATEGORY:"))) {
        test.skip(block.line, GiftText::tr("категория вопросов Moodle «%1» не переносится: все "
                                           "вопросы файла идут в один тест")
                                  .arg(categoryName(restoreEscapes(all.mid(10).trimmed()))));
        return;
    }
    if (all.startsWith(QLatin1String("::"))) {
        const qsizetype end = all.indexOf(QLatin1String("::"), 2);
        if (end < 0) {
            test.skip(block.line, GiftText::tr("у имени вопроса нет закрывающих «::»; вопрос "
                                               "пропущен (%1)")
                                      .arg(excerpt(restoreEscapes(all))));
            return;
        }
        all.remove(0, end + 2);
    }
    const TextFormat format = takeFormat(all, TextFormat::Moodle);
    Dropped dropped;
    const qsizetype open = all.indexOf(u'{');
    const qsizetype close = all.lastIndexOf(u'}');
    if (open < 0) {
        test.skip(block.line, GiftText::tr("текст без ответов (описание) пропущен: %1")
                                  .arg(excerpt(plainText(all, format, dropped))));
        return;
    }
    if (close < open) {
        test.skip(block.line, GiftText::tr("у ответов нет закрывающей скобки «}»; вопрос "
                                           "пропущен (%1)")
                                  .arg(excerpt(plainText(all, format, dropped))));
        return;
    }
    // Answers inside the sentence leave a gap, as Moodle shows them.
    const QString after = all.mid(close + 1);
    const QString text = plainText(
        all.left(open) + (after.trimmed().isEmpty() ? QString() : QStringLiteral("_____") + after),
        format, dropped);
    QString part = all.mid(open + 1, close - open - 1);
    if (const qsizetype general = part.indexOf(QLatin1String("####")); general >= 0) {
        dropped.generalFeedback = !part.mid(general + 4).trimmed().isEmpty();
        part.truncate(general);
    }
    part = part.trimmed();
    const Kind kind = kindOf(part);
    if (kind != Kind::MultipleChoice) {
        test.skip(block.line, GiftText::tr("%1 пропущен: %2").arg(kindName(kind), excerpt(text)));
        return;
    }

    const QList<Answer> answers = answersOf(part, format, dropped);
    const Answer *right = nullptr;
    int rightCount = 0;
    QStringList wrong;
    for (const Answer &answer : answers) {
        if (std::abs(answer.grade - 100) < 0.001) {
            right = &answer;
        } else {
            wrong << answer.text;
            dropped.grades |= answer.graded && answer.grade != 0;
        }
        rightCount += answer.grade > 0;
    }
    if (rightCount != 1 || !right) {
        test.skip(block.line,
                  (rightCount > 1 ? GiftText::tr("вопрос с несколькими верными ответами "
                                                 "пропущен: %1")
                                  : GiftText::tr("вопрос без полностью верного ответа "
                                                 "пропущен: %1"))
                      .arg(excerpt(text)));
        return;
    }
    const int index =
        test.addQuestion(block.line, text, right->text, wrong, noteOf(block.comments));
    if (const QStringList names = dropped.names(); !names.isEmpty())
        test.remark(block.line, index,
                    GiftText::tr("не вошли: %1.").arg(names.join(QStringLiteral(", "))));
}

// \a text as it goes into the file. GIFT has no escape for a "[" that
// starts a text, nor for a "%" that starts an answer: the one would be taken
// for the text's format, the other for the answer's grade. Both are
// written out where the text starts with them: the default format, and the
// answer's \a grade.
QString written(const QString &text, const QString &grade = QString())
{
    QString start;
    if (!grade.isEmpty() && text.startsWith(u'%'))
        start = grade;
    if (text.startsWith(u'['))
        start += QStringLiteral("[moodle]");
    return start + GiftFormat::escaped(text);
}

// \a text as comment lines, one for each of its lines.
QStringList commentLines(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(u'\n'))
        lines << QStringLiteral("// %1").arg(line);
    return lines;
}

} // namespace

namespace GiftFormat {

bool looksLike(const QStringList &lines)
{
    QStringList text;
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("//")))
            continue;
        if (trimmed.startsWith(QLatin1String("::"))
            || trimmed.startsWith(QLatin1String("$CATEGORY:")))
            return true;
        text << trimmed;
    }
    static const QRegularExpression answers(
        QStringLiteral("\\{\\s*([=~#}]|(T|F|TRUE|FALSE)\\s*[}#])"),
        QRegularExpression::CaseInsensitiveOption);
    return answers.match(hideEscapes(text.join(u' '))).hasMatch();
}

ImportedTest read(const QStringList &lines)
{
    ImportedTest test;
    for (const Block &block : blocksOf(lines))
        readQuestion(test, block);
    return test;
}

QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'\n') {
            out += QLatin1String("\\n");
            continue;
        }
        if (specials().contains(c))
            out += u'\\';
        out += c;
    }
    return out;
}

ExportedText write(const QList<DraftQuestion> &questions, const QString &heading)
{
    QStringList opening;
    if (const QString words = QuestionFormat::withoutOuterBlanks(heading); !words.isEmpty())
        opening << commentLines(words) << QString();
    const auto questionLines = [](const ExportedQuestion &question, int index) {
        QStringList lines;
        if (!question.note.isEmpty())
            lines << commentLines(question.note);
        QString line = QStringLiteral("::Q%1::%2 {=%3")
                           .arg(QString::number(index + 1), written(question.text),
                                written(question.right, QStringLiteral("%100%")));
        for (const QString &wrong : question.wrong)
            line += QStringLiteral(" ~%1").arg(written(wrong, QStringLiteral("%0%")));
        lines << line + u'}';
        return lines;
    };
    return writeQuestions(questions, opening, questionLines);
}

} // namespace GiftFormat
