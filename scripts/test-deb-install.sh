#!/usr/bin/env bash
# Installs the Debian packages that scripts/build-deb.sh wrote (BUILD/deb, default build/deb)
# into a fresh Debian 12 root (debootstrap --variant=minbase, from MIRROR, default
# http://deb.debian.org/debian) and runs them there: tavrel-cli alone first (it must pull in no
# Qt) on the sample data, then tavrel with its dependencies. Needs root and the network; takes a
# few minutes, most of it debootstrap and Qt's download.
# usage: scripts/test-deb-install.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
mirror=${MIRROR:-http://deb.debian.org/debian}
cli_deb=$(ls "$build"/deb/tavrel-cli_*.deb)
window_deb=$(ls "$build"/deb/tavrel_*.deb 2>/dev/null || true)

root=$(mktemp -d)
chmod 755 "$root"  # apt's download user reads through it
cleanup() {
  umount "$root/proc" 2>/dev/null || true
  rm -rf --one-file-system "$root"  # never into a /proc still mounted there
}
trap cleanup EXIT
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
  { tail -20 "$root.debootstrap.log" >&2; rm -f "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
mount -t proc proc "$root/proc"
mkdir -p "$root/tmp/packages"
cp "$cli_deb" ${window_deb:+"$window_deb"} "$root/tmp/packages/"
cp -r sample/data "$root/tmp/sample-data"
mkdir -p "$root/tmp/sample" && mv "$root/tmp/sample-data" "$root/tmp/sample/data"
in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"; }
# apt inside the root, its chatter kept in a log that is shown when it fails.
apt_in_root() {
  in_root apt-get "$@" >"$root/tmp/apt.log" 2>&1 || { cat "$root/tmp/apt.log" >&2; return 1; }
}

apt_in_root update
apt_in_root install -y --no-install-recommends "/tmp/packages/$(basename "$cli_deb")"
if in_root dpkg-query -W -f '${Package}\n' | grep -q '^libqt6'; then
  echo "test-deb-install: tavrel-cli pulled in Qt" >&2
  exit 1
fi
characters=$(in_root tavrel-cli --dir /tmp/sample characters 2>/dev/null | wc -l)
[ "$characters" -gt 1 ] || { echo "test-deb-install: tavrel-cli listed no characters" >&2; exit 1; }
first=$(in_root tavrel-cli --dir /tmp/sample characters 2>/dev/null | sed -n 2p)
in_root tavrel-cli --dir /tmp/sample character "$first" 2>/dev/null | grep -q "^名称"$'\t'"$first\$" ||
  { echo "test-deb-install: tavrel-cli did not show the character $first" >&2; exit 1; }
[ -f "$root/usr/share/man/man1/tavrel-cli.1.gz" ] || { echo "test-deb-install: no manual page" >&2; exit 1; }
echo "test-deb-install: tavrel-cli installed alone (no Qt) and listed $((characters - 1)) characters"

if [ -n "$window_deb" ]; then
  apt_in_root install -y --no-install-recommends "/tmp/packages/$(basename "$window_deb")"
  in_root tavrel --help >/dev/null  # every library it links is there
  in_root env QT_QPA_PLATFORM=offscreen tavrel /tmp/sample --screenshot /tmp/shot >/dev/null 2>&1
  [ -s "$root/tmp/shot-main.png" ] || { echo "test-deb-install: the window drew nothing" >&2; exit 1; }
  in_root fc-list :lang=zh family | grep -q . || { echo "test-deb-install: no Chinese font came with tavrel" >&2; exit 1; }
  echo "test-deb-install: tavrel installed with its dependencies, opened offscreen and drew its window"
fi

# piuparts, Debian's own install, upgrade and purge test, on both packages together: installed into
# a clean Debian 12 root, removed and purged, and nothing may be left behind or broken. With
# PREVIOUS_DEBS (a folder holding the previous release's two packages) it first installs those and
# upgrades them to these (piuparts' install-upgrade-purge test, from a local repository).
if command -v piuparts >/dev/null; then
  options=(--distribution=bookworm --mirror="$mirror main" --warn-on-debsums-errors --no-eatmydata)
  if [ -n "${PREVIOUS_DEBS:-}" ]; then
    previous=$(realpath "$PREVIOUS_DEBS")
    (cd "$previous" && dpkg-scanpackages . /dev/null >Packages)
    options+=(--bindmount="$previous" --extra-repo="deb [trusted=yes] file://$previous ./")
  else
    echo "test-deb-install: no PREVIOUS_DEBS: piuparts tests install and purge, no upgrade"
  fi
  piuparts "${options[@]}" "$cli_deb" ${window_deb:+"$window_deb"} >"$root.piuparts.log" 2>&1 ||
    { tail -40 "$root.piuparts.log" >&2; rm -f "$root.piuparts.log"; echo "test-deb-install: piuparts failed" >&2; exit 1; }
  grep -E "PASS|upgrade" "$root.piuparts.log" | tail -3
  rm -f "$root.piuparts.log"
else
  echo "test-deb-install: no piuparts here (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
