// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfiledialog.h"

#include "dialogs.h"
#include "exchangedialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QListView>
#include <QSortFilterProxyModel>

namespace {

// The context of these texts in a translation.
struct FileDialogText
{
    Q_DECLARE_TR_FUNCTIONS(FileDialogText)
};

// Qt's dialog greys out the files its name filter does not match (the
// model's nameFilterDisables); this hides them, but for names without an
// extension, which it makes choosable.
class WithoutExtension : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // Qt's dialog asks with its file model's indexes at times.
        const QModelIndex source = index.model() == sourceModel() ? index : mapToSource(index);
        Qt::ItemFlags flags = sourceModel()->flags(source);
        if (source.isValid() && withoutExtension(source))
            flags |= Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        return flags;
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        return sourceModel()->flags(index).testFlag(Qt::ItemIsEnabled)
            || withoutExtension(index);
    }

private:
    bool withoutExtension(const QModelIndex &index) const
    {
        const auto *files = static_cast<const QFileSystemModel *>(sourceModel());
        return !files->isDir(index) && !files->fileName(index).contains(QLatin1Char('.'));
    }
};

} // namespace

namespace TestFileDialog {

QString exec(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::unique_ptr<QFileDialog> openDialog(QWidget *parent, const QString &folder)
{
    auto dialog = std::make_unique<QFileDialog>(parent, FileDialogText::tr("Открыть тест"), folder);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setNameFilters({FileDialogText::tr("Файлы теста: .dat, .txt, Moodle (.gift) и без "
                                            "расширения (*.dat *.txt *.gift *.)"),
                            FileDialogText::tr("Все файлы (*)")});
    // Qt's dialog makes its widgets when it is shown, in exec().
    QFileDialog *made = dialog.get();
    QMetaObject::invokeMethod(
        made, [made] { showFilesWithoutExtension(*made); }, Qt::QueuedConnection);
    return dialog;
}

QString openFileName(const PathChooser &choose, QWidget *parent, const QString &folder)
{
    return choose(*openDialog(parent, folder));
}

std::unique_ptr<QFileDialog> saveDialog(QWidget *parent, const QString &start)
{
    auto dialog = std::make_unique<QFileDialog>(parent, FileDialogText::tr("Сохранить тест"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters({FileDialogText::tr("Файлы теста (*.dat *.txt)"),
                            FileDialogText::tr("Все файлы (*)")});
    dialog->setDefaultSuffix(QStringLiteral("dat"));
    offerExchangeTypes(*dialog);
    dialog->selectFile(start);
    return dialog;
}

QString saveFileName(const PathChooser &choose, QWidget *parent, const QString &start)
{
    QString path = choose(*saveDialog(parent, start));
    if (path.isEmpty())
        return {};
    // A dialog that left the extension off did not ask about the file with it.
    if (!QFileInfo(path).fileName().contains(QLatin1Char('.'))) {
        path += QStringLiteral(".dat");
        if (QFileInfo::exists(path)
            && askUser(parent,
                       FileDialogText::tr("Файл %1 уже есть. Заменить его?")
                           .arg(QDir::toNativeSeparators(path)),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes)
            return {};
    }
    return path;
}

void showFilesWithoutExtension(QFileDialog &dialog)
{
    auto *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
    if (!list || dialog.proxyModel())
        return; // a native dialog, which takes «*.» itself; or done already
    auto *files = qobject_cast<QFileSystemModel *>(list->model());
    if (!files)
        return;
    files->setNameFilterDisables(true);
    dialog.setProxyModel(new WithoutExtension(&dialog));
}

} // namespace TestFileDialog
