#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the benchmarks built in bench/ and prints one table.

Every comparison runs its two sides in one call, in turn (A B, then B A, and
so on), and quotes medians over all runs; a ratio is the median of the
ratios of each pair, so that a machine that speeds up or slows down during
the run moves both sides of a pair alike.

Each process is started by bench_spawn (posix_spawn, then wait4, which gives
its peak resident memory, ru_maxrss, and its wall time). Start-up times are
taken from CLOCK_MONOTONIC: bench_spawn reads it just before the spawn and
hands it over in KHT_BENCH_LAUNCH_NS; the bench process reads the same clock
when its first frame is complete and prints the difference.

Only the Python standard library is used.
"""

import argparse
import datetime
import math
import os
import platform
import random
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile

RUN_TIMEOUT_S = 60

# The reader's file: a count line and 30 blocks of 8 lines, each about 1 MB.
BIG_QUESTIONS = 30
BIG_LINE_BYTES = 1 << 20
BLOCK_LINES = 8


class RunResult:
    def __init__(self, wall_ns, maxrss_kib, output):
        self.wall_ns = wall_ns
        self.maxrss_kib = maxrss_kib
        self.output = output

    def value(self, key):
        for line in self.output.splitlines():
            parts = line.split()
            if len(parts) == 2 and parts[0] == key:
                return int(parts[1])
        raise RuntimeError(f"no '{key}' in the output:\n{self.output}")


def run(argv, spawner, out_dir):
    """Runs argv through bench_spawn and returns its wall time (from just
    before the spawn to the reaping), its peak RSS and what it printed."""
    out_path = os.path.join(out_dir, "out.txt")
    err_path = os.path.join(out_dir, "err.txt")
    report_path = os.path.join(out_dir, "report.txt")
    out_fd = os.open(out_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    err_fd = os.open(err_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    actions = [(os.POSIX_SPAWN_DUP2, out_fd, 1), (os.POSIX_SPAWN_DUP2, err_fd, 2)]
    # A session of its own, so that a time-out ends the command too.
    pid = os.posix_spawn(spawner, [spawner, report_path] + argv, os.environ,
                         file_actions=actions, setsid=True)
    os.close(out_fd)
    os.close(err_fd)

    def kill(_signum, _frame):
        os.killpg(pid, signal.SIGKILL)

    old = signal.signal(signal.SIGALRM, kill)
    signal.alarm(RUN_TIMEOUT_S)
    try:
        _, status, _ = os.wait4(pid, 0)
    finally:
        signal.alarm(0)
        signal.signal(signal.SIGALRM, old)
    with open(out_path, encoding="utf-8", errors="replace") as f:
        output = f.read()
    with open(err_path, encoding="utf-8", errors="replace") as f:
        errors = f.read()
    report = {}
    if os.waitstatus_to_exitcode(status) == 0:
        with open(report_path, encoding="utf-8") as f:
            report = dict(line.split() for line in f if line.strip())
    if not report or report.get("exit") != "0":
        raise RuntimeError(f"{' '.join(argv)} failed:\n{errors}")
    return RunResult(int(report["wall-ns"]), int(report["maxrss-kib"]), output)


def pairs(side_a, side_b, count, warmup):
    """Runs the two sides in turn, warm-up runs first and not kept; returns
    the kept results of each side, pair by pair."""
    a_results, b_results = [], []
    for i in range(warmup + count):
        if i % 2 == 0:
            a, b = side_a(), side_b()
        else:
            b, a = side_b(), side_a()
        if i >= warmup:
            a_results.append(a)
            b_results.append(b)
    return a_results, b_results


def percentile(values, fraction):
    """Nearest-rank percentile."""
    ordered = sorted(values)
    rank = max(1, math.ceil(fraction * len(ordered)))
    return ordered[rank - 1]


def pair_ratio(a_values, b_values):
    return statistics.median(a / b for a, b in zip(a_values, b_values))


def make_big_file(path, seed=1):
    """A valid question file with 30 questions whose every line is about
    1 MB of Windows-1251 letters and spaces (no CR, no byte 26)."""
    rng = random.Random(seed)
    alphabet = bytes(range(0xC0, 0x100)) + b"     "
    kept = 0
    with open(path, "wb") as f:
        f.write(b"%d\r\n" % BIG_QUESTIONS)
        for _ in range(BIG_QUESTIONS):
            for line in range(BLOCK_LINES):
                size = BIG_LINE_BYTES - rng.randrange(0, 4096)
                chunk = bytes(rng.choice(alphabet) for _ in range(4096))
                body = (chunk * (size // len(chunk) + 1))[:size]
                f.write(body + b"\r\n")
                if line not in (1, BLOCK_LINES - 1):  # the unused line and the separator
                    kept += size
    return kept


METHOD = """\
How each figure is measured (all processes under Xvfb with the openbox window
manager; every comparison runs its two sides in turn in one call):

- Start-up: `bench_startup` does what the program's main() does (QApplication,
  the faces, the Russian catalogues, application name, Program::start() on a
  copy of the sample test, answers in a fixed order) and stops when the first
  frame of the main window showing question 1 is complete: an event filter
  sees the window's paint and posts a call that runs once the event that
  painted and flushed the frame has returned. The baseline `bench_bare` is a
  QApplication with one 672x427 window (same window flags) holding one
  QLabel, stopped the same way.
  The time runs from just before posix_spawn (CLOCK_MONOTONIC, handed to the
  process in KHT_BENCH_LAUNCH_NS) to that moment, so both sides include
  loading the libraries and exclude shutting down.
- Memory: peak resident memory (ru_maxrss from wait4) of the same runs. The
  processes are started by the small `bench_spawn`, because a child's
  ru_maxrss includes the memory of the process it was forked from.
- Answer latency: `bench_latency` answers the 30-question sample test again and
  again (2 tests to warm up, then 40), clicking a letter button through Qt's
  window-system layer (press and release at its centre); each click is timed
  until the frame that repaints the question text is complete. The last
  answer of a test shows the result panel and is reported apart.
- Reader: `bench_reader` reads a generated valid file of 30 questions whose
  every line is about 1 MB (240 lines, 240 MiB) with readQuestionFile(),
  against `wc -l` on the same file; whole-process wall time after a warm-up
  run (the file is in the page cache). Its peak resident memory is compared
  with the bytes of the texts it keeps (question and five answers of each
  block). The bundled sample is read the same way, and the read alone is
  timed inside the process (the first read of the process, as at start-up).
"""


def machine_lines():
    cpu = "unknown"
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as f:
            for line in f:
                if line.startswith("model name"):
                    cpu = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    qt = "unknown"
    for tool in ("qtpaths6", "qmake6"):
        if shutil.which(tool):
            try:
                qt = subprocess.run([tool, "-query", "QT_VERSION"], capture_output=True,
                                    text=True, check=True).stdout.strip()
                break
            except (OSError, subprocess.CalledProcessError):
                pass
    compiler = "unknown"
    try:
        compiler = subprocess.run(["c++", "--version"], capture_output=True, text=True,
                                  check=True).stdout.splitlines()[0]
    except (OSError, subprocess.CalledProcessError, IndexError):
        pass
    return [
        f"- date: {datetime.datetime.now().astimezone().strftime('%Y-%m-%d %H:%M %Z')}",
        f"- processors (nproc): {os.cpu_count()}",
        f"- CPU: {cpu}",
        f"- kernel: {platform.release()}",
        f"- Qt: {qt}; compiler: {compiler}; build: Release",
        "- display: Xvfb with openbox",
    ]


def fmt_ms(ns):
    return f"{ns / 1e6:.2f} ms"


def fmt_mib(kib):
    return f"{kib / 1024:.1f} MiB"


def verdict(value, limit):
    return "pass" if value <= limit else "miss"


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", required=True, help="folder with the bench executables")
    parser.add_argument("--sample", required=True, help="a 30-question file to copy")
    parser.add_argument("--pairs", type=int, default=21, help="kept pairs per comparison")
    parser.add_argument("--warmup", type=int, default=2, help="pairs run first and dropped")
    parser.add_argument("--latency-runs", type=int, default=40,
                        help="whole tests answered for the latency")
    parser.add_argument("--only", choices=["startup", "latency", "reader"], action="append",
                        help="run only these figures (all by default)")
    parser.add_argument("--startup-vs", metavar="BINARY",
                        help="compare start-up against another build of bench_startup "
                             "(e.g. one from before a change) instead of the bare window")
    parser.add_argument("--results", help="also write the table and the machine here (Markdown)")
    args = parser.parse_args()
    if args.pairs < 10:
        parser.error("at least 10 pairs")
    only = set(args.only or ["startup", "latency", "reader"])

    binary = {name: os.path.join(args.bin, name)
              for name in ("bench_startup", "bench_bare", "bench_latency", "bench_reader")}
    spawner = os.path.join(args.bin, "bench_spawn")
    wc = shutil.which("wc")
    rows = []
    notes = []
    with tempfile.TemporaryDirectory(prefix="kht-bench-") as tmp:
        questions = os.path.join(tmp, "Dtest.dat")
        shutil.copyfile(args.sample, questions)

        if "startup" in only:
            print(f"start-up: {args.pairs} pairs ...", file=sys.stderr, flush=True)
            baseline = ([os.path.abspath(args.startup_vs), questions] if args.startup_vs
                        else [binary["bench_bare"]])
            ours, bare = pairs(lambda: run([binary["bench_startup"], questions], spawner, tmp),
                               lambda: run(baseline, spawner, tmp),
                               args.pairs, args.warmup)
            ours_t = [r.value("launch-to-frame-ns") for r in ours]
            bare_t = [r.value("launch-to-frame-ns") for r in bare]
            ratio = pair_ratio(ours_t, bare_t)
            side = "(other build)" if args.startup_vs else "(bare window)"
            rows.append(("Start-up: process start to first frame", fmt_ms(statistics.median(ours_t)),
                         f"{fmt_ms(statistics.median(bare_t))} {side}", f"{ratio:.3f}", "≤ 1.10",
                         verdict(ratio, 1.10)))
            ours_m = [r.maxrss_kib for r in ours]
            bare_m = [r.maxrss_kib for r in bare]
            ratio = pair_ratio(ours_m, bare_m)
            rows.append(("Start-up: peak resident memory", fmt_mib(statistics.median(ours_m)),
                         f"{fmt_mib(statistics.median(bare_m))} {side}", f"{ratio:.3f}", "≤ 1.15",
                         verdict(ratio, 1.15)))
            ours_main = statistics.median(r.value("launch-to-main-ns") for r in ours)
            bare_main = statistics.median(r.value("launch-to-main-ns") for r in bare)
            ours_cpu = [r.value("cpu-to-frame-ns") for r in ours]
            bare_cpu = [r.value("cpu-to-frame-ns") for r in bare]
            notes.append(f"start-up, CPU time of the process up to its first frame: ours "
                         f"{fmt_ms(statistics.median(ours_cpu))}, baseline "
                         f"{fmt_ms(statistics.median(bare_cpu))}, ratio "
                         f"{pair_ratio(ours_cpu, bare_cpu):.3f}")
            if args.startup_vs:
                notes.append(f"start-up baseline: {args.startup_vs} instead of the bare window")
            notes.append(f"start-up, process start to main(): ours {fmt_ms(ours_main)}, "
                         f"baseline {fmt_ms(bare_main)} (loading the libraries)")
            notes.append(f"start-up, spread of ours: {fmt_ms(min(ours_t))} to "
                         f"{fmt_ms(max(ours_t))}; baseline: {fmt_ms(min(bare_t))} to "
                         f"{fmt_ms(max(bare_t))}")

        if "latency" in only:
            print(f"latency: {args.latency_runs} tests ...", file=sys.stderr, flush=True)
            result = run([binary["bench_latency"], questions, str(2), str(args.latency_runs)],
                         spawner, tmp)
            clicks = [int(line.split()[1]) for line in result.output.splitlines()
                      if line.startswith("click-ns ")]
            finals = [int(line.split()[1]) for line in result.output.splitlines()
                      if line.startswith("result-ns ")]
            med = statistics.median(clicks)
            rows.append(("Answer latency: click to next question's frame",
                         f"{fmt_ms(med)} (p99 {fmt_ms(percentile(clicks, 0.99))})", "—", "—",
                         "median ≤ 2 ms", verdict(med, 2e6)))
            notes.append(f"answer latency: {len(clicks)} clicks over {args.latency_runs} tests; "
                         f"the last answer of each test, which shows the result panel: "
                         f"median {fmt_ms(statistics.median(finals))}")

        if "reader" in only:
            big = os.path.join(tmp, "big.dat")
            kept = make_big_file(big)
            size = os.path.getsize(big)
            print(f"reader: {size / 2**20:.0f} MiB file, {args.pairs} pairs ...",
                  file=sys.stderr, flush=True)
            ours, base = pairs(lambda: run([binary["bench_reader"], big], spawner, tmp),
                               lambda: run([wc, "-l", big], spawner, tmp),
                               args.pairs, args.warmup)
            if any(r.value("kept-bytes") != kept for r in ours):
                raise RuntimeError("the reader kept other texts than the file holds")
            ours_t = [r.wall_ns for r in ours]
            base_t = [r.wall_ns for r in base]
            ratio = pair_ratio(ours_t, base_t)
            rows.append((f"Reader: {size / 2**20:.0f} MiB file, lines of 1 MB (whole process)",
                         fmt_ms(statistics.median(ours_t)),
                         f"{fmt_ms(statistics.median(base_t))} (wc -l)", f"{ratio:.3f}", "≤ 3",
                         verdict(ratio, 3.0)))
            peak = statistics.median(r.maxrss_kib for r in ours)
            ratio = peak * 1024 / kept
            rows.append(("Reader: peak resident memory", fmt_mib(peak),
                         f"{fmt_mib(kept / 1024)} (texts kept)", f"{ratio:.3f}", "≤ 1.5",
                         verdict(ratio, 1.5)))
            sample_runs = [run([binary["bench_reader"], args.sample], spawner, tmp)
                           for _ in range(args.pairs)]
            sample_ns = statistics.median(r.value("read-ns") for r in sample_runs)
            rows.append(("Reader: the sample test, the read inside the process",
                         fmt_ms(sample_ns), "—", "—", "< 1 ms", verdict(sample_ns, 1e6)))
            read_only = statistics.median(r.value("read-ns") for r in ours)
            notes.append(f"reader, the read alone inside the process: {fmt_ms(read_only)}; "
                         f"wc -l peak memory {fmt_mib(statistics.median(r.maxrss_kib for r in base))}")

    header = ("Figure", "Ours (median)", "Baseline (median)", "Ratio", "Target", "Result")
    table = [header, tuple("---" for _ in header)] + rows
    lines = ["| " + " | ".join(row) + " |" for row in table]
    print()
    print("\n".join(lines))
    print()
    for note in notes:
        print(f"- {note}")
    if only & {"startup", "reader"}:
        print(f"- {args.pairs} pairs after {args.warmup} warm-up pairs; ratios are medians of "
              f"per-pair ratios")

    if args.results and (only != {"startup", "latency", "reader"} or args.startup_vs):
        print(f"- not written to {args.results}: not the standard set of figures")
    elif args.results:
        with open(args.results, "w", encoding="utf-8") as f:
            f.write("<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n# Benchmark results\n\n")
            f.write("Made by `bench/run.sh`.\n\n")
            f.write("\n".join(lines) + "\n\n")
            for note in notes:
                f.write(f"- {note}\n")
            f.write(f"- {args.pairs} pairs after {args.warmup} warm-up pairs; ratios are "
                    f"medians of per-pair ratios\n\n")
            f.write("Machine:\n\n" + "\n".join(machine_lines()) + "\n\n")
            f.write(METHOD)
    return 0


if __name__ == "__main__":
    sys.exit(main())
