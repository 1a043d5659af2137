#!/usr/bin/env bash
# The Windows release from the cross build (scripts/build-windows.sh, WINDOWS_BUILD, default
# build-windows): in WINDOWS_BUILD/release/,
#   tavrel-<version>-windows-x64.zip        the portable programs: tavrel.exe, tavrel-cli.exe,
#                                           README.md and LICENSE.txt in a folder tavrel-<version>
#   tavrel-<version>-windows-x64-setup.exe  the installer (Debian's nsis, packaging/windows/tavrel.nsi)
# The programs are stripped of their symbols; the version is CMakeLists.txt's.
# usage: scripts/build-windows-release.sh [WINDOWS_BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/${1:-build-windows}
for file in src/tavrel.exe src/tavrel-cli.exe src/tavrel.ico; do
  [ -f "$build/$file" ] || { echo "build-windows-release: no $build/$file (scripts/build-windows.sh first)" >&2; exit 2; }
done
version=$(sed -n 's/^project(Tavrel VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
name=tavrel-$version
out=$build/release
rm -rf "$out"
mkdir -p "$out/$name"
for program in tavrel tavrel-cli; do
  x86_64-w64-mingw32-strip -o "$out/$name/$program.exe" "$build/src/$program.exe"
done
cp README.md "$out/$name/README.md"
cp LICENSE "$out/$name/LICENSE.txt"
# The same date on every file: the zip's bytes depend on the files alone.
touch -d "@$(git log -1 --format=%ct 2>/dev/null || date +%s)" "$out/$name" "$out/$name"/*
(cd "$out" && rm -f "$name-windows-x64.zip" && zip -qrX "$name-windows-x64.zip" "$name")
cp "$build/src/tavrel.ico" "$out/$name.ico"
files=$out/installer-files
mkdir -p "$files"
cp "$out/$name"/* "$out/$name.ico" "$files/"
mv "$files/$name.ico" "$files/tavrel.ico"
makensis -V2 -DVERSION="$version" -DFILES="$files" -DOUTFILE="$out/$name-windows-x64-setup.exe" \
  packaging/windows/tavrel.nsi >&2
rm -rf "$files" "$out/$name.ico"
ls -l "$out"/*.zip "$out"/*.exe | awk '{ print "build-windows-release:", $5, $NF }'
