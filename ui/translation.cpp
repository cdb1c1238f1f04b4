// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QTranslator>

namespace {

/// The few of Qt's texts that its Russian catalogue leaves in Latin letters,
/// or words so that a box reads wrong.
class RussianCatalogueGaps : public QTranslator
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

struct Installed
{
    TestLanguage language = TestLanguage::Russian;
    /// Owned by the application, which outlives every translated text.
    QList<QPointer<QTranslator>> catalogues;
};

Installed &installed()
{
    static Installed state;
    return state;
}

bool install(QTranslator *catalogue, const QString &file)
{
    if (!file.isEmpty() && !catalogue->load(file)) {
        delete catalogue;
        return false;
    }
    installed().catalogues << catalogue;
    return QCoreApplication::installTranslator(catalogue);
}

} // namespace

bool useLanguage(TestLanguage language)
{
    QCoreApplication *app = QCoreApplication::instance();
    Installed &state = installed();
    for (const QPointer<QTranslator> &catalogue : std::as_const(state.catalogues))
        delete catalogue.data(); // leaves the application as it goes
    state.catalogues.clear();
    state.language = language;

    const auto file = [](const char *name) {
        return QStringLiteral(":/translations/%1.qm").arg(QLatin1String(name));
    };
    // The one installed last is asked first.
    if (language == TestLanguage::Kazakh)
        return install(new QTranslator(app), file("qtbase_kk"))
            && install(new QTranslator(app), file("kazhistory_kk"));
    return install(new QTranslator(app), file("qtbase_ru"))
        && install(new RussianCatalogueGaps(app), QString())
        && install(new QTranslator(app), file("kazhistory_ru"));
}

TestLanguage currentLanguage()
{
    return installed().language;
}

LanguageScope::LanguageScope(TestLanguage language)
    : m_previous(currentLanguage())
{
    if (language != m_previous)
        useLanguage(language);
}

LanguageScope::~LanguageScope()
{
    if (currentLanguage() != m_previous)
        useLanguage(m_previous);
}
