// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "exchangecommands.h"
#include "exchangefile.h"
#include "labelfit.h"
#include "loaderrortext.h"
#include "questionchecks.h"
#include "testfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <algorithm>

namespace {

// The context of these texts in a translation.
struct CommandLineText
{
    Q_DECLARE_TR_FUNCTIONS(CommandLineText)
};

const char Usage[] = QT_TRANSLATE_NOOP(
    "CommandLineText",
    "Редактор теста по истории Казахстана.\n"
    "\n"
    "  kazhistory-editor [ФАЙЛ]              открыть окно редактора\n"
    "  kazhistory-editor --check ФАЙЛ        проверить файл теста\n"
    "  kazhistory-editor --convert ИЗ В      записать правильный файл теста В\n"
    "                                        из файла ИЗ в любой кодировке\n"
    "  kazhistory-editor --pdf ИЗ В.pdf      записать тест на бумаге и ключ к нему\n"
    "                                        (PDF, A4) в файл В.pdf\n"
    "\n"
    "--check выводит каждое замечание с номером вопроса и строки файла;\n"
    "код возврата 1, если файл не читается или в нём есть ошибки. Файл\n"
    "вопросов Moodle (GIFT, Aiken) проверяется так, как его возьмёт редактор.\n"
    "\n"
    "--convert не записывает файл В, если в нём пропал бы текст файла ИЗ,\n"
    "который программа теста не читает (строки между вопросами и после них),\n"
    "а называет эти строки; с --drop-unused записывает файл без них, если\n"
    "без них в тесте не остаётся ошибок (иначе называет и ошибки).\n"
    "\n"
    "ИЗ может быть и файлом вопросов Moodle в формате Aiken или GIFT: формат\n"
    "редактор узнаёт по содержимому. Файл В с окончанием .gift или .aiken.txt\n"
    "записывается в этом формате, для импорта вопросов в Moodle.\n");

// One line of --check's report.
struct Finding
{
    int line; // 0 for the whole file
    Problem::Severity severity;
    QString place;
    QString message;
};

// Why the file cannot be checked at all, on one line as every finding is,
// in the test program's words: what is wrong and what to do about it. Only
// a file that is not there is just named so: the test program's advice for
// it is how to install a test.
QString unreadableFile(const QString &file, const LoadError &error)
{
    const QString severity = severityWord(Problem::Severity::Error);
    if (error.kind == LoadError::Kind::Missing)
        return CommandLineText::tr("%1: %2: Файл не найден.").arg(file, severity);
    return QStringLiteral("%1: %2: %3").arg(file, severity, loadErrorLine(error));
}

// What the file's lines say beyond the problems of its questions: the count
// against the blocks, a file that ends inside a question, text after a byte
// 26. \a problems lose those about lines past the file's end, where the
// reader gives empty texts: said once here instead.
QList<Finding> fileFindings(const OpenedTest &test, QList<Problem> &problems)
{
    const FileFacts &facts = test.facts;
    const int count = int(test.questions.size());
    QList<Finding> findings;
    const auto pastTheEnd = [&](const Problem &problem) {
        return lineOf(problem, facts.firstBlockLine) > facts.lineCount;
    };
    const auto beyond = std::find_if(problems.begin(), problems.end(), pastTheEnd);
    const bool cutShort = beyond != problems.end();
    const int firstCut = cutShort ? beyond->question : 0;
    problems.erase(std::remove_if(problems.begin(), problems.end(), pastTheEnd), problems.end());

    const QString countPlace = CommandLineText::tr("Первая строка");
    if (facts.blocksInFile != count) {
        const bool fewer = facts.blocksInFile < count;
        findings.append(
            {facts.firstBlockLine - 1,
             fewer ? Problem::Severity::Error : Problem::Severity::Warning, countPlace,
             CommandLineText::tr("Указано %n вопросов, в файле %1.", nullptr, count)
                     .arg(facts.blocksInFile)
                 + QLatin1Char(' ')
                 + (fewer ? CommandLineText::tr("Вопросы, которых в файле нет, ученик увидит "
                                                "пустыми: исправьте число или допишите их.")
                          : CommandLineText::tr("Ученик увидит только первые: исправьте "
                                                "число, если нужны все."))});
    } else if (cutShort) {
        findings.append({facts.lineCount, Problem::Severity::Error,
                         CommandLineText::tr("Вопрос %1").arg(firstCut + 1),
                         CommandLineText::tr("Файл кончается посреди вопроса: его недостающие "
                                             "строки ученик увидит пустыми.")});
    }
    for (const UnusedText &line : test.leftovers.lines) {
        if (line.kind != UnusedText::Kind::AfterEndMark)
            continue;
        findings.append({line.line, Problem::Severity::Warning,
                         CommandLineText::tr("После вопроса %1").arg(line.question),
                         CommandLineText::tr("Здесь в файле стоит знак конца файла (Ctrl+Z): "
                                             "дальше программа теста не читает, а в файле "
                                             "есть ещё текст.")});
        break; // the first line says it for all that follow
    }
    return findings;
}

// A Moodle file is checked as what the editor would take from it: the
// remarks of the import by their lines, then the problems of the questions.
int checkImported(const QString &file, const ImportedTest &test, QTextStream &out)
{
    const LabelFit fit;
    const QList<Problem> problems = checkTest(test.questions, fit);
    for (const ImportRemark &remark : test.remarks) {
        const QString place = remark.question >= 0
            ? CommandLineText::tr("Вопрос %1").arg(remark.question + 1)
            : CommandLineText::tr("Строка %1").arg(remark.line);
        out << QStringLiteral("%1:%2: %3: %4: %5\n")
                   .arg(file)
                   .arg(remark.line)
                   .arg(severityWord(Problem::Severity::Warning), place,
                        afterColon(remark.message));
    }
    int errors = 0;
    for (const Problem &problem : problems) {
        errors += problem.severity == Problem::Severity::Error;
        out << QStringLiteral("%1: %2: %3: %4\n")
                   .arg(file, severityWord(problem.severity), placeOf(problem),
                        afterColon(problem.message));
    }
    if (test.questions.isEmpty()) {
        out << CommandLineText::tr("%1: %2: В файле вопросов Moodle нет ни одного вопроса, "
                                   "который редактор мог бы взять.\n")
                   .arg(file, severityWord(Problem::Severity::Error));
        return 1;
    }
    out << CommandLineText::tr("%1: файл вопросов Moodle, редактор возьмёт из него вопросов: %2; "
                               "ошибок: %3, других замечаний: %4.\n")
               .arg(file)
               .arg(test.questions.size())
               .arg(errors)
               .arg(test.remarks.size() + problems.size() - errors);
    return errors > 0 ? 1 : 0;
}

int check(const QString &path, QTextStream &out)
{
    const QString file = QDir::toNativeSeparators(path);
    const AnyTestFile read = readAnyTestFile(path);
    if (const auto *imported = std::get_if<ImportedTest>(&read))
        return checkImported(file, *imported, out);
    if (const auto *error = std::get_if<LoadError>(&read)) {
        out << unreadableFile(file, *error) << '\n';
        return 1;
    }
    const OpenedTest &test = std::get<OpenedTest>(read);
    const QList<DraftQuestion> &questions = test.questions;
    const FileFacts &facts = test.facts;
    const LabelFit fit;
    QList<Problem> problems = checkFileFacts(facts, int(questions.size()));
    problems += checkTest(questions, fit);
    QList<Finding> findings = fileFindings(test, problems);
    for (const Problem &problem : std::as_const(problems))
        findings.append({lineOf(problem, facts.firstBlockLine), problem.severity,
                         placeOf(problem), problem.message});
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding &a, const Finding &b) { return a.line < b.line; });

    int errors = 0;
    for (const Finding &finding : std::as_const(findings)) {
        errors += finding.severity == Problem::Severity::Error;
        // As compilers print them, so that editors and scripts can jump there;
        // a finding of the whole test has no line.
        out << (finding.line > 0 ? QStringLiteral("%1:%2: ").arg(file).arg(finding.line)
                                 : QStringLiteral("%1: ").arg(file))
            << QStringLiteral("%1: %2: %3\n")
                   .arg(severityWord(finding.severity), finding.place, afterColon(finding.message));
    }
    out << CommandLineText::tr("%1: вопросов %2, кодировка %3; ошибок: %4, других замечаний: %5.\n")
               .arg(file)
               .arg(questions.size())
               .arg(facts.encoding == TextEncoding::Utf8 ? QStringLiteral("UTF-8")
                                                         : QStringLiteral("Windows-1251"))
               .arg(errors)
               .arg(findings.size() - errors);
    return errors > 0 ? 1 : 0;
}

int convert(const QString &from, const QString &to, bool dropUnused, QTextStream &out,
            QTextStream &err)
{
    std::variant<OpenedTest, LoadError> opened = openTest(from);
    if (const auto *error = std::get_if<LoadError>(&opened)) {
        err << loadErrorMessage(*error) << '\n';
        return 1;
    }
    const OpenedTest &test = std::get<OpenedTest>(opened);
    const QList<DraftQuestion> &questions = test.questions;
    const QString file = QDir::toNativeSeparators(from);
    const QString target = QDir::toNativeSeparators(to);
    const int lost = int(test.leftovers.lines.size());
    // Lines dropped from a shifted file leave questions with wrong or empty
    // answers, which would grade students wrongly: such a file is not
    // written, and what is wrong is named.
    QList<Problem> wrong;
    if (lost > 0 && dropUnused) {
        const LabelFit fit;
        for (const Problem &problem : checkTest(questions, fit)) {
            if (problem.severity == Problem::Severity::Error)
                wrong.append(problem);
        }
    }
    const bool refused = lost > 0 && (!dropUnused || !wrong.isEmpty());
    // Every line that would be lost is named, whether it is then dropped or not.
    QTextStream &said = refused ? err : out;
    for (const UnusedText &line : test.leftovers.lines)
        said << QStringLiteral("%1:%2: %3: ")
                    .arg(file)
                    .arg(line.line)
                    .arg(severityWord(refused ? Problem::Severity::Error
                                              : Problem::Severity::Warning))
             << CommandLineText::tr("%1 — этого текста нет ни в одном вопросе, и в файле %2 "
                                    "его не будет.")
                    .arg(describeUnusedLine(line), target)
             << '\n';
    if (lost > 0 && !dropUnused) {
        err << CommandLineText::tr("Файл %1 не записан: в нём пропал бы текст из %n строк "
                                   "файла %2, названных выше. Выровняйте строки в редакторе "
                                   "теста («Выровнять») или добавьте --drop-unused, чтобы "
                                   "записать файл без них.",
                                   nullptr, lost)
                   .arg(target, file)
            << '\n';
        return 1;
    }
    if (!wrong.isEmpty()) {
        for (const Problem &problem : std::as_const(wrong))
            err << QStringLiteral("%1:%2: %3: %4: %5\n")
                       .arg(file)
                       .arg(lineOf(problem, test.facts.firstBlockLine))
                       .arg(severityWord(problem.severity), placeOf(problem),
                            afterColon(problem.message));
        err << CommandLineText::tr("Файл %1 не записан: без этих строк в тесте остались бы "
                                   "ошибки, названные выше, и ученики получили бы неверные "
                                   "оценки. Скорее всего, строки вопросов в файле %2 сдвинуты: "
                                   "выровняйте их в редакторе теста («Выровнять»).")
                   .arg(target, file)
            << '\n';
        return 1;
    }
    if (const std::optional<SaveError> error =
            saveTest(to, questions, test.leftovers.countLineRest)) {
        err << error->message << '\n';
        return 1;
    }
    out << CommandLineText::tr("Записан файл %1: вопросов %2, кодировка %3, концы строк CR LF.\n")
               .arg(target)
               .arg(questions.size())
               .arg(savingEncoding(questions, test.leftovers.countLineRest) == TextEncoding::Utf8
                        ? CommandLineText::tr("UTF-8 с меткой порядка байтов")
                        : QStringLiteral("Windows-1251"));
    return 0;
}

} // namespace

namespace CommandLine {

bool isCommand(const QStringList &arguments)
{
    return !arguments.isEmpty() && arguments.first().startsWith(QLatin1Char('-'));
}

int run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const QString command = arguments.value(0);
    if (command == QLatin1String("--check") && arguments.size() == 2)
        return check(arguments[1], out);
    if (command == QLatin1String("--convert")) {
        QStringList files = arguments.mid(1);
        const bool dropUnused = files.removeAll(QStringLiteral("--drop-unused")) > 0;
        if (files.size() == 2 && ExchangeCommands::convertsExchange(files[0], files[1]))
            return ExchangeCommands::convert(files[0], files[1], dropUnused, out, err);
        if (files.size() == 2)
            return convert(files[0], files[1], dropUnused, out, err);
    }
    if (command == QLatin1String("--pdf") && arguments.size() == 3)
        return ExchangeCommands::printPdf(arguments[1], arguments[2], out, err);
    if (command == QLatin1String("--help")) {
        out << CommandLineText::tr(Usage);
        return 0;
    }
    err << CommandLineText::tr(Usage);
    return 2;
}

} // namespace CommandLine

TestLanguage CommandLine::languageOfLocale(const QStringList &variables)
{
    const auto chosen = std::find_if(variables.begin(), variables.end(),
                                     [](const QString &value) { return !value.isEmpty(); });
    if (chosen == variables.end())
        return TestLanguage::Russian;
    // LANGUAGE=kk:ru, and the others hold one locale: kk_KZ.UTF-8.
    const QString locale = chosen->section(QLatin1Char(':'), 0, 0);
    return locale.startsWith(QLatin1String("kk")) ? TestLanguage::Kazakh : TestLanguage::Russian;
}
