// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionfile.h"
#include "questionfiles.h"
#include "testdocument.h"
#include "testfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifndef Q_OS_WIN
#  include <csignal>
#  include <sys/resource.h>
#  include <sys/stat.h>
#  include <unistd.h>
#endif

namespace {

// Saves tests to a real temporary folder and opens them again, comparing the questions, the raw
// bytes, the encoding and the wording of errors. The data functions fill tables of rows, and the
// test functions of the same name run once per row. The tests share one path, Dtest.dat, so a test
// writes that file itself before it reads it and relies on nothing an earlier one left. saveTest()
// hands back an error or nothing, while openTest() hands back either an opened test or a load
// error. Tests that change permissions or process limits must undo that before a check can return
// early.
DraftQuestion question(const QString &text, const QString &note, const QStringList &answers)
{
    DraftQuestion draft;
    draft.text = text;
    draft.note = note;
    // value() gives an empty string past the end of the list, so a shorter list leaves the last
    // answers empty, and entries beyond AnswerCount are ignored.
    for (int n = 0; n < AnswerCount; ++n)
        draft.answers[size_t(n)] = answers.value(n);
    return draft;
}

// The common starting point: the first question has a note, the second has none, and the whole
// text fits Windows-1251. Rows copy it and change single fields by index, so both the order and
// the number of questions matter to them.
QList<DraftQuestion> russian()
{
    return {question(QStringLiteral("Кто основал Казахское ханство?"),
                     QStringLiteral("Источник — учебник, 7 класс"),
                     {QStringLiteral("Керей и Жанибек"), QStringLiteral("Касым"),
                      QStringLiteral("Есим"), QStringLiteral("Тауке"), QStringLiteral("Абылай")}),
            question(QStringLiteral("В каком году?"), QString(),
                     {QStringLiteral("1465"), QStringLiteral("1380"), QStringLiteral("1219"),
                      QStringLiteral("1552"), QStringLiteral("1731")})};
}

} // namespace

// Opening and saving a test: what the editor reads, and what it writes.
class TestTestFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each row, and a failure here keeps the row's test from running, so
    // no test writes to a folder that was never created.
    void init() { QVERIFY(m_dir.isValid()); }

    // Qt Test finds a data function by its name, the test's own name plus _data. Renaming one
    // without the other leaves the test without its rows, and QFETCH then has nothing to fetch.
    void savesAndOpensAgain_data();
    void savesAndOpensAgain();
    void writesTheFormat();
    void opensWhatEditorsSave_data();
    void opensWhatEditorsSave();
    void keepsTheReasonOfAFileItCannotOpen();
    void refusesWhatCannotBeRead_data();
    void refusesWhatCannotBeRead();
    void failedSaveLeavesOldFileWhole_data();
    void failedSaveLeavesOldFileWhole();
    void reportsTextNoQuestionHolds_data();
    void reportsTextNoQuestionHolds();
    void keepsTheWordsAfterTheCount_data();
    void keepsTheWordsAfterTheCount();
    void showsTheEncodingItSaves_data();
    void showsTheEncodingItSaves();
    void refusesAFileTheTestHolds();

private:
    // Only builds the path and creates nothing; the file exists once a test writes it.
    QString path(const char *name = "Dtest.dat") const
    {
        return m_dir.filePath(QLatin1String(name));
    }

    // One folder serves the whole run and is deleted with its content when the test object goes.
    // Two tests demand that Dtest.dat is the only file in it, so a test that leaves another file
    // behind would make them fail.
    QTemporaryDir m_dir;
};

void TestTestFile::savesAndOpensAgain_data()
{
    QTest::addColumn<QList<DraftQuestion>>("questions");
    // Stands for two expectations at once: the encoding chosen and whether the file starts with
    // the UTF-8 byte order mark.
    QTest::addColumn<bool>("utf8");

    QTest::newRow("Russian goes to Windows-1251") << russian() << false;
    // A single name with letters Windows-1251 lacks, such as «Ә» and «қ», among fourteen texts is
    // enough to turn the whole file to UTF-8.
    QList<DraftQuestion> kazakh = russian();
    kazakh[1].answers[2] = QStringLiteral("Әбілқайыр");
    QTest::newRow("Kazakh letters go to UTF-8") << kazakh << true;
    // Quotes, dashes, «№», «€» and «™» have bytes in Windows-1251, so signs outside plain Cyrillic
    // text need not lead to UTF-8.
    QList<DraftQuestion> typography = russian();
    typography[0].note = QStringLiteral("«Жеты Жаргы» — 1680–1715, № 5, € ™");
    QTest::newRow("typography stays Windows-1251") << typography << false;
    // D0 B0 is «Р°» in Windows-1251 and «а» in UTF-8: as Windows-1251 the file
    // would be read back as UTF-8, so it is written as UTF-8.
    QList<DraftQuestion> lookalike{question(QStringLiteral("Р°"), QString(),
                                            {QStringLiteral("1"), QStringLiteral("2"),
                                             QStringLiteral("3"), QStringLiteral("4"),
                                             QStringLiteral("5")})};
    QTest::newRow("Windows-1251 that would read as UTF-8") << lookalike << true;
    // Nothing may be trimmed or repaired on the way. The lone LF stays part of the note because
    // the file's lines end in CR LF, and it must not make the reader report LF line ends.
    QList<DraftQuestion> gaps = russian();
    gaps[0].answers[4].clear();
    gaps[1].text = QStringLiteral("  blanks kept  ");
    gaps[1].note = QStringLiteral("line\nbreak");
    QTest::newRow("empty texts, blanks and a lone LF") << gaps << false;
    // The largest count still accepted; one question more is refused in refusesWhatCannotBeRead().
    QTest::newRow("thirty questions") << QList<DraftQuestion>(MaxQuestions, russian()[0])
                                      << false;
}

void TestTestFile::savesAndOpensAgain()
{
    QFETCH(QList<DraftQuestion>, questions);
    QFETCH(bool, utf8);

    // The encoding is asked for before saving, then compared with the mark in the file and with
    // what the reader recognises. The three must agree, or the editor would announce one encoding
    // and write another.
    QCOMPARE(savingEncoding(questions), utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1251);
    const auto error = saveTest(path(), questions);
    // The message may be evaluated even when the check passes, so it must not reach into an empty
    // optional.
    QVERIFY2(!error, error ? qPrintable(error->message) : "");
    QCOMPARE(fileContents(path()).startsWith("\xEF\xBB\xBF"), utf8);

    const auto result = openTest(path());
    // std::get throws if the variant holds the load error instead, so the kind of result is
    // checked first; a failed QVERIFY leaves the function.
    QVERIFY(std::holds_alternative<OpenedTest>(result));
    const QList<DraftQuestion> &opened = std::get<OpenedTest>(result).questions;
    const FileFacts &facts = std::get<OpenedTest>(result).facts;
    QCOMPARE(opened, questions);
    QCOMPARE(facts.encoding, utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1251);
    QVERIFY(!facts.lfLineEnds);
    // Nothing beside the file: the temporary one took its place.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"Dtest.dat"});
}

void TestTestFile::writesTheFormat()
{
    // Compares exact bytes, which a round trip can't do: a mistake made alike in writing and
    // reading would cancel out there.
    QVERIFY(!saveTest(path(), {russian()[1]}));
    // One question gives nine lines: the count, the text, the empty note that still takes a line,
    // five answers and the empty separator, which has its own CR LF too.
    QCOMPARE(fileContents(path()), QByteArray("1\r\n"
                                          "\xc2 \xea\xe0\xea\xee\xec \xe3\xee\xe4\xf3?\r\n"
                                          "\r\n"
                                          "1465\r\n1380\r\n1219\r\n1552\r\n1731\r\n"
                                          "\r\n"));
}

void TestTestFile::opensWhatEditorsSave_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The bar stands for a line end, so two in a row make an empty line: a missing note or a
    // separator. No text here may contain a bar itself.
    const QString lines = QStringLiteral("2|Кто основал Казахское ханство?|Источник — учебник, 7 "
                                         "класс|Керей и Жанибек|Касым|Есим|Тауке|Абылай||В каком "
                                         "году?||1465|1380|1219|1552|1731||");
    // Builds the same lines with a given start, line end and encoding, so the rows differ in
    // nothing but these three.
    const auto file = [&](const QByteArray &start, const QByteArray &eol, bool cp1251) {
        QByteArray bytes = start;
        for (const QString &line : lines.split(QLatin1Char('|')))
            bytes += (cp1251 ? toCp1251(line) : line.toUtf8()) + eol;
        bytes.chop(eol.size()); // the last separator has no line end
        return bytes;
    };
    QTest::newRow("Notepad: UTF-8 with the mark, CR LF") << file("\xEF\xBB\xBF", "\r\n", false);
    QTest::newRow("Linux editor: UTF-8, LF") << file("", "\n", false);
    QTest::newRow("Notepad ANSI: Windows-1251, CR LF") << file("", "\r\n", true);
    // Here a CR alone ends a line, which is why a CR inside a text can't be saved, as
    // refusesWhatCannotBeRead() checks.
    QTest::newRow("old Mac: Windows-1251, CR") << file("", "\r", true);
}

void TestTestFile::opensWhatEditorsSave()
{
    QFETCH(QByteArray, bytes);

    // The bytes are written directly and not through saveTest(), which would bring them into the
    // editor's own form first.
    writeFile(path(), bytes);
    const auto result = openTest(path());
    QVERIFY(std::holds_alternative<OpenedTest>(result));
    QCOMPARE(std::get<OpenedTest>(result).questions, russian());
}

void TestTestFile::keepsTheReasonOfAFileItCannotOpen()
{
    // The count is one above the limit and no question follows it. The error must name the count,
    // not the missing questions.
    writeFile(path(), "31\r\n");
    const auto result = openTest(path());
    // get_if gives a null pointer when the file was opened after all, so the pointer is checked
    // before the error is read.
    const auto *error = std::get_if<LoadError>(&result);
    QVERIFY(error);
    QCOMPARE(error->kind, LoadError::Kind::CountOutOfRange);
    QCOMPARE(error->path, path());
}

void TestTestFile::refusesWhatCannotBeRead_data()
{
    QTest::addColumn<QList<DraftQuestion>>("questions");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no questions") << QList<DraftQuestion>()
                                  << QStringLiteral("нет ни одного вопроса");
    // MaxQuestions + 1 is 31, and the expected message spells out both the limit of 30 and the
    // present 31.
    QTest::newRow("thirty-one questions") << QList<DraftQuestion>(MaxQuestions + 1, russian()[0])
                                          << QStringLiteral("больше 30 вопросов (сейчас их 31)");
    QList<DraftQuestion> broken = russian();
    // The CR would split the answer into two lines when read back. The message counts questions
    // from 1, so index 1 is named as question 2.
    broken[1].answers[0] = QStringLiteral("14\r65");
    QTest::newRow("CR in a text")
        << broken << QStringLiteral("в вопросе 2 стоит невидимый служебный знак");
    QList<DraftQuestion> zero = russian();
    zero[0].note = QStringLiteral("пометка") + QChar(0);
    QTest::newRow("zero byte in a note")
        << zero << QStringLiteral("в вопросе 1 стоит невидимый служебный знак");
}

void TestTestFile::refusesWhatCannotBeRead()
{
    QFETCH(QList<DraftQuestion>, questions);
    QFETCH(QString, reason);

    // Three bytes stand for an earlier file. They must still be there at the end, so the refusal
    // has to come before anything replaces the file.
    writeFile(path(), "old");
    const auto error = saveTest(path(), questions);
    QVERIFY(error);
    QCOMPARE(error->kind, SaveError::Kind::NotWritable);
    QVERIFY2(error->message.contains(reason), qPrintable(error->message));
    // whyNotWritable() must object to the same questions without a save being tried, so that the
    // two can't disagree on what may be written.
    QCOMPARE(whyNotWritable(questions).isEmpty(), false);
    QCOMPARE(fileContents(path()), QByteArray("old"));
}

void TestTestFile::failedSaveLeavesOldFileWhole_data()
{
    // Picks the branch in the test and must match its string exactly. A name no branch knows
    // leaves the error empty, and the row fails at the first check after the branches.
    QTest::addColumn<QString>("how");
    QTest::addColumn<SaveError::Kind>("kind");
    QTest::addColumn<QString>("reason");

    QTest::newRow("folder missing") << QStringLiteral("missing folder")
                                    << SaveError::Kind::NoFolderRights
                                    << QStringLiteral("нельзя создать файл");
    // The teacher is told the way out: another file.
    QTest::newRow("file write-protected")
        << QStringLiteral("read-only file") << SaveError::Kind::ReadOnly
        << QStringLiteral("файл защищён от записи; сохраните тест в другой файл командой "
                          "«Файл» → «Сохранить как…»");
#ifndef Q_OS_WIN
    // The write fails half-way, as on a full disk: the limit holds for root too.
    QTest::newRow("write cut short") << QStringLiteral("file size limit")
                                     << SaveError::Kind::WriteFailed
                                     << QStringLiteral("не удалось записать целиком");
    // The old file itself stays writable in this row; only the folder refuses new entries. The
    // save must fail even so.
    QTest::newRow("folder not writable") << QStringLiteral("read-only folder")
                                         << SaveError::Kind::NoFolderRights
                                         << QStringLiteral("нет прав на запись");
#endif
}

void TestTestFile::failedSaveLeavesOldFileWhole()
{
    QFETCH(QString, how);
    QFETCH(SaveError::Kind, kind);
    QFETCH(QString, reason);

    const QByteArray old = "1\r\nold\r\n\r\n1\r\n2\r\n3\r\n4\r\n5\r\n\r\n";
    QString target = path();
    writeFile(target, old);
    // Thirty full questions go far beyond the 64 bytes the size limit row allows, so that write is
    // certain to be cut short.
    QList<DraftQuestion> bigger(MaxQuestions, russian()[0]);
    std::optional<SaveError> error;
    if (how == QLatin1String("missing folder")) {
        // Only the target moves to the missing folder. The old file stays at path(), where the
        // last checks look for it.
        target = m_dir.filePath(QStringLiteral("no such folder/Dtest.dat"));
        error = saveTest(target, bigger);
    } else if (how == QLatin1String("read-only file")) {
        // Kept so that the file can be made writable again; otherwise later tests couldn't write
        // Dtest.dat.
        const QFileDevice::Permissions writable = QFile::permissions(target);
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadUser
                                                  | QFileDevice::ReadGroup
                                                  | QFileDevice::ReadOther));
        // Permission bits don't stop root, so this asks whether the protection really holds for
        // the user running the test.
        const bool protectedFile = !QFileInfo(target).isWritable();
        if (protectedFile)
            error = saveTest(target, bigger);
        // Comes before QSKIP, which leaves the function at once and would otherwise leave the file
        // read-only.
        QFile::setPermissions(target, writable);
        if (!protectedFile)
            QSKIP("root writes into any file");
    }
#ifndef Q_OS_WIN
    else if (how == QLatin1String("file size limit")) {
        rlimit saved{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
        rlimit small = saved;
        // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise
        // the soft one again afterwards.
        small.rlim_cur = 64;
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error that saveTest() can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        error = saveTest(target, bigger);
        // The limit holds for any file this process writes, a test log included, so it is lifted
        // right after the save and before any check.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    } else if (how == QLatin1String("read-only folder")) {
        // Root may create files whatever the folder's mode says, so the save would succeed and the
        // row would prove nothing.
        if (geteuid() == 0)
            QSKIP("root writes into any folder");
        // 0500 leaves the owner reading and entering the folder but takes away creating, renaming
        // and deleting in it.
        QVERIFY(chmod(QFile::encodeName(m_dir.path()), 0500) == 0);
        error = saveTest(target, bigger);
        // Without this, later tests couldn't save here and QTemporaryDir couldn't delete the
        // folder's content.
        chmod(QFile::encodeName(m_dir.path()), 0700);
    }
#endif
    // Checked only now, after the branches have put limits and permissions back, because a failed
    // check returns at once.
    QVERIFY(error);
    QCOMPARE(error->kind, kind);
    QVERIFY2(error->message.contains(QDir::toNativeSeparators(target)), qPrintable(error->message));
    QVERIFY2(error->message.contains(reason), qPrintable(error->message));
    // Only a file that was there is said to be whole.
    QCOMPARE(error->message.contains(QStringLiteral("Прежний файл")), QFile::exists(target));
    // Reads path() and not target, since the two differ in the missing folder row.
    QCOMPARE(fileContents(path()), old);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"Dtest.dat"});
}

void TestTestFile::reportsTextNoQuestionHolds_data()
{
    QTest::addColumn<QByteArray>("file");
    // Each line as the teacher is told of it (describeUnusedLine()).
    QTest::addColumn<QStringList>("lines");
    // What follows the number on the first line, with its leading blank. It is kept apart from the
    // unused lines.
    QTest::addColumn<QString>("countLineRest");

    // Question 1 lacks its empty note line: question 2's text is read as the
    // separator, line 9.
    QTest::newRow("note line left out")
        << "2\r\n"
               + fileOfLines({QStringLiteral("Вопрос 1?"), QStringLiteral("Верный"),
                              QStringLiteral("Второй"), QStringLiteral("Третий"),
                              QStringLiteral("Четвёртый"), QStringLiteral("Пятый"), QString(),
                              QStringLiteral("Вопрос 2?"), QString(), QStringLiteral("Верный"),
                              QStringLiteral("Второй"), QStringLiteral("Третий"),
                              QStringLiteral("Четвёртый"), QStringLiteral("Пятый"), QString()})
        << QStringList{"Строка 9, после вопроса 1: «Вопрос 2?»"} << QString();
    QByteArray more = questionFileBytes(numberedQuestions(2));
    more.replace(0, 1, "1");
    QTest::newRow("more blocks than the count")
        << more
        << QStringList{"Строка 10, после последнего вопроса: «Событие 2: когда?»",
                       "Строка 11, после последнего вопроса: «пометка 2»",
                       "Строка 12, после последнего вопроса: «Ответ 2.1»",
                       "Строка 13, после последнего вопроса: «Ответ 2.2»",
                       "Строка 14, после последнего вопроса: «Ответ 2.3»",
                       "Строка 15, после последнего вопроса: «Ответ 2.4»",
                       "Строка 16, после последнего вопроса: «Ответ 2.5»"}
        << QString();
    QByteArray words = questionFileBytes(numberedQuestions(2));
    words.replace(0, 1, "2" + toCp1251(QStringLiteral(" вопроса, 8 класс")));
    QTest::newRow("words after the count") << words << QStringList()
                                           << QStringLiteral(" вопроса, 8 класс");
    // The reader stops at a byte 26; an old DOS editor may have left one
    // before text the teacher still sees in Notepad.
    QTest::newRow("text after Ctrl+Z")
        << questionFileBytes(numberedQuestions(1)) + "\x1a"
               + fileOfLines({QStringLiteral("Старый вопрос"), QString(), QStringLiteral("ещё")})
        << QStringList{"Строка 10, после знака конца файла (Ctrl+Z): «Старый вопрос»",
                       "Строка 12, после знака конца файла (Ctrl+Z): «ещё»"}
        << QString();
    // The file has no byte order mark, so the encoding must be recognised from the bytes. The same
    // row has words after the count, and both leftovers must be reported side by side.
    QTest::newRow("UTF-8, LF: a note in a separator")
        << QStringLiteral("2 сұрақ\nҚай?\n\n1\n2\n3\n4\n5\nжазба\nЕкі?\n\n1\n2\n3\n4\n5\n")
               .toUtf8()
        << QStringList{"Строка 9, после вопроса 1: «жазба»"} << QStringLiteral(" сұрақ");
}

void TestTestFile::reportsTextNoQuestionHolds()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, lines);
    QFETCH(QString, countLineRest);

    writeFile(path(), file);
    const auto result = openTest(path());
    QVERIFY(std::holds_alternative<OpenedTest>(result));
    const FileLeftovers &leftovers = std::get<OpenedTest>(result).leftovers;
    QStringList told;
    // Compares finished sentences, so the line number, the place, the wording and the order are
    // checked together.
    for (const UnusedText &line : leftovers.lines)
        told << describeUnusedLine(line);
    QCOMPARE(told, lines);
    QCOMPARE(leftovers.countLineRest, countLineRest);
}

void TestTestFile::keepsTheWordsAfterTheCount_data()
{
    QTest::addColumn<QString>("words");
    // Given without its line end. The test adds CR LF before comparing, so anything extra after
    // the words fails; in the row of blanks the line must be exactly "2".
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("Russian words stay Windows-1251")
        << QStringLiteral(" вопроса, 8 класс") << "2" + toCp1251(QStringLiteral(" вопроса, 8 класс"))
        << QStringLiteral(" вопроса, 8 класс");
    // The questions alone would fit Windows-1251. The words are part of the same file and carry
    // the whole of it to UTF-8, mark included.
    QTest::newRow("Kazakh words make the file UTF-8")
        << QStringLiteral(" сұрақ, 8 сынып")
        << "\xEF\xBB\xBF" + QStringLiteral("2 сұрақ, 8 сынып").toUtf8()
        << QStringLiteral(" сұрақ, 8 сынып");
    // Glued to the count they would make it no number.
    QTest::newRow("words glued to the count get a blank")
        << QStringLiteral("вопроса") << "2" + toCp1251(QStringLiteral(" вопроса"))
        << QStringLiteral(" вопроса");
    QTest::newRow("blanks only are left out") << QStringLiteral("   ") << QByteArray("2")
                                              << QString();
    // No zero byte may go into the file: it would look like UTF-16.
    QTest::newRow("a control character becomes a blank")
        << QStringLiteral(" 8") + QChar(0) + QStringLiteral("класс")
        << "2" + toCp1251(QStringLiteral(" 8 класс")) << QStringLiteral(" 8 класс");
}

void TestTestFile::keepsTheWordsAfterTheCount()
{
    QFETCH(QString, words);
    QFETCH(QByteArray, firstLine);
    QFETCH(QString, readBack);

    const auto error = saveTest(path(), russian(), words);
    QVERIFY2(!error, error ? qPrintable(error->message) : "");
    const QByteArray bytes = fileContents(path());
    // On failure the first 40 bytes are shown in hex, since Windows-1251 text or a byte order mark
    // would not be readable in the log.
    QVERIFY2(bytes.startsWith(firstLine + "\r\n"), bytes.left(40).toHex().constData());
    // savingEncoding() must be given the words too; judged by the questions alone, the Kazakh row
    // would come out as Windows-1251.
    QCOMPARE(savingEncoding(russian(), words),
             bytes.startsWith("\xEF\xBB\xBF") ? TextEncoding::Utf8 : TextEncoding::Windows1251);

    const auto result = openTest(path());
    QVERIFY(std::holds_alternative<OpenedTest>(result));
    QCOMPARE(std::get<OpenedTest>(result).questions, russian());
    QCOMPARE(std::get<OpenedTest>(result).leftovers.countLineRest, readBack);
    // The test program reads the file as it read it without the words.
    QuestionFile file;
    // Reads the file the second way, through the test program's own reader, to show that words
    // kept by the editor neither lose a question nor count as unused lines.
    const ReadResult read = readQuestionFile(path(), file);
    QVERIFY(std::holds_alternative<LoadedTest>(read));
    QCOMPARE(std::get<LoadedTest>(read).questions.size(), russian().size());
    QVERIFY(std::get<LoadedTest>(read).facts.unusedLines.isEmpty());
}

void TestTestFile::showsTheEncodingItSaves_data()
{
    QTest::addColumn<QList<DraftQuestion>>("questions");
    QTest::addColumn<QString>("countLineRest");
    QTest::addColumn<TextEncoding>("encoding");

    QTest::newRow("Russian words, Russian questions")
        << russian() << QStringLiteral(" вопроса, 8 класс") << TextEncoding::Windows1251;
    QTest::newRow("Kazakh words alone need UTF-8")
        << russian() << QStringLiteral(" сұрақ, 8 сынып") << TextEncoding::Utf8;
    // Plain ASCII has the same bytes in both encodings, so in rows built on this question only the
    // added text decides.
    const QList<DraftQuestion> latin{question(QStringLiteral("Year?"), QString(),
                                              {QStringLiteral("1465"), QStringLiteral("1380"),
                                               QStringLiteral("1219"), QStringLiteral("1552"),
                                               QStringLiteral("1731")})};
    // D0 B0, «Р°» in Windows-1251, is «а» in UTF-8: only the words would make
    // the Windows-1251 file read as UTF-8.
    QTest::newRow("words alone would read as UTF-8")
        << latin << QStringLiteral(" Р°") << TextEncoding::Utf8;
    // The questions alone would read as UTF-8 in Windows-1251; the Russian
    // words on the count line are not well-formed UTF-8, so the whole file
    // is not. The window once said Windows-1251 here and the file was UTF-8.
    QList<DraftQuestion> lookalike = latin;
    lookalike[0].text = QStringLiteral("Р°");
    // In Windows-1251 «во» is E2 EE. E2 would open a three-byte UTF-8 sequence, but EE can't
    // continue one, so the file can't be taken for UTF-8 despite the D0 B0 in the question.
    QTest::newRow("Russian words keep look-alike questions in Windows-1251")
        << lookalike << QStringLiteral(" вопроса") << TextEncoding::Windows1251;
    // With no words on the count line, nothing breaks the look-alike any more, and the same
    // question needs UTF-8.
    QTest::newRow("look-alike questions without words")
        << lookalike << QString() << TextEncoding::Utf8;
}

void TestTestFile::showsTheEncodingItSaves()
{
    QFETCH(QList<DraftQuestion>, questions);
    QFETCH(QString, countLineRest);
    QFETCH(TextEncoding, encoding);

    TestDocument document;
    FileLeftovers leftovers;
    leftovers.countLineRest = countLineRest;
    // The facts are the same default in each row, so differing encodings can come only from the
    // questions and the words, not from how a file was once read.
    document.reset(questions, path(), FileFacts(), leftovers);
    // What the window's label shows.
    QCOMPARE(document.encoding(), encoding);

    // Saves what the document gives back, not the fetched values, so a text lost or changed inside
    // the document would show up in the file.
    const auto error = saveTest(path(), document.questions(), document.countLineRest());
    QVERIFY2(!error, error ? qPrintable(error->message) : "");
    QCOMPARE(fileContents(path()).startsWith(utf8ByteOrderMark()),
             encoding == TextEncoding::Utf8);
    const auto opened = openTest(path());
    QVERIFY(std::holds_alternative<OpenedTest>(opened));
    QCOMPARE(std::get<OpenedTest>(opened).facts.encoding, encoding);
    QCOMPARE(std::get<OpenedTest>(opened).questions, questions);
    // The words return unchanged because the rows that have any start them with a blank; saving
    // would put one before words glued to the count.
    QCOMPARE(std::get<OpenedTest>(opened).leftovers.countLineRest, countLineRest);
}

void TestTestFile::refusesAFileTheTestHolds()
{
    const QByteArray old = questionFileBytes(numberedQuestions(1));
    writeFile(path(), old);
    {
        // As the test program holds its question file from start to result.
        QuestionFile running;
        // An empty result means the file was opened. Without this check a failed open would hold
        // nothing, and the refusal below would not be put to the test.
        QVERIFY(!running.open(path()));
        const auto error = saveTest(path(), russian());
        QVERIFY(error);
        QCOMPARE(error->kind, SaveError::Kind::HeldByTest);
        QVERIFY2(error->message.contains(QStringLiteral("программа теста сейчас открыта")),
                 qPrintable(error->message));
        QCOMPARE(fileContents(path()), old);
    }
    // The inner block has ended and the holder is destroyed, so the very same save must now
    // succeed. This shows that the hold caused the refusal and that it ends with its owner.
    QVERIFY(!saveTest(path(), russian()));
}

// Supplies main(). The class with Q_OBJECT is defined in a .cpp file, so the code moc generates
// for it has to be included after the class.
QTEST_MAIN(TestTestFile)
#include "tst_testfile.moc"
