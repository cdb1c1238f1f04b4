// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchangedialogs.h"

#include "dialogs.h"
#include "papertest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

namespace {

// The context of these texts in a translation.
struct ExchangeDialogText
{
    // Gives tr() to the free functions here, which have no QObject class of their own to translate
    // in.
    Q_DECLARE_TR_FUNCTIONS(ExchangeDialogText)
};

// Remarks shown in the box itself; the rest are in its details.
constexpr int RemarksShown = 10;

// The test window stays on top of every other window; a box that opened
// behind it would leave the editor looking frozen.
void showAboveTest(QMessageBox &box)
{
    // Set before exec() shows the box: changing a window flag on a visible widget hides it.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

// Blocks until the box is closed, so callers go on only after the teacher has answered it. With no
// remarks the box holds just the text.
void tell(QWidget *parent, QMessageBox::Icon icon, const QString &text,
          const QStringList &remarks = {})
{
    QString shown = text;
    if (!remarks.isEmpty()) {
        // With 12 remarks the box lists the first 10 and a line saying 2 more are in the details;
        // with exactly 10 it lists them all and has no such line.
        shown += QStringLiteral("\n\n") + remarks.mid(0, RemarksShown).join(u'\n');
        if (remarks.size() > RemarksShown)
            shown += u'\n'
                + ExchangeDialogText::tr("…и ещё %1 — в подробностях.")
                      .arg(remarks.size() - RemarksShown);
    }
    QMessageBox box(icon, editorTitle(), shown, QMessageBox::Ok, parent);
    // The details repeat the whole list, the first ten included, so that it can be read or copied
    // in one piece.
    if (remarks.size() > RemarksShown)
        box.setDetailedText(remarks.join(u'\n'));
    showAboveTest(box);
}

// The extensions the save dialog knows, each with the filter that gives it.
struct SaveType
{
    QString filter;
    // Without the leading dot; offerExchangeTypes() puts it in when it joins name and suffix.
    QString suffix;
};

// Built anew at each call, so the filters are in the language spoken at that moment.
QList<SaveType> exchangeTypes()
{
    return {{ExchangeDialogText::tr("Для Moodle, формат GIFT (*.gift)"), QStringLiteral("gift")},
            {ExchangeDialogText::tr("Для Moodle, формат Aiken (*.aiken.txt)"),
             QStringLiteral("aiken.txt")}};
}

// \a name without the extension of any type the dialog offers.
QString withoutKnownSuffix(const QString &name)
{
    // The longer «.aiken.txt» has to be tried before «.txt», or «algebra.aiken.txt» would be cut
    // to «algebra.aiken».
    for (const QString &suffix : {QStringLiteral(".aiken.txt"), QStringLiteral(".gift"),
                                  QStringLiteral(".dat"), QStringLiteral(".txt")}) {
        if (name.endsWith(suffix, Qt::CaseInsensitive))
            return name.chopped(suffix.size());
    }
    return name;
}

} // namespace

void offerExchangeTypes(QFileDialog &dialog)
{
    // Before «Все файлы», which stays last.
    QStringList filters = dialog.nameFilters();
    // The place of the last filter, or 0 in an empty list. With two filters it is 1: GIFT goes to
    // 1, Aiken to 2, and the old last one moves to 3.
    qsizetype at = std::max<qsizetype>(filters.size() - 1, 0);
    for (const SaveType &type : exchangeTypes())
        filters.insert(at++, type.filter);
    // Kept by value in the lambda, since the dialog's own default suffix is overwritten below;
    // choosing a type that is not Moodle's brings this one back.
    const QString testSuffix = dialog.defaultSuffix();
    dialog.setNameFilters(filters);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, testSuffix](const QString &filter) {
                         QString suffix = testSuffix;
                         for (const SaveType &type : exchangeTypes()) {
                             if (type.filter == filter)
                                 suffix = type.suffix;
                         }
                         dialog.setDefaultSuffix(suffix);
                         const QStringList typed = dialog.selectedFiles();
                         if (typed.isEmpty() || suffix.isEmpty())
                             return;
                         // With no name typed the selection can be the folder itself, which must
                         // not be renamed. Otherwise «algebra.dat» becomes «algebra.gift» when
                         // GIFT is chosen.
                         const QFileInfo file(typed.constFirst());
                         if (!file.fileName().isEmpty() && !file.isDir())
                             dialog.selectFile(withoutKnownSuffix(file.fileName()) + u'.'
                                               + suffix);
                     });
}

void reportImport(QWidget *parent, const QString &path, const ImportedTest &test)
{
    const QString file = QDir::toNativeSeparators(path);
    if (test.questions.isEmpty()) {
        tell(parent, QMessageBox::Critical,
             ExchangeDialogText::tr("В файле %1 нет ни одного вопроса с выбором одного "
                                    "верного ответа, а только такие есть в тесте.")
                 .arg(file),
             test.described());
        return;
    }
    if (test.remarks.isEmpty())
        return;
    // Both values go into one arg() call, so a «%2» within the file's name is not taken for the
    // place of the count.
    tell(parent, QMessageBox::Information,
         ExchangeDialogText::tr("Из файла %1 взяты вопросы: %2. Вот что в нём пропущено и что "
                                "нужно проверить (номера строк — в том файле):")
             .arg(file, QString::number(test.questions.size())),
         test.described());
}

bool exportForMoodle(QWidget *parent, const QString &path, ExchangeFormat format,
                     const QList<DraftQuestion> &questions, const QString &heading)
{
    const ExportedText text = exportedText(questions, format, heading);
    // Checked before writing, so a file already at the path is left as it was.
    if (text.questions == 0) {
        tell(parent, QMessageBox::Critical,
             ExchangeDialogText::tr("Файл для Moodle не записан: в тесте нет ни одного "
                                    "готового вопроса."),
             text.remarks);
        return false;
    }
    if (const std::optional<QString> error = writeFileAtomically(path, text.bytes)) {
        tell(parent, QMessageBox::Critical, *error);
        return false;
    }
    // The file is already written here: the remarks only inform, and the result stays true.
    if (!text.remarks.isEmpty())
        tell(parent, QMessageBox::Information,
             ExchangeDialogText::tr("Записан файл для Moodle (формат %1), вопросов: %2:\n%3\n\n"
                                    "Вот что в него не вошло:")
                 .arg(formatName(format), QString::number(text.questions),
                      QDir::toNativeSeparators(path)),
             text.remarks);
    return true;
}

std::unique_ptr<QFileDialog> pdfDialog(QWidget *parent, const QString &testPath)
{
    // completeBaseName() drops only the last extension: «algebra.v2.dat» suggests «algebra.v2.pdf»
    // in the same folder.
    const QString name = testPath.isEmpty()
        ? QDir::home().filePath(ExchangeDialogText::tr("Тест.pdf"))
        : QFileInfo(testPath).dir().filePath(QFileInfo(testPath).completeBaseName()
                                             + QStringLiteral(".pdf"));
    auto dialog = std::make_unique<QFileDialog>(parent, ExchangeDialogText::tr("Печать в PDF"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters({ExchangeDialogText::tr("Документы PDF (*.pdf)")});
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->selectFile(name);
    return dialog;
}

QString askPdfPath(const PathChooser &choose, QWidget *parent, const QString &testPath)
{
    // The dialog lives only until this statement ends, so the chooser must not keep a reference to
    // it.
    QString path = choose(*pdfDialog(parent, testPath));
    // The empty path of a cancelled dialog must stay empty, as callers take it for «do nothing».
    // Any extension counts: «algebra.txt» is kept as typed.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    return path;
}

bool printToPdf(QWidget *parent, const QString &path, const QList<DraftQuestion> &questions,
                TextEncoding encoding)
{
    // The whole document is made in memory first, so the file is touched only once there is
    // something complete to write.
    const QByteArray pdf = PaperTest::pdf(PaperTest::paperQuestions(questions),
                                          testLanguage(questions, encoding));
    if (const std::optional<QString> error = writeFileAtomically(path, pdf)) {
        tell(parent, QMessageBox::Critical, *error);
        return false;
    }
    return true;
}
