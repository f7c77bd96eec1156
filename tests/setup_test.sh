#!/usr/bin/env bash
# setup_test.sh: how the scripts install missing packages for root, for a user whom sudo lets, for one whom it
# refuses, for one without sudo, and off Debian. Only stand-ins for id, dpkg-query, apt-get and sudo are on the PATH.
set -euo pipefail
lib=$(cd "$(dirname "$0")/../scripts" && pwd)/lib.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

mkdir "$work/tools" "$work/bare"
for tool in awk bash cat dirname env grep tr; do
  ln -s "$(command -v $tool)" "$work/tools/$tool"
  ln -s "$(command -v $tool)" "$work/bare/$tool"
done
cat >"$work/packages.txt" <<'END'
[game]
# a comment
installed-one
game-one

[tests]
test-one
[other]
other-one
[done]
installed-one
END
stand_in() {
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"$work/tools/$1"
  chmod +x "$work/tools/$1"
}
stand_in id '[ "$1" = -u ] && echo "$FAKE_UID"'
stand_in dpkg-query 'for last; do :; done; [ "$last" = installed-one ] && echo installed || exit 1'
stand_in apt-get 'echo "${BY:-$(id -u)}: apt-get $*" >>"$CALLS"'
stand_in sudo.lets 'echo "sudo $*" >>"$CALLS"; [ "$1" = -v ] || BY=sudo exec "$@"'
stand_in sudo.refuses 'echo "sudo $*" >>"$CALLS"; echo "Sorry, user may not run sudo." >&2; exit 1'

# run UID SUDO PATH SECTIONS...: runs install_packages as that user, with that stand-in for sudo or none.
run() {
  local uid=$1 sudo=$2 path=$3
  shift 3
  rm -f "$work/tools/sudo" "$work/calls"
  [ "$sudo" = none ] || ln -s "sudo.$sudo" "$work/tools/sudo"
  touch "$work/calls"
  code=0
  env -i PATH="$path" FAKE_UID="$uid" CALLS="$work/calls" bash -c \
    'source "$1"; root=$2; shift 2; install_packages "$@"; echo "went on"' - "$lib" "$work" "$@" \
    >"$work/stdout" 2>"$work/stderr" || code=$?
  calls=$(cat "$work/calls")
  said=$(cat "$work/stderr")
}

fail() {
  echo "FAILED: $1" >&2
  echo "  exit $code; calls: ${calls:-none}; said:" >&2
  sed 's/^/    /' "$work/stderr" >&2
  failures=$((failures + 1))
}

update="apt-get update -qq"
asks="sudo -v -p [sudo] password for %u, to install the missing packages: "
install="apt-get install -y -qq --no-install-recommends game-one test-one"
# uid, sudo, exit code, the calls made (";" between them), and a line that it says.
cases=(
  "0|none|0|0: $update;0: $install|Installing: game-one test-one"
  "0|lets|0|0: $update;0: $install|Installing: game-one test-one"
  "1000|lets|0|$asks;sudo apt-get update -qq;sudo: $update;sudo env DEBIAN_FRONTEND=noninteractive $install;sudo: $install|Installing with sudo: game-one test-one"
  "1000|refuses|1|$asks|  su -c 'apt-get update && apt-get install --no-install-recommends game-one test-one'"
  "1000|none|1||  su -c 'apt-get update && apt-get install --no-install-recommends game-one test-one'"
)
for case in "${cases[@]}"; do
  IFS='|' read -r uid sudo wanted_code wanted_calls wanted_line <<<"$case"
  run "$uid" "$sudo" "$work/tools" game tests
  name="uid $uid, sudo $sudo"
  [ "$code" = "$wanted_code" ] || fail "$name: exit $code, not $wanted_code"
  [ "$calls" = "$(tr ';' '\n' <<<"$wanted_calls")" ] || fail "$name: the wrong calls"
  grep -qxF -- "$wanted_line" <<<"$said" || fail "$name: it did not say \"$wanted_line\""
  if [ "$wanted_code" = 0 ]; then
    grep -qx "went on" "$work/stdout" || fail "$name: the script did not go on"
  else
    grep -qx "Missing packages: game-one test-one" <<<"$said" || fail "$name: it did not name the missing packages"
    ! grep -q "went on" "$work/stdout" || fail "$name: the script went on"
    # The line that it gives root installs what is missing.
    command=$(sed -n "s/^  su -c '\(.*\)'$/\1/p" <<<"$said")
    rm -f "$work/calls"
    env -i PATH="$work/tools" FAKE_UID=0 CALLS="$work/calls" bash -c "$command"
    [ "$(cat "$work/calls")" = "0: apt-get update
0: apt-get install --no-install-recommends game-one test-one" ] || fail "$name: the line for root does not install them"
  fi
done

# Nothing missing: nothing is installed, sudo is not asked, and nothing is said.
run 1000 lets "$work/tools" done
[ "$code" = 0 ] && [ -z "$calls" ] && [ -z "$said" ] || fail "nothing missing: it asked or said something"
run 1000 none "$work/tools" other
grep -qx "  su -c 'apt-get update && apt-get install --no-install-recommends other-one'" <<<"$said" ||
  fail "only the named sections: it did not ask for other-one alone"

# Off Debian it names the packages and goes on.
run 1000 none "$work/bare" game tests
[ "$code" = 0 ] && grep -q "not a Debian system" <<<"$said" && grep -qx "  installed-one game-one test-one " <<<"$said" &&
  grep -qx "went on" "$work/stdout" || fail "off Debian"

[ "$failures" = 0 ] || exit 1
echo "The scripts install as root, through sudo, or say how"
