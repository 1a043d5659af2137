#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them on a large generated data set (kept under
# build-bench/bench-data; made by tavrel-sample-gen on first use). Extra arguments go to every
# programs, e.g. --scale 200 for a larger set or --dir DIR for a set of your own.
#
#   tavrel-bench-load   the load against iconv over the same bytes, peak memory, time per reader
#   tavrel-bench-views  the lookups after a load, and a whole tavrel-cli run against the load
#   tavrel-bench-xref   the sources of every item, and the data check against the load
#   tavrel-bench-search the name search (text, traditional, pinyin) over 30,000 item names
#   tavrel-bench-diff   tavrel-cli diff of the set and a changed copy, against one load
#   tavrel-bench-site   tavrel-cli export-site of the set against one load, and the site's size
#   tavrel-bench-chances  farm and chances under each drop rule (at scale 110, 24 MB, by default)
#   site_browser_bench.py  the exported web site in headless Chromium: first paint, search time
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVREL_BUILD_WINDOW=OFF >/dev/null
cmake --build build-bench --target tavrel-bench-load tavrel-bench-views tavrel-bench-xref tavrel-bench-search tavrel-bench-diff \
  tavrel-bench-site tavrel-bench-chances tavrel-cli tavrel-sample-gen -j "$(nproc)"

echo "== load =="
build-bench/bench/tavrel-bench-load "$@"
echo
echo "== views and tavrel-cli =="
build-bench/bench/tavrel-bench-views "$@"
echo
echo "== sources and the data check =="
build-bench/bench/tavrel-bench-xref "$@"
echo
echo "== the name search =="
build-bench/bench/tavrel-bench-search "$@"
echo "== version comparison =="
build-bench/bench/tavrel-bench-diff "$@"
echo "== the web site =="
build-bench/bench/tavrel-bench-site "$@"
echo "== chances under a drop rule =="
build-bench/bench/tavrel-bench-chances "$@"
echo "== the web site in Chromium =="
python=python3
"$python" -c "import selenium" 2>/dev/null || python=/usr/bin/python3  # Debian's python3-selenium
"$python" bench/site_browser_bench.py build-bench/src/tavrel-cli build-bench/sample/tavrel-sample-gen \
  build-bench/bench-data/site-bench "$@"
