#!/usr/bin/env bash
# Prints how many compilers a build of the given kind runs at once: one per core, as far as the
# memory holds them.   usage: scripts/jobs.sh sanitize|release
set -euo pipefail

# The memory one compiler takes at most, in MiB, per build kind, from the maximum resident set of
# single compiles (/usr/bin/time -v, GCC 12). The generated contexts' root and the registries are
# light now; the heaviest units are test files that wire whole scenes:
#                                          sanitizer Debug (-g1)   Release (-O3)
#   tests/world/map/ui/LocationDrawersTest.cpp   1.87 GiB             (no tests)
#   tests/composition/SettingsAssetsTest.cpp     1.41 GiB             (no tests)
#   generated/ecs/Game/GameEntity.cpp            0.58 GiB             0.45 GiB
# Each figure is the heaviest with a little to spare, for the link steps beside it. Release keeps the
# figure of its heaviest unit before the contexts' root became light, to spare.
SANITIZE_MIB_PER_JOB=2000
RELEASE_MIB_PER_JOB=1400

case "${1:-}" in
sanitize) per_job=$SANITIZE_MIB_PER_JOB ;;
release) per_job=$RELEASE_MIB_PER_JOB ;;
*)
  echo "usage: $0 sanitize|release" >&2
  exit 2
  ;;
esac

# What is free now, or the container's limit when that is lower (a CI runner's cgroup).
mem_kib=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
for limit in /sys/fs/cgroup/memory.max /sys/fs/cgroup/memory/memory.limit_in_bytes; do
  if [ -r "$limit" ]; then
    value=$(cat "$limit")
    if [ "$value" != max ] && [ $((value / 1024)) -lt "$mem_kib" ]; then
      mem_kib=$((value / 1024))
    fi
    break
  fi
done

jobs=$(nproc)
mem_jobs=$((mem_kib / 1024 / per_job))
[ "$mem_jobs" -lt "$jobs" ] && jobs=$mem_jobs
[ "$jobs" -lt 1 ] && jobs=1
echo "$jobs"
