#!/usr/bin/env bash
# Builds the fuzz entry points of tests/fuzz as coverage-guided fuzzers (clang, with AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs each from its kept corpus for a while. Not run by CI.
#   scripts/fuzz.sh                 every fuzzer, 60 seconds each
#   scripts/fuzz.sh nav_cache 600   one fuzzer, ten minutes
# New inputs it finds go to build/fuzz/corpus/<name>; copy the ones worth keeping into
# tests/fuzz/corpus/<name> so the test suite replays them.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh --fuzz

all=(content_table nav_cache preferences save_file talmis_script talmis_bytes bbcode)
names=("${1:-all}")
[ "${names[0]}" = all ] && names=("${all[@]}")
seconds="${2:-60}"
jobs="${FUZZ_BUILD_JOBS:-2}"

build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVARNHOLT_FUZZ=ON -DVARNHOLT_SANITIZE=ON -DVARNHOLT_BENCH=OFF -DVARNHOLT_TESTS=ON >/dev/null
targets=()
for name in "${names[@]}"; do targets+=("${name}_fuzzer"); done
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Seeds beside the kept corpus: the script reader also starts from the test fixtures and the shipped
# dialogue scripts.
seeds_of() {
  case "$1" in
  talmis_script)
    echo tests/progression/dialogues/language/talmis/fixtures
    [ -d content/dialogues ] && echo content/dialogues
    ;;
  esac
  return 0
}
for name in "${names[@]}"; do
  found="$build/corpus/$name"
  mkdir -p "$found" "$build/crashes/$name"
  mapfile -t seeds < <(seeds_of "$name")
  echo "== $name: $seconds s"
  "$build/tests/fuzz/${name}_fuzzer" "$found" "tests/fuzz/corpus/$name" "${seeds[@]}" -max_total_time="$seconds" \
    -max_len=262144 -rss_limit_mb=2048 -artifact_prefix="$build/crashes/$name/"
done
