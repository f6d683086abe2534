#!/usr/bin/env bash
# Builds everything and runs every test through ctest.
# Usage: tools/test.sh [build folder]   (default: build)
# JOBS sets the parallel jobs of the build and of the tests (default: every
# core).
set -euo pipefail
cd "$(dirname "$0")/.."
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
ctest --test-dir "$build" --output-on-failure -j "$jobs"
