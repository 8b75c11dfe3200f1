#!/usr/bin/env bash
# The format check over a scratch repository: only files added, modified or renamed since the base
# commit are checked, and a failure names each unformatted one.
set -euo pipefail
source_root=$(cd "$(dirname "$0")/../.." && pwd)

repo=$(mktemp -d)
trap 'rm -rf "$repo"' EXIT
export HOME=$repo GIT_CONFIG_NOSYSTEM=1
cd "$repo"
mkdir -p scripts .ci src
cp "$source_root/scripts/check-format.sh" scripts/
cp "$source_root/.clang-format" .
git init -q .
commit() { git add -A && git -c user.name=test -c user.email=test@localhost commit -q -m "$1"; }

formatted='int Answer() { return 42; }'
unformatted='int  Answer( ){return 42;}'
printf '%s\n' "$unformatted" >src/Old.cpp
printf '%s\n' "$unformatted" >src/Kept.h
printf '%s\n' "$unformatted" >notes.txt
commit base
git rev-parse HEAD >.ci/format-base
commit "record the base"

failures=0
# expect <exit code> <files the failure must name...>
expect() {
  local want=$1 rc=0 out
  shift
  out=$(./scripts/check-format.sh 2>&1) || rc=$?
  if [ "$rc" -ne "$want" ]; then
    echo "FAIL ($case): exit $rc, expected $want"$'\n'"$out"
    failures=$((failures + 1))
  fi
  for f in "$@"; do
    grep -qxF "  $f" <<<"$out" || { echo "FAIL ($case): '$f' not named"$'\n'"$out"; failures=$((failures + 1)); }
  done
  if [ "$want" -eq 1 ] && [ "$(grep -c '^  ' <<<"$out")" -ne $# ]; then
    echo "FAIL ($case): names other files"$'\n'"$out"
    failures=$((failures + 1))
  fi
}

case="nothing changed: old unformatted files are left alone"
expect 0

case="an added formatted file, a non-C++ file changed"
printf '%s\n' "$formatted" >src/New.cpp
printf "changed\n" >>notes.txt
commit "$case"
expect 0

case="added, modified, renamed and untracked unformatted files"
printf '%s\n' "$unformatted" >"src/With Space.h"
commit added
printf "\n" >>src/Kept.h
git mv src/Old.cpp src/Moved.cpp
commit "modified and renamed"
printf '%s\n' "$unformatted" >src/Untracked.cpp
expect 1 "src/With Space.h" src/Kept.h src/Moved.cpp src/Untracked.cpp

case="formatting them and deleting one clears the check"
rm src/Untracked.cpp
git rm -q src/Kept.h
for f in "src/With Space.h" src/Moved.cpp; do printf '%s\n' "$formatted" >"$f"; done
commit "$case"
expect 0

case="a base commit missing from the clone"
echo 0123456789abcdef0123456789abcdef01234567 >.ci/format-base
expect 2

[ "$failures" -eq 0 ] && echo "check-format behaves"
exit $((failures > 0))
