#!/usr/bin/env bash
# Builds the two Debian packages from the release build (BUILD, default build/) into BUILD/deb/:
# tavrel-cli_<version>_<arch>.deb and tavrel_<version>_<arch>.deb, then checks both with
# `lintian --pedantic`, which must report no error and no warning (informational and pedantic
# notes are shown, not counted).
# usage: scripts/build-deb.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j "$(nproc)"
out=$build/deb
rm -rf "$out"
(cd "$build" && cpack -G DEB -B "$PWD/deb" >/dev/null)
packages=("$out"/*.deb)
[ ${#packages[@]} -ge 1 ] || { echo "build-deb: cpack wrote no package" >&2; exit 1; }
lintian --pedantic --display-info --fail-on error,warning "${packages[@]}"
echo "build-deb: ${packages[*]}: lintian (--pedantic) found no error and no warning"
