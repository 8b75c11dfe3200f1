#!/usr/bin/env bash
# Installs what is missing, makes a Release build and starts the game, passing arguments on.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_TESTS=OFF -DVARNHOLT_BENCH=OFF >/dev/null
# One job per core, as far as memory holds a Release compiler per job.
cmake --build "$build" -j "$(./scripts/jobs.sh release)" --target varnholt
exec "$build/app/varnholt" "$@"
