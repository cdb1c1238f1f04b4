# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer, kazhistory-<version>-setup.exe, built by
# scripts/windows.sh with Debian's makensis:
#
#   makensis -INPUTCHARSET UTF8 -DVERSION=1.0 -DVERSION4=1.0.0.0 \
#       -DSTAGE=<the zip's folder> -DICON=resources/app.ico \
#       -DLICENSES=<licenses.nsh> -DOUTFILE=<setup.exe> kazhistory.nsi
#
# LICENSES names a file with two macros, InstallLicenses and
# UninstallLicenses, that install and remove each file of the zip's
# licenses folder by name; scripts/windows.sh writes it from the folder.
#
# Per-machine into Program Files, both programs and the guide in the Start
# menu for all users, an entry in Apps & features. Silent: setup.exe /S. The
# uninstaller removes what the installer put in place and nothing else: a
# question file in C:\Windows\Temp, the sample's or the teacher's, stays.
#
# This installer and the MSI (kazhistory.wxs) refuse to install over each
# other: each says which «История Казахстана» to remove first in Apps &
# features, and a silent run ends with a non-zero code, having written
# nothing. They do not take each other over: a package that Group Policy
# assigned comes back at the next start if something else removes it, and
# Windows Installer keeps its own record of its files, which an NSIS
# uninstaller does not update. The MSI is found by its UpgradeCode, which
# this script reads from kazhistory.wxs.
#
# Uninstalling. Started as plain uninstall.exe, NSIS's uninstaller copies
# itself into a ~nsu*.tmp folder in Temp, starts the copy and returns at
# once, before any of this script runs. Started with _?=<its folder> it runs
# in place and whoever started it waits for it, but it cannot delete its own
# file. As no program can wait for the removal of its own file:
# - the silent command registered in Apps & features (QuietUninstallString)
#   and shown in the guide runs it in place and then deletes uninstall.exe
#   and the folder with cmd: it returns when everything is gone;
# - a plain uninstall.exe [/S] still returns early; its copy in Temp starts
#   itself again under a hidden cmd, which waits for it and then removes the
#   ~nsu*.tmp folder.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh
!include ${LICENSES}

!define PRODUCT "История Казахстана"
!define PUBLISHER "Разработчики программы «История Казахстана»"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KazHistory"
!define MENU_FOLDER "$SMPROGRAMS\${PRODUCT}"
!define GUIDE_SHORTCUT "Инструкция"
!define QUESTION_FILE "$WINDIR\Temp\Dtest.dat"
# makensis works in the folder of this script.
!searchparse /file "kazhistory.wxs" `UpgradeCode="` MSI_UPGRADE_CODE `"`
# Runs the uninstaller in place and waits for it; then uninstall.exe, which
# it could not delete, and the folder, if nothing else is left in it.
!define WAITING_UNINSTALL `"$SYSDIR\cmd.exe" /d /c start "" /wait "$INSTDIR\uninstall.exe" /S _?=$INSTDIR&& del "$INSTDIR\uninstall.exe"&& rd "$INSTDIR"`

Name "«${PRODUCT}»"
OutFile "${OUTFILE}"
# An ASCII folder name: paths typed into a command prompt or a script, and
# programs that handle only the system's code page, take it as it is.
InstallDir "$PROGRAMFILES64\KazHistory"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы «${PRODUCT}»"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© 2026 ${PUBLISHER}; GNU GPL 3 или новее"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_SMALLDESC
# Says where the sample goes and whether a test is already there; set in .onInit.
Var SampleNote
!define MUI_COMPONENTSPAGE_TEXT_TOP "$SampleNote"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Открыть инструкцию"

!define MUI_WELCOMEPAGE_TEXT "Программа установит на этот компьютер тест «${PRODUCT}» \
    и редактор вопросов «Редактор теста» для всех пользователей и добавит их в меню «Пуск».$\r$\n$\r$\n\
    Это свободная программа: её можно копировать и передавать другим на условиях \
    GNU GPL версии 3 или новее (папка licenses в папке программы).$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Russian"

Section "Программа теста и редактор вопросов" SecProgram
    SectionIn RO
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File "${STAGE}/kazhistory.exe"
    File "${STAGE}/kazhistory-editor.exe"
    File "${STAGE}/Dtest.dat"
    File "${STAGE}/README.txt"
    SetOutPath "$INSTDIR\licenses"
    !insertmacro InstallLicenses
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateDirectory "${MENU_FOLDER}"
    CreateShortCut "${MENU_FOLDER}\${PRODUCT}.lnk" "$INSTDIR\kazhistory.exe" "" \
        "$INSTDIR\kazhistory.exe" 0 SW_SHOWNORMAL "" "Тест по истории Казахстана"
    CreateShortCut "${MENU_FOLDER}\Редактор теста.lnk" "$INSTDIR\kazhistory-editor.exe" "" \
        "$INSTDIR\kazhistory-editor.exe" 0 SW_SHOWNORMAL "" \
        "Вопросы для теста: набрать, проверить, установить для теста"
    CreateShortCut "${MENU_FOLDER}\${GUIDE_SHORTCUT}.lnk" "$INSTDIR\README.txt" "" "" 0 \
        SW_SHOWNORMAL "" "Как установить тест, провести его и что значат сообщения программы"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kazhistory.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '${WAITING_UNINSTALL}'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

# Off where a question file is already in place: a teacher's test is never
# replaced, and an installer run again after the sample was taken away does
# not bring it back unasked. /NOSAMPLE on the command line leaves it out.
Section /o "Пример теста (30 вопросов)" SecSample
    ${IfNot} ${FileExists} "${QUESTION_FILE}"
        SetOverwrite off
        SetOutPath "$WINDIR\Temp"
        File "${STAGE}/Dtest.dat"
        SetOverwrite on
        SetOutPath "$INSTDIR"
        # Made by the administrator's account, the file would be readable by
        # no student's: Windows gives ordinary users no read access to
        # another account's files in that folder. The local Users group by
        # its well-known SID, whatever the language of Windows.
        nsExec::ExecToLog '"$SYSDIR\icacls.exe" "${QUESTION_FILE}" /grant *S-1-5-32-545:R'
        Pop $0
        ${If} $0 != 0
            DetailPrint "Не удалось дать группе «Пользователи» право на чтение ${QUESTION_FILE} (код $0)."
        ${EndIf}
    ${EndIf}
SectionEnd

# Two lines fit the description box under the list.
!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "Тест, «Редактор теста», инструкция и \
        лицензии; ярлыки в меню «Пуск»."
    !insertmacro MUI_DESCRIPTION_TEXT ${SecSample} "30 вопросов в ${QUESTION_FILE}. \
        Тест, который там уже есть, не заменяется."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
    Call RefuseOverMsi
    ${If} ${FileExists} "${QUESTION_FILE}"
        StrCpy $SampleNote "В ${QUESTION_FILE} уже есть тест. Он останется как есть, \
            даже если отметить «Пример теста»: пример тогда будет только в папке программы."
    ${Else}
        StrCpy $SampleNote "«Пример теста» положит 30 вопросов в ${QUESTION_FILE}: \
            оттуда программа теста берёт вопросы."
        ${GetParameters} $0
        ClearErrors
        ${GetOptions} $0 "/NOSAMPLE" $1
        ${If} ${Errors}
            !insertmacro SelectSection ${SecSample}
        ${EndIf}
    ${EndIf}
FunctionEnd

# Stops before anything is written where the MSI is installed; silent, with
# the exit code 2, NSIS's code for an installation the script stopped.
Function RefuseOverMsi
    System::Call 'msi::MsiEnumRelatedProductsW(w "{${MSI_UPGRADE_CODE}}", i 0, i 0, w .r1) i .r0'
    ${If} $0 = 0
        MessageBox MB_OK|MB_ICONSTOP "Программа «${PRODUCT}» уже установлена на этом компьютере \
            из пакета Windows Installer (kazhistory-…-win64.msi), и этот установщик не ставит её \
            поверх пакета.$\r$\n$\r$\nСначала удалите её: «Параметры» Windows → «Приложения» → \
            «${PRODUCT}» → «Удалить» (или командой msiexec /x $1 /qn), затем запустите \
            установщик снова." /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
FunctionEnd

# The copy in a ~nsu*.tmp folder that a plain uninstall.exe starts: started
# again by a hidden cmd, which waits for it and then removes the folder.
# /HANDOVER marks the second start, which does the work.
Function un.onInit
    ${GetFileName} "$EXEDIR" $0
    StrCpy $0 $0 4
    ${GetParameters} $1
    ClearErrors
    ${GetOptions} $1 "/HANDOVER" $2
    ${If} $0 == "~nsu"
    ${AndIf} ${Errors}
        # The folder cmd removes must not be its current one.
        SetOutPath "$TEMP"
        ExecShell "" "$SYSDIR\cmd.exe" \
            `/d /c start "" /wait "$EXEPATH" $1 /HANDOVER _?=$INSTDIR& rd /s /q "$EXEDIR"` SW_HIDE
        Quit
    ${EndIf}
FunctionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "${MENU_FOLDER}\${PRODUCT}.lnk"
    Delete "${MENU_FOLDER}\Редактор теста.lnk"
    Delete "${MENU_FOLDER}\${GUIDE_SHORTCUT}.lnk"
    RMDir "${MENU_FOLDER}"

    Delete "$INSTDIR\kazhistory.exe"
    Delete "$INSTDIR\kazhistory-editor.exe"
    Delete "$INSTDIR\Dtest.dat"
    Delete "$INSTDIR\README.txt"
    !insertmacro UninstallLicenses
    RMDir "$INSTDIR\licenses"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
