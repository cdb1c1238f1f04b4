// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Read rights for every account of the PC on an installed question file.
///
/// On Windows a file made in C:\Windows\Temp can be read by the account that
/// made it, SYSTEM and the administrators, but not by other users: the
/// folder's permissions give ordinary users the right to make files there,
/// and the maker alone is their owner. Students who sign in with their own
/// accounts would then be refused the teacher's test.
///
/// Each system has its own file: readaccess_win.cpp and readaccess_unix.cpp.
namespace ReadAccess {

/// Lets the local Users group (S-1-5-32-545) read \a path, as
/// `icacls PATH /grant *S-1-5-32-545:R` would; elsewhere gives everyone read
/// permission. Returns the system's words on failure, an empty string on
/// success.
QString grantToAllUsers(const QString &path);

/// True if every account may read \a path: on Windows, if the local Users
/// group, Everyone or Authenticated Users may; elsewhere, if others may.
bool allUsersMayRead(const QString &path);

/// The command an administrator runs to grant the same by hand.
QString grantCommand(const QString &path);

} // namespace ReadAccess
