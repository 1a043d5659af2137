#!/usr/bin/env bash
# Installs what is missing, builds, and opens Tavrel on the shipped sample data (sample/data).
# Without a display it says so and shows the same lookups through tavrel-cli instead.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target tavrel tavrel-cli

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
  exec ./build/src/tavrel sample
fi

cli=./build/src/tavrel-cli
echo "No display found, so the window cannot open here. The same lookups through tavrel-cli:"
echo
first=$("$cli" --dir sample characters | sed -n 2p)
echo "\$ tavrel-cli --dir sample character '$first'"
"$cli" --dir sample character "$first" || true
echo
echo "More: $cli --help"
