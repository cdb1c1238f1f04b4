// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionformat.h"

#include <algorithm>
#include <limits>

namespace QuestionFormat {

namespace {

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

char16_t unitOf(char c)
{
    return uchar(c);
}
char16_t unitOf(QChar c)
{
    return c.unicode();
}

// The bytes of a file and the characters of its decoded text follow one rule.
template <typename View>
std::optional<int64_t> parseNumber(View run)
{
    qsizetype i = 0;
    bool negative = false;
    const auto at = [&run](qsizetype n) { return unitOf(run[n]); };
    if (i < run.size() && (at(i) == u'+' || at(i) == u'-'))
        negative = at(i++) == u'-';

    int base = 10;
    if (i < run.size() && (at(i) == u'$' || at(i) == u'x' || at(i) == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < run.size() && at(i) == u'0' && (at(i + 1) == u'x' || at(i + 1) == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == run.size())
        return std::nullopt;

    constexpr uint64_t limit = uint64_t(std::numeric_limits<int64_t>::max());
    uint64_t value = 0;
    for (; i < run.size(); ++i) {
        const int digit = hexDigit(at(i));
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value > (limit - uint64_t(digit)) / uint64_t(base)
            ? limit
            : value * uint64_t(base) + uint64_t(digit);
    }
    const auto magnitude = int64_t(value);
    return negative ? -magnitude : magnitude;
}

template <typename View>
CountRun countIn(View data, qsizetype from)
{
    const auto blank = [&data](qsizetype i) { return isBlank(data[i]); };
    const auto endMark = [&data](qsizetype i) { return unitOf(data[i]) == char16_t(EndMark); };
    qsizetype pos = from;
    while (pos < data.size() && blank(pos) && !endMark(pos))
        ++pos;
    CountRun run;
    run.begin = pos;
    // A byte 26 is blank too: it ends the run as it ends the data.
    while (pos < data.size() && pos - run.begin < MaxCountRun && !blank(pos))
        ++pos;
    run.size = pos - run.begin;
    if (run.size > 0)
        run.number = parseNumber(data.sliced(run.begin, run.size));
    return run;
}

} // namespace

std::optional<int64_t> parseWholeNumber(QByteArrayView run)
{
    return parseNumber(run);
}

CountRun readCount(QByteArrayView data, qsizetype from)
{
    return countIn(data, from);
}

CountRun readCount(QStringView text, qsizetype from)
{
    return countIn(text, from);
}

qsizetype forbiddenCharacterAt(QByteArrayView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!mayStandInText(uchar(text[i])))
            return i;
    }
    return -1;
}

qsizetype forbiddenCharacterAt(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!mayStandInText(text[i].unicode()))
            return i;
    }
    return -1;
}

QByteArray countLine(int count, QByteArrayView rest)
{
    QByteArray line = QByteArray::number(count);
    if (!rest.isEmpty() && isBlank(rest.front()) && forbiddenCharacterAt(rest) < 0)
        line += rest;
    return line;
}

QString keptCountLineRest(QStringView rest)
{
    if (!hasText(rest))
        return {};
    QString kept;
    // Glued to the count, the words would make it no number at all.
    if (!isBlank(rest.front()))
        kept += QLatin1Char(' ');
    kept += rest;
    // A control character there shows nowhere and may not be written.
    for (QChar &c : kept) {
        if (!mayStandInText(c.unicode()))
            c = QLatin1Char(' ');
    }
    return kept;
}

bool hasHiddenAmpersand(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (i + 1 < text.size() && text[i + 1] == u'&')
            ++i;
        else
            return true;
    }
    return false;
}

QString withAmpersandsShown(const QString &text)
{
    QString shown;
    shown.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        shown += text[i];
        if (text[i] != u'&')
            continue;
        if (i + 1 < text.size() && text[i + 1] == u'&')
            shown += text[++i];
        else
            shown += u'&';
    }
    return shown;
}

QString shownText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after an "&" is shown, whatever it is.
        if (text[i] == u'&' && ++i == text.size())
            break;
        shown += text[i];
    }
    return shown;
}

QString textShowing(const QString &shown)
{
    return QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

EncodingFit encodingFitOf(const QStringList &texts)
{
    EncodingFit fit;
    for (const QString &text : texts) {
        const std::optional<QByteArray> bytes = encodeText(text, TextEncoding::Windows1251);
        if (!bytes) {
            fit.windows1251 = false;
            return fit;
        }
        // The lines between the texts are ASCII, so a UTF-8 sequence never
        // spans two texts: the file reads as UTF-8 only if each text does.
        fit.validUtf8 = fit.validUtf8 && isValidUtf8(bytes->constData(), bytes->size());
        fit.highBytes = fit.highBytes
            || std::any_of(bytes->begin(), bytes->end(), [](char c) { return uchar(c) > 127; });
    }
    return fit;
}

TextEncoding savingEncoding(const QList<EncodingFit> &questions, QStringView countLineRest)
{
    QList<EncodingFit> fits = questions;
    // The count line is ASCII up to the words, as the lines between texts are.
    if (const QString kept = keptCountLineRest(countLineRest); !kept.isEmpty())
        fits.append(encodingFitOf({kept}));
    bool validUtf8 = true;
    bool highBytes = false;
    for (const EncodingFit &fit : fits) {
        if (!fit.windows1251)
            return TextEncoding::Utf8;
        validUtf8 = validUtf8 && fit.validUtf8;
        highBytes = highBytes || fit.highBytes;
    }
    // Windows-1251 carries no mark: the reader knows it by its not being UTF-8.
    return validUtf8 && highBytes ? TextEncoding::Utf8 : TextEncoding::Windows1251;
}

} // namespace QuestionFormat
