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
# Two languages, Russian and Kazakh: a choice at the start, which offers the
# system's language where it is Kazakh and Russian otherwise; /LANG=kk or
# /LANG=ru on the command line chooses without asking, and is how a silent
# install gets Kazakh. The language names the Start-menu folder and its
# entries, points the guide's entry and the last page at README.txt or
# README-kk.txt, and is kept in the Apps & features key for the
# uninstaller. Both guides and both samples are installed whatever the
# language; the one put in place as the question file is the Russian
# sample. NSIS has no Kazakh language file: Kazakh.nlf and Kazakh.nsh
# beside this script are ours.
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
!define PRODUCT_KK "Қазақстан тарихы"
!define PUBLISHER "Разработчики программы «История Казахстана»"
!define PUBLISHER_KK "«Қазақстан тарихы» бағдарламасын әзірлеушілер"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KazHistory"
# The Start menu's folder and entries in each language; the uninstaller
# removes both sets, whichever is there.
!define MENU_FOLDER_RU "$SMPROGRAMS\${PRODUCT}"
!define EDITOR_SHORTCUT_RU "Редактор теста"
!define GUIDE_SHORTCUT_RU "Инструкция"
!define MENU_FOLDER_KK "$SMPROGRAMS\${PRODUCT_KK}"
!define EDITOR_SHORTCUT_KK "Тест редакторы"
!define GUIDE_SHORTCUT_KK "Нұсқаулық"
!define QUESTION_FILE "$WINDIR\Temp\Dtest.dat"
# makensis works in the folder of this script.
!searchparse /file "kazhistory.wxs" `UpgradeCode="` MSI_UPGRADE_CODE `"`
# Runs the uninstaller in place and waits for it; then uninstall.exe, which
# it could not delete, and the folder, if nothing else is left in it.
!define WAITING_UNINSTALL `"$SYSDIR\cmd.exe" /d /c start "" /wait "$INSTDIR\uninstall.exe" /S _?=$INSTDIR&& del "$INSTDIR\uninstall.exe"&& rd "$INSTDIR"`

Name "$(InstallerName)"
OutFile "${OUTFILE}"
# An ASCII folder name: paths typed into a command prompt or a script, and
# programs that handle only the system's code page, take it as it is.
InstallDir "$PROGRAMFILES64\KazHistory"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "$(Branding)"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_SMALLDESC
# Says where the sample goes and whether a test is already there; set in .onInit.
Var SampleNote
!define MUI_COMPONENTSPAGE_TEXT_TOP "$SampleNote"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\$(GuideFile)"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(OpenGuide)"
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
# The language choice names each language in itself, with Kazakh offered
# whatever the system's code page: the installer's texts are Unicode.
!define MUI_LANGDLL_ALLLANGUAGES
!define MUI_LANGDLL_WINDOWTITLE "Язык / Тіл"
!define MUI_LANGDLL_INFO "Выберите язык установки.$\r$\nОрнату тілін таңдаңыз."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

# Russian first: where the system's language is neither, the installer
# starts in the first language loaded, and the choice offers it. (The
# choice's list itself is sorted: Қазақша stands above Русский.)
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGEEX "." "Kazakh"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка программы «${PRODUCT}»"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "© 2026 ${PUBLISHER}; GNU GPL 3 или новее"
VIAddVersionKey /LANG=${LANG_KAZAKH} "ProductName" "${PRODUCT_KK}"
VIAddVersionKey /LANG=${LANG_KAZAKH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_KAZAKH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_KAZAKH} "FileDescription" "«${PRODUCT_KK}» бағдарламасын орнату"
VIAddVersionKey /LANG=${LANG_KAZAKH} "CompanyName" "${PUBLISHER_KK}"
VIAddVersionKey /LANG=${LANG_KAZAKH} "LegalCopyright" "© 2026 ${PUBLISHER_KK}; GNU GPL 3 немесе кейінгі нұсқасы"

# The texts of each language: Russian, then Kazakh.
LangString InstallerName ${LANG_RUSSIAN} "«${PRODUCT}»"
LangString InstallerName ${LANG_KAZAKH} "«${PRODUCT_KK}»"
LangString Branding ${LANG_RUSSIAN} "${PRODUCT} ${VERSION}"
LangString Branding ${LANG_KAZAKH} "${PRODUCT_KK} ${VERSION}"
LangString Product ${LANG_RUSSIAN} "${PRODUCT}"
LangString Product ${LANG_KAZAKH} "${PRODUCT_KK}"
LangString Publisher ${LANG_RUSSIAN} "${PUBLISHER}"
LangString Publisher ${LANG_KAZAKH} "${PUBLISHER_KK}"

LangString WelcomeText ${LANG_RUSSIAN} "Программа установит на этот компьютер тест «${PRODUCT}» \
    и редактор вопросов «Редактор теста» для всех пользователей и добавит их в меню «Пуск».$\r$\n$\r$\n\
    Это свободная программа: её можно копировать и передавать другим на условиях \
    GNU GPL версии 3 или новее (папка licenses в папке программы).$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_KAZAKH} "Бағдарлама осы компьютерге «${PRODUCT_KK}» тестін \
    және «${EDITOR_SHORTCUT_KK}» сұрақтар редакторын барлық пайдаланушылар үшін орнатып, \
    оларды «Бастау» мәзіріне қосады.$\r$\n$\r$\n\
    Бұл — еркін бағдарлама: оны GNU GPL 3-нұсқасының немесе кейінгі нұсқасының шарттарымен \
    көшіруге және басқаларға беруге болады (бағдарлама қалтасындағы licenses қалтасы).$\r$\n$\r$\n$_CLICK"

LangString SecProgramName ${LANG_RUSSIAN} "Программа теста и редактор вопросов"
LangString SecProgramName ${LANG_KAZAKH} "Тест бағдарламасы және сұрақтар редакторы"
# Two lines fit the description box under the list.
LangString SecProgramText ${LANG_RUSSIAN} "Тест, «Редактор теста», инструкция и \
    лицензии; ярлыки в меню «Пуск»."
LangString SecProgramText ${LANG_KAZAKH} "Тест, «${EDITOR_SHORTCUT_KK}», нұсқаулық және \
    лицензиялар; «Бастау» мәзіріндегі таңбашалар."
LangString SecSampleName ${LANG_RUSSIAN} "Пример теста (30 вопросов)"
LangString SecSampleName ${LANG_KAZAKH} "Тест үлгісі (орысша, 30 сұрақ)"
LangString SecSampleText ${LANG_RUSSIAN} "30 вопросов в ${QUESTION_FILE}. \
    Тест, который там уже есть, не заменяется."
LangString SecSampleText ${LANG_KAZAKH} "${QUESTION_FILE} файлына 30 сұрақ. \
    Онда бұрыннан бар тест ауыстырылмайды."
# .onInit runs before the language chosen in it takes effect, so its texts
# are defines, picked by $LANGUAGE (ByLanguage), not LangStrings.
!define SAMPLE_NOTE_KEPT_RU "В ${QUESTION_FILE} уже есть тест. Он останется как есть, \
    даже если отметить «Пример теста»: пример тогда будет только в папке программы."
!define SAMPLE_NOTE_KEPT_KK "${QUESTION_FILE} файлында тест бұрыннан бар. «Тест үлгісі» \
    белгіленсе де, ол сол күйінде қалады: үлгі тек бағдарлама қалтасында болады."
!define SAMPLE_NOTE_PLACED_RU "«Пример теста» положит 30 вопросов в ${QUESTION_FILE}: \
    оттуда программа теста берёт вопросы."
!define SAMPLE_NOTE_PLACED_KK "«Тест үлгісі» ${QUESTION_FILE} файлына орыс тіліндегі \
    30 сұрақты салады: тест бағдарламасы сұрақтарды сол жерден алады. Қазақ тіліндегі үлгі — \
    бағдарлама қалтасындағы Dtest-kk.dat, оны редакторда ашуға болады."
LangString UsersCannotRead ${LANG_RUSSIAN} "Не удалось дать группе «Пользователи» право на чтение \
    ${QUESTION_FILE} (код $0)."
LangString UsersCannotRead ${LANG_KAZAKH} "«Пайдаланушылар» тобына ${QUESTION_FILE} файлын оқу \
    құқығы берілмеді (коды $0)."

LangString MenuFolder ${LANG_RUSSIAN} "${MENU_FOLDER_RU}"
LangString MenuFolder ${LANG_KAZAKH} "${MENU_FOLDER_KK}"
LangString EditorShortcut ${LANG_RUSSIAN} "${EDITOR_SHORTCUT_RU}"
LangString EditorShortcut ${LANG_KAZAKH} "${EDITOR_SHORTCUT_KK}"
LangString GuideShortcut ${LANG_RUSSIAN} "${GUIDE_SHORTCUT_RU}"
LangString GuideShortcut ${LANG_KAZAKH} "${GUIDE_SHORTCUT_KK}"
LangString GuideFile ${LANG_RUSSIAN} "README.txt"
LangString GuideFile ${LANG_KAZAKH} "README-kk.txt"
LangString OpenGuide ${LANG_RUSSIAN} "Открыть инструкцию"
LangString OpenGuide ${LANG_KAZAKH} "Нұсқаулықты ашу"
LangString TestTip ${LANG_RUSSIAN} "Тест по истории Казахстана"
LangString TestTip ${LANG_KAZAKH} "Қазақстан тарихы бойынша тест"
LangString EditorTip ${LANG_RUSSIAN} "Вопросы для теста: набрать, проверить, установить для теста"
LangString EditorTip ${LANG_KAZAKH} "Тестке арналған сұрақтар: теру, тексеру, тестке орнату"
LangString GuideTip ${LANG_RUSSIAN} "Как установить тест, провести его и что значат сообщения программы"
LangString GuideTip ${LANG_KAZAKH} "Тестті қалай орнату, өткізу және бағдарлама хабарлары нені білдіреді"

!define REFUSED_OVER_MSI_RU "Программа «${PRODUCT}» уже установлена на этом компьютере \
    из пакета Windows Installer (kazhistory-…-win64.msi), и этот установщик не ставит её \
    поверх пакета.$\r$\n$\r$\nСначала удалите её: «Параметры» Windows → «Приложения» → \
    «${PRODUCT}» → «Удалить» (или командой msiexec /x $1 /qn), затем запустите \
    установщик снова."
!define REFUSED_OVER_MSI_KK "«${PRODUCT_KK}» бағдарламасы бұл компьютерге Windows \
    Installer пакетінен (kazhistory-…-win64.msi) орнатылған, ал бұл орнату бағдарламасы оны \
    пакеттің үстіне орнатпайды.$\r$\n$\r$\nАлдымен оны жойыңыз: Windows «Параметрлер» → \
    «Қолданбалар» → «${PRODUCT}» → «Жою» (немесе msiexec /x $1 /qn командасымен), содан кейін \
    орнату бағдарламасын қайта іске қосыңыз."

# Copies the text of the language chosen, RU or KK, into VAR.
!macro ByLanguage VAR RU KK
    ${If} $LANGUAGE == ${LANG_KAZAKH}
        StrCpy ${VAR} "${KK}"
    ${Else}
        StrCpy ${VAR} "${RU}"
    ${EndIf}
!macroend

Section "$(SecProgramName)" SecProgram
    SectionIn RO
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File "${STAGE}/kazhistory.exe"
    File "${STAGE}/kazhistory-editor.exe"
    File "${STAGE}/Dtest.dat"
    File "${STAGE}/Dtest-kk.dat"
    File "${STAGE}/README.txt"
    File "${STAGE}/README-kk.txt"
    SetOutPath "$INSTDIR\licenses"
    !insertmacro InstallLicenses
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateDirectory "$(MenuFolder)"
    CreateShortCut "$(MenuFolder)\$(Product).lnk" "$INSTDIR\kazhistory.exe" "" \
        "$INSTDIR\kazhistory.exe" 0 SW_SHOWNORMAL "" "$(TestTip)"
    CreateShortCut "$(MenuFolder)\$(EditorShortcut).lnk" "$INSTDIR\kazhistory-editor.exe" "" \
        "$INSTDIR\kazhistory-editor.exe" 0 SW_SHOWNORMAL "" "$(EditorTip)"
    CreateShortCut "$(MenuFolder)\$(GuideShortcut).lnk" "$INSTDIR\$(GuideFile)" "" "" 0 \
        SW_SHOWNORMAL "" "$(GuideTip)"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "$(Product)"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "$(Publisher)"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kazhistory.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '${WAITING_UNINSTALL}'
    # The uninstaller speaks the language the installer was run in.
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallerLanguage" "$LANGUAGE"
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

# Off where a question file is already in place: a teacher's test is never
# replaced, and an installer run again after the sample was taken away does
# not bring it back unasked. /NOSAMPLE on the command line leaves it out.
# The sample put in place is the Russian one in either language.
Section /o "$(SecSampleName)" SecSample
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
            DetailPrint "$(UsersCannotRead)"
        ${EndIf}
    ${EndIf}
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "$(SecProgramText)"
    !insertmacro MUI_DESCRIPTION_TEXT ${SecSample} "$(SecSampleText)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
    Call ChooseLanguage
    Call RefuseOverMsi
    ${If} ${FileExists} "${QUESTION_FILE}"
        !insertmacro ByLanguage $SampleNote "${SAMPLE_NOTE_KEPT_RU}" "${SAMPLE_NOTE_KEPT_KK}"
    ${Else}
        !insertmacro ByLanguage $SampleNote "${SAMPLE_NOTE_PLACED_RU}" "${SAMPLE_NOTE_PLACED_KK}"
        ${GetParameters} $0
        ClearErrors
        ${GetOptions} $0 "/NOSAMPLE" $1
        ${If} ${Errors}
            !insertmacro SelectSection ${SecSample}
        ${EndIf}
    ${EndIf}
FunctionEnd

# /LANG=kk or /LANG=ru chooses the language without asking, silent or not;
# otherwise the choice is offered, with the system's language preselected
# (Russian where it is neither). A silent run without /LANG= takes that
# preselected language. Any other /LANG= stops with the exit code 2 and
# nothing written.
Function ChooseLanguage
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/LANG=" $1
    ${If} ${Errors}
        !insertmacro MUI_LANGDLL_DISPLAY
    ${ElseIf} $1 == "kk"
        StrCpy $LANGUAGE ${LANG_KAZAKH}
    ${ElseIf} $1 == "ru"
        StrCpy $LANGUAGE ${LANG_RUSSIAN}
    ${Else}
        MessageBox MB_OK|MB_ICONSTOP "/LANG=kk (қазақша) / /LANG=ru (русский)" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
FunctionEnd

# Stops before anything is written where the MSI is installed; silent, with
# the exit code 2, NSIS's code for an installation the script stopped.
Function RefuseOverMsi
    System::Call 'msi::MsiEnumRelatedProductsW(w "{${MSI_UPGRADE_CODE}}", i 0, i 0, w .r1) i .r0'
    ${If} $0 = 0
        !insertmacro ByLanguage $2 "${REFUSED_OVER_MSI_RU}" "${REFUSED_OVER_MSI_KK}"
        MessageBox MB_OK|MB_ICONSTOP "$2" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
FunctionEnd

# The copy in a ~nsu*.tmp folder that a plain uninstall.exe starts: started
# again by a hidden cmd, which waits for it and then removes the folder.
# /HANDOVER marks the second start, which does the work, in the language
# the installer was run in.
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
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallerLanguage"
    ${If} $0 == ${LANG_KAZAKH}
    ${OrIf} $0 == ${LANG_RUSSIAN}
        StrCpy $LANGUAGE $0
    ${EndIf}
FunctionEnd

# The entries of both languages: whichever the installer made.
!macro RemoveMenuFolder FOLDER PRODUCT_NAME EDITOR GUIDE
    Delete "${FOLDER}\${PRODUCT_NAME}.lnk"
    Delete "${FOLDER}\${EDITOR}.lnk"
    Delete "${FOLDER}\${GUIDE}.lnk"
    RMDir "${FOLDER}"
!macroend

Section "Uninstall"
    SetShellVarContext all
    !insertmacro RemoveMenuFolder "${MENU_FOLDER_RU}" "${PRODUCT}" "${EDITOR_SHORTCUT_RU}" \
        "${GUIDE_SHORTCUT_RU}"
    !insertmacro RemoveMenuFolder "${MENU_FOLDER_KK}" "${PRODUCT_KK}" "${EDITOR_SHORTCUT_KK}" \
        "${GUIDE_SHORTCUT_KK}"

    Delete "$INSTDIR\kazhistory.exe"
    Delete "$INSTDIR\kazhistory-editor.exe"
    Delete "$INSTDIR\Dtest.dat"
    Delete "$INSTDIR\Dtest-kk.dat"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\README-kk.txt"
    !insertmacro UninstallLicenses
    RMDir "$INSTDIR\licenses"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
