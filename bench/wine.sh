#!/usr/bin/env bash
# Start-up of the Windows program under Wine against a bare Qt window built
# the same way (static Qt for MinGW-w64, Release, linked -static), side by
# side. Needs the static Qt that scripts/windows.sh builds; run that first.
#
# Usage: bench/wine.sh [PAIRS]   (default 15, after one warm-up pair)
#
# Each run is `wine bench_startup.exe Dtest.dat` or `wine bench_bare.exe`
# under Xvfb with openbox and one wineserver kept running throughout. Both
# quit once their first frame is complete. Two figures: from just before wine
# starts to the first frame (on the program's own clock, as bench/run.sh
# takes it on Linux) and to the end of the process (measured here). The two
# sides alternate, so that drift on the machine hits both alike.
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

python3 - "$pairs" "$build/bench_startup.exe" "$build/bench_bare.exe" \
    resources/sample/Dtest.dat <<'EOF'
import os, statistics, subprocess, sys, time

pairs, program, bare, sample = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
sides = {"program": ["wine", program, sample], "bare window": ["wine", bare]}

def run(argv):
    # Wine's QueryPerformanceCounter, which the programs' clock reads, counts
    # the host's CLOCK_MONOTONIC_RAW: the launch time comes from that clock.
    env = dict(os.environ)
    start = time.clock_gettime_ns(time.CLOCK_MONOTONIC_RAW)
    env["KHT_BENCH_LAUNCH_NS"] = str(start)
    done = subprocess.run(argv, capture_output=True, text=True, env=env)
    wall = time.clock_gettime_ns(time.CLOCK_MONOTONIC_RAW) - start
    if done.returncode != 0:
        sys.exit(f"{' '.join(argv)} failed ({done.returncode}):\n{done.stderr}")
    printed = dict(line.split() for line in done.stdout.splitlines() if line.strip())
    return {"frame": int(printed["launch-to-frame-ns"]) / 1e6, "end": wall / 1e6}

times = {name: [] for name in sides}
for i in range(pairs + 1):
    order = list(sides) if i % 2 == 0 else list(reversed(sides))
    for name in order:
        figures = run(sides[name])
        if i > 0:  # the first pair warms the caches and wineserver
            times[name].append(figures)

print(f"Start-up under Wine, {pairs} alternating pairs, medians:")
print("| Figure | Program | Bare static Qt window | Ratio |")
print("| --- | --- | --- | --- |")
for key, label in (("frame", "wine started to first frame"),
                   ("end", "wine started to process end")):
    ours = statistics.median(t[key] for t in times["program"])
    base = statistics.median(t[key] for t in times["bare window"])
    print(f"| {label} | {ours:.1f} ms | {base:.1f} ms | {ours / base:.3f} |")
EOF
wineserver --kill || true
