// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

/// The few of Qt's texts that its Russian catalogue leaves in Latin letters,
/// or words so that a box reads wrong.
class CatalogueGaps : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override
    {
        // The message box button, which Russian Windows also writes «ОК».
        if (qstrcmp(context, "QPlatformTheme") == 0) {
            if (qstrcmp(sourceText, "OK") == 0)
                return QStringLiteral("ОК");
            if (qstrcmp(sourceText, "&OK") == 0)
                return QStringLiteral("&ОК");
            // The catalogue's «Отклонить» ("decline") beside «Сохранить» in
            // the editor's unsaved-changes box; Windows, and Qt's own macOS
            // text, say «Не сохранять».
            if (qstrcmp(sourceText, "Discard") == 0)
                return QStringLiteral("Не сохранять");
        }
        return QString();
    }
};

} // namespace

bool installQtTranslation(QCoreApplication &app)
{
    // Owned by the application, which outlives every translated text.
    auto *catalogue = new QTranslator(&app);
    if (!catalogue->load(QStringLiteral(":/translations/qtbase_ru.qm"))) {
        delete catalogue;
        return false;
    }
    // The one installed last is asked first.
    return QCoreApplication::installTranslator(catalogue)
        && QCoreApplication::installTranslator(new CatalogueGaps(&app));
}

bool installRussianTranslation(QCoreApplication &app)
{
    if (!installQtTranslation(app))
        return false;
    // The editor's own words after a number, in their Russian forms.
    auto *plurals = new QTranslator(&app);
    if (!plurals->load(QStringLiteral(":/translations/kazhistory_ru.qm"))) {
        delete plurals;
        return false;
    }
    return QCoreApplication::installTranslator(plurals);
}
