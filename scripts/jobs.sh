#!/usr/bin/env bash
# Prints how many compilers a build of the given kind runs at once: one per core, as far as the
# memory holds them; or how many sanitizer test programs run at once.
# usage: scripts/jobs.sh sanitize|release|sanitize-tests
set -euo pipefail

# The memory one compiler takes at most, in MiB, per build kind, from the maximum resident set of
# single compiles (/usr/bin/time -f %M, GCC 12, eight at once). The heaviest sanitizer units are the
# HUD test scene, the scene widget templates, the content check and the notification installer, 1.12
# to 1.14 GiB each (as much with GCC's first collection at 512 MiB); in a cold build at 15 jobs the
# whole machine held at most 10.3 GiB while compiling.
# Each figure is the heaviest with a little to spare, for the link steps beside it (a test program's
# link takes under 0.5 GiB: the game's libraries are shared). Release keeps the figure of its
# heaviest unit before the contexts' root became light, to spare.
SANITIZE_MIB_PER_JOB=1300
RELEASE_MIB_PER_JOB=1400
# A test program that plays the game under the sanitizers holds about 1.3 GiB of its own with
# ./test.sh's sanitizer options (3 GiB resident with the game's shared libraries, which all of them
# share), and the longest, which start first, are all such programs: at 13 at once the machine kept
# 5.2 of 23 GiB free, at 15 with the sanitizers' default options it ran out.
SANITIZE_TESTS_MIB_PER_JOB=1700

case "${1:-}" in
sanitize) per_job=$SANITIZE_MIB_PER_JOB ;;
release) per_job=$RELEASE_MIB_PER_JOB ;;
sanitize-tests) per_job=$SANITIZE_TESTS_MIB_PER_JOB ;;
*)
  echo "usage: $0 sanitize|release|sanitize-tests" >&2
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
