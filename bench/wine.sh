#!/usr/bin/env bash
# Start-up of the Windows program under Wine against a bare Qt window built
# the same way (static Qt for MinGW-w64, Release, linked -static), side by
# side. Needs the static Qt that scripts/windows.sh builds; run that first.
#
# Usage: bench/wine.sh [PAIRS]   (default 15, after one warm-up pair)
#
# Each run is `wine bench_startup.exe Dtest.dat` or `wine bench_bare.exe`
# under Xvfb with openbox and one wineserver kept running throughout. Both
# quit once their first frame is complete. The figure is the wall time from
# just before the start of wine to the end of the process, measured here;
# the two sides alternate, so that drift on the machine hits both alike.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
pairs=${1:-15}

# shellcheck source=scripts/windows-env.sh
source scripts/windows-env.sh
need_static_qt

build=build/windows-bench
"$qt_prefix/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKHT_TESTS=OFF -DKHT_BENCH=ON >/dev/null
cmake --build "$build" -j"${KHT_JOBS:-2}" --target bench_startup bench_bare

make_wine_prefix
# shellcheck source=scripts/virtual-display.sh
source scripts/virtual-display.sh
start_xvfb 1024x768x24
start_openbox
wineserver --persistent=60

python3 - "$pairs" "$build/bench/bench_startup.exe" "$build/bench/bench_bare.exe" \
    resources/sample/Dtest.dat <<'EOF'
import statistics, subprocess, sys, time

pairs, program, bare, sample = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
sides = {"program": ["wine", program, sample], "bare window": ["wine", bare]}

def run(argv):
    start = time.monotonic_ns()
    done = subprocess.run(argv, capture_output=True, text=True)
    wall = time.monotonic_ns() - start
    if done.returncode != 0:
        sys.exit(f"{' '.join(argv)} failed ({done.returncode}):\n{done.stderr}")
    return wall / 1e6

times = {name: [] for name in sides}
for i in range(pairs + 1):
    order = list(sides) if i % 2 == 0 else list(reversed(sides))
    for name in order:
        ms = run(sides[name])
        if i > 0:  # the first pair warms the caches and wineserver
            times[name].append(ms)

program_ms = statistics.median(times["program"])
bare_ms = statistics.median(times["bare window"])
print(f"Start-up under Wine, wine started to the process's end after its first frame;")
print(f"{pairs} alternating pairs, medians:")
print(f"| Program | Bare static Qt window | Ratio |")
print(f"| --- | --- | --- |")
print(f"| {program_ms:.1f} ms | {bare_ms:.1f} ms | {program_ms / bare_ms:.3f} |")
for name in sides:
    print(f"{name}: " + " ".join(f"{t:.0f}" for t in times[name]), file=sys.stderr)
EOF
wineserver --kill
