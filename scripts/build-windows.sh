#!/usr/bin/env bash
# Cross-builds tavrel.exe and tavrel-cli.exe for 64-bit Windows with MinGW-w64 into build-windows/.
# The text tables (and the name search's) are written, and the window's icon drawn, by the
# programs of a build for this machine (HOST_BUILD, default build/, which is configured here when
# it does not exist yet); the Windows build compiles them in. tavrel.exe links the static Qt that
# scripts/build-qt-mingw.sh builds once into its cache (or the one in TAVREL_QT_MINGW); both
# programs run with no DLL beside them.
# usage: scripts/build-windows.sh [--cli-only]
#   (then: build-windows/src/tavrel.exe, build-windows/src/tavrel-cli.exe)
#   --cli-only: tavrel-cli.exe alone, no Qt needed
set -euo pipefail
cd "$(dirname "$0")/.."
host=${HOST_BUILD:-build}
window=ON
[ "${1:-}" = --cli-only ] && window=OFF
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

if [ ! -f "$host/CMakeCache.txt" ]; then
  cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON "${launcher[@]}" >/dev/null
fi
cmake --build "$host" -j "$(nproc)" --target tavrel_text_tables tavrel_pinyin_table tavrel-make-icon-ico
if [ "$window" = ON ]; then
  TAVREL_QT_MINGW=${TAVREL_QT_MINGW:-$(scripts/build-qt-mingw.sh)}
else
  TAVREL_QT_MINGW=""
fi
export TAVREL_QT_MINGW
host=$(realpath "$host")
cmake --preset windows -DCMAKE_UNITY_BUILD=ON "${launcher[@]}" -DTAVREL_BUILD_WINDOW=$window \
  -DTAVREL_TEXT_TABLES="$host/src/platform/generated" \
  -DTAVREL_PINYIN_TABLE="$host/src/views/generated/pinyin_table.cpp" \
  -DTAVREL_ICON_TOOL="$host/tools/icon_ico/tavrel-make-icon-ico" >/dev/null
targets=(tavrel-cli)
[ "$window" = ON ] && targets+=(tavrel)
cmake --build build-windows -j "$(nproc)" --target "${targets[@]}"
