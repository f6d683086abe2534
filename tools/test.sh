#!/usr/bin/env bash
# Builds everything and runs every test through ctest.
# Usage: tools/test.sh [build folder]   (default: build)
# JOBS sets the parallel jobs of the build and of the tests (default: every
# core). After ctest's summary each skipped test is named with the reason
# it gave; the script ends with ctest's status.
set -euo pipefail
cd "$(dirname "$0")/.."
# Ctrl-C ends the script once the command it runs has ended, however that
# command ended: bash alone goes on after a child that did not die of the
# signal (one that ended normally on it, or just then). It ends as the
# signal ends a process, so that what waits for the script stops too.
trap 'trap - INT; kill -INT $$; exit 130' INT
# The tests' packages, and those of every form of ./run.sh for a user
# without root rights: the administrator asked for the one is asked for the
# other at once (root and sudo install only the tests' now).
tools/deps.sh --later "xvfb xauth imagemagick x11-utils"
build=${1:-build}
jobs=${JOBS:-$(nproc)}
# The tests and benchmarks are on also in a folder that ./run.sh made
# without them.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRINDLAST_TESTS=ON -DBRINDLAST_BENCH=ON
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
# ctest keeps every test's output in LastTest.log; an earlier run's is
# removed first, so that only this run's skipped tests are named.
last_log=$build/Testing/Temporary/LastTest.log
rm -f "$last_log"
status=0
ctest --test-dir "$build" --output-on-failure -j "$jobs" || status=$?
# ctest lists the skipped tests without their reasons. A test's record in
# the log begins with "N/M Test: NAME"; a GoogleTest skip writes
# "FILE:LINE: Skipped", the reason, and "[  SKIPPED ] ..."; ctest then
# records that its skip expression was found.
if [ -f "$last_log" ]; then
  awk '
    /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); reason = ""; in_reason = 0; next }
    /^\[  SKIPPED \] / || /^<end of output>$/ { in_reason = 0; next }
    in_reason { if ($0 != "") reason = reason (reason == "" ? "" : " ") $0; next }
    /:[0-9]+: Skipped$/ { in_reason = 1; next }
    /^Skip regular expression found in output/ {
      if (!shown++) print ""
      print "BrindlastSelector: " name " was skipped: " (reason == "" ? "no reason given" : reason)
    }
  ' "$last_log" || true
fi
exit "$status"
