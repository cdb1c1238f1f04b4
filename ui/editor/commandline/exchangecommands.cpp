// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchangecommands.h"

#include "exchangefile.h"
#include "loaderrortext.h"
#include "papertest.h"
#include "questionchecks.h"
#include "testfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <optional>
#include <variant>

namespace {

// The context of these texts in a translation.
struct ExchangeCommandText
{
    Q_DECLARE_TR_FUNCTIONS(ExchangeCommandText)
};

// A test as any input gives it.
struct Source
{
    QList<DraftQuestion> questions;
    /// The words after a question file's count.
    QString heading;
    /// A question file's lines that no question holds.
    QList<UnusedText> unused;
    /// The encoding the questions are in, or would be saved in.
    TextEncoding encoding = TextEncoding::Windows1251;
};

std::optional<Source> readSource(const QString &path, QTextStream &out, QTextStream &err)
{
    const QString file = QDir::toNativeSeparators(path);
    if (const std::optional<ImportedTest> imported = importTestFile(path)) {
        for (const ImportRemark &remark : imported->remarks) {
            const QString text = remark.question < 0
                ? remark.message
                : ExchangeCommandText::tr("вопрос %1: %2")
                      .arg(QString::number(remark.question + 1), remark.message);
            out << QStringLiteral("%1:%2: %3\n").arg(file, QString::number(remark.line), text);
        }
        if (imported->questions.isEmpty()) {
            err << ExchangeCommandText::tr("%1: в файле нет ни одного вопроса с выбором одного "
                                           "верного ответа.\n")
                       .arg(file);
            return std::nullopt;
        }
        return Source{imported->questions, QString(), {}, savingEncoding(imported->questions)};
    }
    const std::variant<OpenedTest, LoadError> opened = openTest(path);
    if (const auto *error = std::get_if<LoadError>(&opened)) {
        err << loadErrorMessage(*error) << '\n';
        return std::nullopt;
    }
    const OpenedTest &test = std::get<OpenedTest>(opened);
    return Source{test.questions, test.leftovers.countLineRest, test.leftovers.lines,
                  test.facts.encoding};
}

QString fileName(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

namespace ExchangeCommands {

bool convertsExchange(const QString &from, const QString &to)
{
    return exportFormatOf(to) || importTestFile(from);
}

int convert(const QString &from, const QString &to, bool dropUnused, QTextStream &out,
            QTextStream &err)
{
    const std::optional<Source> source = readSource(from, out, err);
    if (!source)
        return 1;
    const std::optional<ExchangeFormat> format = exportFormatOf(to);
    if (!format) {
        if (const std::optional<SaveError> error = saveTest(to, source->questions)) {
            err << error->message << '\n';
            return 1;
        }
        out << ExchangeCommandText::tr("Записан файл %1: вопросов %2.\n")
                   .arg(fileName(to), QString::number(source->questions.size()));
        return 0;
    }

    // As a question file written from it would, the file for Moodle would
    // lack the lines no question holds: each is named, and without
    // --drop-unused nothing is written.
    QTextStream &said = dropUnused ? out : err;
    for (const UnusedText &line : source->unused)
        said << QStringLiteral("%1:%2: %3: ")
                    .arg(fileName(from), QString::number(line.line),
                         severityWord(dropUnused ? Problem::Severity::Warning
                                                 : Problem::Severity::Error))
             << ExchangeCommandText::tr("%1 — этого текста нет ни в одном вопросе, и в файле %2 "
                                        "его не будет.")
                    .arg(describeUnusedLine(line), fileName(to))
             << '\n';
    if (!source->unused.isEmpty() && !dropUnused) {
        err << ExchangeCommandText::tr("Файл %1 не записан: в нём пропал бы текст файла %2, "
                                       "названный выше. Выровняйте строки в редакторе теста "
                                       "или добавьте --drop-unused, чтобы записать файл без "
                                       "него.\n")
                   .arg(fileName(to), fileName(from));
        return 1;
    }
    const ExportedText text = exportedText(source->questions, *format, source->heading);
    for (const QString &remark : text.remarks)
        out << fileName(to) << QStringLiteral(": ") << remark << '\n';
    if (text.questions == 0) {
        err << ExchangeCommandText::tr("Файл %1 не записан: в тесте нет ни одного вопроса, "
                                       "который можно выгрузить.\n")
                   .arg(fileName(to));
        return 1;
    }
    if (const std::optional<QString> error = writeFileAtomically(to, text.bytes)) {
        err << *error << '\n';
        return 1;
    }
    out << ExchangeCommandText::tr("Записан файл %1 для Moodle (формат %2): вопросов %3.\n")
               .arg(fileName(to), formatName(*format), QString::number(text.questions));
    return 0;
}

int printPdf(const QString &from, const QString &to, QTextStream &out, QTextStream &err)
{
    const std::optional<Source> source = readSource(from, out, err);
    if (!source)
        return 1;
    const QByteArray pdf = PaperTest::pdf(PaperTest::paperQuestions(source->questions),
                                          testLanguage(source->questions, source->encoding));
    if (const std::optional<QString> error = writeFileAtomically(to, pdf)) {
        err << *error << '\n';
        return 1;
    }
    out << ExchangeCommandText::tr("Записан файл %1: тест на бумаге, вопросов %2, и ключ к "
                                   "нему на отдельной странице.\n")
               .arg(fileName(to), QString::number(source->questions.size()));
    return 0;
}

} // namespace ExchangeCommands
