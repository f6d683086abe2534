#!/usr/bin/env bash
# Builds the program and every test under AddressSanitizer and
# UndefinedBehaviorSanitizer (gcc) and runs the whole suite through ctest:
# any memory error or undefined behaviour ends its test with a failure.
# Usage: tools/sanitize.sh [build folder]   (default: build-sanitize)
# JOBS sets the parallel jobs of the build and of the tests (default: every
# core).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
build=${1:-build-sanitize}
jobs=${JOBS:-$(nproc)}
san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# Under the sanitizers gcc 12 takes values in Boost.Spirit and std::regex for
# possibly uninitialised that are not: those warnings say nothing here.
warnings="-Wno-maybe-uninitialized"
# The benchmarks time nothing useful under the sanitizers.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$san $warnings" -DCMAKE_EXE_LINKER_FLAGS="$san" -DBRINDLAST_BENCH=OFF
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure -j "$jobs"
