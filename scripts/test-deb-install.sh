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
cleanup() {
  umount "$root/proc" 2>/dev/null || true
  rm -rf "$root"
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

in_root apt-get update -qq
in_root apt-get install -y -qq --no-install-recommends "/tmp/packages/$(basename "$cli_deb")" >/dev/null
if in_root dpkg-query -W -f '${Package}\n' | grep -q '^libqt6'; then
  echo "test-deb-install: tavrel-cli pulled in Qt" >&2
  exit 1
fi
characters=$(in_root tavrel-cli --dir /tmp/sample characters | wc -l)
[ "$characters" -gt 1 ] || { echo "test-deb-install: tavrel-cli listed no characters" >&2; exit 1; }
in_root tavrel-cli --dir /tmp/sample character "$(in_root tavrel-cli --dir /tmp/sample characters | sed -n 2p)" |
  head -3
in_root man -w tavrel-cli >/dev/null 2>&1 || [ -f "$root/usr/share/man/man1/tavrel-cli.1.gz" ]
echo "test-deb-install: tavrel-cli installed alone (no Qt) and listed $((characters - 1)) characters"

if [ -n "$window_deb" ]; then
  in_root apt-get install -y -qq --no-install-recommends "/tmp/packages/$(basename "$window_deb")" >/dev/null
  in_root tavrel --help >/dev/null  # every library it links is there
  in_root env QT_QPA_PLATFORM=offscreen tavrel /tmp/sample --screenshot /tmp/shot >/dev/null 2>&1
  [ -s "$root/tmp/shot-main.png" ] || { echo "test-deb-install: the window drew nothing" >&2; exit 1; }
  in_root fc-list :lang=zh family | grep -q . || { echo "test-deb-install: no Chinese font came with tavrel" >&2; exit 1; }
  echo "test-deb-install: tavrel installed with its dependencies, opened offscreen and drew its window"
fi
