#!/usr/bin/env bash
# kill_test.sh DRIVER ROUNDS: kills the game at random moments while it saves, and then plays on a full disk and on a
# read-only one. Each next start must work, and find the coins of a moment ago. It prints the most coins that a kill lost.
# Then a first start on a full disk and on a read-only one, and a start with the levels' server out of reach, must each
# get past loading: the first two without a cache, the last with the one of the runs before.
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
# plays_on DISK COMMAND...: the command runs the driver on the data folder, on a disk of that kind. It must answer
# every command, while it plays for two seconds and earns a coin.
plays_on() {
  local disk=$1 answers
  shift
  answers=$(printf 'wait 5\nset coins %s\nwait 2\nget coins\n' $((coins + 1)) | "$@" "$driver" "$work/data" 2>&1) || true
  [ "$(grep -c '"ok":true' <<<"$answers")" = 4 ] || fail "the game did not go on with $disk: $(tail -n 5 <<<"$answers")"
}

coins=$(saved_coins)
most_lost=0
for round in $(seq "$rounds"); do
  : >"$work/answers"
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
  found=$(saved_coins)
  # A save waits a second, and the one before may still be on its way to the disk.
  [ "$found" -ge $((had - 10)) ] && [ "$found" -ge "$coins" ] && [ "$found" -le $((had + 1)) ] ||
    fail "round $round: the game had $had coins and came back with $found"
  [ $((had - found)) -le "$most_lost" ] || most_lost=$((had - found))
  coins=$found
done
echo "$rounds kills: at most $most_lost coins lost, a quarter of a second of play each"

plays_on "a full disk" bash -c 'ulimit -f 0; trap "" XFSZ; exec "$0" --data "$1" --now 1800000000'
[ "$(saved_coins)" = "$coins" ] || fail "a full disk damaged the save"

# loads_on WHAT FOLDER COMMAND...: the command runs the driver on the data folder; within six seconds it must reach the
# splash screen's tap, past the download of the levels.
loads_on() {
  local what=$1 folder=$2 answers
  shift 2
  answers=$(printf 'wait 6\nstate\n' | "$@" "$driver" "$folder" 2>&1) || true
  grep -q '"Canvas/Tap"' <<<"$answers" || fail "$what never got past loading: $(tail -n 3 <<<"$answers" | cut -c 1-600)"
}
# Nothing listens on the discard port of the loopback.
loads_on "a start offline" "$work/data" bash -c 'exec "$0" --data "$1" --now 1800000000 --content http://127.0.0.1:9'
rm -rf "$work/fresh" && mkdir "$work/fresh"
loads_on "a first start on a full disk" "$work/fresh" bash -c 'ulimit -f 0; trap "" XFSZ
                                                               exec "$0" --data "$1" --now 1800000000'
echo "a start offline with a cache, and a first start on a full disk: past loading"

# A private mount needs no more than a user namespace. Without one this part is skipped, and says so.
if unshare -rm true 2>/dev/null; then
  plays_on "a read-only disk" unshare -rm bash -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" &&
                                                  exec "$0" --data "$1" --now 1800000000'
  [ "$(saved_coins)" = "$coins" ] || fail "a read-only disk damaged the save"
  echo "a full disk and a read-only one: the game played on, and the save came through"
  for disk in "a read-only" "a 200 KB"; do
    rm -rf "$work/fresh" && mkdir "$work/fresh"
    [ "$disk" = "a read-only" ] && mount='mount --bind "$1" "$1" && mount -o remount,bind,ro "$1"' ||
      mount='mount -t tmpfs -o size=200k tmpfs "$1"'
    loads_on "a first start on $disk disk" "$work/fresh" \
      unshare -rm bash -c "$mount"' && exec "$0" --data "$1" --now 1800000000'
  done
  echo "a first start on a read-only disk and on a 200 KB one: past loading"
else
  echo "a full disk: the game played on, and the save came through; skipped the read-only disk, since this system" \
    "lets no one make a private mount"
fi
