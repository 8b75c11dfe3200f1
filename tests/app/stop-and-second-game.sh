#!/bin/sh
# A game asked to end by a signal mid-play saves once and exits 0, as on a phone's pause; a second
# game started on its data folder meanwhile stops at once with exit 1 and leaves the first one be.
# Usage: stop-and-second-game.sh GAME DATA-DIR SIGNAL
set -u
game=$1
data=$2
signal=$3
fail() {
    echo "FAILED: $*"
    [ -n "${pid:-}" ] && kill -KILL "$pid" 2>/dev/null
    cat "$data.out" 2>/dev/null
    exit 1
}
rm -rf "$data" "$data.out" "$data.second"
"$game" --frames 1000000000 --data-dir "$data" >"$data.out" 2>/dev/null &
pid=$!
tries=0
until grep -q "] splash hidden" "$data.out" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -gt 1200 ] && fail "the first game never got to play"
    kill -0 "$pid" 2>/dev/null || fail "the first game ended early"
    sleep 0.1
done
"$game" --frames 2 --data-dir "$data" >"$data.second" 2>&1
rc=$?
[ "$rc" = 1 ] || fail "the second game exited $rc: $(cat "$data.second")"
grep -q "another game is running on $data" "$data.second" || fail "the second game said: $(cat "$data.second")"
kill -0 "$pid" 2>/dev/null || fail "the first game ended with the second"
kill "-$signal" "$pid"
wait "$pid"
rc=$?
pid=
[ "$rc" = 0 ] || fail "the stopped game exited $rc"
[ "$(grep -c '] save written: ' "$data.out")" = 1 ] || fail "not one save"
grep -q '] quit$' "$data.out" || fail "no quit"
test -s "$data/save.sqlite" || fail "no save file"
"$game" --frames 2 --data-dir "$data" >"$data.second" 2>&1 || fail "the next start: $(cat "$data.second")"
grep -q "] save file loaded: " "$data.second" || fail "the next start did not load: $(cat "$data.second")"
