# What the scripts share. Sourced, not run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the packages of the named sections of packages.txt.
packages_of() {
  awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
                        on && NF && !/^#/' "$root/packages.txt"
}

# How this user installs packages, the one rule of all the scripts: "root" runs apt-get itself, "sudo" runs it through
# sudo, which may ask for the user's password, and nothing is printed when the user is neither root nor let by sudo.
installer() {
  if [ "$(id -u)" -eq 0 ]; then
    echo root
  elif command -v sudo >/dev/null && sudo -v -p "[sudo] password for %u, to install the missing packages: "; then
    echo sudo
  fi
}

# Installs the packages of the named sections that are missing, and says which. When this user cannot install them,
# says what to run as root and stops the script.
install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system, so nothing is installed. The build needs what these Debian packages give:" >&2
    echo "  $(packages_of "$@" | tr '\n' ' ')" >&2
    return 0
  fi
  local missing=() package as_root=()
  for package in $(packages_of "$@"); do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  case $(installer) in
    root) ;;
    sudo) as_root=(sudo) ;;
    *)
      cat >&2 <<END
Missing packages: ${missing[*]}
They are not installed: this user is not root, and $(command -v sudo >/dev/null && echo "sudo refused" || echo "there is no sudo").
Install them as root, then run this again:
  su -c 'apt-get update && apt-get install --no-install-recommends ${missing[*]}'
END
      exit 1
      ;;
  esac
  echo "Installing${as_root:+ with sudo}: ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: builds those targets, or all, in build/PRESET.
build() {
  local preset=$1
  shift
  [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
  ninja -C "$root/build/$preset" "$@" >&2
}

# For a release folder that was set up before the test libraries were installed.
find_test_libraries() {
  cmake -S "$root" --preset release --log-level=WARNING >/dev/null
}
