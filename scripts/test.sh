#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command: installs what is missing, builds everything with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test,
# a short fuzzing run of the question file reader among them. Builds run
# with -j$KHT_JOBS (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test

build=build/test
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DKHT_SANITIZE=ON -DKHT_FUZZ=ON -DKHT_TESTS=ON -DKHT_WERROR=ON
cmake --build "$build" -j"${KHT_JOBS:-$(nproc)}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure "$@"
