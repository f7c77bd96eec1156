#!/usr/bin/env bash
# window_test.sh GAME DRIVER: starts the real game in a real window, clicks in it and quits it. Run it under xvfb-run.
set -euo pipefail
game=$1 driver=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null
fail() {
  echo "FAILED: $*" >&2
  cat "$work/stderr" >&2
  exit 1
}

# refuses CODE COMMAND...: the command says one line and ends with that code.
refuses() {
  local wanted=$1 code=0
  shift
  "$@" 2>"$work/stderr" || code=$?
  [ "$code" = "$wanted" ] && [ "$(wc -l <"$work/stderr")" = 1 ] || fail "$* ended with $code"
}
refuses 2 "$game" --size 540
refuses 2 "$game" --content ftp://host
refuses 2 "$game" --no-such-option
refuses 1 env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data "$work/data"

start() {
  "$game" --data "$work/data" "$@" 2>"$work/stderr" &
  pid=$!
  window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Tavrin$') || fail "no window opened"
}

# With no content to be had the game offers to exit. The driver knows where that button is in a letterboxed window.
offline=(--size 700x640 --content "file://$work/nothing")
exit_button=$(printf 'wait 10\nstate\n' | "$driver" --data "$work/data" "${offline[@]}" 2>"$work/stderr" |
  sed -nE 's/.*Exit","x":([0-9]+),"y":([0-9]+).*/\1 \2/p')
[ -n "$exit_button" ] || fail "the driver saw no Exit button"
start "${offline[@]}"
for _ in $(seq 240); do
  xdotool mousemove --window "$window" $exit_button click 1 2>/dev/null || break
  sleep 0.5
done
timeout 30 tail --pid=$pid -f /dev/null || fail "no click reached the Exit button"
wait $pid || fail "Exit ended the game with $?"

start --size 360x640
sleep 2
# It is given its icon once the first picture is up.
# grep reads all that xprop writes: with -q it would stop early, and xprop's broken pipe fail the pipeline.
has_icon() { xprop -id "$window" _NET_WM_ICON | grep 'Icon (128 x 128)' >/dev/null; }
icon=no
for _ in $(seq 120); do
  if has_icon; then icon=yes && break; fi
  sleep 0.5
done
[ "$icon" = yes ] || fail "the window has no icon"
# Made larger than any drawing may be, it is given back the largest size, as --size allows no more.
xdotool windowsize "$window" 8300 9000
bounded=no
for _ in $(seq 60); do
  size=$(xdotool getwindowgeometry "$window" | sed -nE 's/.*Geometry: ([0-9]+)x([0-9]+).*/\1 \2/p')
  if [ "${size% *}" -le 8192 ] && [ "${size#* }" -le 8192 ]; then bounded=yes && break; fi
  sleep 0.5
done
[ "$bounded" = yes ] || fail "a window resized to 8300x9000 stayed $size"
refuses 1 "$game" --data "$work/data"
kill -TERM $pid
wait $pid || fail "SIGTERM ended the game with $?"
