// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"
#include "questionfiles.h"
#include "translation.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace {

/// \a text in UTF-16, little-endian, without the byte-order mark.
QByteArray utf16WithoutMark(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    return bytes;
}

/// A sound block of question \a n, in Windows-1251 with CR LF.
QByteArray sound(int n)
{
    return fileOfLines({QStringLiteral("Вопрос %1?").arg(n), QString(), QStringLiteral("Верный"),
                  QStringLiteral("Второй"), QStringLiteral("Третий"), QStringLiteral("Четвёртый"),
                  QStringLiteral("Пятый"), QString()});
}

} // namespace

// The editor's command line: --check and --convert.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // As the editor's main() does: the Russian forms of words after a number.
    void initTestCase() { QVERIFY(useLanguage(TestLanguage::Russian)); }
    void init() { QVERIFY(m_dir.isValid()); }

    void checks_data();
    void checks();
    void checksAMoodleFileAsItWouldBeTakenIn_data();
    void checksAMoodleFileAsItWouldBeTakenIn();
    void saysWhereTheFileDisagreesWithItsCount_data();
    void saysWhereTheFileDisagreesWithItsCount();
    void saysWhatToDoWithAFileItCannotRead_data();
    void saysWhatToDoWithAFileItCannotRead();
    void converts_data();
    void converts();
    void namesEveryLineAConversionWouldLose_data();
    void namesEveryLineAConversionWouldLose();
    void dropsTextAfterTheLastQuestion();
    void refusesMistakenCommands_data();
    void refusesMistakenCommands();

private:
    /// Runs the command line on \a arguments, "IN" and "OUT" standing for
    /// files in the test's folder.
    int run(QStringList arguments);
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QString m_out;
    QString m_err;
};

int TestCommandLine::run(QStringList arguments)
{
    arguments.replaceInStrings(QStringLiteral("IN"), path(QStringLiteral("in.dat")));
    arguments.replaceInStrings(QStringLiteral("OUT"), path(QStringLiteral("out.dat")));
    m_out.clear();
    m_err.clear();
    QTextStream out(&m_out);
    QTextStream err(&m_err);
    return CommandLine::run(arguments, out, err);
}

void TestCommandLine::checks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    // Each is one line of the output, after "<file>:" (and the line number).
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("nothing wrong") << "2\r\n" + sound(1) + sound(2) << 0
                                   << QStringList{" вопросов 2, кодировка Windows-1251; "
                                                  "ошибок: 0, других замечаний: 0."};
    const QByteArray emptyAnswer =
        "2\r\n"
        + fileOfLines({QStringLiteral("Вопрос 1?"), QString(), QStringLiteral("Верный"),
                 QStringLiteral("Второй"), QString(), QStringLiteral("Четвёртый"),
                 QStringLiteral("Пятый"), QString()})
        + sound(2);
    QTest::newRow("an empty answer: question 1, line 6")
        << emptyAnswer << 1
        << QStringList{"6: ошибка: Вопрос 1, ответ 3: ответ пуст. Впишите его текст.",
                       " вопросов 2, кодировка Windows-1251; ошибок: 1, других замечаний: 0."};
    // Two empty lines before the count move every line down by two.
    QTest::newRow("lines counted from the file's start")
        << "\r\n\r\n1\r\n" + fileOfLines({QStringLiteral("Q & A?"), QString(), QStringLiteral("1"),
                                    QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                    QStringLiteral("Все ответы верны"), QString()})
        << 0
        << QStringList{"4: предупреждение: Вопрос 1, текст вопроса: знака «&» ученик не увидит: "
                       "вместо него будет подчёркнута следующая буква. Чтобы показать «&», "
                       "напишите «&&».",
                       "10: предупреждение: Вопрос 1, ответ 5: ответ ссылается на другие ответы "
                       "или на своё место («Все ответы»), а на экране ответы стоят в другом "
                       "порядке. Напишите ответ, понятный сам по себе.",
                       " вопросов 1, кодировка Windows-1251; ошибок: 0, других замечаний: 2."};
    // Without its empty line 2, question 1 takes the text of question 2 as
    // its separator, and question 2 starts one line late.
    QTest::newRow("line 2 left out")
        << "2\r\n"
               + fileOfLines({QStringLiteral("Вопрос 1?"), QStringLiteral("Верный"),
                        QStringLiteral("Второй"), QStringLiteral("Третий"),
                        QStringLiteral("Четвёртый"), QStringLiteral("Пятый"), QString()})
               + sound(2)
        << 1
        << QStringList{"8: ошибка: Вопрос 1, ответ 5: ответ пуст. Впишите его текст.",
                       "9: предупреждение: Вопрос 1, пустая строка после него: в строке после "
                       "вопроса, которая должна быть пустой, есть текст. Похоже, в этом вопросе "
                       "или перед ним строк больше или меньше восьми (часто пропущена вторая "
                       "строка, пометка, даже пустая), и все следующие вопросы сдвинуты.",
                       "10: ошибка: Вопрос 2, текст вопроса: вопрос пуст. Впишите его текст.",
                       "16: ошибка: Вопрос 2, ответ 5: ответ пуст. Впишите его текст.",
                       " вопросов 2, кодировка Windows-1251; ошибок: 3, других замечаний: 1."};
    QTest::newRow("UTF-8 with Kazakh letters")
        << QStringLiteral("1\nҚай жыл?\n\n1465\n1456\n1470\n1480\n1500\n").toUtf8() << 0
        << QStringList{" примечание: Тест: есть казахские буквы или другие особые знаки: «Қ». "
                       "Файл сохранится так, что они не потеряются: эта версия программы теста "
                       "его прочитает, а старые её копии покажут вместо них непонятные значки.",
                       " вопросов 1, кодировка UTF-8; ошибок: 0, других замечаний: 1."};
}

void TestCommandLine::checks()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(QStringList, lines);

    writeFixture(m_dir, file, QStringLiteral("in.dat"));

    QCOMPARE(run({QStringLiteral("--check"), QStringLiteral("IN")}), status);
    QStringList expected;
    for (const QString &line : lines)
        expected << QDir::toNativeSeparators(path(QStringLiteral("in.dat"))) + QLatin1Char(':')
                + line;
    QCOMPARE(m_out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    QCOMPARE(m_err, QString());
}

void TestCommandLine::checksAMoodleFileAsItWouldBeTakenIn_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("lines"); // each after "<file>:"

    QTest::newRow("GIFT with a short question")
        << QByteArray("// Тест\n"
                      "::В1::Кто основал Казахское ханство?{=Керей и Жанибек ~Абылай ~Тауке "
                      "~Касым ~Есим}\n\n"
                      "::В2::Какой хан принял «Жети жаргы»?{=Тауке ~Абылай}\n")
        << 1
        << QStringList{
               "4: предупреждение: Вопрос 2: ответов в файле: 2, а в тесте их 5. Допишите "
               "неверные ответы в пустые поля.",
               " ошибка: Вопрос 2, ответ 3: ответ пуст. Впишите его текст.",
               " ошибка: Вопрос 2, ответ 4: ответ пуст. Впишите его текст.",
               " ошибка: Вопрос 2, ответ 5: ответ пуст. Впишите его текст.",
               " файл вопросов Moodle, редактор возьмёт из него вопросов: 2; ошибок: 3, других "
               "замечаний: 1."};
    QTest::newRow("Aiken, nothing to take")
        << QByteArray("Кто основал Казахское ханство?\nA. Керей и Жанибек\nANSWER: B\n") << 1
        << QStringList{};
}

void TestCommandLine::checksAMoodleFileAsItWouldBeTakenIn()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(QStringList, lines);

    writeFixture(m_dir, file, QStringLiteral("in.dat"));
    QCOMPARE(run({QStringLiteral("--check"), QStringLiteral("IN")}), status);
    const QString name = QDir::toNativeSeparators(path(QStringLiteral("in.dat")));
    // Never read as a question file: no «стоит «//»» or count.
    QVERIFY2(!m_out.contains(QStringLiteral("число вопросов")), qPrintable(m_out));
    if (lines.isEmpty()) {
        QVERIFY2(m_out.contains(QStringLiteral("нет ни одного вопроса")), qPrintable(m_out));
        return;
    }
    QStringList expected;
    for (const QString &line : lines)
        expected << name + QLatin1Char(':') + line;
    QCOMPARE(m_out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
}

void TestCommandLine::saysWhereTheFileDisagreesWithItsCount_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    // Each matches one line of the output, after "<file>:"; the words for
    // how many go by Russian plural forms.
    QTest::addColumn<QStringList>("lines");

    // Past line 25 the reader gives question 4 empty texts: no line to point at.
    QTest::newRow("four said, three there")
        << "4\r\n" + sound(1) + sound(2) + sound(3) << 1
        << QStringList{"^1: ошибка: Первая строка: указано 4 вопроса, в файле 3\\. Вопросы, "
                       "которых в файле нет, ученик увидит пустыми",
                       "^ вопросов 4, кодировка Windows-1251; ошибок: 1, других замечаний: 0\\.$"};
    QTest::newRow("one said, two there")
        << "1\r\n" + sound(1) + sound(2) << 0
        << QStringList{"^1: предупреждение: Первая строка: указано 1 вопрос, в файле 2\\. "
                       "Ученик увидит только первые",
                       "^10: предупреждение: После вопроса 1: ",
                       "^ вопросов 1, кодировка Windows-1251; ошибок: 0, других замечаний: 2\\.$"};
    // The file ends after answer 3 of question 2: answers 4 and 5 would be
    // lines 15 and 16, which are not there.
    QByteArray cut = "2\r\n" + sound(1) + sound(2);
    cut.chop(fileOfLines({QStringLiteral("Четвёртый"), QStringLiteral("Пятый"), QString()}).size());
    QTest::newRow("ends inside a question")
        << cut << 1
        << QStringList{"^14: ошибка: Вопрос 2: файл кончается посреди вопроса",
                       "^ вопросов 2, кодировка Windows-1251; ошибок: 1, других замечаний: 0\\.$"};
    QTest::newRow("text after Ctrl+Z")
        << "1\r\n" + sound(1) + "\x1a" + sound(2) << 0
        << QStringList{"^10: предупреждение: После вопроса 1: здесь в файле стоит знак конца "
                       "файла \\(Ctrl\\+Z\\)",
                       "^ вопросов 1, кодировка Windows-1251; ошибок: 0, других замечаний: 1\\.$"};
}

void TestCommandLine::saysWhereTheFileDisagreesWithItsCount()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(QStringList, lines);

    writeFixture(m_dir, file, QStringLiteral("in.dat"));

    QCOMPARE(run({QStringLiteral("--check"), QStringLiteral("IN")}), status);
    const QString prefix = QDir::toNativeSeparators(path(QStringLiteral("in.dat")))
        + QLatin1Char(':');
    const QStringList said = m_out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(said.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY2(said[i].startsWith(prefix), qPrintable(said[i]));
        QVERIFY2(QRegularExpression(lines[i]).match(said[i].mid(prefix.size())).hasMatch(),
                 qPrintable(said[i]));
    }
}

void TestCommandLine::saysWhatToDoWithAFileItCannotRead_data()
{
    // What stands at IN: "file" (the bytes below), "nothing" or "folder".
    QTest::addColumn<QString>("place");
    QTest::addColumn<QByteArray>("file");
    // Each in the one line after "<file>: ошибка: ", as the test program says it.
    QTest::addColumn<QStringList>("fragments");

    QTest::newRow("no file") << QStringLiteral("nothing") << QByteArray()
                             << QStringList{"Файл не найден."};
    QTest::newRow("empty file") << QStringLiteral("file") << QByteArray("\r\n  \r\n")
                                << QStringList{"Файл с вопросами теста пуст. Установите тест "
                                               "заново: откройте свою копию теста в редакторе "
                                               "теста и нажмите «Установить для теста»."};
    QTest::newRow("word for the count")
        << QStringLiteral("file") << toCp1251(QStringLiteral("пять\r\n")) + sound(1)
        << QStringList{"стоит «пять», а не число вопросов. Исправьте первую строку в Блокноте",
                       "от 1 до 30"};
    QTest::newRow("count out of range")
        << QStringLiteral("file") << "31\r\n" + sound(1)
        << QStringList{"неверное число вопросов «31». Исправьте первую строку в Блокноте",
                       "от 1 до 30"};
    QTest::newRow("UTF-16 without the mark")
        << QStringLiteral("file")
        << utf16WithoutMark(QStringLiteral("1\r\nКто?\r\n\r\nА\r\nБ\r\nВ\r\nГ\r\nД\r\n\r\n"))
        << QStringList{"в кодировке UTF-16 (little-endian) без метки в начале",
                       "Откройте файл в Блокноте, выберите «Файл» → «Сохранить как», в списке "
                       "«Кодировка» выберите «UTF-8» и сохраните файл."};
    QTest::newRow("a folder") << QStringLiteral("folder") << QByteArray()
                              << QStringList{"находится папка. Переименуйте или удалите",
                                             "«Установить для теста»."};
}

void TestCommandLine::saysWhatToDoWithAFileItCannotRead()
{
    QFETCH(QString, place);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, fragments);

    const QString in = path(QStringLiteral("in.dat"));
    QFile::remove(in);
    if (place == QLatin1String("file"))
        writeFixture(m_dir, file, QStringLiteral("in.dat"));
    else if (place == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(in));

    const int status = run({QStringLiteral("--check"), QStringLiteral("IN")});
    QDir().rmdir(in);
    QCOMPARE(status, 1);
    const QString prefix = QDir::toNativeSeparators(in) + QStringLiteral(": ошибка: ");
    // One line, as every finding, for editors and scripts that read them.
    QVERIFY2(m_out.startsWith(prefix) && m_out.indexOf(QLatin1Char('\n')) == m_out.size() - 1,
             qPrintable(m_out));
    for (const QString &fragment : fragments)
        QVERIFY2(m_out.contains(fragment), qPrintable(m_out));
    QCOMPARE(m_err, QString());
}

void TestCommandLine::converts_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");

    const QByteArray crlf = "1\r\n" + sound(1);
    QTest::newRow("UTF-8 and LF to Windows-1251 and CR LF")
        << QStringLiteral("1\nВопрос 1?\n\nВерный\nВторой\nТретий\nЧетвёртый\nПятый\n").toUtf8()
        << 0 << crlf;
    QTest::newRow("UTF-8 with the mark to Windows-1251")
        << "\xEF\xBB\xBF" + QStringLiteral("1\r\nВопрос 1?\r\n\r\nВерный\r\nВторой\r\nТретий\r\n"
                                           "Четвёртый\r\nПятый").toUtf8()
        << 0 << crlf;
    QTest::newRow("Kazakh letters stay UTF-8, marked")
        << QStringLiteral("1\nҚай?\n\n1\n2\n3\n4\n5\n").toUtf8() << 0
        << "\xEF\xBB\xBF" + QStringLiteral("1\r\nҚай?\r\n\r\n1\r\n2\r\n3\r\n4\r\n5\r\n\r\n").toUtf8();
    QTest::newRow("the words after the count kept")
        << toCp1251(QStringLiteral("1 вопрос, 8 класс\nВопрос 1?\n\nВерный\nВторой\nТретий\n"
                                   "Четвёртый\nПятый\n"))
        << 0 << "1" + toCp1251(QStringLiteral(" вопрос, 8 класс")) + "\r\n" + sound(1);
    QTest::newRow("a file the reader refuses") << QByteArray("0\r\n") << 1 << QByteArray();
}

void TestCommandLine::converts()
{
    QFETCH(QByteArray, in);
    QFETCH(int, status);
    QFETCH(QByteArray, out);

    QFile::remove(path(QStringLiteral("out.dat")));
    writeFixture(m_dir, in, QStringLiteral("in.dat"));

    QCOMPARE(run({QStringLiteral("--convert"), QStringLiteral("IN"), QStringLiteral("OUT")}),
             status);
    QFile written(path(QStringLiteral("out.dat")));
    if (status != 0) {
        QVERIFY(!written.exists());
        QVERIFY2(m_err.contains(QStringLiteral("неверное число вопросов")), qPrintable(m_err));
        return;
    }
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), out);
    QVERIFY2(m_out.startsWith(QStringLiteral("Записан файл")), qPrintable(m_out));
}

void TestCommandLine::namesEveryLineAConversionWouldLose_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("written");

    QTest::newRow("refused") << QStringList() << 1 << false;
    // Dropped, the lines would leave question 2 with wrong answers.
    QTest::newRow("--drop-unused refused too: the test would be wrong")
        << QStringList{"--drop-unused"} << 1 << false;
}

void TestCommandLine::namesEveryLineAConversionWouldLose()
{
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(bool, written);

    // Question 1 lacks its note line: question 2's text stands in its
    // separator, line 9; and one more line follows the last block.
    const QByteArray in =
        "2\r\n"
        + fileOfLines({QStringLiteral("Вопрос 1?"), QStringLiteral("Верный"),
                       QStringLiteral("Второй"), QStringLiteral("Третий"),
                       QStringLiteral("Четвёртый"), QStringLiteral("Пятый"), QString()})
        + sound(2) + fileOfLines({QString(), QStringLiteral("Забытый ответ")});
    QFile::remove(path(QStringLiteral("out.dat")));
    writeFixture(m_dir, in, QStringLiteral("in.dat"));

    QCOMPARE(run(QStringList{"--convert", "IN", "OUT"} + options), status);
    const QString file = QDir::toNativeSeparators(path(QStringLiteral("in.dat")));
    const QString named = written ? m_out : m_err;
    const QString severity = written ? QStringLiteral("предупреждение") : QStringLiteral("ошибка");
    for (const QString &line : {QStringLiteral("%1:9: %2: Строка 9, после вопроса 1: «Вопрос 2?»"),
                                QStringLiteral("%1:18: %2: Строка 18, после последнего вопроса: "
                                               "«Забытый ответ»")})
        QVERIFY2(named.contains(line.arg(file, severity)), qPrintable(named));
    QCOMPARE(QFile::exists(path(QStringLiteral("out.dat"))), written);
    if (options.isEmpty()) {
        QVERIFY2(m_err.contains(QStringLiteral("--drop-unused")), qPrintable(m_err));
    } else {
        // What would be wrong is named, as --check names it, and what to do.
        for (const QString &said : {QStringLiteral("%1:10: ошибка: Вопрос 2, текст вопроса: вопрос пуст"),
                                    QStringLiteral("«Выровнять»")})
            QVERIFY2(m_err.contains(said.arg(file)), qPrintable(m_err));
        QVERIFY2(!m_out.contains(QStringLiteral("Записан файл")), qPrintable(m_out));
    }
}

void TestCommandLine::dropsTextAfterTheLastQuestion()
{
    // Nothing shifted: only a line after the last block goes.
    const QByteArray in = "2\r\n" + sound(1) + sound(2) + fileOfLines({QStringLiteral("Конец")});
    QFile::remove(path(QStringLiteral("out.dat")));
    writeFixture(m_dir, in, QStringLiteral("in.dat"));

    QCOMPARE(run({"--convert", "IN", "OUT", "--drop-unused"}), 0);
    const QString file = QDir::toNativeSeparators(path(QStringLiteral("in.dat")));
    QVERIFY2(m_out.contains(QStringLiteral("%1:18: предупреждение: Строка 18, после последнего "
                                           "вопроса: «Конец»")
                                .arg(file)),
             qPrintable(m_out));
    QVERIFY2(m_out.contains(QStringLiteral("Записан файл")), qPrintable(m_out));
    QVERIFY(QFile::exists(path(QStringLiteral("out.dat"))));
}

void TestCommandLine::refusesMistakenCommands_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");

    QTest::newRow("check without a file") << QStringList{"--check"} << 2;
    QTest::newRow("convert without its output") << QStringList{"--convert", "IN"} << 2;
    QTest::newRow("unknown option") << QStringList{"--fix", "IN"} << 2;
    QTest::newRow("missing file") << QStringList{"--check", "nothing.dat"} << 1;
    QTest::newRow("convert with an unknown option")
        << QStringList{"--convert", "IN", "OUT", "--drop"} << 2;
    QTest::newRow("help") << QStringList{"--help"} << 0;
}

void TestCommandLine::refusesMistakenCommands()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);

    QCOMPARE(run(arguments), status);
    if (status == 2)
        QVERIFY2(m_err.contains(QStringLiteral("--check ФАЙЛ")), qPrintable(m_err));
    if (status == 1)
        QVERIFY2(m_out.contains(QStringLiteral(": ошибка: Файл не найден.")), qPrintable(m_out));
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
