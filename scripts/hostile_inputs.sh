#!/usr/bin/env bash
# tavrel-cli as a hostile user would run it: every command, as text and as --json, on data sets
# made to break it, each run under a time limit. Checked: the run ends in time with a status the
# command documents (never a signal, never 3), standard output and standard error are UTF-8 every
# byte, a --json answer is one JSON object with "messages", every file an export writes is UTF-8
# (its .json files parse). The sets:
#   chain     lucky bags nested 100,000 deep (scripts/make_bag_chain.py)
#   ring      100,000 bags holding each other all the way round
#   keys      field keys and values with bytes that are no Big5 character, and keys in Big5
#   fifo      the sample with Players.txt (then item.txt) a named pipe; OUT and --dir named pipes
#   kill      an export-site killed (kill -9) while it writes: what it leaves never looks like a
#             site, and the next export removes it
#   pipe      an answer of megabytes into a reader that stops after 100 bytes (| head)
# The exports and the chances under a drop rule run on a chain of 3,000 bags (a site of 9,000
# files) rather than 100,000.
# usage: scripts/hostile_inputs.sh [BUILD-FOLDER (default build)]
#        TAVREL_HOSTILE_TIMEOUT: seconds a run may take (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cli=$(realpath "${1:-build}/src/tavrel-cli")
[ -x "$cli" ] || { echo "build tavrel-cli first ($cli)" >&2; exit 2; }
limit=${TAVREL_HOSTILE_TIMEOUT:-60}
work=$(mktemp -d /tmp/tavrel-hostile.XXXXXX)
trap 'rm -rf "$work"' EXIT
runs=0
failures=0

fail() {
  echo "hostile_inputs: $*"
  failures=$((failures + 1))
}

# check_output OUT ERR JSON(0/1) [FOLDER]: what is wrong with a run's answer, one line each.
check_output() {
  python3 - "$@" <<'EOF'
import json, os, sys, threading
out, err, want_json = sys.argv[1], sys.argv[2], sys.argv[3] == "1"
# Answers nest 200,000 levels deep (bags in bags): Python's parser recurses once per level.
sys.setrecursionlimit(10000000)
threading.stack_size(1 << 30)
def check():
    folder = sys.argv[4] if len(sys.argv) > 4 else ""
    def utf8(path, what):
        data = open(path, "rb").read()
        try:
            return data.decode("utf-8")
        except UnicodeDecodeError as e:
            print("%s is not UTF-8 at byte %d: %r" % (what, e.start, data[max(0, e.start - 20):e.start + 20]))
            return None
    text = utf8(out, "standard output")
    utf8(err, "standard error")
    if want_json and text is not None:
        try:
            answer = json.loads(text)
            if not isinstance(answer, dict) or "messages" not in answer:
                print("the --json answer is no object with \"messages\"")
        except ValueError as e:
            print("the --json answer does not parse: %s" % e)
    if folder and os.path.isdir(folder):
        for base, _, files in os.walk(folder):
            for name in files:
                if name.endswith(".ico"):  # the site's icon: no text
                    continue
                path = os.path.join(base, name)
                content = utf8(path, path)
                if content is not None and name.endswith(".json"):
                    try:
                        json.loads(content.lstrip("\ufeff"))
                    except ValueError as e:
                        print("%s does not parse: %s" % (path, e))
thread = threading.Thread(target=check)
thread.start()
thread.join()
EOF
}

# run NAME "STATUSES" ARGS...: runs tavrel-cli ARGS, then checks it. STATUSES: those allowed.
run() {
  local name=$1 allowed=$2
  shift 2
  local out=$work/run.out err=$work/run.err status=0 json=0 folder=""
  local arg previous=""
  for arg in "$@"; do
    [ "$arg" = --json ] && json=1
    [[ $previous == export* ]] && folder=$arg
    previous=$arg
  done
  timeout -k 5 "$limit" "$cli" "$@" >"$out" 2>"$err" </dev/null || status=$?
  runs=$((runs + 1))
  if [ "$status" = 124 ] || [ "$status" = 137 ]; then
    fail "$name: tavrel-cli $* ran longer than ${limit}s"
    return
  fi
  [[ " $allowed " == *" $status "* ]] || fail "$name: tavrel-cli $* ended with status $status (allowed: $allowed): $(head -c 300 "$err")"
  # A usage error (status 2: a --dir that is no folder, diff of a folder without game data) says
  # so on standard error only, with --json too.
  [ "$status" = 2 ] && json=0
  local problems
  problems=$(check_output "$out" "$err" "$json" "$folder")
  [ -z "$problems" ] || fail "$name: tavrel-cli $*: $problems"
}

# every_command SET DIR CHARACTER ITEM BAG DROP-ID STATUSES-OF-LOOKUPS EXPORT(0/1) [DIFF-STATUSES]
every_command() {
  local set=$1 dir=$2 character=$3 item=$4 bag=$5 drop=$6 lookups=$7 export=$8 differs=${9:-"0 1"}
  local json
  for json in "" --json; do
    local words=(--dir "$dir" $json)
    run "$set" "$lookups" "${words[@]}" characters
    run "$set" "$lookups" "${words[@]}" drop-ids
    run "$set" "0 1" "${words[@]}" character "$character"
    run "$set" "0 1" "${words[@]}" drop "$drop"
    run "$set" "0 1" "${words[@]}" item "$item"
    run "$set" "0 1" "${words[@]}" bag "$bag"
    run "$set" "0 1" "${words[@]}" find-character "$character"
    run "$set" "0 1" "${words[@]}" find-item "$item"
    run "$set" "0 1" "${words[@]}" filter 0
    run "$set" "0 1" "${words[@]}" sources "$item"
    run "$set" "0 1" "${words[@]}" sources "$bag"
    run "$set" "0 1" "${words[@]}" --depth 3 sources "$item"
    run "$set" "0 1" "${words[@]}" check
    run "$set" "$differs" $json diff "$dir" "$root/sample"
    if [ "$export" = 1 ]; then
      # The chances under a drop rule take time that grows with the square of the bags' depth
      # (seconds at 20,000): on the smaller sets only.
      run "$set" "0 1" "${words[@]}" --drop-rule one/1000 chances "$character"
      run "$set" "0 1" "${words[@]}" --drop-rule independent/1000 --bag chances "$bag"
      run "$set" "0 1" "${words[@]}" --drop-rule one/1000 farm "$item"
      run "$set" "0 1" "${words[@]}" --drop-rule weighted --uses 3 --seed 1 simulate "$character"
      run "$set" "$lookups" "${words[@]}" export "$work/out/$set-tables"
      run "$set" "$lookups" "${words[@]}" export-site "$work/out/$set-site"
    fi
  done
}

mkdir -p "$work/out"
python3 scripts/make_bag_chain.py "$work/chain" 100000
python3 scripts/make_bag_chain.py "$work/ring" 100000 --ring
python3 scripts/make_bag_chain.py "$work/chain-export" 3000
python3 scripts/make_bag_chain.py "$work/kill" 20000
# Keys with a lead byte whose pair is no character (\x9a r), a pair of the user-defined area
# (\xfe q), a lead byte at the end of a key, bytes that are never Big5 (\xff, \x80), keys in Big5;
# values and a name with such bytes too.
mkdir -p "$work/keys/data"
python3 - "$work/keys/data" <<'EOF'
import os, sys
d = sys.argv[1]
def big5(text): return text.encode("big5")
files = {
    "Players.txt": big5("[character]\ncode = 甲\n攻擊 = 3\n") + b"\x9ar = 5\n\xa4 = 6\n\xff\x80 = 7\nhelp = \xa4\n"
                   + big5("drop = 10\n[character]\ncode = ") + b"\xfe\xfe\x9a\n" + big5("drop = 10\n"),
    "item.txt": big5("[item]\ncode = 乙\n重量 = 2\n") + b"\xfeq = 7\nhelp_string = \x80\xff\n"
                + big5("[item]\ncode = 福袋\ntype = itemTypeLetto\nuse_magic_id = 11\n"),
    "DROPITEM.TXT": big5("drop = 10, 乙, 5, 福袋, 1\ndrop = 11, 乙, 2, ") + b"\x9a\x9a, 3\n",
}
for name, data in files.items():
    open(os.path.join(d, name), "wb").write(data)
EOF
# The sample with one of its files a named pipe: never read, never waited for.
for file in Players.txt item.txt; do
  mkdir -p "$work/fifo-$file"
  cp -r sample/data "$work/fifo-$file/"
  rm "$work/fifo-$file/data/$file"
  mkfifo "$work/fifo-$file/data/$file"
done
mkfifo "$work/out/fifo-out" "$work/fifo-dir"

every_command chain "$work/chain" 山贼 宝石 袋0 1 0 0
every_command ring "$work/ring" 山贼 宝石 袋0 1 0 0
every_command chain-export "$work/chain-export" 山贼 宝石 袋0 1 0 1
every_command keys "$work/keys" 甲 乙 福袋 10 0 1
every_command fifo-players "$work/fifo-Players.txt" 邪恶恶鬼 狂澜双钩改 百炼福袋 171 1 1 2
every_command fifo-items "$work/fifo-item.txt" 邪恶恶鬼 狂澜双钩改 百炼福袋 171 "0 1" 1
for json in "" --json; do
  run fifo-out 1 --dir sample $json export "$work/out/fifo-out"
  run fifo-out 1 --dir sample $json export-site "$work/out/fifo-out"
  run fifo-dir 2 --dir "$work/fifo-dir" $json characters
done
[ -p "$work/out/fifo-out" ] || fail "fifo-out: the named pipe at OUT was replaced"
# Arguments that are not UTF-8: what is said of them is.
for json in "" --json; do
  run bad-argument "0 1" --dir sample $json character $'\xff\xfe\xa4'
  run bad-argument "0 1" --dir sample $json find-item $'\xe5\x89'
  run bad-argument "0 1" --dir sample $json sources $'\x80'
done

# An answer of megabytes into a reader that stops after 100 bytes: status 0, no message.
for json in "" --json; do
  status=$(set +o pipefail; timeout "$limit" "$cli" --dir "$work/chain" $json --depth 100000 sources 宝石 \
             2>"$work/pipe.err" | head -c 100 >/dev/null; echo "${PIPESTATUS[0]}")
  runs=$((runs + 1))
  [ "$status" = 0 ] && [ ! -s "$work/pipe.err" ] ||
    fail "pipe: sources $json into | head ended with status $status: $(head -c 200 "$work/pipe.err")"
done

# kill -9 while export-site writes: nothing left looks like a site; the next export removes it.
site=$work/out/killed/site
mkdir -p "$(dirname "$site")"
"$cli" --dir "$work/kill" export-site "$site" >/dev/null 2>&1 &
writer=$!
unfinished=""
for _ in $(seq 1 3000); do
  for folder in "$site".partial-*; do
    [ -d "$folder/bag" ] && [ "$(find "$folder/bag" -maxdepth 1 -type f | head -20 | wc -l)" -ge 20 ] && unfinished=$folder
  done
  [ -n "$unfinished" ] && break
  sleep 0.01
done
kill -9 "$writer" 2>/dev/null || true
wait "$writer" 2>/dev/null || true
runs=$((runs + 1))
if [ -z "$unfinished" ]; then
  fail "kill: the export wrote no pages to kill it at"
else
  [ ! -e "$unfinished/.tavrel-site" ] && [ ! -e "$unfinished/index.html" ] ||
    fail "kill: the unfinished folder $unfinished holds the marker or the index"
  [ ! -e "$site" ] || fail "kill: $site exists after the export was killed"
  run kill 1 --dir "$work/kill" export-site "$unfinished"  # refused: no site written before
  [ ! -e "$unfinished/index.html" ] || fail "kill: an export wrote into the unfinished folder"
  run kill 0 --dir "$work/kill" --json export-site "$site"
  left=$(find "$(dirname "$site")" -maxdepth 1 -name 'site.*' | wc -l)
  [ "$left" = 0 ] || fail "kill: $left folders or files left beside the site after the next export"
  [ -e "$site/.tavrel-site" ] || fail "kill: the next export wrote no whole site"
fi

echo "hostile_inputs: $runs runs, $failures failed"
[ "$failures" -eq 0 ]
