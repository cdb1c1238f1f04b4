// SPDX-License-Identifier: GPL-3.0-or-later
// Read rights on Linux and other Unix systems: the read permission for
// others.
#include "readaccess.h"

#include <QFile>

namespace ReadAccess {

QString grantToAllUsers(const QString &path)
{
    QFile file(path);
    if (!file.setPermissions(file.permissions() | QFileDevice::ReadGroup
                             | QFileDevice::ReadOther))
        return file.errorString();
    return QString();
}

bool allUsersMayRead(const QString &path)
{
    return QFile::permissions(path).testFlag(QFileDevice::ReadOther);
}

QString grantCommand(const QString &path)
{
    return QStringLiteral("sudo chmod a+r %1").arg(path);
}

} // namespace ReadAccess
