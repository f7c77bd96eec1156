#!/usr/bin/env bash
# prefix_test.sh BUILD: installs the game into a folder of its own and, as a package would, into /usr under a staging
# folder, and checks the software centres' listing and the desktop entry of each.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# value FILE KEY: the value of KEY in the desktop entry FILE.
value() { sed -n "s/^$2=//p" "$1"; }

# check ROOT PREFIX WANTED_EXEC WANTED_ICON: the installed files under ROOT, for a game meant to run from PREFIX.
check() {
  local root=$1 prefix=$2 wanted_exec=$3 wanted_icon=$4
  local share=$root$prefix/share entry=$root$prefix/share/applications/tavrin.desktop
  desktop-file-validate "$entry" || fail "$prefix: the desktop entry is not valid"
  [ "$(value "$entry" Exec)" = "$wanted_exec" ] || fail "$prefix: Exec is $(value "$entry" Exec)"
  [ "$(value "$entry" Icon)" = "$wanted_icon" ] || fail "$prefix: Icon is $(value "$entry" Icon)"
  [ -f "$share/icons/hicolor/scalable/apps/tavrin.svg" ] || fail "$prefix: there is no icon"

  local listings=("$share"/metainfo/*.metainfo.xml)
  [ ${#listings[@]} = 1 ] || fail "$prefix: not one listing"
  local listing=${listings[0]} id
  id=$(sed -n 's/^ *<id>\(.*\)<\/id>$/\1/p' "$listing")
  [ "$(basename "$listing")" = "$id.metainfo.xml" ] || fail "$prefix: the listing is not named after its id, $id"
  appstreamcli validate --no-net "$listing" >"$work/validation" || {
    cat "$work/validation" >&2
    fail "$prefix: the listing is not valid"
  }
  grep -qF '<launchable type="desktop-id">tavrin.desktop</launchable>' "$listing" ||
    fail "$prefix: the listing does not launch the desktop entry"
  local version
  version=$(sed -n 's/^ *<release version="\([^"]*\)".*/\1/p' "$listing" | head -n 1)
  [ "$("$root$prefix/bin/tavrin" --version)" = "tavrin $version" ] || fail "$prefix: the newest release is not $version"
}

# A folder of the user's own, with a space in its name: the entry gives the paths, and its program runs.
prefix="$work/a prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
check "" "$prefix" "\"$prefix/bin/tavrin\"" "$prefix/share/icons/hicolor/scalable/apps/tavrin.svg"
exec=$(value "$prefix/share/applications/tavrin.desktop" Exec)
"${exec//\"/}" --version >/dev/null || fail "the entry's program does not run"

# The system's prefix, whose folders are searched: the entry gives the names.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
check "$work/stage" /usr tavrin tavrin
[ -x "$work/stage/usr/bin/tavrin" ] || fail "/usr: the program is not in bin/"

[ "$failures" = 0 ] || exit 1
echo "The installed game has a valid listing and a desktop entry that starts it"
