#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all (or those named: ./bench.sh ecs_bench).
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh --bench

build=build/release-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_TESTS=OFF >/dev/null
# One job per core, as far as memory holds a Release compiler per job.
cmake --build "$build" -j "$(./scripts/jobs.sh release)"
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for b in "$build"/bench/*_bench; do names+=("$(basename "$b")"); done
fi
for name in "${names[@]}"; do
  "$build/bench/$name" --benchmark_min_time=0.2
done
