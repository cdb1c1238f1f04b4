// SPDX-License-Identifier: GPL-3.0-or-later
#include "otherprogram.h"
#include "questionfiles.h"
#include "questionfile.h"
#include "questionreader.h"
#include "textcodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#  include <qt_windows.h>
#else
#  include <sys/stat.h>
#  include <unistd.h>
#endif

using Texts = QList<QByteArray>; // question, then answers 1 to 5

namespace {

QByteArray cp1251(const char *utf8)
{
    return toCp1251(QString::fromUtf8(utf8));
}


Texts texts(const QByteArray &tag)
{
    return {tag + "?", tag + "1", tag + "2", tag + "3", tag + "4", tag + "5"};
}

QByteArray utf8(const char *text)
{
    return QByteArray(text);
}

Texts textsOf(const Question &question)
{
    Texts all{question.text};
    for (const QByteArray &a : question.answers)
        all.append(a);
    return all;
}

/// Fails the test where the reader refused the file of \a result, naming
/// the kind of refusal.
void verifyLoaded(const ReadResult &result)
{
    const auto *error = std::get_if<LoadError>(&result);
    QVERIFY2(!error, qPrintable(QStringLiteral("the reader refused the file: error kind %1")
                                    .arg(error ? int(error->kind) : -1)));
}

/// Fails the test where the special file \a path was not \a made.
void verifyMade(bool made, const QString &path)
{
    QVERIFY2(made, qPrintable(QStringLiteral("cannot make the special file %1").arg(path)));
}

/// The test read from \a result. Where there is none, fails the test and
/// gives an empty one; the caller returns once QTest::currentTestFailed().
const LoadedTest &testOf(const ReadResult &result)
{
    static const LoadedTest none;
    verifyLoaded(result);
    const auto *test = std::get_if<LoadedTest>(&result);
    return test ? *test : none;
}

/// What a refusal names besides its kind: the type of a special file, or
/// why an existing file could not be opened.
QString detailOf(const LoadError &error)
{
    switch (error.kind) {
    case LoadError::Kind::NotRegular:
        switch (error.type) {
        case LoadError::FileType::Directory:
            return QStringLiteral("directory");
        case LoadError::FileType::Fifo:
            return QStringLiteral("fifo");
        case LoadError::FileType::Device:
            return QStringLiteral("device");
        default:
            return QStringLiteral("other");
        }
    case LoadError::Kind::CannotOpen:
        return error.failure == LoadError::OpenFailure::NoPermission ? QStringLiteral("no rights")
            : error.failure == LoadError::OpenFailure::LockedForWriting
            ? QStringLiteral("locked")
            : QStringLiteral("system");
    default:
        return QString();
    }
}

} // namespace

class TestQuestionReader : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void cleanup();

    void pathIsFixed();
    void readsFile_data();
    void readsFile();
    void readsLineEnds_data();
    void readsLineEnds();
    void recognisesEncoding_data();
    void recognisesEncoding();
    void reportsFileFacts_data();
    void reportsFileFacts();
    void rejectsFile_data();
    void rejectsFile();
    void rejectsSpecialFiles_data();
    void rejectsSpecialFiles();
    void refusesFileLockedForWriting();
    void keepsFileLockedUntilClose();
    void tellsWhetherFileIsHeld();
    void longTextsOutliveClose();
    void readsUtf16AsUtf8_data();
    void readsUtf16AsUtf8();
    void recognisesUtf16WithoutMark_data();
    void recognisesUtf16WithoutMark();
    void reportsUnusedText_data();
    void reportsUnusedText();
    void findsShiftedBlocks_data();
    void findsShiftedBlocks();

private:
    QString write(const QByteArray &contents) { return writeFixture(m_dir, contents); }
    /// Puts what \a kind names at a path and returns the path; fails the
    /// test where it cannot.
    QString makeSpecial(const QString &kind);

    QTemporaryDir m_dir;
#ifdef Q_OS_WIN
    HANDLE m_pipe = INVALID_HANDLE_VALUE; ///< the server end of a named pipe
#endif
};

void TestQuestionReader::cleanup()
{
#ifdef Q_OS_WIN
    if (m_pipe != INVALID_HANDLE_VALUE)
        CloseHandle(m_pipe);
    m_pipe = INVALID_HANDLE_VALUE;
#endif
}

void TestQuestionReader::pathIsFixed()
{
#ifdef Q_OS_WIN
    QCOMPARE(questionFilePath(), QStringLiteral("C:\\Windows\\Temp\\Dtest.dat"));
#else
    QCOMPARE(questionFilePath(), QStringLiteral("/var/tmp/Dtest.dat"));
#endif
}

void TestQuestionReader::readsFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("count");
    // The first questions in file order; every later one up to count must be empty.
    QTest::addColumn<QList<Texts>>("expected");

    const Texts a = texts("a"), b = texts("b"), c = texts("c");
    const Texts empty(6);

    QTest::newRow("three blocks, CR LF") << "3\r\n" + rawBlock(a) + rawBlock(b) + rawBlock(c) << 3
                                         << QList<Texts>{a, b, c};
    QTest::newRow("bare CR line ends") << "3\r" + rawBlock(a, "n", "\r") + rawBlock(b, "n", "\r")
            + rawBlock(c, "n", "\r")
                                       << 3 << QList<Texts>{a, b, c};
    QTest::newRow("blocks beyond the count are not read")
        << "1\r\n" + rawBlock(a) + rawBlock(b) << 1 << QList<Texts>{a};
    QTest::newRow("lone LF is part of the text")
        << "1\r\n" + rawBlock({"one\ntwo", "x\n", "2", "3", "4", "5"}) << 1
        << QList<Texts>{{"one\ntwo", "x\n", "2", "3", "4", "5"}};
    QTest::newRow("byte 26 ends the file mid-line")
        << "2\r\n" + rawBlock(a) + "Que\x1astion\r\nnote\r\nb1\r\n" << 2
        << QList<Texts>{a, {"Que", "", "", "", "", ""}};
    QTest::newRow("empty lines and blanks before the count")
        << "\r\n\r\n \t\r\n  1\r\n" + rawBlock(a) << 1 << QList<Texts>{a};
    QTest::newRow("words after the count") << cp1251("2 вопроса\r\n") + rawBlock(a) + rawBlock(b)
                                           << 2 << QList<Texts>{a, b};
    QTest::newRow("plus sign") << "+2\r\n" + rawBlock(a) + rawBlock(b) << 2 << QList<Texts>{a, b};
    QTest::newRow("dollar hex, short file") << "$1E\r\n" + rawBlock(a) << 30 << QList<Texts>{a};
    QTest::newRow("0x hex") << "0x1e\r\n" + rawBlock(a) << 30 << QList<Texts>{a};
    QTest::newRow("x hex") << "X2\r\n" + rawBlock(a) + rawBlock(b) << 2 << QList<Texts>{a, b};
    // Only the first 32 bytes of a run are the count; the rest of the line is skipped.
    QTest::newRow("count run cut at 32 bytes")
        << QByteArray(31, '0') + "27\r\n" + rawBlock(a) + rawBlock(b) << 2 << QList<Texts>{a, b};
    QTest::newRow("short file gives empty texts")
        << "3\r\n" + rawBlock(a) + rawBlock(b) << 3 << QList<Texts>{a, b, empty};
    QTest::newRow("last block without separator or final line end")
        << "2\r\n" + rawBlock(a) + "b?\r\nn\r\nb1\r\nb2\r\nb3\r\nb4\r\nb5" << 2
        << QList<Texts>{a, texts("b")};
    QTest::newRow("300-byte line read whole")
        << "1\r\n" + rawBlock({QByteArray(300, 'q'), "1", "2", "3", "4", "5"}) << 1
        << QList<Texts>{{QByteArray(300, 'q'), "1", "2", "3", "4", "5"}};
    QTest::newRow("blanks at either end kept")
        << "1\r\n" + rawBlock({"  q  ", " 1", "2 ", "3", "4", "5"}) << 1
        << QList<Texts>{{"  q  ", " 1", "2 ", "3", "4", "5"}};
    QTest::newRow("Windows-1251 bytes kept as they are")
        << "1\r\n" + rawBlock({cp1251("Кто?"), cp1251("Абылай"), "2", "3", "4", "5"}) << 1
        << QList<Texts>{{cp1251("Кто?"), cp1251("Абылай"), "2", "3", "4", "5"}};
    // Whatever the separator line holds, the next block starts after it.
    QTest::newRow("separator with text")
        << "2\r\na?\r\nn\r\na1\r\na2\r\na3\r\na4\r\na5\r\n---\r\n" + rawBlock(b) << 2
        << QList<Texts>{a, b};
}

void TestQuestionReader::readsFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, count);
    QFETCH(QList<Texts>, expected);

    QuestionFile file;
    const ReadResult read = readQuestionFile(write(contents), file);
    const QList<Question> &questions = testOf(read).questions;
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(int(questions.size()), count);
    QVERIFY(file.isOpen());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(textsOf(questions[i]), expected[i]);
    for (int i = int(expected.size()); i < count; ++i)
        QCOMPARE(textsOf(questions[i]), Texts(6));
    // The second line of a block is read and thrown away.
    for (const Question &question : questions)
        QVERIFY(!textsOf(question).contains("note"));

    // Parsing bytes the caller still holds gives the same and leaves them as they were.
    const QByteArray held = contents;
    const ReadResult parsedResult = parseQuestions(QStringLiteral("Dtest.dat"), held);
    const QList<Question> &parsed = testOf(parsedResult).questions;
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(parsed.size(), questions.size());
    for (int i = 0; i < count; ++i)
        QCOMPARE(textsOf(parsed[i]), textsOf(questions[i]));
    QCOMPARE(held, contents);
}

void TestQuestionReader::readsLineEnds_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QList<Texts>>("expected");
    QTest::addColumn<bool>("lfLineEnds");
    QTest::addColumn<int>("firstBlockLine");

    const Texts a = texts("a"), b = texts("b");
    const auto twoBlocks = [&](const QByteArray &eol) {
        return "2" + eol + rawBlock(a, "n", eol) + rawBlock(b, "n", eol);
    };
    QTest::newRow("CR LF") << twoBlocks("\r\n") << QList<Texts>{a, b} << false << 2;
    QTest::newRow("CR only") << twoBlocks("\r") << QList<Texts>{a, b} << false << 2;
    QTest::newRow("LF only") << twoBlocks("\n") << QList<Texts>{a, b} << true << 2;
    QTest::newRow("LF only, no final line end")
        << "2\n" + rawBlock(a, "n", "\n") + "b?\nn\nb1\nb2\nb3\nb4\nb5" << QList<Texts>{a, b}
        << true << 2;
    QTest::newRow("LF only, empty lines before the count")
        << "\n\n2\n" + rawBlock(a, "n", "\n") + rawBlock(b, "n", "\n") << QList<Texts>{a, b} << true
        << 4;
    QTest::newRow("CR LF, empty lines before the count")
        << "\r\n \r\n\r\n2\r\n" + rawBlock(a) + rawBlock(b) << QList<Texts>{a, b} << false << 5;
    // One CR anywhere and the file reads as it always has: every LF is text.
    QTest::newRow("a single CR keeps LF as text")
        << "2\r\n" + rawBlock(a, "n", "\n") + rawBlock(b, "n", "\n")
        << QList<Texts>{{"a?\nn\na1\na2\na3\na4\na5\n\nb?\nn\nb1\nb2\nb3\nb4\nb5\n\n",
                         "", "", "", "", ""},
                        Texts(6)}
        << false << 2;
    QTest::newRow("CR LF lines, one lone LF inside a text")
        << "1\r\n" + rawBlock({"one\ntwo", "1", "2", "3", "4", "5"}) << QList<Texts>{
               {"one\ntwo", "1", "2", "3", "4", "5"}}
        << false << 2;
    // What follows byte 26 is not the file's: a CR there does not count.
    QTest::newRow("LF only, CR after byte 26")
        << "2\n" + rawBlock(a, "n", "\n") + rawBlock(b, "n", "\n") + "\x1a\r\n"
        << QList<Texts>{a, b} << true << 2;
    QTest::newRow("LF only, byte 26 mid-line")
        << "2\n" + rawBlock(a, "n", "\n") + "Que\x1astion\n" << QList<Texts>{a, {"Que", "", "", "", "", ""}}
        << true << 2;
}

void TestQuestionReader::readsLineEnds()
{
    QFETCH(QByteArray, contents);
    QFETCH(QList<Texts>, expected);
    QFETCH(bool, lfLineEnds);
    QFETCH(int, firstBlockLine);

    const ReadResult read = parseQuestions(QStringLiteral("Dtest.dat"), contents);
    const QList<Question> &questions = testOf(read).questions;
    const FileFacts &facts = testOf(read).facts;
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(questions.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(textsOf(questions[i]), expected[i]);
    QCOMPARE(facts.lfLineEnds, lfLineEnds);
    QCOMPARE(facts.firstBlockLine, firstBlockLine);
}

void TestQuestionReader::recognisesEncoding_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<bool>("byteOrderMark");
    QTest::addColumn<QByteArray>("questionBytes");
    QTest::addColumn<QString>("questionText");

    const auto file = [](const QByteArray &question, const QByteArray &eol = "\r\n") {
        return "1" + eol + rawBlock({question, "1", "2", "3", "4", "5"}, "n", eol);
    };
    const QByteArray bom = utf8ByteOrderMark();
    const QByteArray who = utf8("Кто основал ханство?");
    const QString whoText = QStringLiteral("Кто основал ханство?");
    const auto utf8Encoding = TextEncoding::Utf8;
    const auto cp1251Encoding = TextEncoding::Windows1251;

    QTest::newRow("UTF-8 with the mark, as Notepad saves it")
        << bom + file(who) << utf8Encoding << true << who << whoText;
    QTest::newRow("UTF-8 without the mark") << file(who) << utf8Encoding << false << who
                                            << whoText;
    QTest::newRow("UTF-8 without the mark, LF only, as Linux editors save it")
        << file(who, "\n") << utf8Encoding << false << who << whoText;
    QTest::newRow("Kazakh letters in UTF-8")
        << bom + file(utf8("Әбілқайыр, Ғұмар, Үкібай, Һ, Ң, Ө")) << utf8Encoding << true
        << utf8("Әбілқайыр, Ғұмар, Үкібай, Һ, Ң, Ө")
        << QStringLiteral("Әбілқайыр, Ғұмар, Үкібай, Һ, Ң, Ө");
    // The mark alone decides, whatever follows it.
    QTest::newRow("the mark before plain ASCII") << bom + file("Who?") << utf8Encoding << true
                                                 << QByteArray("Who?") << QStringLiteral("Who?");
    QTest::newRow("Windows-1251 Russian") << file(cp1251("Кто основал ханство?"))
                                          << cp1251Encoding << false
                                          << cp1251("Кто основал ханство?") << whoText;
    // Л and ё make a well-formed two-byte UTF-8 character; the д after them does not.
    QTest::newRow("Windows-1251 that starts like UTF-8") << file(cp1251("Лёд")) << cp1251Encoding
                                                         << false << cp1251("Лёд")
                                                         << QStringLiteral("Лёд");
    QTest::newRow("plain ASCII") << file("Who?") << cp1251Encoding << false << QByteArray("Who?")
                                 << QStringLiteral("Who?");
    QTest::newRow("UTF-8 only after byte 26 does not count")
        << file("Who?") + "\x1a" + who << cp1251Encoding << false << QByteArray("Who?")
        << QStringLiteral("Who?");
    // Before byte 26 the bytes end half-way through a character.
    QTest::newRow("UTF-8 cut by byte 26") << file(utf8("Кто")) + "\xd0\x1a\xb0" << cp1251Encoding
                                          << false << utf8("Кто")
                                          << QStringLiteral("РљС‚Рѕ");
    QTest::newRow("overlong form is not UTF-8") << file("\xc0\x80") << cp1251Encoding << false
                                                << QByteArray("\xc0\x80")
                                                << QStringLiteral("АЂ");
    QTest::newRow("surrogate is not UTF-8") << file("\xed\xa0\x80") << cp1251Encoding << false
                                            << QByteArray("\xed\xa0\x80")
                                            << QStringLiteral("н\u00a0Ђ");
}

void TestQuestionReader::recognisesEncoding()
{
    QFETCH(QByteArray, contents);
    QFETCH(TextEncoding, encoding);
    QFETCH(bool, byteOrderMark);
    QFETCH(QByteArray, questionBytes);
    QFETCH(QString, questionText);

    const ReadResult read = parseQuestions(QStringLiteral("Dtest.dat"), contents);
    const QList<Question> &questions = testOf(read).questions;
    const FileFacts &facts = testOf(read).facts;
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(facts.encoding, encoding);
    QCOMPARE(facts.byteOrderMark, byteOrderMark);
    // The texts stay the file's bytes, the mark skipped; decoding waits for the screen.
    QCOMPARE(questions[0].text, questionBytes);
    QCOMPARE(decodeText(questions[0].text, facts.encoding), questionText);
    QCOMPARE(questions[0].answers[0], QByteArray("1"));
}

void TestQuestionReader::reportsFileFacts_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QList<int>>("filledSeparators");
    QTest::addColumn<bool>("textAfterLastBlock");
    QTest::addColumn<QByteArray>("firstNote");

    const Texts a = texts("a"), b = texts("b");
    QTest::newRow("well formed") << "2\r\n" + rawBlock(a) + rawBlock(b) << QList<int>() << false
                                 << QByteArray("note");
    // Without its empty line 2 the first block takes the next question as its separator.
    QTest::newRow("line 2 left out")
        << "2\r\na?\r\na1\r\na2\r\na3\r\na4\r\na5\r\n\r\n" + rawBlock(b) << QList<int>{0}
        << false << QByteArray("a1");
    QTest::newRow("more blocks than the count") << "1\r\n" + rawBlock(a) + rawBlock(b) << QList<int>()
                                                << true << QByteArray("note");
    QTest::newRow("blank lines after the last block")
        << "1\r\n" + rawBlock(a) + "\r\n \t\r\n" << QList<int>() << false << QByteArray("note");
    QTest::newRow("separator of blanks only")
        << "2\r\na?\r\nn\r\na1\r\na2\r\na3\r\na4\r\na5\r\n  \r\n" + rawBlock(b)
        << QList<int>() << false << QByteArray("n");
    QTest::newRow("text after byte 26 is not the file's")
        << "1\r\n" + rawBlock(a) + "\x1a" + rawBlock(b) << QList<int>() << false << QByteArray("note");
}

void TestQuestionReader::reportsFileFacts()
{
    QFETCH(QByteArray, contents);
    QFETCH(QList<int>, filledSeparators);
    QFETCH(bool, textAfterLastBlock);
    QFETCH(QByteArray, firstNote);

    const ReadResult read = parseQuestions(QStringLiteral("Dtest.dat"), contents);
    const FileFacts &facts = testOf(read).facts;
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(facts.filledSeparators, filledSeparators);
    QCOMPARE(facts.textAfterLastBlock, textAfterLastBlock);
    // Line 2 is kept for the editor, though no test shows it.
    QCOMPARE(testOf(read).questions[0].note, firstNote);
}

void TestQuestionReader::rejectsFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<LoadError::Kind>("kind");
    QTest::addColumn<QString>("countText");

    const auto noCount = LoadError::Kind::NoCount;
    const auto range = LoadError::Kind::CountOutOfRange;
    QTest::newRow("empty file") << QByteArray() << noCount << QString();
    QTest::newRow("only blanks") << QByteArray(" \r\n\t\r\n") << noCount
                                 << QString();
    QTest::newRow("byte 26 before the count") << QByteArray("\x1a" "5\r\n") << noCount
                                              << QString();
    QTest::newRow("word glued to the count") << cp1251("5вопросов\r\n") << noCount
                                             << QStringLiteral("5вопросов");
    QTest::newRow("letters") << QByteArray("abc\r\n") << noCount << QStringLiteral("abc");
    QTest::newRow("bare hex prefix") << QByteArray("$\r\n") << noCount << QStringLiteral("$");
    QTest::newRow("sign alone") << QByteArray("-\r\n") << noCount << QStringLiteral("-");
    QTest::newRow("zero") << QByteArray("0\r\n") << range << QStringLiteral("0");
    QTest::newRow("one too many") << QByteArray("31\r\n") << range << QStringLiteral("31");
    // 257 narrowed to 8 bits would be a one-question test.
    QTest::newRow("257 is not one") << QByteArray("257\r\n") << range << QStringLiteral("257");
    QTest::newRow("negative") << QByteArray("-3\r\n") << range << QStringLiteral("-3");
    QTest::newRow("beyond 64 bits") << QByteArray("99999999999999999999999\r\n") << range
                                    << QStringLiteral("99999999999999999999999");
    // Shown in the file's own encoding, the mark left out.
    QTest::newRow("UTF-8 words where the count belongs")
        << utf8ByteOrderMark() + utf8("пять\r\n") << noCount << QStringLiteral("пять");
}

void TestQuestionReader::rejectsFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(LoadError::Kind, kind);
    QFETCH(QString, countText);

    QuestionFile file;
    const QString path = write(contents);
    const ReadResult read = readQuestionFile(path, file);
    const auto *error = std::get_if<LoadError>(&read);
    QVERIFY(error);
    QCOMPARE(error->kind, kind);
    QCOMPARE(error->path, path);
    QCOMPARE(error->countText, countText);
    QVERIFY(!file.isOpen());
}

void TestQuestionReader::rejectsSpecialFiles_data()
{
    QTest::addColumn<QString>("kind"); // what to put at the path
    QTest::addColumn<LoadError::Kind>("error");
    QTest::addColumn<QString>("detail");

    QTest::newRow("missing") << QStringLiteral("missing") << LoadError::Kind::Missing
                             << QString();
    QTest::newRow("directory") << QStringLiteral("dir") << LoadError::Kind::NotRegular
                               << QStringLiteral("directory");
    QTest::newRow("device") << QStringLiteral("device") << LoadError::Kind::NotRegular
                            << QStringLiteral("device");
#ifdef Q_OS_WIN
    QTest::newRow("device by its DOS name") << QStringLiteral("NUL")
                                            << LoadError::Kind::NotRegular
                                            << QStringLiteral("device");
    QTest::newRow("named pipe") << QStringLiteral("pipe") << LoadError::Kind::NotRegular
                                << QStringLiteral("fifo");
#else
    QTest::newRow("dangling link") << QStringLiteral("dangling") << LoadError::Kind::Missing
                                   << QString();
    QTest::newRow("link to a directory") << QStringLiteral("dirlink")
                                         << LoadError::Kind::NotRegular << QStringLiteral("directory");
    // A FIFO with no writer would block a plain open for ever.
    QTest::newRow("fifo") << QStringLiteral("fifo") << LoadError::Kind::NotRegular
                          << QStringLiteral("fifo");
    QTest::newRow("unreadable") << QStringLiteral("unreadable") << LoadError::Kind::CannotOpen
                                << QStringLiteral("no rights");
#endif
}

#ifdef Q_OS_WIN

QString TestQuestionReader::makeSpecial(const QString &kind)
{
    if (kind == QLatin1String("device"))
        return QStringLiteral("\\\\.\\NUL");
    if (kind == QLatin1String("NUL"))
        return QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("NUL")));
    if (kind == QLatin1String("pipe")) {
        const QString path = QStringLiteral("\\\\.\\pipe\\kazhistory-test-%1")
                                 .arg(GetCurrentProcessId());
        m_pipe = CreateNamedPipeW(reinterpret_cast<const wchar_t *>(path.utf16()),
                                  PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
        verifyMade(m_pipe != INVALID_HANDLE_VALUE, path);
        return path;
    }
    const QString path = QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("special-") + kind));
    verifyMade(kind != QLatin1String("dir") || QDir().mkdir(path), path);
    return path;
}

#else

QString TestQuestionReader::makeSpecial(const QString &kind)
{
    const QString path = m_dir.filePath(QStringLiteral("special-") + kind);
    const QByteArray native = QFile::encodeName(path);
    int made = 0;
    if (kind == QLatin1String("dangling"))
        made = symlink("/nonexistent/Dtest.dat", native);
    else if (kind == QLatin1String("dir"))
        made = mkdir(native, 0700);
    else if (kind == QLatin1String("dirlink"))
        made = symlink(QFile::encodeName(m_dir.path()), native);
    else if (kind == QLatin1String("fifo"))
        made = mkfifo(native, 0600);
    else if (kind == QLatin1String("device"))
        made = symlink("/dev/zero", native);
    else if (kind == QLatin1String("unreadable") && QFile::rename(write("1\r\n"), path))
        made = chmod(native, 0);
    verifyMade(made == 0, path);
    return path;
}

#endif

void TestQuestionReader::rejectsSpecialFiles()
{
    QFETCH(QString, kind);
    QFETCH(LoadError::Kind, error);
    QFETCH(QString, detail);

#ifndef Q_OS_WIN
    if (kind == QLatin1String("unreadable") && geteuid() == 0)
        QSKIP("root reads any file");
#endif
    const QString path = makeSpecial(kind);
    if (QTest::currentTestFailed())
        return;

    QuestionFile file;
    const ReadResult read = readQuestionFile(path, file);
    const auto *result = std::get_if<LoadError>(&read);
    QVERIFY(result);
    QCOMPARE(result->kind, error);
    QCOMPARE(result->path, path);
    QCOMPARE(detailOf(*result), detail);
    QVERIFY(!file.isOpen());
}

void TestQuestionReader::refusesFileLockedForWriting()
{
    const QString path = write("1\r\n" + rawBlock(texts("a")));
    std::optional<LoadError> error;
    {
        const OtherProgram::Writer writer(path);
        QVERIFY(writer.holds());
        QuestionFile file;
        const ReadResult read = readQuestionFile(path, file);
        if (const auto *refused = std::get_if<LoadError>(&read))
            error = *refused;
    }
    QVERIFY(error);
    QCOMPARE(error->kind, LoadError::Kind::CannotOpen);
    QCOMPARE(detailOf(*error), QStringLiteral("locked"));
}

void TestQuestionReader::keepsFileLockedUntilClose()
{
    const QString path = write("1\r\n" + rawBlock(texts("a")));
    QuestionFile file;
    QVERIFY(std::holds_alternative<LoadedTest>(readQuestionFile(path, file)));

    // Another program may read the file meanwhile, but writing waits for the close.
    QCOMPARE(OtherProgram::openForReading(path), 0);
    QCOMPARE(OtherProgram::openForWriting(path), OtherProgram::Refused);
    file.close();
    QCOMPARE(OtherProgram::openForWriting(path), 0);
}

void TestQuestionReader::tellsWhetherFileIsHeld()
{
    const QString path = write("1\r\n" + rawBlock(texts("a")));
    QVERIFY(!QuestionFile::isHeld(path));
    // Asking keeps no one out afterwards.
    QCOMPARE(OtherProgram::openForWriting(path), 0);
    {
        QuestionFile file;
        QVERIFY(!file.open(path));
        QVERIFY(QuestionFile::isHeld(path));
        QCOMPARE(OtherProgram::openForReading(path), 0);
    }
    QVERIFY(!QuestionFile::isHeld(path));
    {
        // Another writer keeps writers out as the test does.
        const OtherProgram::Writer writer(path);
        QVERIFY(writer.holds());
        QVERIFY(QuestionFile::isHeld(path));
    }
    QVERIFY(!QuestionFile::isHeld(m_dir.filePath(QStringLiteral("nothing here.dat"))));
}

void TestQuestionReader::longTextsOutliveClose()
{
    // Lines of more than a megabyte, each copied out of the file's bytes.
    Texts big;
    for (char c : {'q', 'a', 'b', 'c', 'd', 'e'})
        big.append(QByteArray(1536 * 1024 + c, c));
    const QString path = write("2\r\n" + rawBlock(big) + rawBlock(texts("z")));

    QuestionFile file;
    const ReadResult read = readQuestionFile(path, file);
    file.close();
    const QList<Question> &questions = testOf(read).questions;
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(textsOf(questions[0]), big);
    QCOMPARE(textsOf(questions[1]), texts("z"));
}

namespace {

/// \a text in UTF-16, with or without the byte-order mark.
QByteArray utf16(const QString &text, bool bigEndian, bool mark = true)
{
    QByteArray bytes;
    if (mark)
        bytes += bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1}
                           : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

const QString TwoQuestions = QStringLiteral(
    "2\r\nҚасым хан?\r\nпометка\r\nӘбілқайыр\r\nб\r\nв\r\nг\r\nд\r\n\r\n"
    "Ұлы жүз?\r\n\r\nӨгедей\r\nШыңғыс\r\nҺ\r\nе\r\nж\r\n\r\n");

} // namespace

void TestQuestionReader::readsUtf16AsUtf8_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bigEndian");

    QTest::newRow("Notepad's Unicode: little-endian, CR LF") << TwoQuestions << false;
    QTest::newRow("Unicode big endian") << TwoQuestions << true;
    QTest::newRow("LF line ends") << QString(TwoQuestions).remove(QLatin1Char('\r')) << false;
    // U+001A is the end mark, as byte 26 is in the other encodings.
    QTest::newRow("end mark") << TwoQuestions + QChar(26) + QStringLiteral("мусор") << false;
}

void TestQuestionReader::readsUtf16AsUtf8()
{
    QFETCH(QString, text);
    QFETCH(bool, bigEndian);

    const ReadResult fromUtf16 = parseQuestions(QStringLiteral("Dtest.dat"),
                                                utf16(text, bigEndian));
    const ReadResult fromUtf8 = parseQuestions(QStringLiteral("Dtest.dat"),
                                               utf8ByteOrderMark() + text.toUtf8());
    const LoadedTest &read = testOf(fromUtf16);
    const LoadedTest &same = testOf(fromUtf8);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(read.questions.size(), same.questions.size());
    for (int i = 0; i < read.questions.size(); ++i) {
        QCOMPARE(textsOf(read.questions[i]), textsOf(same.questions[i]));
        QCOMPARE(read.questions[i].note, same.questions[i].note);
    }
    QCOMPARE(read.facts.encoding, TextEncoding::Utf8);
    QCOMPARE(read.facts.utf16, bigEndian ? FileFacts::Utf16::BigEndian
                                         : FileFacts::Utf16::LittleEndian);
    QCOMPARE(read.facts.lfLineEnds, same.facts.lfLineEnds);
    QCOMPARE(decodeText(read.questions[1].answers[2], read.facts.encoding), QStringLiteral("Һ"));
}

// Real question texts: long Russian words, dashes and quotes, Kazakh letters.
const QString LongWords = QStringLiteral(
    "3\r\n"
    "В каком году Верховный Совет провозгласил государственную независимость Республики "
    "Казахстан?\r\n\r\n1991\r\n1990\r\n1986\r\n1993\r\n1995\r\n\r\n"
    "Кто возглавил национально-освободительное восстание 1837–1847 годов?\r\n\r\n"
    "Кенесары Касымов\r\nСырым Датов\r\nИсатай Тайманов\r\nЖанкожа Нурмухамедов\r\n"
    "Есет Котибаров\r\n\r\n"
    "Где проходил «Ордабасинский курултай» — съезд представителей трёх жузов?\r\n\r\n"
    "Ордабасы\r\nУлытау\r\nТуркестан\r\nКульджа\r\nКаратау\r\n\r\n");

void TestQuestionReader::recognisesUtf16WithoutMark_data()
{
    QTest::addColumn<QByteArray>("contents");
    // Refused as UTF-16 "LE" or "BE"; read as "Windows-1251" or "UTF-8"; or
    // refused for another reason, "not a test".
    QTest::addColumn<QString>("verdict");

    QTest::newRow("short Russian words, LE")
        << utf16(QStringLiteral("1\r\nКто?\r\n"), false, false) << "LE";
    QTest::newRow("long Russian words, LE") << utf16(LongWords, false, false) << "LE";
    QTest::newRow("long Russian words, BE") << utf16(LongWords, true, false) << "BE";
    QTest::newRow("long Russian words, LF line ends, LE")
        << utf16(QString(LongWords).remove(QLatin1Char('\r')), false, false) << "LE";
    QTest::newRow("Kazakh letters, LE") << utf16(TwoQuestions, false, false) << "LE";
    QTest::newRow("Kazakh letters, BE") << utf16(TwoQuestions, true, false) << "BE";
    QTest::newRow("Windows-1251, no zero byte") << toCp1251(LongWords) << "Windows-1251";
    QTest::newRow("Windows-1251 with a zero byte in a text")
        << toCp1251(QString(LongWords).replace(QStringLiteral("Улытау"),
                                               QStringLiteral("Улы") + QChar(0) + "тау"))
        << "Windows-1251";
    QTest::newRow("UTF-8 with a zero byte in a text")
        << (QString(LongWords).replace(QStringLiteral("1990"), QStringLiteral("19") + QChar(0) + "90"))
               .toUtf8()
        << "UTF-8";
    QByteArray binary;
    for (int i = 0; i < 1024; ++i)
        binary += char((i * 37 + i / 7) % 256); // every byte value, zero among them
    // The mark decides, whatever bytes follow it.
    QTest::newRow("UTF-8 with the mark, then characters that look like UTF-16")
        << utf8ByteOrderMark() + QByteArray("\x33\0\r\0\n\0", 6)
               + utf16(QString(LongWords).mid(3), false, false)
        << "UTF-8";
    QTest::newRow("binary data") << binary << "not a test";
    QTest::newRow("zero bytes only") << QByteArray(64, '\0') << "not a test";
}

void TestQuestionReader::recognisesUtf16WithoutMark()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, verdict);

    const ReadResult read = parseQuestions(QStringLiteral("Dtest.dat"), contents);
    const auto *error = std::get_if<LoadError>(&read);
    if (verdict == QLatin1String("LE") || verdict == QLatin1String("BE")) {
        QVERIFY(error);
        QCOMPARE(error->kind, LoadError::Kind::Utf16WithoutMark);
        QCOMPARE(error->bigEndian, verdict == QLatin1String("BE"));
    } else if (verdict == QLatin1String("not a test")) {
        QVERIFY(error);
        QCOMPARE_NE(error->kind, LoadError::Kind::Utf16WithoutMark);
    } else {
        const LoadedTest &test = testOf(read);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(test.questions.size(), 3);
        QCOMPARE(test.facts.encoding, verdict == QLatin1String("UTF-8")
                                          ? TextEncoding::Utf8
                                          : TextEncoding::Windows1251);
    }
}

void TestQuestionReader::reportsUnusedText_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QByteArray>("countLineRest");
    QTest::addColumn<QStringList>("unused"); // "line: text", in file order
    QTest::addColumn<int>("blocksInFile");
    QTest::addColumn<int>("lineCount");

    const QByteArray a = rawBlock(texts("a"));
    const QByteArray b = rawBlock(texts("b"));
    QTest::newRow("nothing unused") << "2\r\n" + a + b << QByteArray() << QStringList() << 2
                                    << 17;
    QTest::newRow("words after the count")
        << "2 вопроса, 8 класс\r\n" + a + b << QByteArray(" вопроса, 8 класс")
        << QStringList() << 2 << 17;
    // Without its note line, block a takes b's question for its separator.
    QTest::newRow("a block without its note")
        << QByteArray("2\r\na?\r\na1\r\na2\r\na3\r\na4\r\na5\r\n\r\n") + b
        << QByteArray() << QStringList{"9: b?"} << 2 << 16;
    QTest::newRow("more blocks than the count")
        << "1\r\n" + a + b << QByteArray()
        << QStringList{"10: b?", "11: note", "12: b1", "13: b2", "14: b3", "15: b4", "16: b5"}
        << 2 << 17;
    QTest::newRow("fewer blocks than the count")
        << "3\r\n" + a + b << QByteArray() << QStringList() << 2 << 17;
    QTest::newRow("empty lines after the last block")
        << "1\r\n" + a + "\r\n  \r\n" << QByteArray() << QStringList() << 1 << 11;
    QTest::newRow("last block cut short")
        << QByteArray("1\r\nq\r\nn\r\n1\r\n2") << QByteArray() << QStringList() << 1 << 5;
    // The lines after a byte 26 are numbered on, but are not the file's lines.
    QTest::newRow("text after byte 26")
        << "1\r\n" + a + "\x1a\r\n\r\n" + b << QByteArray()
        << QStringList{"12: b?", "13: note", "14: b1", "15: b2", "16: b3", "17: b4", "18: b5"}
        << 1 << 9;
    QTest::newRow("text on the mark's line")
        << "1\r\n" + a.chopped(2) + "s\x1at\r\n" << QByteArray()
        << QStringList{"9: s", "9: t"} << 1 << 9;
}

void TestQuestionReader::reportsUnusedText()
{
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, countLineRest);
    QFETCH(QStringList, unused);
    QFETCH(int, blocksInFile);
    QFETCH(int, lineCount);

    const ReadResult read = parseQuestions(QStringLiteral("Dtest.dat"), toCp1251(
        QString::fromUtf8(contents)));
    const FileFacts &facts = testOf(read).facts;
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(decodeText(facts.countLineRest, facts.encoding), QString::fromUtf8(countLineRest));
    QStringList lines;
    for (const UnusedLine &line : facts.unusedLines)
        lines << QStringLiteral("%1: %2").arg(line.line).arg(decodeText(line.text,
                                                                        facts.encoding));
    QCOMPARE(lines, unused);
    QCOMPARE(facts.blocksInFile, blocksInFile);
    QCOMPARE(facts.lineCount, lineCount);
}

void TestQuestionReader::findsShiftedBlocks_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("line");     // of the filled separator; 0 for none
    QTest::addColumn<int>("question"); // the one likely short of a line

    const QByteArray a = rawBlock(texts("a"));
    const QByteArray b = rawBlock(texts("b"));
    const QByteArray c = rawBlock(texts("c"));
    QTest::newRow("sound") << "3\r\n" + a + b + c << 0 << 0;
    // Some teachers write notes on the separator line; every text is there.
    QTest::newRow("notes on the separators")
        << QByteArray("2\r\na?\r\nn\r\na1\r\na2\r\na3\r\na4\r\na5\r\nnote\r\n") + b
        << 0 << 0;
    QTest::newRow("question 1 without its note")
        << QByteArray("3\r\na?\r\na1\r\na2\r\na3\r\na4\r\na5\r\n\r\n") + b + c << 9 << 1;
    QTest::newRow("question 2 without its note")
        << "3\r\n" + a + QByteArray("b?\r\nb1\r\nb2\r\nb3\r\nb4\r\nb5\r\n\r\n") + c << 17
        << 2;
    QTest::newRow("an extra line in question 1")
        << QByteArray("2\r\na?\r\nn\r\nextra\r\na1\r\na2\r\na3\r\na4\r\na5\r\n\r\n") + b
        << 9 << 1;
    QTest::newRow("empty answer but no filled separator")
        << QByteArray("1\r\na?\r\nn\r\na1\r\n\r\na3\r\na4\r\na5\r\n\r\n") << 0 << 0;
}

void TestQuestionReader::findsShiftedBlocks()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, line);
    QFETCH(int, question);

    const ReadResult read = parseQuestions(QStringLiteral("Dtest.dat"), contents);
    const LoadedTest &test = testOf(read);
    if (QTest::currentTestFailed())
        return;
    const std::optional<Misalignment> shift = findMisalignment(test);
    QCOMPARE(shift.has_value(), line != 0);
    if (shift) {
        QCOMPARE(shift->line, line);
        QCOMPARE(shift->question, question);
    }
}

QTEST_GUILESS_MAIN(TestQuestionReader)
#include "tst_questionreader.moc"
