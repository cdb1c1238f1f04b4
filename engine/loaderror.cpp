#include "loaderror.h"

#include "question.h"

#ifdef Q_OS_WIN
#  include <qt_windows.h>
#else
#  include <cstring>
#endif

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

QString systemErrorText(int code)
{
#ifdef Q_OS_WIN
    // strerror() knows only the C library's numbers, not GetLastError()'s;
    // the system words them itself, in the language of the user's Windows.
    wchar_t *text = nullptr;
    const DWORD size = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                          | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, DWORD(code), 0, reinterpret_cast<LPWSTR>(&text),
                                      0, nullptr);
    QString description = QString::fromWCharArray(text, int(size)).trimmed();
    LocalFree(text);
    if (description.endsWith(QLatin1Char('.')))
        description.chop(1);
    if (description.isEmpty())
        return QStringLiteral("системная ошибка %1").arg(code);
#else
    const QString description = QString::fromLocal8Bit(std::strerror(code));
#endif
    return QStringLiteral("системная ошибка %1 (%2)").arg(code).arg(description);
}

QString reasonText(LoadError::OpenFailure failure, int systemError)
{
    using F = LoadError::OpenFailure;
    switch (failure) {
    case F::NoPermission:
        return QStringLiteral("нет прав на чтение файла");
    case F::LinkLoop:
        return QStringLiteral("слишком много символических ссылок подряд");
    case F::PathTooLong:
        return QStringLiteral("слишком длинный путь");
    case F::TooManyOpenFiles:
        return QStringLiteral("открыто слишком много файлов");
    case F::LockedForWriting:
        return QStringLiteral("файл сейчас записывает другая программа");
    case F::System:
        break;
    }
    return systemErrorText(systemError);
}

QString typeText(LoadError::FileType type)
{
    using T = LoadError::FileType;
    switch (type) {
    case T::Directory:
        return QStringLiteral("папка");
    case T::Fifo:
        return QStringLiteral("именованный канал");
    case T::Socket:
        return QStringLiteral("сокет");
    case T::Device:
        return QStringLiteral("устройство");
    case T::Other:
        break;
    }
    return QStringLiteral("не обычный файл");
}

} // namespace

LoadError LoadError::missing(const QString &path)
{
    return {Kind::Missing,
            withPath(QStringLiteral("Не найден файл с вопросами теста:"), path,
                     QStringLiteral("Положите по этому пути файл теста в кодировке "
                                    "Windows-1251 и запустите программу снова."))};
}

LoadError LoadError::cannotOpen(const QString &path, OpenFailure failure, int systemError)
{
    return {Kind::CannotOpen,
            withPath(QStringLiteral("Не удалось открыть файл с вопросами теста:"), path,
                     QStringLiteral("Причина: %1.\nОжидается файл, доступный для чтения.")
                         .arg(reasonText(failure, systemError)))};
}

LoadError LoadError::notRegular(const QString &path, FileType type)
{
    return {Kind::NotRegular,
            withPath(QStringLiteral("Вместо файла с вопросами теста по этому пути "
                                    "находится %1:")
                         .arg(typeText(type)),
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
