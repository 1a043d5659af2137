#!/usr/bin/env bash
# The source tarball: the files git tracks, as they are in the work tree, in a folder
# tavrel-<version>, written to OUT (default tavrel-<version>.tar.xz here). A build from it knows
# no commit and says so (--version).
# usage: scripts/make-source-tarball.sh [OUT]
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(Tavrel VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
out=$(realpath -m "${1:-tavrel-$version.tar.xz}")
git ls-files -z --cached | while IFS= read -r -d '' file; do
  [ -e "$file" ] || [ -L "$file" ] && printf '%s\0' "$file"
done | LC_ALL=C sort -z |
  tar --null --no-recursion --owner=0 --group=0 --numeric-owner --transform "s,^,tavrel-$version/,S" -cJf "$out" -T -
echo "$out"
