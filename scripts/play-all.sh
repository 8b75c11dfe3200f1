#!/usr/bin/env bash
# Plays every shipped script on the given game, in the order of the table in content/scripts/README.md:
# a script "played on" another is played on a copy of the data folder that one left, so each chain
# starts from the state its first script saved. Prints one line per script with its time, and the
# end of a failed script's output. Exits 1 when any script fails (a line failed, the game exited
# with another code or was killed by a signal); the scripts that build on a failed one are skipped.
#   usage: scripts/play-all.sh GAME [WORK_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."

game=${1:?usage: scripts/play-all.sh GAME [WORK_FOLDER]}
game=$(realpath "$game")
[ -x "$game" ] || {
  echo "play-all: no game at $game" >&2
  exit 2
}
work=${2:-$(mktemp -d)}
mkdir -p "$work"
work=$(realpath "$work")
table=content/scripts/README.md

# Seconds since a `date +%s%N` stamp, to a tenth.
tenths() {
  local t=$((($(date +%s%N) - $1) / 100000000))
  echo "$((t / 10)).$((t % 10))"
}

# The table's rows: | `script` | played on | options |, between its header and the first line that is
# not a row.
rows=$(awk '
  /^\| Script \| Played on \| Options \|$/ { inside = 1; next }
  inside && /^\|---/ { next }
  inside && /^\|/ { print; next }
  inside { exit }
' "$table")
[ -n "$rows" ] || {
  echo "play-all: $table has no table of scripts" >&2
  exit 2
}

# Every shipped script has its row.
for shipped in content/scripts/*.script; do
  name=$(basename "$shipped")
  grep -q "^| \`$name\` |" <<<"$rows" || {
    echo "play-all: $name has no row in the table of $table" >&2
    exit 2
  }
done

declare -A state # a played script's data folder, or "failed"
passed=0
failed=0
skipped=0
total_start=$(date +%s%N)
while IFS='|' read -r _ script on options _; do
  script=$(echo "$script" | tr -d '` ')
  on=$(echo "$on" | tr -d '` ')
  options=$(echo "$options" | tr -d '`' | xargs)
  [ -f "content/scripts/$script" ] || {
    echo "play-all: $table names $script, which content/scripts does not hold" >&2
    exit 2
  }
  folder="$work/$script"
  rm -rf "$folder"
  case "$on" in
  new) mkdir -p "$folder" ;;
  *)
    previous=${state[$on]:-}
    if [ -z "$previous" ]; then
      echo "play-all: $script is played on $on, which no row above plays" >&2
      exit 2
    fi
    if [ "$previous" = failed ]; then
      printf 'skipped  %-32s (%s failed)\n' "$script" "$on"
      state[$script]=failed
      skipped=$((skipped + 1))
      continue
    fi
    cp -a "$previous" "$folder"
    ;;
  esac
  # shellcheck disable=SC2206 # the options are words the table gives
  extra=($options)
  log="$work/$script.log"
  start=$(date +%s%N)
  set +e
  "$game" --data-dir "$folder" --script "content/scripts/$script" "${extra[@]}" \
    </dev/null >"$log" 2>&1
  code=$?
  set -e
  seconds=$(tenths "$start")
  if [ "$code" -eq 0 ]; then
    printf 'ok       %-32s %6s s\n' "$script" "$seconds"
    state[$script]=$folder
    passed=$((passed + 1))
  else
    why="exit code $code"
    [ "$code" -gt 128 ] && why="signal $((code - 128))"
    printf 'FAILED   %-32s %6s s  (%s)\n' "$script" "$seconds" "$why"
    tail -n 25 "$log" | sed 's/^/    /'
    state[$script]=failed
    failed=$((failed + 1))
  fi
done <<<"$rows"

total=$(tenths "$total_start")
echo "played in $total s; logs and data folders in $work"
echo "scripts: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ] && [ "$skipped" -eq 0 ]
