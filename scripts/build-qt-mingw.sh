#!/usr/bin/env bash
# Builds the static Qt that tavrel.exe links, for 64-bit Windows with MinGW-w64, from Debian's own
# qt6-base source, the version of the qt6-base-dev installed here (apt-get source: the deb-src line
# of the Debian archive is enabled here when it is missing), into a cache outside the work tree:
#   ${TAVREL_QT_CACHE:-${XDG_CACHE_HOME:-~/.cache}/tavrel}/qt-<version>-mingw-static-<key>
# where <key> is a hash of everything the build depends on (the source's Debian version, the
# options below, the toolchain file, the compiler's version). A complete cache is reused as it is;
# an absent or unfinished one is built (a few minutes at -j8, see the README). The only output on
# standard output is the cache's path, so callers write: qt=$(scripts/build-qt-mingw.sh).
# Only Core, Gui and Widgets with the Windows platform plugin and the Vista style are built. OpenGL
# stays Qt's default (dynamic: a build without it does not compile the Windows platform plugin);
# tablet events are off, as Debian's source lacks src/3rdparty/wintab.
# usage: scripts/build-qt-mingw.sh [--print-dir]   (--print-dir: print the cache's path, build nothing)
# environment: TAVREL_QT_JOBS (default: nproc), TAVREL_QT_CACHE (the folder the caches live in)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
say() { echo "build-qt-mingw: $*" >&2; }

qt_package=qt6-base
toolchain=$root/cmake/mingw-w64-x86_64.cmake
options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF -DQT_BUILD_MANUAL_TESTS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF -DFEATURE_xml=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_icu=OFF -DFEATURE_openssl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_glib=OFF -DFEATURE_fontconfig=OFF -DFEATURE_jpeg=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)

enable_deb_src() {  # a deb-src twin of the Debian archive's own source list
  local list=/etc/apt/sources.list.d/debian.sources sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  [ -f "$list" ] || { say "no $list: enable a deb-src line for $qt_package yourself"; exit 2; }
  say "enabling the Debian archive's source packages (deb-src) for apt-get source"
  sed 's/^Types: deb$/Types: deb-src/' "$list" | $sudo tee /etc/apt/sources.list.d/tavrel-deb-src.sources >/dev/null
  $sudo apt-get update -qq >&2
}

# The source of the very Qt installed here: its moc, uic and rcc serve the Windows build.
debian_version=$(dpkg-query -W -f '${Version}' qt6-base-dev 2>/dev/null) ||
  { say "qt6-base-dev is not installed (scripts/install-deps.sh)"; exit 2; }
qt_version=${debian_version%%+*}
qt_version=${qt_version%%-*}
key=$({
  echo "$debian_version"
  printf '%s\n' "${options[@]}"
  cat "$toolchain"
  x86_64-w64-mingw32-g++-posix --version | head -1
} | sha256sum | cut -c1-12)
cache=${TAVREL_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tavrel}
prefix=$cache/qt-$qt_version-mingw-static-$key
if [ "${1:-}" = --print-dir ]; then
  echo "$prefix"
  exit 0
fi
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

jobs=${TAVREL_QT_JOBS:-$(nproc)}
# The source and the build beside the cache (never under a shared temporary folder that others tidy).
work=$prefix.work
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
say "building Qt $qt_version ($debian_version) for MinGW-w64, static, -j$jobs, into $prefix"
start=$SECONDS
apt-cache showsrc "$qt_package" 2>/dev/null | grep -qx "Version: $debian_version" || enable_deb_src
(cd "$work" && apt-get source -qq "$qt_package=$debian_version" >/dev/null 2>&1) ||
  (cd "$work" && apt-get source "$qt_package=$debian_version" >&2)
src=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name "$qt_package-*" | head -1)
[ -n "$src" ] || { say "apt-get source left no source folder"; exit 1; }

rm -rf "$prefix"
mkdir -p "$prefix"
# The toolchain file is kept beside the Qt it built: Qt's own config files name it.
cp "$toolchain" "$prefix/mingw-w64-x86_64.cmake"
cmake -S "$src" -B "$work/build" -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >"$work/configure.log" 2>&1 ||
  { tail -40 "$work/configure.log" >&2; say "configure failed"; exit 1; }
configured=$SECONDS
cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 ||
  { grep -B2 -A12 -m3 'error' "$work/build.log" >&2 || tail -40 "$work/build.log" >&2; say "build failed"; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1 ||
  { tail -20 "$work/install.log" >&2; say "install failed"; exit 1; }
for needed in lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake plugins/platforms/libqwindows.a plugins/styles/libqwindowsvistastyle.a; do
  [ -f "$prefix/$needed" ] || { say "the build has no $needed"; exit 1; }
done
printf 'source %s\nconfigure %ss, build and install %ss at -j%s\n' "$debian_version" \
  $((configured - start)) $((SECONDS - configured)) "$jobs" >"$prefix/.complete"
say "done in $((SECONDS - start))s (configure $((configured - start))s)"
echo "$prefix"
