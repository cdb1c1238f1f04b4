#include "loaderror.h"

#include "test.h"

namespace {

QString withPath(const QString &what, const QString &path, const QString &expected)
{
    return QStringLiteral("%1\n%2\n\n%3").arg(what, path, expected);
}

QString expectedCount()
{
    return QStringLiteral("В первой строке файла ожидается число вопросов — целое число "
                          "от 1 до %1, например «%1».")
        .arg(MaxQuestions);
}

} // namespace

LoadError LoadError::missing(const QString &path)
{
    return {Kind::Missing,
            withPath(QStringLiteral("Не найден файл с вопросами теста:"), path,
                     QStringLiteral("Положите по этому пути файл теста в кодировке "
                                    "Windows-1251 и запустите программу снова."))};
}

LoadError LoadError::cannotOpen(const QString &path, const QString &reason)
{
    return {Kind::CannotOpen,
            withPath(QStringLiteral("Не удалось открыть файл с вопросами теста:"), path,
                     QStringLiteral("Причина: %1.\nОжидается файл, доступный для чтения.")
                         .arg(reason))};
}

LoadError LoadError::notRegular(const QString &path, const QString &what)
{
    return {Kind::NotRegular,
            withPath(QStringLiteral("Вместо файла с вопросами теста по этому пути "
                                    "находится %1:")
                         .arg(what),
                     path, QStringLiteral("Ожидается обычный текстовый файл теста."))};
}

LoadError LoadError::noCount(const QString &path, const QString &run)
{
    const QString what = run.isEmpty()
        ? QStringLiteral("Файл с вопросами теста пуст:")
        : QStringLiteral("В начале файла с вопросами теста стоит «%1», а не число вопросов:")
              .arg(run);
    return {Kind::NoCount, withPath(what, path, expectedCount())};
}

LoadError LoadError::countOutOfRange(const QString &path, const QString &run)
{
    return {Kind::CountOutOfRange,
            withPath(QStringLiteral("В файле с вопросами теста указано неверное число "
                                    "вопросов «%1»:")
                         .arg(run),
                     path, expectedCount())};
}

LoadError LoadError::noDecoder(const QString &path)
{
    return {Kind::NoDecoder,
            withPath(QStringLiteral("Эта сборка Qt не умеет читать кодировку Windows-1251, "
                                    "поэтому вопросы теста нельзя показать:"),
                     path,
                     QStringLiteral("Нужна библиотека Qt с поддержкой кодировки "
                                    "Windows-1251 (сборка с ICU)."))};
}
