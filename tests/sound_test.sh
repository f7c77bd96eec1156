#!/usr/bin/env bash
# sound_test.sh GAME: starts the real game where there is no sound card, and reads what reaches the terminal and the
# log. Run it under xvfb-run. The sound library is held to ALSA, whose configuration here names a card that no machine
# has, so there is no sound device on any machine.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
echo 'pcm.!default { type hw card NoSuchCard }' >"$work/alsa.conf"
export ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH="$work/alsa.conf"
unset ALSOFT_LOGLEVEL ALSOFT_LOGFILE
said="warning: [SoundManager]: There is no sound device: the game plays without sound"
failures=0

fail() {
  echo "FAILED: $*" >&2
  sed 's/^/  /' "$work/stderr" >&2
  failures=$((failures + 1))
}

# play NAME [VARIABLE=VALUE...]: runs the game until it has opened the sound, and quits it.
play() {
  local name=$1
  shift
  rm -rf "$work/data"
  env "$@" "$game" --data "$work/data" --size 360x640 2>"$work/stderr" &
  local pid=$! code=0
  for _ in $(seq 240); do
    grep -qxF "$said" "$work/stderr" && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.5
  done
  kill -TERM $pid 2>/dev/null || true
  wait $pid || code=$?
  [ "$code" = 0 ] || fail "$name: the game ended with $code"
}

# By itself the game says it once, on the terminal and in its log, and the libraries say nothing.
play quiet
[ "$(cat "$work/stderr")" = "$said" ] || fail "quiet: more or less than the one line reached the terminal"
grep -rqxF "W: There is no sound device: the game plays without sound" "$work/data/logs" ||
  fail "quiet: the log does not say it"

# Whoever asks the library for its log gets all that the libraries say, and the game's line as well.
for asked in "ALSOFT_LOGLEVEL=1|$work/stderr" "ALSOFT_LOGFILE=$work/openal.txt|$work/openal.txt"; do
  IFS='|' read -r variable written <<<"$asked"
  play "$variable" "$variable"
  [ "$(grep -cxF "$said" "$work/stderr")" = 1 ] || fail "$variable: the game did not say it once"
  grep -q "^ALSA lib " "$work/stderr" || fail "$variable: ALSA's lines were held back"
  grep -q "^AL lib: (EE) " "$written" || fail "$variable: OpenAL's lines were held back"
done

[ "$failures" = 0 ] || exit 1
echo "Without a sound card the game says so in one line"
