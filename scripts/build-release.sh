#!/usr/bin/env bash
# Builds the Release game as users run it (./run.sh) and as CI checks it (./test.sh): optimised,
# warnings as errors, without the tests and benchmarks. Prints the game's path.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_TESTS=OFF -DVARNHOLT_BENCH=OFF \
  -DVARNHOLT_WERROR=ON >/dev/null
# One job per core, as far as memory holds a Release compiler per job.
cmake --build "$build" -j "$(./scripts/jobs.sh release)" --target varnholt >&2
echo "$build/app/varnholt"
