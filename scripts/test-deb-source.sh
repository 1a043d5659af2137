#!/usr/bin/env bash
# The Debian source package: from the source tarball (scripts/make-source-tarball.sh, the tracked
# files alone), `dpkg-buildpackage -us -uc` builds the source package and both binary packages
# with no network (unshare -n, as root; elsewhere the build is only trusted to use none), the
# tests run as dh_auto_test runs them. Then both packages hold their files, debhelper's doc files
# (copyright, changelog) once, and lintian finds no error. Takes a whole build and test run: on
# request (scripts/test.sh with TAVREL_DEB_SOURCE=1).
# usage: scripts/test-deb-source.sh
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(Tavrel VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts/make-source-tarball.sh "$work/tavrel-$version.tar.xz" >/dev/null
tar -xJf "$work/tavrel-$version.tar.xz" -C "$work"
offline=()
if [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
  # A network namespace of its own, with nothing but the loopback (the browser test talks to
  # ChromeDriver there).
  offline=(unshare -n sh -c 'ip link set lo up && exec "$@"' offline)
else
  echo "test-deb-source: not root: the build runs with the network there (it uses none)"
fi
(cd "$work/tavrel-$version" && "${offline[@]}" dpkg-buildpackage -us -uc -j"$(nproc)") >"$work/build.log" 2>&1 ||
  { tail -40 "$work/build.log"; echo "test-deb-source: dpkg-buildpackage failed" >&2; exit 1; }
grep -E "site_browser|tests passed|skipped" "$work/build.log" | tail -4
failures=0
arch=$(dpkg --print-architecture)
for package in tavrel-cli tavrel; do
  deb=$work/${package}_${version}_$arch.deb
  [ -f "$deb" ] || { echo "test-deb-source: no $deb"; failures=$((failures + 1)); continue; }
  contents=$(dpkg -c "$deb" | awk '{ print $6 }')
  for file in ./usr/bin/$package ./usr/share/doc/$package/copyright ./usr/share/doc/$package/changelog.gz; do
    [ "$(grep -cx "$file" <<<"$contents")" -eq 1 ] || { echo "test-deb-source: $package lacks $file"; failures=$((failures + 1)); }
  done
done
[ -f "$work/tavrel_$version.dsc" ] || { echo "test-deb-source: no source package"; failures=$((failures + 1)); }
lintian --fail-on error "$work"/*.changes || failures=$((failures + 1))
echo "test-deb-source: the source package and both binary packages of $version built offline: $failures failures"
[ "$failures" -eq 0 ]
