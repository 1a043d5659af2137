#!/usr/bin/env bash
# Loads data folders that a hostile or broken server copy might hold, each the sample set with one
# file replaced, and prints the load's time and peak memory (tavrel-cli, which runs the window's
# load): a several-hundred-MB item file, a 100 MB line, a drop table of a million entries, ten
# million tiny character blocks, ten million tiny item blocks. The folders are made under /tmp and
# removed afterwards, unless a folder to keep them in is given (to open them in the window).
# usage: scripts/hostile_limits.sh [BUILD-FOLDER (default build) [KEEP-FOLDER]]
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build}/src/tavrel-cli
[ -x "$cli" ] || { echo "build tavrel-cli first ($cli)" >&2; exit 2; }
if [ -n "${2:-}" ]; then
  mkdir -p "$2"
  work=$(cd "$2" && pwd)
else
  work=$(mktemp -d /tmp/tavrel-limits.XXXXXX)
  trap 'rm -rf "$work"' EXIT
fi

make_case() {  # make_case NAME FILE PYTHON-WRITER
  local dir=$work/$1
  rm -rf "$dir"
  mkdir -p "$dir"
  cp -r sample/data "$dir/"
  python3 -c "$3" "$dir/data/$2"
}

# 400 MB of item blocks (the sample's items over and over, each copy's names numbered).
make_case big_file item.txt '
import sys
base = open("sample/data/item.txt", "rb").read()
with open(sys.argv[1], "wb") as out:
    copy = 0
    while out.tell() < 400 * 2**20:
        out.write(base.replace(b"code = ", b"code = %d" % copy)); copy += 1'
# A character whose one value is a 100 MB line of Big5 text, then the sample characters.
make_case long_line Players.txt '
import sys
base = open("sample/data/Players.txt", "rb").read()
with open(sys.argv[1], "wb") as out:
    out.write(b"[character]\r\ncode = long\r\nhelp = " + b"\xa4\xa4" * (50 * 2**20) + b"\r\n" + base)'
# One drop table of a million entries, each naming another item.
make_case million_drops DROPITEM.TXT '
import sys
with open(sys.argv[1], "wb") as out:
    out.write(b"drop = 1" + b"".join(b", item%d, %d" % (i, i % 10000) for i in range(1000000)) + b"\r\n")'
# Ten million character blocks of one header line each.
make_case tiny_blocks Players.txt '
import sys
with open(sys.argv[1], "wb") as out:
    out.write(b"[character]\n" * 10000000)'
# Ten million item blocks of one header line each (the item files are read on a second thread).
make_case tiny_items item.txt '
import sys
with open(sys.argv[1], "wb") as out:
    out.write(b"[item]\n" * 10000000)'

printf '%-14s %10s %10s %12s %8s\n' case "input MB" "seconds" "peak MB" "factor"
for dir in "$work"/*/; do
  name=$(basename "$dir")
  input=$(du -sm "$dir/data" | cut -f1)
  /usr/bin/time -f '%e %M' -o "$work/$name.time" "$cli" --dir "$dir" drop-ids >/dev/null 2>"$work/$name.err" || true
  read -r seconds kb <"$work/$name.time"
  awk -v n="$name" -v i="$input" -v s="$seconds" -v k="$kb" \
    'BEGIN { printf "%-14s %10d %10.1f %12.0f %8.1f\n", n, i, s, k / 1024, k / 1024 / i }'
done
