#!/usr/bin/env bash
# Installs what is missing; builds the Release game as users run it, plays every shipped script on it
# and runs the test programs marked OPTIMISED on it; builds with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

# The game users run: an optimised build shows faults the sanitizer build hides. Every shipped script
# is played on it, and the test programs whose cases once failed only there run on it too.
game=$(./scripts/build-release.sh varnholt optimised_tests)
rm -rf build/play-all
./scripts/play-all.sh "$game" build/play-all
ctest --test-dir build/release -L optimised --output-on-failure -j "$(nproc)"

build=build/debug-asan
# One job per core, as far as memory holds a sanitizer compiler per job.
jobs=$(./scripts/jobs.sh sanitize)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARNHOLT_SANITIZE=ON -DVARNHOLT_WERROR=ON
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$(./scripts/jobs.sh sanitize-tests)"
