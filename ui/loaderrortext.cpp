// SPDX-License-Identifier: GPL-3.0-or-later
#include "loaderrortext.h"

#include "questionformat.h"
#include "translation.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The context of these texts in a translation.
struct LoadErrorText
{
    Q_DECLARE_TR_FUNCTIONS(LoadErrorText)
};

// What went wrong, said before the path, and what to do about it, said after.
struct Words
{
    QString what;
    QString advice;
};

// The teacher's way to put a test where the test program takes it.
QString installAgain()
{
    return LoadErrorText::tr("Установите тест заново: откройте свою копию теста в редакторе "
                             "теста и нажмите «Установить для теста».");
}

QString fixCount()
{
    return LoadErrorText::tr("Исправьте первую строку в Блокноте: в её начале должно стоять "
                             "число вопросов от 1 до %1. Или установите тест заново из "
                             "редактора теста.")
        .arg(MaxQuestions);
}

QString systemErrorText(int code)
{
    QString description = systemErrorWords(code).trimmed();
    if (description.endsWith(QLatin1Char('.')))
        description.chop(1);
    if (description.isEmpty())
        return LoadErrorText::tr("системная ошибка %1").arg(code);
    return LoadErrorText::tr("системная ошибка %1 (%2)").arg(code).arg(description);
}

QString reasonText(LoadError::OpenFailure failure, int systemError)
{
    using F = LoadError::OpenFailure;
    switch (failure) {
    case F::NoPermission:
        return LoadErrorText::tr("нет прав на чтение файла");
    case F::LinkLoop:
        return LoadErrorText::tr("слишком много символических ссылок подряд");
    case F::PathTooLong:
        return LoadErrorText::tr("слишком длинный путь");
    case F::TooManyOpenFiles:
        return LoadErrorText::tr("открыто слишком много файлов");
    case F::LockedForWriting:
        return LoadErrorText::tr("файл сейчас записывает другая программа");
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
        return LoadErrorText::tr("папка");
    case T::Fifo:
        return LoadErrorText::tr("именованный канал");
    case T::Socket:
        return LoadErrorText::tr("сокет");
    case T::Device:
        return LoadErrorText::tr("устройство");
    case T::Other:
        break;
    }
    return LoadErrorText::tr("не обычный файл");
}

// What to do when an existing file could not be opened, after the reason.
QString openAdvice(LoadError::OpenFailure failure)
{
    using F = LoadError::OpenFailure;
    switch (failure) {
    case F::NoPermission:
        return LoadErrorText::tr("Скорее всего, его положили под другой учётной записью. "
                                 "Попросите учителя снова установить тест кнопкой «Установить "
                                 "для теста» в редакторе теста или администратора — дать группе "
                                 "«Пользователи» право на чтение этого файла.");
    case F::LockedForWriting:
        return LoadErrorText::tr("Дождитесь, пока она закончит, и попробуйте снова.");
    case F::TooManyOpenFiles:
        return LoadErrorText::tr("Закройте другие программы и попробуйте снова.");
    case F::LinkLoop:
    case F::PathTooLong:
    case F::System:
        break;
    }
    return LoadErrorText::tr("Покажите это сообщение тому, кто обслуживает компьютеры.");
}

Words wordsFor(const LoadError &error)
{
    using K = LoadError::Kind;
    switch (error.kind) {
    case K::Missing:
        return {LoadErrorText::tr("Не найден файл с вопросами теста:"),
                LoadErrorText::tr("Учитель может установить тест: откройте файл теста в "
                                  "программе «Редактор теста» и нажмите «Установить для "
                                  "теста».")};
    case K::CannotOpen:
        return {LoadErrorText::tr("Не удалось открыть файл с вопросами теста:"),
                LoadErrorText::tr("Причина: %1.\n%2")
                    .arg(reasonText(error.failure, error.systemError),
                         openAdvice(error.failure))};
    case K::NotRegular:
        return {LoadErrorText::tr("Вместо файла с вопросами теста по этому пути находится %1:")
                    .arg(typeText(error.type)),
                LoadErrorText::tr("Переименуйте или удалите то, что там лежит, и установите "
                                  "тест заново из редактора теста кнопкой «Установить для "
                                  "теста».")};
    case K::NoCount:
        if (error.countText.isEmpty())
            return {LoadErrorText::tr("Файл с вопросами теста пуст:"), installAgain()};
        return {LoadErrorText::tr("В начале файла с вопросами теста стоит «%1», а не число "
                                  "вопросов:")
                    .arg(error.countText),
                fixCount()};
    case K::CountOutOfRange:
        return {LoadErrorText::tr("В файле с вопросами теста указано неверное число вопросов "
                                  "«%1»:")
                    .arg(error.countText),
                fixCount()};
    case K::Utf16WithoutMark:
        return {LoadErrorText::tr("Файл с вопросами теста сохранён в кодировке UTF-16 (%1) без "
                                  "метки в начале, и программа не может его прочитать:")
                    .arg(error.bigEndian ? QStringLiteral("big-endian")
                                         : QStringLiteral("little-endian")),
                LoadErrorText::tr("Откройте файл в Блокноте, выберите «Файл» → «Сохранить "
                                  "как», в списке «Кодировка» выберите «UTF-8» и сохраните "
                                  "файл.")};
    case K::Misaligned:
        return {LoadErrorText::tr("В файле с вопросами теста сдвинуты строки:"),
                LoadErrorText::tr("В строке %1 должна быть пустая строка между вопросами, а "
                                  "стоит текст; похоже, в вопросе %2 пропущена строка, и "
                                  "ответы учеников проверялись бы не по тем ответам. Откройте "
                                  "файл в редакторе теста: он покажет, где сдвиг.")
                    .arg(error.line)
                    .arg(error.question)};
    case K::NoDecoder:
        break;
    }
    // A fault of the build, not of the file: said for whoever built it.
    return {LoadErrorText::tr("Эта сборка Qt не умеет читать кодировку Windows-1251, поэтому "
                              "вопросы теста нельзя показать:"),
            LoadErrorText::tr("Нужна библиотека Qt с поддержкой кодировки Windows-1251 (сборка "
                              "с ICU).")};
}

} // namespace

QString loadErrorMessage(const LoadError &error)
{
    const Words words = wordsFor(error);
    // Windows users know paths by backslashes.
    return QStringLiteral("%1\n%2\n\n%3")
        .arg(words.what, QDir::toNativeSeparators(error.path), words.advice);
}

QString loadErrorLine(const LoadError &error)
{
    Words words = wordsFor(error);
    // The colon led to the path, which the report has already named.
    if (words.what.endsWith(QLatin1Char(':')))
        words.what.back() = QLatin1Char('.');
    return words.what + QLatin1Char(' ') + words.advice.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString loadErrorBoxTitle(const LoadError &error)
{
    const auto title = [] { return QCoreApplication::translate("main", "История Казахстана"); };
    if (error.language) {
        LanguageScope scope(*error.language);
        return title();
    }
    QString russian;
    {
        LanguageScope scope(TestLanguage::Russian);
        russian = title();
    }
    LanguageScope scope(TestLanguage::Kazakh);
    return russian + QStringLiteral(" — ") + title();
}

QString loadErrorBoxText(const LoadError &error)
{
    if (error.language) {
        LanguageScope scope(*error.language);
        return loadErrorMessage(error);
    }
    Words russian;
    {
        LanguageScope scope(TestLanguage::Russian);
        russian = wordsFor(error);
    }
    LanguageScope scope(TestLanguage::Kazakh);
    const Words kazakh = wordsFor(error);
    // The path once, under both sentences that lead to it.
    return QStringLiteral("%1\n%2\n%3\n\n%4\n\n%5")
        .arg(russian.what, kazakh.what, QDir::toNativeSeparators(error.path), russian.advice,
             kazakh.advice);
}
