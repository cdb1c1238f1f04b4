#include "fixturefile.h"
#include "questionfile.h"
#include "questionreader.h"
#include "textcodec.h"

#include <QTemporaryDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

using Texts = QList<QByteArray>; // question, then answers 1 to 5

namespace {

QByteArray cp1251(const char *utf8)
{
    return QStringEncoder("windows-1251").encode(QString::fromUtf8(utf8));
}

/// One eight-line block; `eol` ends every line, the separator included.
QByteArray block(const Texts &t, const QByteArray &note = "note", const QByteArray &eol = "\r\n")
{
    return t[0] + eol + note + eol + t[1] + eol + t[2] + eol + t[3] + eol + t[4] + eol + t[5]
        + eol + eol;
}

Texts texts(const QByteArray &tag)
{
    return {tag + "?", tag + "1", tag + "2", tag + "3", tag + "4", tag + "5"};
}

Texts textsOf(const Question &question)
{
    Texts all{question.text};
    for (const QByteArray &a : question.answers)
        all.append(a);
    return all;
}

} // namespace

class TestQuestionReader : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void readsFile_data();
    void readsFile();
    void rejectsFile_data();
    void rejectsFile();
    void rejectsSpecialFiles_data();
    void rejectsSpecialFiles();
    void refusesFileLockedForWriting();
    void keepsFileLockedUntilClose();
    void longTextsOutliveClose();
    void parsesWholeNumbers_data();
    void parsesWholeNumbers();

private:
    QString write(const QByteArray &contents) { return writeQuestionFile(m_dir, contents); }

    QTemporaryDir m_dir;
};

void TestQuestionReader::readsFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("count");
    // The first questions in file order; every later one up to count must be empty.
    QTest::addColumn<QList<Texts>>("expected");

    const Texts a = texts("a"), b = texts("b"), c = texts("c");
    const Texts empty(6);

    QTest::newRow("three blocks, CR LF") << "3\r\n" + block(a) + block(b) + block(c) << 3
                                         << QList<Texts>{a, b, c};
    QTest::newRow("bare CR line ends") << "3\r" + block(a, "n", "\r") + block(b, "n", "\r")
            + block(c, "n", "\r")
                                       << 3 << QList<Texts>{a, b, c};
    QTest::newRow("blocks beyond the count are not read")
        << "1\r\n" + block(a) + block(b) << 1 << QList<Texts>{a};
    QTest::newRow("lone LF is part of the text")
        << "1\r\n" + block({"one\ntwo", "x\n", "2", "3", "4", "5"}) << 1
        << QList<Texts>{{"one\ntwo", "x\n", "2", "3", "4", "5"}};
    QTest::newRow("byte 26 ends the file mid-line")
        << "2\r\n" + block(a) + "Que\x1astion\r\nnote\r\nb1\r\n" << 2
        << QList<Texts>{a, {"Que", "", "", "", "", ""}};
    QTest::newRow("empty lines and blanks before the count")
        << "\r\n\r\n \t\r\n  1\r\n" + block(a) << 1 << QList<Texts>{a};
    QTest::newRow("words after the count") << cp1251("2 вопроса\r\n") + block(a) + block(b)
                                           << 2 << QList<Texts>{a, b};
    QTest::newRow("plus sign") << "+2\r\n" + block(a) + block(b) << 2 << QList<Texts>{a, b};
    QTest::newRow("dollar hex, short file") << "$1E\r\n" + block(a) << 30 << QList<Texts>{a};
    QTest::newRow("0x hex") << "0x1e\r\n" + block(a) << 30 << QList<Texts>{a};
    QTest::newRow("x hex") << "X2\r\n" + block(a) + block(b) << 2 << QList<Texts>{a, b};
    // Only the first 32 bytes of a run are the count; the rest of the line is skipped.
    QTest::newRow("count run cut at 32 bytes")
        << QByteArray(31, '0') + "27\r\n" + block(a) + block(b) << 2 << QList<Texts>{a, b};
    QTest::newRow("short file gives empty texts")
        << "3\r\n" + block(a) + block(b) << 3 << QList<Texts>{a, b, empty};
    QTest::newRow("last block without separator or final line end")
        << "2\r\n" + block(a) + "b?\r\nn\r\nb1\r\nb2\r\nb3\r\nb4\r\nb5" << 2
        << QList<Texts>{a, texts("b")};
    QTest::newRow("300-byte line read whole")
        << "1\r\n" + block({QByteArray(300, 'q'), "1", "2", "3", "4", "5"}) << 1
        << QList<Texts>{{QByteArray(300, 'q'), "1", "2", "3", "4", "5"}};
    QTest::newRow("blanks at either end kept")
        << "1\r\n" + block({"  q  ", " 1", "2 ", "3", "4", "5"}) << 1
        << QList<Texts>{{"  q  ", " 1", "2 ", "3", "4", "5"}};
    QTest::newRow("Windows-1251 bytes kept as they are")
        << "1\r\n" + block({cp1251("Кто?"), cp1251("Абылай"), "2", "3", "4", "5"}) << 1
        << QList<Texts>{{cp1251("Кто?"), cp1251("Абылай"), "2", "3", "4", "5"}};
    // Whatever the separator line holds, the next block starts after it.
    QTest::newRow("separator with text")
        << "2\r\na?\r\nn\r\na1\r\na2\r\na3\r\na4\r\na5\r\n---\r\n" + block(b) << 2
        << QList<Texts>{a, b};
}

void TestQuestionReader::readsFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, count);
    QFETCH(QList<Texts>, expected);

    QuestionFile file;
    QuestionList questions;
    uint8_t questionCount = 0;
    const auto error = readQuestionFile(write(contents), file, questions, questionCount);
    QVERIFY2(!error, error ? qPrintable(error->message) : "");
    QCOMPARE(int(questionCount), count);
    QVERIFY(file.isOpen());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(textsOf(questions[size_t(i)]), expected[i]);
    for (int i = int(expected.size()); i < count; ++i)
        QCOMPARE(textsOf(questions[size_t(i)]), Texts(6));
    // The second line of a block is read and thrown away.
    for (const Question &question : questions)
        QVERIFY(!textsOf(question).contains("note"));

    // Parsing bytes the caller still holds gives the same and leaves them as they were.
    const QByteArray held = contents;
    QuestionList parsed;
    uint8_t parsedCount = 0;
    QVERIFY(!parseQuestions(QStringLiteral("Dtest.dat"), held, parsed, parsedCount));
    QCOMPARE(parsedCount, questionCount);
    for (int i = 0; i < count; ++i)
        QCOMPARE(textsOf(parsed[size_t(i)]), textsOf(questions[size_t(i)]));
    QCOMPARE(held, contents);
}

void TestQuestionReader::rejectsFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<LoadError::Kind>("kind");
    QTest::addColumn<QString>("fragment");

    const auto noCount = LoadError::Kind::NoCount;
    const auto range = LoadError::Kind::CountOutOfRange;
    QTest::newRow("empty file") << QByteArray() << noCount << QStringLiteral("пуст");
    QTest::newRow("only blanks") << QByteArray(" \r\n\t\r\n") << noCount
                                 << QStringLiteral("пуст");
    QTest::newRow("byte 26 before the count") << QByteArray("\x1a" "5\r\n") << noCount
                                              << QStringLiteral("пуст");
    QTest::newRow("word glued to the count") << cp1251("5вопросов\r\n") << noCount
                                             << QStringLiteral("«5вопросов»");
    QTest::newRow("letters") << QByteArray("abc\r\n") << noCount << QStringLiteral("«abc»");
    QTest::newRow("bare hex prefix") << QByteArray("$\r\n") << noCount << QStringLiteral("«$»");
    QTest::newRow("sign alone") << QByteArray("-\r\n") << noCount << QStringLiteral("«-»");
    QTest::newRow("zero") << QByteArray("0\r\n") << range << QStringLiteral("«0»");
    QTest::newRow("one too many") << QByteArray("31\r\n") << range << QStringLiteral("«31»");
    // 257 narrowed to 8 bits would be a one-question test.
    QTest::newRow("257 is not one") << QByteArray("257\r\n") << range << QStringLiteral("«257»");
    QTest::newRow("negative") << QByteArray("-3\r\n") << range << QStringLiteral("«-3»");
    QTest::newRow("beyond 64 bits") << QByteArray("99999999999999999999999\r\n") << range
                                    << QStringLiteral("«99999999999999999999999»");
}

void TestQuestionReader::rejectsFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(LoadError::Kind, kind);
    QFETCH(QString, fragment);

    QuestionFile file;
    QuestionList questions;
    questions[0].text = "untouched";
    uint8_t questionCount = 7;
    const QString path = write(contents);
    const auto error = readQuestionFile(path, file, questions, questionCount);
    QVERIFY(error);
    QCOMPARE(error->kind, kind);
    QVERIFY2(error->message.contains(path), qPrintable(error->message));
    QVERIFY2(error->message.contains(fragment), qPrintable(error->message));
    QVERIFY2(error->message.contains(QStringLiteral("от 1 до 30")), qPrintable(error->message));
    QVERIFY(!file.isOpen());
    QCOMPARE(int(questionCount), 7);
    QCOMPARE(questions[0].text, QByteArray("untouched"));
}

void TestQuestionReader::rejectsSpecialFiles_data()
{
    QTest::addColumn<QString>("kind"); // what to put at the path
    QTest::addColumn<LoadError::Kind>("error");
    QTest::addColumn<QString>("fragment");

    QTest::newRow("missing") << QStringLiteral("missing") << LoadError::Kind::Missing
                             << QStringLiteral("Не найден");
    QTest::newRow("dangling link") << QStringLiteral("dangling") << LoadError::Kind::Missing
                                   << QStringLiteral("Не найден");
    QTest::newRow("directory") << QStringLiteral("dir") << LoadError::Kind::NotRegular
                               << QStringLiteral("папка");
    QTest::newRow("link to a directory") << QStringLiteral("dirlink")
                                         << LoadError::Kind::NotRegular << QStringLiteral("папка");
    // A FIFO with no writer would block a plain open for ever.
    QTest::newRow("fifo") << QStringLiteral("fifo") << LoadError::Kind::NotRegular
                          << QStringLiteral("именованный канал");
    QTest::newRow("device") << QStringLiteral("device") << LoadError::Kind::NotRegular
                            << QStringLiteral("устройство");
    QTest::newRow("unreadable") << QStringLiteral("unreadable") << LoadError::Kind::CannotOpen
                                << QStringLiteral("нет прав");
}

void TestQuestionReader::rejectsSpecialFiles()
{
    QFETCH(QString, kind);
    QFETCH(LoadError::Kind, error);
    QFETCH(QString, fragment);

    const QString path = m_dir.filePath(QStringLiteral("special-") + kind);
    const QByteArray native = QFile::encodeName(path);
    if (kind == QLatin1String("dangling"))
        QVERIFY(symlink("/nonexistent/Dtest.dat", native) == 0);
    else if (kind == QLatin1String("dir"))
        QVERIFY(mkdir(native, 0700) == 0);
    else if (kind == QLatin1String("dirlink"))
        QVERIFY(symlink(QFile::encodeName(m_dir.path()), native) == 0);
    else if (kind == QLatin1String("fifo"))
        QVERIFY(mkfifo(native, 0600) == 0);
    else if (kind == QLatin1String("device"))
        QVERIFY(symlink("/dev/zero", native) == 0);
    else if (kind == QLatin1String("unreadable")) {
        if (geteuid() == 0)
            QSKIP("root reads any file");
        QVERIFY(QFile::rename(write("1\r\n"), path));
        QVERIFY(chmod(native, 0) == 0);
    }

    QuestionFile file;
    QuestionList questions;
    uint8_t questionCount = 0;
    const auto result = readQuestionFile(path, file, questions, questionCount);
    QVERIFY(result);
    QCOMPARE(result->kind, error);
    QVERIFY2(result->message.contains(path), qPrintable(result->message));
    QVERIFY2(result->message.contains(fragment), qPrintable(result->message));
    QVERIFY(!file.isOpen());
}

void TestQuestionReader::refusesFileLockedForWriting()
{
    const QString path = write("1\r\n" + block(texts("a")));
    const int writer = ::open(QFile::encodeName(path), O_RDWR);
    QVERIFY(writer >= 0);
    QVERIFY(flock(writer, LOCK_EX) == 0);

    QuestionFile file;
    QuestionList questions;
    uint8_t questionCount = 0;
    const auto error = readQuestionFile(path, file, questions, questionCount);
    ::close(writer);
    QVERIFY(error);
    QCOMPARE(error->kind, LoadError::Kind::CannotOpen);
    QVERIFY2(error->message.contains(QStringLiteral("другая программа")),
             qPrintable(error->message));
}

void TestQuestionReader::keepsFileLockedUntilClose()
{
    const QString path = write("1\r\n" + block(texts("a")));
    QuestionFile file;
    QuestionList questions;
    uint8_t questionCount = 0;
    QVERIFY(!readQuestionFile(path, file, questions, questionCount));

    // Another program that wants to write the file is kept out until the result screen.
    const int writer = ::open(QFile::encodeName(path), O_RDWR);
    QVERIFY(writer >= 0);
    const bool lockedWhileOpen = flock(writer, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    file.close();
    const bool freeAfterClose = flock(writer, LOCK_EX | LOCK_NB) == 0;
    ::close(writer);
    QVERIFY(lockedWhileOpen);
    QVERIFY(freeAfterClose);
}

void TestQuestionReader::longTextsOutliveClose()
{
    // Lines of more than a megabyte, each copied out of the file's bytes.
    Texts big;
    for (char c : {'q', 'a', 'b', 'c', 'd', 'e'})
        big.append(QByteArray(1536 * 1024 + c, c));
    const QString path = write("2\r\n" + block(big) + block(texts("z")));

    QuestionFile file;
    QuestionList questions;
    uint8_t questionCount = 0;
    QVERIFY(!readQuestionFile(path, file, questions, questionCount));
    file.close();
    QCOMPARE(textsOf(questions[0]), big);
    QCOMPARE(textsOf(questions[1]), texts("z"));
}

void TestQuestionReader::parsesWholeNumbers_data()
{
    QTest::addColumn<QByteArray>("run");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("value");

    QTest::newRow("decimal") << QByteArray("30") << true << qint64(30);
    QTest::newRow("leading zeros") << QByteArray("0007") << true << qint64(7);
    QTest::newRow("minus") << QByteArray("-12") << true << qint64(-12);
    QTest::newRow("dollar hex") << QByteArray("$ff") << true << qint64(255);
    QTest::newRow("signed hex") << QByteArray("-$10") << true << qint64(-16);
    QTest::newRow("0X hex") << QByteArray("0X1F") << true << qint64(31);
    QTest::newRow("hex digit in decimal") << QByteArray("1f") << false << qint64(0);
    QTest::newRow("prefix only") << QByteArray("0x") << false << qint64(0);
    QTest::newRow("two signs") << QByteArray("+-1") << false << qint64(0);
    QTest::newRow("saturates") << QByteArray("$FFFFFFFFFFFFFFFFFFFF") << true
                               << std::numeric_limits<qint64>::max();
}

void TestQuestionReader::parsesWholeNumbers()
{
    QFETCH(QByteArray, run);
    QFETCH(bool, valid);
    QFETCH(qint64, value);

    const auto parsed = parseWholeNumber(run);
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(qint64(*parsed), value);
}

QTEST_GUILESS_MAIN(TestQuestionReader)
#include "tst_questionreader.moc"
