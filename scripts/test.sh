#!/usr/bin/env bash
# Checks the formatting of the changed lines, then builds and runs every test: the normal build
# (window tests offscreen), then tavrel-cli on hostile inputs (scripts/hostile_inputs.sh); its two
# Debian packages, checked by lintian; tavrel-cli.exe
# cross-built for Windows and compared under wine with the normal build's, and tavrel.exe's
# scripted tour under wine beside the normal build's (when the static Qt for MinGW-w64 is built,
# see below); one clang build with AddressSanitizer and UndefinedBehaviorSanitizer that runs the
# same tests (everything but the window) and holds the fuzz targets; the readers' and the web
# site's tests built with ThreadSanitizer; then a short run of every fuzz target from its corpus.
# Each build is a unity build (a folder's files compiled a few at a time), and the sanitizer
# builds take the text tables and the name search's tables that the normal build wrote instead of
# building their writers again.
# TAVREL_SKIP_SANITIZERS=1 skips the ASan/UBSan tests and the TSan build, TAVREL_SKIP_FUZZ=1 the
# fuzz run, TAVREL_SKIP_WINDOWS=1 the Windows build and its runs under wine; TAVREL_WINDOWS_WINDOW=1
# builds the static Qt for tavrel.exe when its cache lacks it (scripts/build-qt-mingw.sh, a few
# minutes; without it and without the cache only tavrel-cli.exe is built); TAVREL_FUZZ_SECONDS sets
# the fuzz run's length per target (default 10). TAVREL_DEB_INSTALL=1 also installs the Debian
# packages in a fresh Debian 12 root (scripts/test-deb-install.sh: root, network, ~3 minutes), and
# TAVREL_DEB_SOURCE=1 builds the Debian source package offline (scripts/test-deb-source.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# Each step says how long the run has taken so far.
step() { echo "test.sh: $1 after ${SECONDS}s"; }
./scripts/install-deps.sh
./scripts/check-format.sh

cmake --preset release -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"
step "release build and tests done"
# tavrel-cli on hostile data (bags nested 100,000 deep, keys that are no Big5, named pipes, an
# export killed while it writes, a closed pipe): every command in time, UTF-8 out, JSON that parses.
./scripts/hostile_inputs.sh build
step "hostile inputs done"

# The two Debian packages, checked by lintian --pedantic (no error, no warning).
./scripts/build-deb.sh
step "Debian packages built and checked"
# Installing them in a fresh Debian 12 root takes about 3 minutes and the network: on request.
if [ "${TAVREL_DEB_INSTALL:-0}" = 1 ]; then
  ./scripts/test-deb-install.sh
  step "Debian packages installed and run in a fresh root"
fi

# The Debian source package built offline from the source tarball, its tests as dh_auto_test runs
# them: a whole build and test run more, on request.
if [ "${TAVREL_DEB_SOURCE:-0}" = 1 ]; then
  ./scripts/test-deb-source.sh
  step "Debian source package built offline and its tests run"
fi

# tavrel-cli.exe cross-built with MinGW-w64 and run under wine, compared with the Linux build;
# tavrel.exe too, with its static Qt, when that is in its cache or TAVREL_WINDOWS_WINDOW=1 (the
# Qt build itself, once per machine, is a step of its own: see docs/windows.md).
if [ "${TAVREL_SKIP_WINDOWS:-0}" != 1 ]; then
  qt_mingw=$(./scripts/build-qt-mingw.sh --print-dir)
  if [ "${TAVREL_WINDOWS_WINDOW:-0}" = 1 ] || [ -f "$qt_mingw/.complete" ]; then
    if [ ! -f "$qt_mingw/.complete" ]; then
      ./scripts/build-qt-mingw.sh >/dev/null
      step "static Qt for MinGW-w64 built"
    fi
    ./scripts/build-windows.sh
    ./scripts/test-windows.sh
    ./scripts/test-windows-window.sh
    # The portable zip and the installer, installed and uninstalled silently under wine.
    ./scripts/build-windows-release.sh
    ./scripts/test-windows-release.sh
    step "Windows build, tavrel-cli.exe's comparison, tavrel.exe's tour and the release under wine done"
  else
    echo "test.sh: tavrel.exe not built: no static Qt for MinGW-w64 in $qt_mingw (TAVREL_WINDOWS_WINDOW=1 builds it)"
    ./scripts/build-windows.sh --cli-only
    ./scripts/test-windows.sh
    step "Windows build of tavrel-cli.exe and its comparison under wine done"
  fi
fi

if [ "${TAVREL_SKIP_SANITIZERS:-0}" != 1 ]; then
  tables=$PWD/build/src/platform/generated
  pinyin=$PWD/build/src/views/generated/pinyin_table.cpp

  # The tests under ASan and UBSan, in the build that the fuzz targets share (scripts/fuzz.sh).
  cmake --preset sanitize -DCMAKE_UNITY_BUILD=ON -DTAVREL_TEXT_TABLES="$tables" -DTAVREL_PINYIN_TABLE="$pinyin" >/dev/null
  cmake --build build-sanitize -j "$jobs"
  # The site's browser test ran on the release build; here the site's HTML check writes the
  # sample's site with the sanitized tavrel-cli.
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 TAVREL_SKIP_BROWSER=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
  step "ASan/UBSan build and tests done"

  # The readers' and the web site's tests under ThreadSanitizer: the load reads its files on
  # worker threads, the site writes its pages on them.
  cmake --preset tsan -DCMAKE_UNITY_BUILD=ON -DTAVREL_TEXT_TABLES="$tables" -DTAVREL_PINYIN_TABLE="$pinyin" >/dev/null
  cmake --build build-tsan -j "$jobs" --target test_loading test_publish
  TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/test_loading
  TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/test_publish
  step "TSan build, test_loading and test_publish done"
fi

# A short run of every fuzz target from its corpus (scripts/fuzz.sh SECONDS for longer runs).
if [ "${TAVREL_SKIP_FUZZ:-0}" != 1 ]; then
  ./scripts/fuzz.sh "${TAVREL_FUZZ_SECONDS:-10}"
  step "fuzz run done"
fi
