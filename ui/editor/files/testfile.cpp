// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile.h"

#include "atomicwrite.h"
#include "questionfile.h"
#include "questionwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The context of these texts in a translation.
struct TestFileText
{
    Q_DECLARE_TR_FUNCTIONS(TestFileText)
};

QString failure(const QString &path, const QString &reason, bool existed)
{
    const QString said = TestFileText::tr("Не удалось сохранить тест в файл:\n%1\n\nПричина: %2.")
                             .arg(QDir::toNativeSeparators(path), reason);
    return existed ? said + TestFileText::tr("\nПрежний файл остался без изменений.") : said;
}

// The system's own words for the failure, for whoever has to fix it.
QString systemWords(const QString &words)
{
    return words.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(words);
}

} // namespace

std::variant<OpenedTest, LoadError> openTest(const QString &path)
{
    QuestionFile file;
    if (std::optional<LoadError> error = file.open(path))
        return *std::move(error);
    QByteArray data = file.readAll();
    file.close();
    return openTest(path, std::move(data));
}

std::variant<OpenedTest, LoadError> openTest(const QString &path, QByteArray data)
{
    ReadResult read = parseQuestions(path, std::move(data));
    if (auto *error = std::get_if<LoadError>(&read))
        return *error;
    const LoadedTest &test = std::get<LoadedTest>(read);
    OpenedTest opened;
    opened.facts = test.facts;
    for (const Question &question : test.questions)
        opened.questions.append(decodeQuestion(question, test.facts.encoding));
    const int count = int(test.questions.size());
    opened.leftovers = leftoversOf(test.facts, count);
    return opened;
}

QString whyNotWritable(const QList<DraftQuestion> &questions)
{
    if (questions.isEmpty())
        return TestFileText::tr("в тесте нет ни одного вопроса");
    if (!QuestionFormat::isQuestionCount(questions.size()))
        return TestFileText::tr("в тесте больше %1 вопросов (сейчас их %2), а программа теста "
                              "читает не больше %1; удалите лишние")
            .arg(MaxQuestions)
            .arg(questions.size());
    for (int i = 0; i < questions.size(); ++i) {
        for (int f = int(Field::Question); f <= int(Field::Answer5); ++f) {
            if (QuestionFormat::forbiddenCharacterAt(questions[i].textOf(Field(f))) >= 0)
                return TestFileText::tr("в вопросе %1 стоит невидимый служебный знак, который "
                                        "нельзя записать в файл теста; удалите его (редактор "
                                        "показывает, где он)")
                    .arg(i + 1);
        }
    }
    if (!encodeTest(questions))
        return TestFileText::tr("в тексте есть знак, который нельзя записать ни в одной "
                              "кодировке");
    return {};
}

std::optional<SaveError> saveTest(const QString &path, const QList<DraftQuestion> &questions,
                                  const QString &countLineRest)
{
    using K = SaveError::Kind;
    const bool existed = QFileInfo::exists(path);
    const std::optional<EncodedTest> test = encodeTest(questions, countLineRest);
    if (!test)
        return SaveError{K::NotWritable, failure(path, whyNotWritable(questions), existed)};
    // Elsewhere than on Windows the rename below would succeed, and the test
    // would go on with the file it had read: the teacher is told either way.
    if (QuestionFile::isHeld(path))
        return SaveError{K::HeldByTest,
                         failure(path, TestFileText::tr("программа теста сейчас открыта и держит "
                                                        "этот файл; закройте её и сохраните "
                                                        "тест снова"),
                                 existed)};

    const QByteArray bytes =
        formatQuestionFile(test->questions, test->encoding, test->countLineRest);
    const std::optional<WriteFailure> failed = writeAtomically(path, bytes);
    if (!failed)
        return std::nullopt;
    const QString words = systemWords(failed->systemWords);
    switch (failed->step) {
    case WriteFailure::Step::Open: {
        const QFileInfo target(path);
        // The system's words would only say the same again.
        if (target.exists() && !target.isWritable())
            return SaveError{K::ReadOnly,
                             failure(path,
                                     TestFileText::tr("файл защищён от записи; сохраните тест "
                                                      "в другой файл командой «Файл» → "
                                                      "«Сохранить как…»"),
                                     existed)};
        return SaveError{K::NoFolderRights,
                         failure(path,
                                 TestFileText::tr("в папке %1 нельзя создать файл: нет прав на "
                                                  "запись в неё, или её нет")
                                         .arg(QDir::toNativeSeparators(target.absolutePath()))
                                     + words,
                                 existed)};
    }
    case WriteFailure::Step::Replace:
        return SaveError{K::CannotReplace,
                         failure(path,
                                 TestFileText::tr("новый файл не удалось поставить на место "
                                                  "прежнего: прежний занят другой "
                                                  "программой или принадлежит другому "
                                                  "пользователю")
                                     + words,
                                 existed)};
    case WriteFailure::Step::Write:
    case WriteFailure::Step::Commit:
        break;
    }
    return SaveError{K::WriteFailed,
                     failure(path,
                             TestFileText::tr("файл не удалось записать целиком (нет места "
                                              "на диске?)")
                                 + words,
                             existed)};
}

std::optional<QByteArray> testFileBytes(const QList<DraftQuestion> &questions,
                                        const QString &countLineRest)
{
    const std::optional<EncodedTest> test = encodeTest(questions, countLineRest);
    if (!test)
        return std::nullopt;
    return formatQuestionFile(test->questions, test->encoding, test->countLineRest);
}
