// SPDX-License-Identifier: GPL-3.0-or-later
// Read rights on Windows: an entry for the local Users group in the file's
// access list.
#include "readaccess.h"

#include <QDir>

#include <qt_windows.h>
#include <aclapi.h>

namespace ReadAccess {

namespace {

// The well-known SID of the local Users group, S-1-5-32-545.
struct UsersSid
{
    PSID sid = nullptr;
    UsersSid()
    {
        SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
        AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_USERS, 0,
                                 0, 0, 0, 0, 0, &sid);
    }
    ~UsersSid()
    {
        if (sid)
            FreeSid(sid);
    }
};

QString systemWords(DWORD code)
{
    wchar_t *text = nullptr;
    const DWORD size = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                          | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0,
                                      nullptr);
    const QString words = QString::fromWCharArray(text, int(size)).trimmed();
    LocalFree(text);
    return words.isEmpty() ? QString::number(code) : words;
}

LPWSTR widePath(const QString &native)
{
    // The security functions take the path as non-const; they do not change it.
    return const_cast<LPWSTR>(reinterpret_cast<LPCWSTR>(native.utf16()));
}

} // namespace

QString grantToAllUsers(const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    const UsersSid users;
    if (!users.sid)
        return systemWords(GetLastError());
    PACL oldAcl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    DWORD status = GetNamedSecurityInfoW(widePath(native), SE_FILE_OBJECT,
                                         DACL_SECURITY_INFORMATION, nullptr, nullptr, &oldAcl,
                                         nullptr, &descriptor);
    if (status != ERROR_SUCCESS)
        return systemWords(status);

    EXPLICIT_ACCESSW access{};
    access.grfAccessPermissions = FILE_GENERIC_READ;
    access.grfAccessMode = GRANT_ACCESS;
    access.grfInheritance = NO_INHERITANCE;
    access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    access.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
    access.Trustee.ptstrName = static_cast<LPWSTR>(users.sid);
    PACL newAcl = nullptr;
    status = SetEntriesInAclW(1, &access, oldAcl, &newAcl);
    if (status == ERROR_SUCCESS) {
        status = SetNamedSecurityInfoW(widePath(native), SE_FILE_OBJECT,
                                       DACL_SECURITY_INFORMATION, nullptr, nullptr, newAcl,
                                       nullptr);
        LocalFree(newAcl);
    }
    LocalFree(descriptor);
    return status == ERROR_SUCCESS ? QString() : systemWords(status);
}

bool allUsersMayRead(const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    PACL acl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(widePath(native), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                              nullptr, nullptr, &acl, nullptr, &descriptor)
        != ERROR_SUCCESS)
        return false;
    // No access list at all lets everyone in.
    bool allowed = acl == nullptr;
    for (DWORD i = 0; acl && i < acl->AceCount && !allowed; ++i) {
        void *entry = nullptr;
        if (!GetAce(acl, i, &entry))
            continue;
        const auto *header = static_cast<ACE_HEADER *>(entry);
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        auto *ace = static_cast<ACCESS_ALLOWED_ACE *>(entry);
        const PSID sid = reinterpret_cast<PSID>(&ace->SidStart);
        // Users, Everyone and Authenticated Users each hold every account
        // a student signs in with.
        const bool everyAccount = IsWellKnownSid(sid, WinBuiltinUsersSid)
            || IsWellKnownSid(sid, WinWorldSid) || IsWellKnownSid(sid, WinAuthenticatedUserSid);
        allowed = everyAccount
            && (ace->Mask & (FILE_READ_DATA | GENERIC_READ | GENERIC_ALL)) != 0;
    }
    LocalFree(descriptor);
    return allowed;
}

QString grantCommand(const QString &path)
{
    return QStringLiteral("icacls \"%1\" /grant *S-1-5-32-545:R")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace ReadAccess
