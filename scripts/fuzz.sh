#!/usr/bin/env bash
# Runs every libFuzzer target for SECONDS (default 60) from its seed corpus, a few at a time
# (TAVREL_FUZZ_JOBS, default: the number of processors). The growing corpora and anything found
# stay in build-sanitize/fuzz-run/<target>/; a summary line per target gives executions per second
# and the corpus size. Exits 1 when any target found a crash, a leak or a time-out.
# The targets live in the sanitizer build that scripts/test.sh also runs the tests in
# (`cmake --preset sanitize`: clang, ASan and UBSan, -DTAVREL_FUZZ=ON); only they are built here.
# usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
jobs=${TAVREL_FUZZ_JOBS:-$(nproc)}

build=build-sanitize
cmake --preset sanitize >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_targets >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for binary in "$build"/tests/fuzz/fuzz_*; do
    [ -x "$binary" ] && targets+=("$(basename "$binary")")
  done
fi

run_one() {
  # Absolute paths: the targets work in a folder of their own.
  local target=$1 work=$PWD/$build/fuzz-run/$1
  mkdir -p "$work/corpus" "$work/findings"
  cp -n "$build"/tests/fuzz/corpus/"$target"/* "$work/corpus/" 2>/dev/null || true
  # Game files may be long: inputs up to 64 KB. One input slower than 30 s (on a busy machine) is a finding.
  if "$build"/tests/fuzz/"$target" -max_total_time="$seconds" -max_len=65536 -timeout=30 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$work/findings/" "$work/corpus" >"$work/log.txt" 2>&1; then
    status=ok
  else
    status=FOUND
  fi
  local execs speed files bytes
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log.txt" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/log.txt" | tail -1)
  files=$(find "$work/corpus" -type f | wc -l)
  bytes=$(du -sb "$work/corpus" | cut -f1)
  printf '%-20s %-6s %ss  %s execs  %s execs/s  corpus %s files, %s bytes\n' \
    "$target" "$status" "$seconds" "${execs:-?}" "${speed:-?}" "$files" "$bytes"
  [ "$status" = ok ] || { tail -40 "$work/log.txt"; return 1; }
}

export -f run_one
export seconds build
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
