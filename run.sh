#!/usr/bin/env bash
# Installs what is missing, makes a Release build and starts the game, passing arguments on.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_TESTS=OFF -DVARNHOLT_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target varnholt
exec "$build/app/varnholt" "$@"
