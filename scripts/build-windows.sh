#!/usr/bin/env bash
# Cross-builds tavrel-cli.exe for 64-bit Windows with MinGW-w64 into build-windows/. The text
# tables (and the name search's) are written by the programs of a build for this machine (HOST_BUILD, default build/,
# which is configured here when it does not exist yet); the Windows build compiles them in.
# usage: scripts/build-windows.sh   (then: build-windows/src/tavrel-cli.exe)
set -euo pipefail
cd "$(dirname "$0")/.."
host=${HOST_BUILD:-build}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

if [ ! -f "$host/CMakeCache.txt" ]; then
  cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON "${launcher[@]}" >/dev/null
fi
cmake --build "$host" -j "$(nproc)" --target tavrel_text_tables tavrel_pinyin_table
cmake --preset windows -DCMAKE_UNITY_BUILD=ON "${launcher[@]}" \
  -DTAVREL_TEXT_TABLES="$(realpath "$host")/src/platform/generated" \
  -DTAVREL_PINYIN_TABLE="$(realpath "$host")/src/views/generated/pinyin_table.cpp" >/dev/null
cmake --build build-windows -j "$(nproc)" --target tavrel-cli
