// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileactions.h"

#include "dialogs.h"
#include "exchangedialogs.h"
#include "exchangefile.h"
#include "livechecks.h"
#include "loaderrortext.h"
#include "questionfile.h"
#include "realigndialog.h"
#include "testdocument.h"
#include "testfile.h"
#include "testfiledialog.h"

#include <QDir>
#include <QFileInfo>
#include <QKeySequence>

#include <utility>
#include <variant>

namespace {

QString undoKey()
{
    return QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText);
}

} // namespace

FileActions::FileActions(TestDocument &document, LiveChecks &checks, const QString &installPath,
                         QWidget *window)
    : QObject(window)
    , m_document(document)
    , m_checks(checks)
    , m_installPath(installPath)
    , m_window(window)
{
}

void FileActions::newTest()
{
    m_document.reset({DraftQuestion()});
}

void FileActions::open()
{
    if (!maybeSave())
        return;
    const QString path = TestFileDialog::openFileName(m_choosePath, m_window,
                                                      QFileInfo(m_document.path()).absolutePath());
    if (!path.isEmpty())
        openFile(path);
}

bool FileActions::openFile(const QString &path)
{
    const AnyTestFile read = readAnyTestFile(path);
    if (const auto *imported = std::get_if<ImportedTest>(&read))
        return openImported(path, *imported);
    if (const auto *error = std::get_if<LoadError>(&read)) {
        // The test program's advice for a missing file is to install one
        // with this editor: here the teacher only needs to know it is not there.
        tellUser(m_window, QMessageBox::Critical,
                 error->kind == LoadError::Kind::Missing
                     ? tr("Файл не найден:\n%1").arg(QDir::toNativeSeparators(path))
                     : loadErrorMessage(*error));
        return false;
    }
    const OpenedTest &test = std::get<OpenedTest>(read);
    showOpened(path, test);
    emit said(test.leftovers.lines.isEmpty()
                  ? tr("Открыт файл %1.").arg(QDir::toNativeSeparators(path))
                  : tr("Открыт файл %1. В нём есть текст, который программа теста не "
                       "прочитает: он показан справа вверху.")
                        .arg(QDir::toNativeSeparators(path)));
    return true;
}

bool FileActions::openInstalledTest()
{
    // Edited as the same file as «Открыть» would give: in Qt's form of the path.
    const QString path = QDir::fromNativeSeparators(m_installPath);
    const QString shown = QDir::toNativeSeparators(path);
    // The test program's own file: never taken for a Moodle one.
    const std::variant<OpenedTest, LoadError> opened = openTest(path);
    if (const auto *error = std::get_if<LoadError>(&opened)) {
        // No test installed yet is the usual first start: nothing to say.
        // A faulty one the teacher learns of without a window in the way;
        // opening it shows what is wrong.
        if (error->kind != LoadError::Kind::Missing)
            emit said(tr("Тест, установленный для учеников, не открылся: %1. Откройте этот "
                         "файл («Файл» → «Открыть…»), и редактор покажет, что с ним не так.")
                          .arg(shown));
        return false;
    }
    const OpenedTest &test = std::get<OpenedTest>(opened);
    showOpened(path, test);
    emit said(test.leftovers.lines.isEmpty()
                  ? tr("Открыт тест, установленный для учеников: %1").arg(shown)
                  : tr("Открыт тест, установленный для учеников: %1. В нём есть текст, "
                       "который программа теста не прочитает: он показан справа вверху.")
                        .arg(shown));
    return true;
}

void FileActions::showOpened(const QString &path, const OpenedTest &test)
{
    // The live checks check the test as it comes in, the file's own faults
    // included; they go once the test is saved in the right form.
    m_document.reset(test.questions, path, test.facts, test.leftovers);
    emit opened();
}

bool FileActions::openImported(const QString &path, const ImportedTest &test)
{
    reportImport(m_window, path, test);
    if (test.questions.isEmpty())
        return false;
    // A new test, never saved: saving asks for a name and cannot write over
    // the file the questions came from. Until it is saved, closing it asks.
    m_document.resetUnsaved(test.questions);
    m_checks.setImportReport(path, test.remarks);
    emit opened();
    emit said(tr("Взяты вопросы из файла %1. Сохраните их как тест: «Файл» → "
                 "«Сохранить как…».")
                  .arg(QDir::toNativeSeparators(path)));
    return true;
}

bool FileActions::save()
{
    return m_document.path().isEmpty() ? saveAs() : saveTo(m_document.path());
}

bool FileActions::saveAs()
{
    const QString start = m_document.path().isEmpty()
        ? QDir::home().filePath(QStringLiteral("Dtest.dat"))
        : m_document.path();
    const QString path = TestFileDialog::saveFileName(m_choosePath, m_window, start);
    return !path.isEmpty() && (exportFormatOf(path) ? exportTo(path) : saveTo(path));
}

bool FileActions::saveTo(const QString &path)
{
    if (!settleLostLines(tr("Сохранить &без этих строк")))
        return false;
    if (const std::optional<SaveError> error =
            saveTest(path, m_document.questions(), m_document.countLineRest())) {
        tellUser(m_window, QMessageBox::Critical, error->message);
        return false;
    }
    m_document.markSaved(path);
    emit said(tr("Тест сохранён: %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool FileActions::exportTo(const QString &path)
{
    const std::optional<ExchangeFormat> format = exportFormatOf(path);
    if (!format || !settleLostLines(tr("Записать &без этих строк")))
        return false;
    if (!exportForMoodle(m_window, path, *format, m_document.questions(),
                         m_document.countLineRest()))
        return false;
    emit said(tr("Записан файл для Moodle: %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

void FileActions::printPaper()
{
    const QString path = askPdfPath(m_choosePath, m_window, m_document.path());
    if (!path.isEmpty())
        printTo(path);
}

bool FileActions::printTo(const QString &path)
{
    if (!printToPdf(m_window, path, m_document.questions(), m_document.encoding()))
        return false;
    emit said(tr("Тест на бумаге и ключ к нему записаны: %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool FileActions::install()
{
    // The live checks have followed every change: what they found is the
    // test as it is now, and nothing needs checking again.
    return settleLostLines(tr("Установить &без этих строк"))
        && installTest(m_window, m_installPath, m_document.questions(), m_checks.problems(),
                       m_document.countLineRest());
}

bool FileActions::realign()
{
    const std::optional<Realignment> &realignment = m_document.realignment();
    if (!realignment)
        return false;
    RealignDialog dialog(*realignment, m_document.questions(), m_document.isModified(),
                         m_window);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_document.realign();
    emit realigned();
    emit said(tr("Строки выровнены. Отменить: %1").arg(undoKey()));
    return true;
}

bool FileActions::settleLostLines(const QString &dropText)
{
    // Realigned, the test may still leave lines unread: asked again, without
    // the offer to realign.
    while (!m_document.leftovers().lines.isEmpty()) {
        switch (askAboutLostLines(m_window, m_document.leftovers().lines,
                                  m_document.realignment().has_value(), dropText)) {
        case LostLinesChoice::Realign:
            if (!realign())
                return false;
            break;
        case LostLinesChoice::Drop:
            return true;
        case LostLinesChoice::Cancel:
            return false;
        }
    }
    return true;
}

bool FileActions::maybeSave()
{
    if (!m_document.isModified())
        return true;
    switch (askUser(m_window, tr("Тест изменён. Сохранить изменения?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    QMessageBox::Save)) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void FileActions::setPathChooser(PathChooser choose)
{
    m_choosePath = std::move(choose);
}
