#!/usr/bin/env bash
# Installs what is missing; builds the Release game as users run it, plays every shipped script on it
# and runs the test programs marked OPTIMISED on it; builds with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

# Each leg's time, so that a run's budget can be read from its log.
started=$(date +%s)
leg() { echo "test.sh: $1 at $(($(date +%s) - started)) s"; }
# A step run beside the others: waits for it, shows what it printed, and stops the run if it failed.
# usage: finish <pid> <log> <what failed>
finish() {
  local passed=0
  wait "$1" && passed=1
  cat "$2"
  if [ "$passed" != 1 ]; then
    echo "test.sh: $3 (its output is above)" >&2
    exit 1
  fi
}

# The sanitizer build is configured while the Release game builds (it takes one core for about
# twenty seconds); what it printed is shown once the Release game is built.
build=build/debug-asan
mkdir -p build
configure_log=build/debug-asan-configure.log
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARNHOLT_SANITIZE=ON -DVARNHOLT_WERROR=ON \
  >"$configure_log" 2>&1 &
configure=$!
trap 'kill "$configure" 2>/dev/null || true' EXIT

# The game users run: an optimised build shows faults the sanitizer build hides. Every shipped script
# is played on it, and the test programs whose cases once failed only there run on it too.
game=$(./scripts/build-release.sh varnholt optimised_tests)
leg "the Release game built"
finish "$configure" "$configure_log" "configuring the sanitizer build failed"
# One sanitizer compiler per core, as far as memory holds one per job: counted before the Release
# leg's checks take their share.
jobs=$(./scripts/jobs.sh sanitize)
# The Release game's checks take a few cores for a minute: they run beside the sanitizer build, their output kept
# apart and shown when they end.
release_log=build/release-checks.log
(
  rm -rf build/play-all
  ./scripts/play-all.sh "$game" build/play-all
  ctest --test-dir build/release -L optimised --output-on-failure -j 4
) >"$release_log" 2>&1 &
release_checks=$!
trap 'kill "$release_checks" 2>/dev/null || true' EXIT

cmake --build "$build" -j "$jobs"
leg "the sanitizer build built"

finish "$release_checks" "$release_log" "the Release leg failed"
leg "the Release leg passed"

# The allocation and release stacks of a report keep their ten innermost frames (rather than thirty)
# and freed memory waits in a quarantine of 64 MiB per program (rather than 256) before it is reused:
# the programs that play the game took a third more memory and an eighth more time with the
# defaults, and the suite runs as many programs at once as memory holds.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:malloc_context_size=10:quarantine_size_mb=64
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Home, as the Release leg's scripts left it: the suite's setup writes that folder as the suite's home
# instead of playing the City's chapter and the Base's again under the sanitizers, which took the
# suite's first two minutes (BaseChapterRun still plays both there, beside the other tests).
export VARNHOLT_TEST_HOME_PLAYED=$PWD/build/play-all/base-tutorial-home.script
ctest --test-dir "$build" --output-on-failure -j "$(./scripts/jobs.sh sanitize-tests)"
leg "every test passed"
