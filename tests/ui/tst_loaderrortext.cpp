// SPDX-License-Identifier: GPL-3.0-or-later
#include "loaderrortext.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

Q_DECLARE_METATYPE(LoadError)

// The words of each refusal of the question file: what is wrong, the path
// on a line of its own, and what to do about it.
class TestLoadErrorText : public QObject
{
    Q_OBJECT

private slots:
    void wordsEachError_data();
    void wordsEachError();
    void namesSystemErrors();
};

void TestLoadErrorText::wordsEachError_data()
{
    QTest::addColumn<LoadError>("error");
    QTest::addColumn<QStringList>("fragments");
    // The words the message ends with: what to do.
    QTest::addColumn<QString>("advice");

    const QString path = QStringLiteral("/tmp/тест/Dtest.dat");
    using F = LoadError::OpenFailure;
    using T = LoadError::FileType;
    const QString range = QStringLiteral("от 1 до 30");
    const QString install = QStringLiteral("в редакторе теста и нажмите «Установить для теста».");
    const QString installFromEditor =
        QStringLiteral("установите тест заново из редактора теста кнопкой «Установить для теста».");
    const QString fixCount = QStringLiteral("Или установите тест заново из редактора теста.");
    const QString askAdministrator = QStringLiteral("Покажите это сообщение тому, кто обслуживает "
                                                    "компьютеры.");
    // The teacher's way to put the test in place, not the file's format.
    QTest::newRow("missing")
        << LoadError::missing(path)
        << QStringList{QStringLiteral("Не найден файл с вопросами теста:"),
                       QStringLiteral("Учитель может установить тест")}
        << QStringLiteral("откройте файл теста в программе «Редактор теста» и нажмите "
                          "«Установить для теста».");
    // Shown with backslashes on Windows, where the test looks for it.
    QTest::newRow("missing at the Windows path")
        << LoadError::missing(QStringLiteral("C:/Windows/Temp/Dtest.dat"))
        << QStringList{QStringLiteral("«Редактор теста»")}
        << QStringLiteral("нажмите «Установить для теста».");
    QTest::newRow("no rights") << LoadError::cannotOpen(path, F::NoPermission)
                               << QStringList{QStringLiteral("Причина: нет прав на чтение"),
                                              QStringLiteral("«Установить для теста»")}
                               << QStringLiteral("группе «Пользователи» право на чтение этого "
                                                 "файла.");
    QTest::newRow("locked") << LoadError::cannotOpen(path, F::LockedForWriting)
                            << QStringList{QStringLiteral("другая программа")}
                            << QStringLiteral("Дождитесь, пока она закончит, и попробуйте снова.");
    QTest::newRow("too many open files")
        << LoadError::cannotOpen(path, F::TooManyOpenFiles)
        << QStringList{QStringLiteral("открыто слишком много файлов")}
        << QStringLiteral("Закройте другие программы и попробуйте снова.");
    QTest::newRow("link loop") << LoadError::cannotOpen(path, F::LinkLoop)
                               << QStringList{QStringLiteral("символических ссылок")}
                               << askAdministrator;
    QTest::newRow("path too long") << LoadError::cannotOpen(path, F::PathTooLong)
                                   << QStringList{QStringLiteral("слишком длинный путь")}
                                   << askAdministrator;
    QTest::newRow("directory") << LoadError::notRegular(path, T::Directory)
                               << QStringList{QStringLiteral("находится папка")}
                               << installFromEditor;
    QTest::newRow("fifo") << LoadError::notRegular(path, T::Fifo)
                          << QStringList{QStringLiteral("именованный канал")} << installFromEditor;
    QTest::newRow("device") << LoadError::notRegular(path, T::Device)
                            << QStringList{QStringLiteral("устройство")} << installFromEditor;
    QTest::newRow("empty file") << LoadError::noCount(path, QString())
                                << QStringList{QStringLiteral("пуст:"),
                                               QStringLiteral("Установите тест заново")}
                                << install;
    QTest::newRow("word for the count")
        << LoadError::noCount(path, QStringLiteral("пять"))
        << QStringList{QStringLiteral("стоит «пять», а не число"),
                       QStringLiteral("Исправьте первую строку в Блокноте"), range}
        << fixCount;
    QTest::newRow("count out of range")
        << LoadError::countOutOfRange(path, QStringLiteral("31"))
        << QStringList{QStringLiteral("неверное число вопросов «31»"),
                       QStringLiteral("Исправьте первую строку в Блокноте"), range}
        << fixCount;
    // The encoding named, and Notepad's way to save the file readable.
    QTest::newRow("UTF-16 without the mark")
        << LoadError::utf16WithoutMark(path, false)
        << QStringList{QStringLiteral("UTF-16 (little-endian)"),
                       QStringLiteral("Откройте файл в Блокноте"),
                       QStringLiteral("«Сохранить как»"), QStringLiteral("«Кодировка»")}
        << QStringLiteral("выберите «UTF-8» и сохраните файл.");
    QTest::newRow("big-endian UTF-16 without the mark")
        << LoadError::utf16WithoutMark(path, true)
        << QStringList{QStringLiteral("UTF-16 (big-endian)")}
        << QStringLiteral("выберите «UTF-8» и сохраните файл.");
    QTest::newRow("shifted blocks")
        << LoadError::misaligned(path, 17, 2)
        << QStringList{QStringLiteral("В строке 17 должна быть пустая строка между "
                                      "вопросами, а стоит текст; похоже, в вопросе 2 "
                                      "пропущена строка")}
        << QStringLiteral("Откройте файл в редакторе теста: он покажет, где сдвиг.");
    // A fault of the build: said for whoever built it.
    QTest::newRow("no decoder") << LoadError::noDecoder(path)
                                << QStringList{QStringLiteral("не умеет читать")}
                                << QStringLiteral("(сборка с ICU).");
}

void TestLoadErrorText::wordsEachError()
{
    QFETCH(LoadError, error);
    QFETCH(QStringList, fragments);
    QFETCH(QString, advice);

    const QString message = loadErrorMessage(error);
    const QString path = QDir::toNativeSeparators(error.path);
    QVERIFY2(message.contains(QLatin1Char('\n') + path + QLatin1Char('\n')), qPrintable(message));
    for (const QString &fragment : fragments)
        QVERIFY2(message.contains(fragment), qPrintable(message));
    QVERIFY2(message.endsWith(advice), qPrintable(message));
    // What to do, not what the file should hold.
    QVERIFY2(!message.contains(QStringLiteral("жидается")), qPrintable(message));

    // The same words on one line, for a report that has named the file.
    const QString line = loadErrorLine(error);
    QVERIFY2(!line.contains(QLatin1Char('\n')) && !line.contains(path), qPrintable(line));
    QString first = message.section(QLatin1Char('\n'), 0, 0);
    first.chop(1);
    QVERIFY2(line.startsWith(first + QStringLiteral(". ")), qPrintable(line));
    QVERIFY2(line.endsWith(advice), qPrintable(line));
}

void TestLoadErrorText::namesSystemErrors()
{
    // Error 5 is "access denied" on Windows and "I/O error" elsewhere; the
    // system's own words for it stand in brackets, without a second full stop.
    const QString message = loadErrorMessage(
        LoadError::cannotOpen(QStringLiteral("Dtest.dat"), LoadError::OpenFailure::System, 5));
    static const QRegularExpression described(
        QStringLiteral("Причина: системная ошибка 5 \\([^)]*[^.)]\\)\\.\n"));
    QVERIFY2(message.contains(described), qPrintable(message));
}

QTEST_MAIN(TestLoadErrorText)
#include "tst_loaderrortext.moc"
