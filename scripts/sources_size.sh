#!/usr/bin/env bash
# The largest `sources --json` answer on bags nested BAGS deep (default 20,000; the gem under every
# bag, scripts/make_bag_chain.py): its size in bytes, time, peak memory and exit status, once with
# the default stack and once with no stack limit (which lets a walk with a frame per bag answer
# where the default stack would overflow). The text answer beside it, and --depth BAGS for the
# whole tree as text.
# usage: scripts/sources_size.sh [TAVREL_CLI (default build/src/tavrel-cli) [BAGS]]
set -euo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath "${1:-build/src/tavrel-cli}")
bags=${2:-20000}
[ -x "$cli" ] || { echo "build tavrel-cli first ($cli)" >&2; exit 2; }
work=$(mktemp -d /tmp/tavrel-sources-size.XXXXXX)
trap 'rm -rf "$work"' EXIT
python3 scripts/make_bag_chain.py "$work/chain" "$bags"
depth=()
"$cli" --help | grep -q -- '--depth' && depth=(--depth "$bags")

measure() {  # measure LABEL STACK ARGS...
  local label=$1 stack=$2
  shift 2
  local status
  status=$( (ulimit -s "$stack"; set +o pipefail
             /usr/bin/time -f '%e %M' -o "$work/time" "$cli" --dir "$work/chain" "$@" 2>/dev/null | wc -c >"$work/bytes"
             echo "${PIPESTATUS[0]}") )
  read -r seconds kb < <(tail -1 "$work/time") || { seconds=?; kb=0; }
  printf '%-30s %-10s %15s bytes  %6s s  %6d MB peak  status %s\n' "$label" "$stack" "$(cat "$work/bytes")" \
    "$seconds" $((kb / 1024)) "$status"
}

echo "sources of the gem under $bags nested bags ($cli)"
for stack in 8192 unlimited; do
  measure "--json sources" "$stack" --json sources 宝石
  measure "sources (text)" "$stack" sources 宝石
  [ ${#depth[@]} -eq 0 ] || measure "sources --depth $bags (text)" "$stack" "${depth[@]}" sources 宝石
done
