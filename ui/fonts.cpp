// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include "standins.h"

#include <QFontDatabase>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <iterator>


namespace {

// The families the system has, and the stand-ins the program has loaded.
// Found once: hasFamily() asks fontconfig to resolve aliases each time, 3 M
// instructions a call at start-up.
QSet<QString> &presentFamilies()
{
    static QSet<QString> families = [] {
        QSet<QString> installed;
        for (const QString &name : QFontDatabase::families()) {
            // A family that two foundries give is listed as "Family [Foundry]".
            const qsizetype foundry = name.endsWith(u']') ? name.lastIndexOf(QStringLiteral(" [")) : -1;
            installed.insert(foundry > 0 ? name.left(foundry) : name);
        }
        return installed;
    }();
    return families;
}

// The design faces the system lacks, face and stand-in alike: their stand-in
// files are the program's own.
const QSet<QByteArray> &missingFaces()
{
    static const QSet<QByteArray> faces = [] {
        const QSet<QString> &installed = presentFamilies();
        QSet<QByteArray> missing;
        for (const StandInFile &file : StandInFiles) {
            if (!installed.contains(QLatin1String(file.design))
                && !installed.contains(QLatin1String(file.family)))
                missing.insert(file.design);
        }
        return missing;
    }();
    return faces;
}

// The missing faces whose stand-in files are not in yet.
QSet<QByteArray> &facesToLoad()
{
    static QSet<QByteArray> faces = missingFaces();
    return faces;
}

// Loads the stand-in files of \a design if the system lacks both faces.
// Every face was checked before any file went in: a face's first file would
// make its family look installed and keep its other styles out.
void loadStandIn(const char *design)
{
    if (!facesToLoad().remove(design))
        return;
    for (const StandInFile &file : StandInFiles) {
        if (qstrcmp(file.design, design) != 0)
            continue;
        if (QFontDatabase::addApplicationFont(QString::fromUtf8(file.path)) < 0)
            qWarning("Font file %s could not be loaded", file.path);
        else
            presentFamilies().insert(QLatin1String(file.family));
    }
}

} // namespace

namespace Fonts {

void registerFaces()
{
    facesToLoad();
}

QFont face(const char *family, int pixels, bool bold, bool italic)
{
    // A face's files go in when it is first asked for: Tahoma, which only the
    // correct-answers window uses, costs 4.3 M instructions at start-up.
    loadStandIn(family);
    // The design face first, then its stand-in, each only where the system
    // has it (or has it from us): Qt asks fontconfig for the fallbacks of a
    // family it lacks or of a second one: -16 M instructions at start-up.
    QStringList families{QLatin1String(family)};
    for (const StandInFile &file : StandInFiles) {
        const QString standIn = QLatin1String(file.family);
        if (qstrcmp(file.design, family) == 0 && !families.contains(standIn))
            families.append(standIn);
    }
    QStringList present;
    std::copy_if(families.cbegin(), families.cend(), std::back_inserter(present),
                 [](const QString &name) { return presentFamilies().contains(name); });
    QFont font;
    // A face whose stand-in could not be loaded keeps the whole list.
    font.setFamilies(present.isEmpty() ? families : present);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

bool usesOwnFiles(const char *family)
{
    return missingFaces().contains(family);
}

} // namespace Fonts
