#!/usr/bin/env bash
# Installs from Debian's packages whatever one command needs and this machine
# lacks; prints nothing when all is there. Written for Debian 12 "bookworm".
#
# Usage: scripts/deps.sh run|test|bench|screenshots
set -euo pipefail

# Building and running the program, and the faces its windows are drawn in
# (see the README's Fonts); DejaVu is also what the widget tests draw with.
program=(
    cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    fonts-liberation fonts-urw-base35 fonts-wine fonts-dejavu-core
)
# The sanitizer and fuzzer runtime of Debian's default clang, whatever its version.
sanitizers=(clang libclang-rt-dev)
# A virtual X display with a window manager.
display=(xvfb openbox)

case ${1:-} in
    run) packages=("${program[@]}") ;;
    test) packages=("${program[@]}" "${sanitizers[@]}") ;;
    bench) packages=("${program[@]}" "${display[@]}" python3) ;;
    screenshots) packages=("${program[@]}" "${display[@]}") ;;
    *) echo "usage: $0 run|test|bench|screenshots" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

install_line="apt-get install --no-install-recommends ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    as_root=(sudo -n)
elif command -v sudo >/dev/null && [[ -t 0 ]]; then
    as_root=(sudo)  # asks for the password on this terminal
else
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Installing them needs root, and sudo cannot be used here." >&2
    echo "Ask an administrator to run:" >&2
    echo "    $install_line" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
if ! "${as_root[@]}" apt-get update -qq ||
   ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "Installing failed; as root, this installs what is missing:" >&2
    echo "    $install_line" >&2
    exit 1
fi
