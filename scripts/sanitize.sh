#!/usr/bin/env bash
# Builds and runs the tests under a sanitizer.
# Usage: scripts/sanitize.sh address|thread [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:?usage: scripts/sanitize.sh address|thread [ctest arguments...]}
shift
scripts/ensure-deps.sh
build=build-$kind
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTAVRENCHI_SANITIZE="$kind"
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The game starts UCI engines as children, which run nothing of ours before exec.
export TSAN_OPTIONS="die_after_fork=0 halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/support/tsan.supp"
cd "$build"
ctest --output-on-failure "$@"
