// SPDX-License-Identifier: GPL-3.0-or-later
#include "papertest.h"

#include "fonts.h"
#include "translation.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The context of these texts in a translation.
struct PaperText
{
    Q_DECLARE_TR_FUNCTIONS(PaperText)
};

// Dots per inch of the PDF's page: fine enough for the positions of text.
constexpr int Resolution = 300;
constexpr qreal MarginMm = 18;
// Sizes of the texts, in points, as a printed test usually has them.
constexpr qreal TitlePoints = 16;
constexpr qreal TextPoints = 12;
constexpr qreal SmallPoints = 10.5;

// A text as the test window shows it (a single "&" dropped), without the
// blanks at its ends: empty where the window shows no text at all.
QString printed(const QString &text)
{
    return QuestionFormat::withoutOuterBlanks(QuestionFormat::shownText(text));
}

QFont serif(qreal points, bool bold = false)
{
    QFont font = Fonts::face("Times New Roman", 16, bold);
    font.setPointSizeF(points);
    return font;
}

// Lays the paper out top down, page by page, in the PDF's pixels.
class Sheet
{
public:
    explicit Sheet(QPdfWriter &writer)
        : m_writer(writer)
        , m_painter(&writer)
        , m_width(writer.width())
        , m_bottom(writer.height() - lineHeight(serif(SmallPoints)) * 2)
    {
    }

    qreal width() const { return m_width; }
    qreal y() const { return m_y; }
    qreal room() const { return m_bottom - m_y; }
    void skip(qreal height) { m_y += height; }
    void moveTo(qreal y) { m_y = y; }

    qreal lineHeight(const QFont &font) const
    {
        return QFontMetricsF(font, &m_writer).lineSpacing();
    }
    qreal mm(qreal millimetres) const { return millimetres * Resolution / 25.4; }

    /// Height of \a text in \a font wrapped at \a width.
    qreal heightOf(const QString &text, const QFont &font, qreal width) const
    {
        return QFontMetricsF(font, &m_writer)
            .boundingRect(QRectF(0, 0, width, 1e7), Qt::TextWordWrap, text)
            .height();
    }

    /// Draws \a text at \a x, the current line, wrapped at \a width; returns its height.
    qreal draw(const QString &text, const QFont &font, qreal x, qreal width,
               Qt::Alignment alignment = Qt::AlignLeft)
    {
        m_painter.setFont(font);
        QRectF drawn;
        m_painter.drawText(QRectF(x, m_y, width, 1e7), int(alignment) | Qt::TextWordWrap, text,
                           &drawn);
        return drawn.height();
    }

    /// A line to write on, from \a x to \a right, on the baseline of the
    /// current line in \a font.
    void writingLine(const QFont &font, qreal x, qreal right)
    {
        const qreal base = m_y + QFontMetricsF(font, &m_writer).ascent();
        m_painter.setPen(QPen(Qt::black, mm(0.25)));
        m_painter.drawLine(QPointF(x, base), QPointF(right, base));
    }

    qreal textWidth(const QString &text, const QFont &font) const
    {
        return QFontMetricsF(font, &m_writer).horizontalAdvance(text);
    }

    void newPage()
    {
        footer();
        m_writer.newPage();
        m_y = 0;
        ++m_page;
    }

    void finish()
    {
        footer();
        m_painter.end();
    }

private:
    void footer()
    {
        const QFont font = serif(SmallPoints);
        m_painter.setFont(font);
        m_painter.drawText(QRectF(0, m_bottom + lineHeight(font), m_width, lineHeight(font)),
                           Qt::AlignHCenter, PaperText::tr("— %1 —").arg(m_page));
    }

    QPdfWriter &m_writer;
    QPainter m_painter;
    qreal m_width;
    qreal m_bottom;
    qreal m_y = 0;
    int m_page = 1;
};

void drawHeading(Sheet &sheet)
{
    const QFont title = serif(TitlePoints, true);
    const QFont text = serif(TextPoints);
    sheet.skip(sheet.draw(PaperText::tr("Тест по истории Казахстана"), title, 0, sheet.width(),
                          Qt::AlignHCenter));
    sheet.skip(sheet.mm(8));

    // Lines to write the name, the class and the date on.
    const QString name = PaperText::tr("Фамилия и имя:");
    const qreal gap = sheet.mm(2);
    qreal x = sheet.textWidth(name, text) + gap;
    sheet.draw(name, text, 0, x);
    sheet.writingLine(text, x, sheet.width());
    sheet.skip(sheet.lineHeight(text) + sheet.mm(6));
    const QString form = PaperText::tr("Класс:");
    x = sheet.textWidth(form, text) + gap;
    sheet.draw(form, text, 0, x);
    sheet.writingLine(text, x, x + sheet.mm(30));
    const QString date = PaperText::tr("Дата:");
    const qreal dateAt = x + sheet.mm(45);
    sheet.draw(date, text, dateAt, sheet.textWidth(date, text) + gap);
    sheet.writingLine(text, dateAt + sheet.textWidth(date, text) + gap, dateAt + sheet.mm(75));
    sheet.skip(sheet.lineHeight(text) + sheet.mm(8));

    sheet.skip(sheet.draw(PaperText::tr("В каждом вопросе один верный ответ. Обведите его "
                                        "букву."),
                          serif(SmallPoints), 0, sheet.width()));
    sheet.skip(sheet.mm(6));
}

// Draws question \a number in \a face; it starts a new page where it does
// not fit.
void drawQuestion(Sheet &sheet, int number, const PaperQuestion &question, const QFont &face,
                  TestLanguage language)
{
    const QFont bold = serif(TextPoints, true);
    const QFont text = serif(TextPoints);
    const qreal textAt = sheet.textWidth(QStringLiteral("30.  "), bold);
    const qreal answerAt = textAt
        + sheet.textWidth(QString(PaperTest::letter(AnswerCount - 1, language))
                              + QStringLiteral(")  "),
                          text);
    const qreal answerGap = sheet.mm(1);

    qreal height = sheet.heightOf(question.text, face, sheet.width() - textAt) + sheet.mm(2);
    for (const QString &answer : question.answers)
        height += sheet.heightOf(answer, text, sheet.width() - answerAt) + answerGap;
    if (height > sheet.room() && sheet.y() > 0)
        sheet.newPage();

    sheet.draw(PaperText::tr("%1.").arg(number), bold, 0, textAt);
    sheet.skip(sheet.draw(question.text, face, textAt, sheet.width() - textAt) + sheet.mm(2));
    for (int place = 0; place < question.answers.size(); ++place) {
        sheet.draw(PaperText::tr("%1)").arg(PaperTest::letter(place, language)), text, textAt,
                   answerAt - textAt);
        sheet.skip(sheet.draw(question.answers[place], text, answerAt, sheet.width() - answerAt)
                   + answerGap);
    }
    sheet.skip(sheet.mm(5));
}

// The key in columns: number and letter, as many rows as a page holds.
void drawKey(Sheet &sheet, const QList<PaperQuestion> &questions, TestLanguage language)
{
    const QFont title = serif(TitlePoints, true);
    const QFont text = serif(TextPoints);
    const QFont bold = serif(TextPoints, true);
    const auto heading = [&] {
        sheet.skip(sheet.draw(PaperText::tr("Ключ к тесту"), title, 0, sheet.width(),
                              Qt::AlignHCenter));
        sheet.skip(sheet.mm(2));
        sheet.skip(sheet.draw(PaperText::tr("Для учителя: ученикам не раздавать."),
                              serif(SmallPoints), 0, sheet.width(), Qt::AlignHCenter));
        sheet.skip(sheet.mm(8));
    };
    heading();
    constexpr int Columns = 4;
    const qreal row = sheet.lineHeight(text) * 1.5;
    const qreal column = sheet.width() / Columns;
    const qreal numberWidth = sheet.textWidth(QStringLiteral("000."), text);
    const int rows = std::max(1, int(std::floor(sheet.room() / row)));
    // Column by column, so that the numbers run down as a teacher reads them.
    const int perColumn = std::min(rows, int(std::ceil(double(questions.size()) / Columns)));
    qreal top = sheet.y();
    for (int i = 0; i < questions.size(); ++i) {
        const int onPage = i % (perColumn * Columns);
        if (i > 0 && onPage == 0) {
            sheet.newPage();
            heading();
            top = sheet.y();
        }
        const qreal x = column * (onPage / perColumn);
        sheet.moveTo(top + (onPage % perColumn) * row);
        sheet.draw(PaperText::tr("%1.").arg(i + 1), text, x, numberWidth, Qt::AlignRight);
        sheet.draw(QString(PaperTest::letter(questions[i].right, language)), bold,
                   x + numberWidth + sheet.mm(3), column - numberWidth);
    }
}

} // namespace

namespace PaperTest {

QChar letter(int place, TestLanguage language)
{
    static const char16_t russian[] = u"АБВГД";
    // Latin A–E as the Unified National Testing (ҰБТ), Kazakh test books and the test window use.
    static const char16_t kazakh[] = u"ABCDE";
    if (place < 0 || place >= AnswerCount)
        return QChar(u'?');
    return QChar(language == TestLanguage::Kazakh ? kazakh[place] : russian[place]);
}

QFont questionFont(const QList<PaperQuestion> &questions)
{
    QString letters;
    for (const PaperQuestion &question : questions) {
        for (const QChar c : question.text) {
            if (!c.isSpace() && !letters.contains(c))
                letters += c;
        }
    }
    const auto hasEvery = [&letters](const QFont &font) {
        const QRawFont face = QRawFont::fromFont(font);
        return std::all_of(letters.cbegin(), letters.cend(),
                           [&face](QChar c) { return face.supportsCharacter(c); });
    };
    const QFont bold = serif(TextPoints, true);
    if (hasEvery(bold))
        return bold;
    // A system may have a bold face without the Kazakh letters (Debian's
    // Liberation 1 beside Liberation 2, an old Times New Roman). Qt would
    // take each missing letter from whatever face has it, in another shape:
    // the bold of the stand-in or of another serif face that has them all
    // keeps the questions alike, and bold as in any other test.
    QStringList families = bold.families().mid(1);
    families << QStringLiteral("DejaVu Serif") << QStringLiteral("Noto Serif")
             << QStringLiteral("PT Serif") << QStringLiteral("FreeSerif")
             << QStringLiteral("Cambria");
    for (const QString &family : std::as_const(families)) {
        QFont other = bold;
        other.setFamilies({family});
        if (QFontInfo(other).family() == family && hasEvery(other))
            return other;
    }
    return bold;
}

QList<PaperQuestion> paperQuestions(const QList<DraftQuestion> &questions, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<PaperQuestion> paper;
    for (const DraftQuestion &question : questions) {
        std::array<QString, AnswerCount> answers;
        QList<int> order;
        for (int n = 0; n < AnswerCount; ++n) {
            answers[size_t(n)] = printed(question.answers[size_t(n)]);
            if (n == 0 || !answers[size_t(n)].isEmpty())
                order << n;
        }
        // Fisher and Yates, written out: std::shuffle may differ between
        // standard libraries, and the same seed should give the same paper.
        for (qsizetype i = order.size() - 1; i > 0; --i)
            std::swap(order[i], order[qsizetype(random.bounded(quint32(i + 1)))]);
        PaperQuestion onPaper;
        onPaper.text = printed(question.text);
        for (int n : std::as_const(order))
            onPaper.answers << answers[size_t(n)];
        onPaper.right = int(order.indexOf(0));
        paper.append(onPaper);
    }
    return paper;
}

QByteArray pdf(const QList<PaperQuestion> &questions, TestLanguage language)
{
    // The texts are the catalogue's of the test's language, not the window's.
    const LanguageScope speaking(language);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                              QPageLayout::Millimeter);
        writer.setResolution(Resolution);
        writer.setTitle(PaperText::tr("Тест по истории Казахстана"));
        writer.setCreator(PaperText::tr("Редактор теста"));

        Sheet sheet(writer);
        drawHeading(sheet);
        const QFont questionFace = questionFont(questions);
        for (int i = 0; i < questions.size(); ++i)
            drawQuestion(sheet, i + 1, questions[i], questionFace, language);
        sheet.newPage();
        drawKey(sheet, questions, language);
        sheet.finish();
    }
    return bytes;
}

} // namespace PaperTest
