#!/usr/bin/env bash
# Installs what is missing, builds, and opens Tavrel on the shipped sample data (sample/data).
# Without a display it says so and shows the same lookups through tavrel-cli instead.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target tavrel tavrel-cli

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/src/tavrel sample
fi

cli=./build/src/tavrel-cli
show() {
  echo "\$ tavrel-cli --dir sample $*"
  "$cli" --dir sample "$@" 2>/dev/null || true
  echo
}
echo "No display found, so the window cannot open here (set DISPLAY, or QT_QPA_PLATFORM=offscreen"
echo "with --screenshot). The same lookups through tavrel-cli, on the sample data:"
echo
character=$("$cli" --dir sample characters 2>/dev/null | sed -n 2p)
show character "$character"
item=$("$cli" --dir sample character "$character" 2>/dev/null | sed -n '/^掉落信息：/{n;p;q}' | cut -f1)
[ -n "$item" ] && show item "$item"
echo "More: $cli --help"
