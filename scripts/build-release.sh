#!/usr/bin/env bash
# Builds the Release game as users run it (./run.sh) and as CI checks it (./test.sh): optimised,
# warnings as errors, no benchmarks. Builds the given targets (the game, `varnholt`, by default);
# the test programs are configured but built only when named (./test.sh names `optimised_tests`).
# Prints the game's path.   usage: scripts/build-release.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(varnholt)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_TESTS=ON -DVARNHOLT_BENCH=OFF \
  -DVARNHOLT_WERROR=ON >/dev/null
# One job per core, as far as memory holds a Release compiler per job.
cmake --build "$build" -j "$(./scripts/jobs.sh release)" --target "${targets[@]}" >&2
echo "$build/app/varnholt"
