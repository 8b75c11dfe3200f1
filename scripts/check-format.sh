#!/usr/bin/env bash
# Fails, naming them, when C++ files added, modified or renamed since a base commit are not formatted
# as the repository's .clang-format says. The base is the commit in .ci/format-base unless one is
# given: scripts/check-format.sh [<commit>]. Files left unformatted before that commit are not
# checked until someone changes them. A renamed file counts as added; uncommitted and untracked
# files count as changed.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is missing (scripts/install-deps.sh installs it)" >&2
  exit 2
fi
if [ $# -eq 0 ] && [ ! -f .ci/format-base ]; then
  echo "check-format: no base commit given and no .ci/format-base" >&2
  exit 2
fi
base=${1:-$(tr -d '[:space:]' <.ci/format-base)}
if ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then
  echo "check-format: base commit '$base' is not in this clone (a shallow clone needs more history)" >&2
  exit 2
fi

patterns=('*.h' '*.hpp' '*.cpp' '*.cc' '*.cxx')
files=()
while IFS= read -r -d '' f; do
  [ -f "$f" ] && files+=("$f")
done < <({
  git diff -z --name-only --no-renames --diff-filter=AM "$base" -- "${patterns[@]}"
  git ls-files -z --others --exclude-standard -- "${patterns[@]}"
} | sort -zu)

# One clang-format per file names what is wrong with it; files are checked a batch per clang-format,
# as many at once as there are cores (a clean clone checks every file, and one process per file took
# eight times the work), and a batch with a complaint is checked again a file at a time.
check_one() {
  local out
  if ! out=$(clang-format --dry-run -Werror "$1" 2>&1); then
    # Anything but a formatting complaint (a bad style file, an unreadable source) is the tool failing.
    if grep -q -- '-Wclang-format-violations' <<<"$out"; then
      printf 'unformatted %s\n' "$1"
    else
      printf 'check-format: clang-format failed on %s:\n%s\n' "$1" "$out" >&2
      printf 'failed %s\n' "$1"
    fi
  fi
}
check_batch() {
  if ! clang-format --dry-run -Werror "$@" >/dev/null 2>&1; then
    local f
    for f in "$@"; do check_one "$f"; done
  fi
}
export -f check_one check_batch
results=()
if [ ${#files[@]} -gt 0 ]; then
  mapfile -t results < <(printf '%s\0' "${files[@]}" | xargs -0 -n 64 -P "$(nproc)" bash -c 'check_batch "$@"' _ | sort)
fi
unformatted=()
for result in "${results[@]}"; do
  case "$result" in
  failed\ *) exit 2 ;;
  unformatted\ *) unformatted+=("${result#unformatted }") ;;
  esac
done

if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted as .clang-format says (clang-format -i <file> fixes it):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "check-format: ${#files[@]} changed C++ files are formatted"
