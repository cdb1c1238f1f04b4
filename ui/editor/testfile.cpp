#include "testfile.h"

#include "questionwriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("Не удалось сохранить тест в файл:\n%1\n\nПричина: %2.\n"
                          "Прежний файл, если он там был, остался без изменений.")
        .arg(QDir::toNativeSeparators(path), reason);
}

// The system's own words for the failure, for whoever has to fix it.
QString systemWords(const QSaveFile &file)
{
    const QString words = file.errorString();
    return words.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(words);
}

bool breaksFile(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QChar(26));
}

} // namespace

std::optional<LoadError> openTest(const QString &path, QList<DraftQuestion> &questions,
                                  FileFacts &facts)
{
    QuestionFile file;
    QuestionList read;
    uint8_t count = 0;
    FileFacts found;
    if (auto error = readQuestionFile(path, file, read, count, &found))
        return error;
    QList<DraftQuestion> drafts;
    for (int i = 0; i < count; ++i)
        drafts.append(decodeQuestion(read[size_t(i)], found.encoding));
    questions = drafts;
    facts = found;
    return std::nullopt;
}

QString whyNotWritable(const QList<DraftQuestion> &questions)
{
    if (questions.isEmpty())
        return QStringLiteral("в тесте нет ни одного вопроса");
    if (questions.size() > MaxQuestions)
        return QStringLiteral("в тесте больше %1 вопросов (сейчас их %2), а программа теста "
                              "читает не больше %1; удалите лишние")
            .arg(MaxQuestions)
            .arg(questions.size());
    for (int i = 0; i < questions.size(); ++i) {
        for (int f = int(Field::Question); f <= int(Field::Answer5); ++f) {
            if (breaksFile(questions[i].textOf(Field(f))))
                return QStringLiteral("в вопросе %1 есть управляющий знак (возврат каретки "
                                      "или Ctrl+Z), который разорвёт файл; удалите его")
                    .arg(i + 1);
        }
    }
    if (!encodeTest(questions))
        return QStringLiteral("в тексте есть знак, который нельзя записать ни в одной "
                              "кодировке");
    return {};
}

std::optional<SaveError> saveTest(const QString &path, const QList<DraftQuestion> &questions)
{
    using K = SaveError::Kind;
    const std::optional<EncodedTest> test = encodeTest(questions);
    if (!test)
        return SaveError{K::NotWritable, failure(path, whyNotWritable(questions))};

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const QFileInfo target(path);
        if (target.exists() && !target.isWritable())
            return SaveError{K::ReadOnly,
                             failure(path, QStringLiteral("файл защищён от записи")
                                               + systemWords(file))};
        return SaveError{K::NoFolderRights,
                         failure(path, QStringLiteral("в папке %1 нельзя создать файл: нет "
                                                      "прав на запись в неё, или её нет")
                                               .arg(QDir::toNativeSeparators(
                                                   target.absolutePath()))
                                           + systemWords(file))};
    }
    const QByteArray bytes = formatQuestionFile(test->questions, test->encoding);
    // A full disk can cut a write short without an error, and Qt 6.4's
    // commit() misses a flush that fails: both are checked here, and the
    // temporary file is thrown away rather than put over the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString words = systemWords(file);
        file.cancelWriting();
        file.commit();
        return SaveError{K::WriteFailed,
                         failure(path, QStringLiteral("файл не удалось записать целиком "
                                                      "(нет места на диске?)")
                                           + words)};
    }
    // commit() flushes the temporary file, syncs it to the disk and renames
    // it over the old one; on any failure it removes it again.
    if (!file.commit()) {
        if (file.error() == QFileDevice::RenameError)
            return SaveError{K::CannotReplace,
                             failure(path, QStringLiteral("новый файл не удалось поставить на "
                                                          "место прежнего: прежний занят "
                                                          "другой программой или принадлежит "
                                                          "другому пользователю")
                                               + systemWords(file))};
        return SaveError{K::WriteFailed,
                         failure(path, QStringLiteral("файл не удалось записать целиком "
                                                      "(нет места на диске?)")
                                           + systemWords(file))};
    }
    return std::nullopt;
}
