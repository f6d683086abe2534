#!/usr/bin/env bash
# The engine's instruction counts before and after a change, under
# callgrind: the regeneration of the longest joist (from the built-in
# templates and from a template folder, bench/bench_regenerate.cpp) and its
# analysis (bench/bench_analyze.cpp). Only the instructions inside
# brindlast::regenerate or brindlast::analyze are counted (callgrind's
# --toggle-collect), each benchmark run with one iteration per repetition,
# so that the calls are counted; the first call of a run (which reads the
# built-in template once, makes the output folder) is left out: a run of
# one call is taken from a run of CALLS calls. Instruction counts do not
# depend on how busy the machine is.
#
# Usage: tools/callgrind_engine.sh [revision] [build folder]
#   revision      the "before": a git revision (default: main). Its files
#                 are exported into <build folder>/callgrind/<commit>/ and
#                 its two benchmarks built there, once (kept for the next
#                 run).
#   build folder  the work tree's build, the "after" (default: build); its
#                 two benchmarks are built first.
# BEFORE_BUILD=<folder> takes a build folder that holds the benchmarks as
# the "before" instead of building the revision. CALLS sets the calls of
# the longer run (default 3: one left out, two averaged). JOBS limits the
# build's parallel jobs, as in tools/test.sh.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
revision=${1:-main}
after=${2:-build}
calls=${CALLS:-3}
jobs=${JOBS:-$(nproc)}
if ! [[ $calls =~ ^[0-9]+$ ]] || ((calls < 2)); then
  echo "callgrind_engine.sh: CALLS must be 2 or more (the first call is left out)" >&2
  exit 2
fi
command -v valgrind >/dev/null || { echo "callgrind_engine.sh: valgrind is not installed" >&2; exit 2; }

build_benchmarks() {  # source folder, build folder
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRINDLAST_TESTS=OFF \
    -DBRINDLAST_BENCH=ON >/dev/null
  cmake --build "$2" -j "$jobs" --target bench_regenerate bench_analyze >/dev/null
}

echo "Building the work tree's benchmarks in $after ..." >&2
cmake -S . -B "$after" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRINDLAST_TESTS=ON -DBRINDLAST_BENCH=ON \
  >/dev/null
cmake --build "$after" -j "$jobs" --target bench_regenerate bench_analyze >/dev/null

after=$(realpath "$after")
if [ -n "${BEFORE_BUILD:-}" ]; then
  before=$(realpath "$BEFORE_BUILD")
  before_name=$before
else
  commit=$(git rev-parse --verify "$revision^{commit}")
  before_name="$revision (${commit:0:12})"
  place="$after/callgrind/$commit"
  before="$place/build"
  if [ ! -x "$before/bench/bench_analyze" ]; then
    echo "Building the benchmarks of $before_name in $before ..." >&2
    rm -rf "$place/src"
    mkdir -p "$place/src"
    git archive "$commit" | tar -x -C "$place/src"
    build_benchmarks "$place/src" "$before"
  fi
fi

# The instructions inside the function in a run of the benchmark that calls
# it the given number of times (one repetition of one iteration per call).
instructions() {  # build folder, benchmark, filter, function, calls
  local scratch
  scratch=$(mktemp -d)
  if ! (cd "$scratch" && valgrind --tool=callgrind --collect-atstart=no --toggle-collect="$4" \
      --callgrind-out-file="$scratch/out" "$1/bench/$2" --benchmark_filter="$3" \
      --benchmark_min_time=0 --benchmark_repetitions="$5" >"$scratch/log" 2>&1); then
    cat "$scratch/log" >&2
    rm -rf "$scratch"
    echo "callgrind_engine.sh: $1/bench/$2 $3 failed under callgrind" >&2
    return 1
  fi
  local runs
  runs=$(grep -c "^${3//[\^\$]/} " "$scratch/log" || true)
  if [ "$runs" != "$5" ]; then
    cat "$scratch/log" >&2
    rm -rf "$scratch"
    echo "callgrind_engine.sh: $1/bench/$2 ran $3 $runs times, not $5" >&2
    return 1
  fi
  awk '/^totals:/ { print $2 }' "$scratch/out"
  rm -rf "$scratch"
}

# The instructions of one call after the first: the difference between a
# run of CALLS calls and a run of one, over CALLS - 1.
count() {  # build folder, benchmark, filter, function
  local one many
  one=$(instructions "$@" 1)
  many=$(instructions "$@" "$calls")
  awk -v a="$many" -v b="$one" -v n="$calls" 'BEGIN { printf "%.0f\n", (a - b) / (n - 1) }'
}

rows=(
  "regenerate, built-in templates|bench_regenerate|^BM_RegenerateLongestJoist\$|brindlast::brindlast::regenerate(*"
  "regenerate, template folder|bench_regenerate|^BM_RegenerateLongestJoistFromTemplateFolder\$|brindlast::brindlast::regenerate(*"
  "analyze|bench_analyze|^BM_AnalyzeLongestJoist\$|brindlast::brindlast::analyze()"
)

echo "Instructions per call (callgrind Ir, the mean of calls 2 to $calls of a run)"
echo "before: $before_name"
echo "after:  the work tree ($after)"
printf '%-32s %16s %16s %8s\n' "" "before" "after" "ratio"
for row in "${rows[@]}"; do
  IFS='|' read -r title bench filter function <<<"$row"
  old=$(count "$before" "$bench" "$filter" "$function")
  new=$(count "$after" "$bench" "$filter" "$function")
  printf '%-32s %16s %16s %8s\n' "$title" "$old" "$new" "$(awk -v a="$new" -v b="$old" 'BEGIN { printf "%.4f", a / b }')"
done
