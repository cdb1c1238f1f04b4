// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchangefile.h"

#include "aikenformat.h"
#include "atomicwrite.h"
#include "giftformat.h"
#include "questionfile.h"
#include "questionreader.h"
#include "textencoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// The context of these texts in a translation.
struct ExchangeText
{
    Q_DECLARE_TR_FUNCTIONS(ExchangeText)
};

// True if \a text starts as a question file does: with a count the test
// program takes, on a line without the braces of GIFT's answers.
bool startsWithCount(QStringView text)
{
    const QuestionFormat::CountRun count = QuestionFormat::readCount(text);
    if (!count.isCount())
        return false;
    // Only blanks stand before the count on its line.
    qsizetype lineEnd = count.end();
    while (lineEnd < text.size() && text[lineEnd] != u'\r' && text[lineEnd] != u'\n')
        ++lineEnd;
    return !text.sliced(count.begin, lineEnd - count.begin).contains(u'{');
}

} // namespace

QString formatName(ExchangeFormat format)
{
    return format == ExchangeFormat::Aiken ? QStringLiteral("Aiken") : QStringLiteral("GIFT");
}

QString decodedText(const QByteArray &bytes)
{
    if (const std::optional<QStringConverter::Encoding> marked =
            QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*marked, QStringDecoder::Flag::Stateless);
        return decoder.decode(bytes); // drops the mark
    }
    // Plain ASCII reads the same either way.
    if (isValidUtf8(bytes.constData(), bytes.size()))
        return QString::fromUtf8(bytes);
    return decodeText(bytes, TextEncoding::Windows1251);
}

QStringList linesOf(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\\r\\n|\\r|\\n"));
    return text.split(lineEnd);
}

std::optional<ExchangeFormat> exchangeFormatOf(const QByteArray &bytes)
{
    const QString text = decodedText(bytes);
    const QStringList lines = linesOf(text);
    if (AikenFormat::looksLike(lines))
        return ExchangeFormat::Aiken;
    if (startsWithCount(text))
        return std::nullopt;
    if (GiftFormat::looksLike(lines))
        return ExchangeFormat::Gift;
    return std::nullopt;
}

std::optional<ImportedTest> importTestFile(const QString &path)
{
    // Not a FIFO or a device: reading one could wait for ever.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return importTest(file.readAll());
}

AnyTestFile readAnyTestFile(const QString &path)
{
    QuestionFile file;
    if (std::optional<LoadError> error = file.open(path))
        return *std::move(error);
    QByteArray bytes = file.readAll();
    file.close();
    if (std::optional<ImportedTest> imported = importTest(bytes))
        return *std::move(imported);
    std::variant<OpenedTest, LoadError> opened = openTest(path, std::move(bytes));
    if (auto *error = std::get_if<LoadError>(&opened))
        return *std::move(error);
    return std::get<OpenedTest>(std::move(opened));
}

std::optional<ImportedTest> importTest(const QByteArray &bytes)
{
    const std::optional<ExchangeFormat> format = exchangeFormatOf(bytes);
    if (!format)
        return std::nullopt;
    const QStringList lines = linesOf(decodedText(bytes));
    return *format == ExchangeFormat::Aiken ? AikenFormat::read(lines) : GiftFormat::read(lines);
}

std::optional<ExchangeFormat> exportFormatOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (name.endsWith(QLatin1String(".gift"), Qt::CaseInsensitive))
        return ExchangeFormat::Gift;
    if (name.endsWith(QLatin1String(".aiken.txt"), Qt::CaseInsensitive))
        return ExchangeFormat::Aiken;
    return std::nullopt;
}

ExportedText exportedText(const QList<DraftQuestion> &questions, ExchangeFormat format,
                          const QString &heading)
{
    return format == ExchangeFormat::Aiken ? AikenFormat::write(questions, heading)
                                           : GiftFormat::write(questions, heading);
}

std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const std::optional<WriteFailure> failed = writeAtomically(path, bytes);
    if (!failed)
        return std::nullopt;
    QString reason;
    switch (failed->step) {
    case WriteFailure::Step::Open:
        reason = ExchangeText::tr("в эту папку нельзя записать файл (%1)");
        break;
    case WriteFailure::Step::Write:
        reason = ExchangeText::tr("файл не удалось записать целиком (%1)");
        break;
    case WriteFailure::Step::Replace:
    case WriteFailure::Step::Commit:
        reason = ExchangeText::tr("файл не удалось записать (%1)");
        break;
    }
    return ExchangeText::tr("Не удалось записать файл\n%1\n\nПричина: %2.")
        .arg(QDir::toNativeSeparators(path), reason.arg(failed->systemWords));
}
