#!/usr/bin/env bash
# The benchmark command: builds the benchmarks in Release into build/bench,
# runs them on a real X display (Xvfb with the openbox window manager) and
# prints one table of figures against their targets; the table and a
# description of the machine also go to bench/RESULTS.md.
#
# Uses $DISPLAY if it is an Xvfb that can show a window; otherwise starts
# Xvfb and openbox on a free display and stops them at the end.
# Options are passed to bench/runner.py (see: python3 bench/runner.py -h),
# e.g. --pairs 31 or --only startup.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh

build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKHT_BENCH=ON -DKHT_TESTS=OFF \
    >/dev/null
cmake --build "$build" -j2 \
    --target bench_startup bench_bare bench_latency bench_reader bench_spawn
bin=$build/bench

export QT_QPA_PLATFORM=xcb
started=()
cleanup() {
    local i pid
    # openbox first, then Xvfb, each waited for so that Xvfb removes its socket.
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        pid=${started[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

# True if $DISPLAY is a local display served by Xvfb.
display_is_xvfb() {
    [[ ${DISPLAY:-} =~ ^:([0-9]+)(\.[0-9]+)?$ ]] || return 1
    local n=${BASH_REMATCH[1]} cmdline
    [[ -S /tmp/.X11-unix/X$n ]] || return 1
    for cmdline in /proc/[0-9]*/cmdline; do
        if tr '\0' ' ' <"$cmdline" 2>/dev/null | grep -Eq "^(/[^ ]*/)?Xvfb :$n( |$)"; then
            return 0
        fi
    done
    return 1
}

# True if a window can be shown on $DISPLAY.
display_works() {
    timeout 30 "$bin/bench_bare" >/dev/null 2>&1
}

start_openbox() {
    openbox >/dev/null 2>&1 &
    local pid=$!
    sleep 1
    # openbox leaves at once when another window manager runs: that one serves.
    if kill -0 "$pid" 2>/dev/null; then
        started+=("$pid")
    fi
}

if display_is_xvfb && display_works; then
    echo "Using the Xvfb on $DISPLAY" >&2
    start_openbox
else
    n=90
    while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do
        n=$((n + 1))
    done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    started+=("$!")
    export DISPLAY=":$n"
    for _ in $(seq 100); do
        [[ -S /tmp/.X11-unix/X$n ]] && break
        sleep 0.1
    done
    echo "Started Xvfb on $DISPLAY" >&2
    start_openbox
    display_works || { echo "No window can be shown on $DISPLAY" >&2; exit 1; }
fi

python3 bench/runner.py --bin "$bin" --sample resources/sample/Dtest.dat \
    --results bench/RESULTS.md "$@"
