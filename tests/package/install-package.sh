#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# install-package.sh BUILD_DIR [CPACK]
# Builds the Debian package from BUILD_DIR, checks it with lintian (when
# present), installs it with apt-get, uses the installed programs and files,
# and purges it again, leaving no file behind. Installing needs root and
# apt-get, and no vorantis of another origin on the machine: without them the
# test says why and is skipped (exit 77).
set -eu
build=$(cd "$1" && pwd)
cpack=${2:-cpack}
skip() {
  echo "SKIPPED: $*"
  exit 77
}

[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
command -v apt-get >/dev/null || skip "apt-get is not available"
command -v dpkg-query >/dev/null || skip "dpkg-query is not available"
# "install ok installed", "deinstall ok config-files", ...; nothing or
# "not-installed" when the machine has no trace of the package.
package_status() {
  dpkg-query -W -f='${Status}' vorantis 2>/dev/null || true
}
case $(package_status) in
  "" | *not-installed) ;;
  *) skip "the machine has a vorantis package ($(package_status)); it is left alone" ;;
esac
for file in /usr/bin/vorantis /usr/bin/vorantis-cli; do
  [ ! -e "$file" ] || skip "$file already exists; it is left alone"
done

work=$(mktemp -d)
chmod 755 "$work" # apt's download user reads the package from here
installed=no
cleanup() {
  if [ "$installed" = yes ]; then
    apt-get purge -y -q -o DPkg::Lock::Timeout=300 vorantis >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}

echo "Building the package"
"$cpack" -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not build the package"; }
set -- "$work"/vorantis_*.deb
[ -f "$1" ] || fail "cpack made no vorantis_*.deb"
deb=$1
echo "Built $(basename "$deb")"

if command -v lintian >/dev/null; then
  echo "Checking it with lintian (pedantic)"
  lintian --pedantic --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || lintian_failed=yes
  grep -v '^running with root' "$work/lintian.log" || true
  [ "${lintian_failed:-no}" = no ] || fail "lintian reports errors or warnings"
fi

echo "Installing it"
installed=yes
apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=300 "$deb" \
  >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "apt-get install failed"; }
files=$(dpkg-query -L vorantis)

echo "Using the installed files"
version=$(/usr/bin/vorantis-cli --version | head -n1)
package_version=$(dpkg-query -W -f='${Version}' vorantis)
# The program's version is the package's without its Debian revision.
[ "$version" = "vorantis-cli ${package_version%-*}" ] ||
  fail "vorantis-cli --version printed \"$version\""
printf '<CALL:4>Q5XY<BAND:3>40M<MODE:3>SSB<EOR>\n<CALL:6>Q7XY/P<BAND:3>40m<MODE:3>USB<EOR>\n' \
  >"$work/log.adi"
calls=$(/usr/bin/vorantis-cli --band 40M --search pairs "$work/log.adi")
[ "$calls" = "$(printf 'Q7XY\nQ5XY\n------')" ] || fail "the installed vorantis-cli printed: $calls"
[ "$(command -v vorantis-cli)" = /usr/bin/vorantis-cli ] || fail "vorantis-cli is not on PATH"
man -w vorantis-cli >/dev/null 2>&1 || fail "man does not find vorantis-cli(1)"
for completion in bash-completion/completions/vorantis-cli zsh/vendor-completions/_vorantis-cli \
  fish/vendor_completions.d/vorantis-cli.fish; do
  [ -f "/usr/share/$completion" ] || fail "the package lacks /usr/share/$completion"
done
# As a new shell of the machine finds them, with nothing set up for it.
env -u XDG_DATA_HOME -u XDG_DATA_DIRS HOME="$work" "$(dirname "$0")/shells-find-completions" ||
  fail "the shells do not find the package's completions"
for file in /usr/bin/vorantis /usr/share/applications/vorantis.desktop \
  /usr/share/man/man1/vorantis.1.gz /usr/share/doc/vorantis/copyright; do
  [ -f "$file" ] || fail "$file is missing"
done
# The MIME type, when the build installs one, must be known to the shared
# MIME database that file managers read (the package's trigger updates it).
for xml in $(printf '%s\n' "$files" | grep '^/usr/share/mime/packages/.*\.xml$' || true); do
  [ -f "$xml" ] || fail "$xml is missing"
  for type in $(sed -n 's/.*<mime-type[^>]*type="\([^"]*\)".*/\1/p' "$xml"); do
    if [ -f /usr/share/mime/types ]; then
      grep -qx "$type" /usr/share/mime/types || fail "the MIME database does not know $type"
    fi
    echo "MIME type $type is installed"
  done
done

echo "Removing it"
apt-get purge -y -q -o DPkg::Lock::Timeout=300 vorantis >"$work/remove.log" 2>&1 ||
  { cat "$work/remove.log"; fail "apt-get purge failed"; }
installed=no
case $(package_status) in
  "" | *not-installed) ;;
  *) fail "vorantis is not purged: $(package_status)" ;;
esac
left=""
for file in $files; do
  [ -d "$file" ] || [ ! -e "$file" ] || left="$left $file"
done
[ ! -e /usr/share/doc/vorantis ] || left="$left /usr/share/doc/vorantis"
[ -z "$left" ] || fail "files left behind:$left"
echo "Installed, used and removed cleanly"
