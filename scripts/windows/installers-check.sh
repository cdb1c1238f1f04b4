# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The last step of scripts/windows.sh, sourced by it: both installers
# installed, checked and uninstalled silently under Wine, a round for each
# installer and language.
#
# Expects: the downloads of packages.sh ($stage and $licenses, what must be
# installed; $setup and $msi; $installer, where this step keeps its own
# files) and the Wine prefix of program.sh.
# Makes: nothing that stays. The first check that fails stops the command,
# saying what it found; no question file is left in the prefix.
#
# In each round the installer is installed silently, its two programs
# started from where it put them, and it is uninstalled silently: what it
# put in place must be gone, and the question file in C:\Windows\Temp,
# which neither uninstaller touches, must stay. Each must refuse to install
# over the other, silently with a non-zero exit code and nothing written.
# The setup's waiting uninstall commands (the guide's and the one
# registered in Apps & features) must have removed everything when they
# return; a plain uninstall.exe /S, which returns early, once Wine has
# nothing left running. No uninstaller may leave its copy in Temp. The
# programs run on Wine's X11 driver in a virtual display: the offscreen
# platform of the tests is not built into them.

# shellcheck source=scripts/virtual-display.sh
source scripts/virtual-display.sh
start_xvfb 1024x768x24
start_openbox
unset WINEQT_QPA_PLATFORM WINEQT_QPA_FONTDIR

drive_c=$WINEPREFIX/drive_c
program_dir_win='C:\Program Files\KazHistory'
program_dir=$drive_c/Program\ Files/KazHistory
question_file=$drive_c/windows/temp/Dtest.dat
start_menu='Microsoft/Windows/Start Menu/Programs'
# Each language's Start-menu folder and entries, the guide's last.
menu_ru=(История\ Казахстана История\ Казахстана Редактор\ теста Инструкция)
menu_kk=(Қазақстан\ тарихы Қазақстан\ тарихы Тест\ редакторы Нұсқаулық)
setup_win=$(winepath -w "$root/$setup")
msi_win=$(winepath -w "$root/$msi")
setup_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\KazHistory'
product_code=$(msiinfo export "$msi" Property | sed -n 's/^ProductCode\t\([^\r]*\).*/\1/p')
msi_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product_code"
# Each installer's entry in Apps & features and its silent option.
declare -A installer_key=([setup.exe]=$setup_key [msi]=$msi_key)
declare -A silent=([setup.exe]=/S [msi]=/qn)
# The setup's languages by the Windows language ID its key keeps for the
# uninstaller.
declare -A language_id=([ru]=1049 [kk]=1087)
# The test window's client area in the design, which no message box has.
window_size=$(sed -n 's/.*ClientSize{\([0-9]*\), *\([0-9]*\)}.*/\1x\2/p' ui/mainwindowdesign.h)

fail() { echo "Installer test ($1): $2" >&2; exit 1; }

# The test program has no option that ends it: it must show its main window,
# recognised by the design's size, while it runs, and is then ended. A file it
# cannot use would show a message box instead.
test_program_starts() {
    local pid windows shown=
    wine "$program_dir_win\\kazhistory.exe" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 120); do
        windows=$(xwininfo -root -tree 2>/dev/null || true)
        if [[ $windows == *" ${window_size}+"* ]]; then
            shown=1
            break
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.5
    done
    wineserver --kill
    wait "$pid" || true
    [[ -n $shown ]]
}

# A language's Start-menu folder with its three entries, the guide's
# pointing at the guide $3 (README.txt or README-kk.txt).
check_menu() {
    local kind=$1 language=$2 guide=$3 menu file
    local -n names=menu_$language
    menu=$(start_menu_folder "${names[0]}") ||
        fail "$kind" "no Start-menu folder «${names[0]}»"
    for file in "${names[@]:1}"; do
        [[ -f $menu/$file.lnk ]] || fail "$kind" "no Start-menu entry «$file» in «${names[0]}»"
    done
    strings -e l "$menu/${names[3]}.lnk" | grep -e "^$guide\$" -e "\\\\$guide\$" >/dev/null ||
        fail "$kind" "«${names[3]}» does not open $guide"
}

# Every file, the Start-menu entries of the languages $3 (ru, kk or both)
# and the Apps & features key in place.
check_files() {
    local kind=$1 key=$2 languages=$3 file
    for file in kazhistory.exe kazhistory-editor.exe Dtest.dat Dtest-kk.dat README.txt README-kk.txt; do
        cmp -s "$stage/$file" "$program_dir/$file" || fail "$kind" "$file is not installed"
    done
    for file in "$licenses"/*; do
        cmp -s "$file" "$program_dir/licenses/${file##*/}" ||
            fail "$kind" "licenses/${file##*/} is not installed"
    done
    case $languages in
    ru) check_menu "$kind" ru README.txt
        ! start_menu_folder "${menu_kk[0]}" >/dev/null || fail "$kind" "a Kazakh Start-menu folder" ;;
    kk) check_menu "$kind" kk README-kk.txt
        ! start_menu_folder "${menu_ru[0]}" >/dev/null || fail "$kind" "a Russian Start-menu folder" ;;
    both) check_menu "$kind" ru README.txt
        check_menu "$kind" kk README-kk.txt ;;
    esac
    wine reg query "$key" >/dev/null 2>&1 || fail "$kind" "no Apps & features entry $key"
}

check_removed() {
    local kind=$1 key=$2
    [[ ! -e $program_dir ]] || fail "$kind" "left behind: $(find "$program_dir" | tr '\n' ' ')"
    ! start_menu_folder "${menu_ru[0]}" >/dev/null || fail "$kind" "the Start-menu folder is left"
    ! start_menu_folder "${menu_kk[0]}" >/dev/null || fail "$kind" "the Kazakh Start-menu folder is left"
    ! wine reg query "$key" >/dev/null 2>&1 || fail "$kind" "the entry $key is left"
}

# NSIS's uninstaller copies itself into a ~nsu*.tmp folder; NSIS's other
# temporary files and folders are ns*.tmp. Checked once Wine has nothing
# left running.
check_no_temp_files() {
    local kind=$1 left
    wineserver --wait
    left=$(find "$drive_c/users" "$drive_c/windows/temp" -maxdepth 5 \
        \( -name '~nsu*' -o -name 'ns*.tmp' \) -print)
    [[ -z $left ]] || fail "$kind" "left in Temp: $(tr '\n' ' ' <<<"$left")"
}

# The Start menu's folder $1 for all users; Wine's msiexec puts a
# per-machine package's shortcuts into the user's own Start menu (its msi
# does not switch ProgramMenuFolder for ALLUSERS), where Windows does not.
start_menu_folder() {
    local folder
    for folder in "$drive_c/ProgramData/$start_menu/$1" "$drive_c"/users/*/AppData/Roaming/"$start_menu/$1"; do
        [[ -d $folder ]] && { echo "$folder"; return 0; }
    done
    return 1
}

# Runs the lines $2... as a batch file in Wine's cmd, as an IT person's
# script would.
run_script() {
    local script=$installer/$1.cmd
    shift
    { echo '@echo off'; printf '%s\n' "$@"; } | sed 's/$/\r/' >"$script"
    wine cmd /d /c "$(winepath -w "$script")"
}

# Runs the installer $1 (setup.exe or msi) with the options $2...
run_installer() {
    local kind=$1
    shift
    case $kind in
    setup.exe) wine "$setup_win" "$@" ;;
    msi) wine msiexec /i "$msi_win" "$@" ;;
    esac
}

# The installer $2 run silently over the installation of $1 in the
# languages $3: refused with a non-zero exit code, nothing of its own
# written, nothing left in Temp, the installation as it was.
check_refused() {
    local installed=$1 other=$2 languages=$3 kind="$2 over $1" code=0
    run_installer "$other" "${silent[$other]}" || code=$?
    [[ $code != 0 ]] || fail "$kind" "$other installed over the installation of $installed"
    check_no_temp_files "$kind"
    ! wine reg query "${installer_key[$other]}" >/dev/null 2>&1 ||
        fail "$kind" "$other's entry ${installer_key[$other]} was written"
    [[ $other != setup.exe || ! -e $program_dir/uninstall.exe ]] ||
        fail "$kind" "the setup's uninstaller was written"
    check_files "$kind" "${installer_key[$installed]}" "$languages"
    # Wine passes on a Windows exit code modulo 256.
    [[ $code != $((1603 % 256)) ]] || code="1603 ($code under Wine)"
    echo "$kind: refused (exit code $code), nothing written, the installation of $installed unchanged"
}

# The ways to uninstall, by their names for installer_round.
declare -A uninstall_way=(
    [guide]="the guide's silent uninstall"
    [quiet]=QuietUninstallString
    [plain]='uninstall.exe /S'
    [msiexec]='msiexec /x'
)

# Uninstalls the installation of $1 (setup.exe or msi) in the way $2: after
# it nothing of it may be left, nothing in Temp either.
uninstall_and_check() {
    local kind=$1 way=$2 key=${installer_key[$1]} quiet=
    case $way in
    guide)
        run_script uninstall \
            "start \"\" /wait \"$program_dir_win\\uninstall.exe\" /S _?=$program_dir_win" \
            "del \"$program_dir_win\\uninstall.exe\"" \
            "rd \"$program_dir_win\"" ;;
    quiet)
        quiet=$(wine reg query "$key" /v QuietUninstallString |
            sed -n 's/^ *QuietUninstallString *REG_SZ *//p' | tr -d '\r')
        run_script quiet-uninstall "$quiet" ;;
    plain) wine "$program_dir_win\\uninstall.exe" /S ;;
    msiexec) wine msiexec /x "$msi_win" /qn ;;
    esac || fail "$kind" "${uninstall_way[$way]} failed${quiet:+: $quiet}"
    case $way in
    guide | quiet)
        # These wait: everything must be gone when they return.
        check_removed "$kind" "$key"
        check_no_temp_files "$kind"
        echo "$kind: ${uninstall_way[$way]} returned with nothing left, nothing in Temp" ;;
    *)
        check_no_temp_files "$kind"
        check_removed "$kind" "$key"
        echo "$kind: ${uninstall_way[$way]}, once finished, left nothing, nothing in Temp" ;;
    esac
}

# A round of the installer $1 (setup.exe or msi): installed silently with
# the options $6... where the question file is $3; every file, the
# Start-menu entries of the languages $2 (ru, kk or both) and the Apps &
# features entry in place, both programs started from there, the other
# installer $4 (or -) refused over it; then uninstalled in the way $5
# (guide, quiet, plain or msiexec, see uninstall_way), after which nothing
# of it may be left and the question file must be as before.
# The question file $3 is one of
#   none     no question file: the installer must put the Russian sample in place
#   sample   the Russian sample, left as it is
#   teacher  a teacher's question file, left as it is
installer_round() {
    local kind=$1 languages=$2 question=$3 other=$4 way=$5
    local options=("${@:6}") key=${installer_key[$1]} expected=resources/sample/Dtest.dat menu
    case $question in
    none) rm -f "$question_file" ;;
    sample) cp "$expected" "$question_file" ;;
    teacher)
        expected=$installer/teacher-Dtest.dat
        sed '1s/^30/30 teacher/' resources/sample/Dtest.dat >"$expected"
        cp "$expected" "$question_file" ;;
    esac
    run_installer "$kind" "${options[@]}" || fail "$kind" "the silent install failed"
    wineserver --wait
    if [[ $question == none ]]; then
        cmp -s "$expected" "$question_file" || fail "$kind" "the sample test is not in place"
    else
        cmp -s "$expected" "$question_file" || fail "$kind" "the $question's question file was replaced"
    fi
    check_files "$kind" "$key" "$languages"
    if [[ $kind == setup.exe ]]; then
        # Per machine: the entries are for all users.
        local -n installed_menu=menu_$languages
        [[ -n $(find "$drive_c/ProgramData/$start_menu/${installed_menu[0]}" -name '*.lnk') ]] ||
            fail "$kind" "the Start-menu entries are not for all users"
        wine reg query "$key" /v InstallerLanguage | grep "REG_SZ *${language_id[$languages]}" >/dev/null ||
            fail "$kind" "the uninstaller's language is not $languages"
    fi
    menu=$(start_menu_folder "${menu_ru[0]}" || start_menu_folder "${menu_kk[0]}")
    menu=${menu%/*}
    wine "$program_dir_win\\kazhistory-editor.exe" --help >/dev/null 2>&1 ||
        fail "$kind" "kazhistory-editor.exe --help did not return 0"
    test_program_starts || fail "$kind" "kazhistory.exe showed no test window"
    echo "$kind ${options[*]}: installed in $program_dir_win with both guides and samples," \
        "menu entries ($languages) in ${menu#"$drive_c"/}, both programs start"
    [[ $other == - ]] || check_refused "$kind" "$other" "$languages"
    uninstall_and_check "$kind" "$way"
    cmp -s "$expected" "$question_file" || fail "$kind" "the question file is gone or changed"
}

# Without /LANG= a silent install speaks Wine's language, which follows the
# environment's: Kazakh where that is Kazakh, Russian otherwise.
wine_language=ru
[[ ${LC_ALL:-${LC_MESSAGES:-${LANG:-}}} != kk* ]] || wine_language=kk

#               installer  languages         question file  over it    uninstalled  options
installer_round setup.exe  "$wine_language"  none           msi        guide        /S
installer_round setup.exe  kk                sample         -          quiet        /S /NOSAMPLE /LANG=kk
installer_round setup.exe  ru                sample         -          plain        /S /NOSAMPLE /LANG=ru
installer_round msi        both              teacher        setup.exe  msiexec      /qn
rm -f "$question_file"
