#!/usr/bin/env bash
# Checks the formatting of the changed lines, then builds and runs every test: the normal build
# (window tests offscreen), then the same tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer (everything but the window), and the readers' tests built with
# ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
./scripts/install-deps.sh
./scripts/check-format.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"

if [ "${TAVREL_SKIP_SANITIZERS:-0}" != 1 ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVREL_SANITIZE=ON -DTAVREL_BUILD_WINDOW=OFF >/dev/null
  cmake --build build-asan -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j "$jobs"

  # The readers' tests under ThreadSanitizer: the load reads the item files on a second thread.
  cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREL_SANITIZE_THREAD=ON \
    -DTAVREL_BUILD_WINDOW=OFF >/dev/null
  cmake --build build-tsan -j "$jobs" --target test_loading
  TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/test_loading
fi

# A short run of every fuzz target from its corpus (scripts/fuzz.sh SECONDS for longer runs).
if [ "${TAVREL_SKIP_FUZZ:-0}" != 1 ]; then
  ./scripts/fuzz.sh "${TAVREL_FUZZ_SECONDS:-15}"
fi
