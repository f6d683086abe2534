#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while.
# Usage: tools/fuzz.sh [seconds per target]   (default: 120)
# JOBS sets the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
# libFuzzer and the sanitizer run-times come with libclang-rt-dev, which clang
# only recommends; llvm brings llvm-symbolizer, without which the sanitizers'
# reports show bare addresses instead of functions and lines.
tools/deps.sh clang libclang-rt-dev llvm
# The reports are symbolized by the symbolizer that comes with the compiler,
# unless one is given.
symbolizer=$(clang++ -print-prog-name=llvm-symbolizer)
[ ! -x "$symbolizer" ] || export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$symbolizer}
seconds=${1:-120}
build=build-fuzz
san="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -g -O1"
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$san" \
  -DBRINDLAST_FUZZ=ON -DBRINDLAST_TESTS=OFF -DBRINDLAST_BENCH=OFF
cmake --build "$build" -j "${JOBS:-$(nproc)}"
for exe in "$build"/fuzz/fuzz_*; do
  [ -x "$exe" ] || continue
  name=$(basename "$exe")
  corpus=fuzz/corpus/${name#fuzz_}
  # The analysing joist-file target starts from the joist-file seeds.
  [ "$name" = fuzz_joist_analysis ] && corpus=fuzz/corpus/joist_file
  mkdir -p "$corpus"
  work=$(mktemp -d)
  echo "== $name"
  "$exe" -max_total_time="$seconds" -print_final_stats=1 "$work" "$corpus"
  rm -rf "$work"
done
