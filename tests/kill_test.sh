#!/usr/bin/env bash
# kill_test.sh DRIVER ROUNDS: kills the game at random moments while it saves, and then takes its disk space away.
# Each next start must work, and find the coins of a moment ago.
set -euo pipefail
driver=$1 rounds=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
play() { "$driver" --data "$work/data" --now 1800000000; }
last_value() { sed -nE 's/^\{"ok":true,"value":([0-9]+)\}$/\1/p' | tail -n 1; }
saved_coins() {
  printf 'wait 5\nget coins\nstate\n' | play >"$work/start"
  grep -q '"errors":\[\]' "$work/start" || fail "the start logged errors: $(tail -n 1 "$work/start")"
  last_value <"$work/start"
}

coins=$(saved_coins)
for round in $(seq "$rounds"); do
  # A coin more for every quarter of a second, for as long as the game lasts.
  awk -v coins="$coins" 'BEGIN { print "wait 5"; for (;;) { print "set coins " ++coins; print "wait 0.25" } }' |
    "$driver" --data "$work/data" --now 1800000000 >"$work/answers" &
  until grep -q value "$work/answers"; do
    kill -0 $! || fail "the game ended by itself"
    sleep 0.01
  done
  sleep "0.$((RANDOM % 3))$((RANDOM % 100))"
  kill -KILL $!
  wait 2>/dev/null || true

  had=$(last_value <"$work/answers")
  : >"$work/answers"
  found=$(saved_coins)
  # A save waits a second, and the one before may still be on its way to the disk.
  [ "$found" -ge $((had - 10)) ] && [ "$found" -ge "$coins" ] && [ "$found" -le $((had + 1)) ] ||
    fail "round $round: the game had $had coins and came back with $found"
  coins=$found
done

(
  ulimit -f 0
  trap '' XFSZ
  printf 'wait 5\nset coins 1\nwait 2\n' | play 2>&1
) | grep -c '"ok":true' | grep -qx 3 || fail "the game did not go on with a full disk"
[ "$(saved_coins)" = "$coins" ] || fail "a full disk damaged the save"
