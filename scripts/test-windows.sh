#!/usr/bin/env bash
# The Windows tavrel-cli.exe (cross-built by scripts/build-windows.sh) under wine, against the
# Linux build's tavrel-cli: every command that `tavrel-cli --help` shows an example of, as text
# and as --json, plus a name that is not found, a folder that does not exist, no command and
# --help, on the sample data and on a copy of it in a folder whose path holds Chinese
# characters. Standard output, standard error and the exit status must be the same byte for byte
# (line ends included). Also checks that the stand-in Windows names compile beside <windows.h> and
# that the window program's icon resource compiles.
# usage: scripts/test-windows.sh [LINUX_BUILD [WINDOWS_BUILD]]   (defaults: build, build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
linux=$root/${1:-build}/src/tavrel-cli
windows=$root/${2:-build-windows}/src/tavrel-cli.exe
for program in "$linux" "$windows"; do
  [ -x "$program" ] || { echo "test-windows: no $program (build it first)" >&2; exit 2; }
done

work=$(mktemp -d)
# A wine prefix of its own, made without questions (no Mono or Gecko installers) and quiet.
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
wineboot --init >/dev/null 2>&1
wineserver -p 60 2>/dev/null || true  # one server for all the runs below (the prefix exists now)

# The stand-in names of the dialog classes beside Windows' own headers, both ways round.
for order in first last; do
  windows_headers=$'#include <windows.h>\n#include <commctrl.h>'
  {
    [ "$order" = first ] && echo "$windows_headers"
    for header in src/platform/*.h; do
      case $header in */windows_macros_*) ;; *) echo "#include \"${header#src/}\"" ;; esac
    done
    [ "$order" = last ] && echo "$windows_headers"
    echo 'namespace tavrel {'
    echo 'static_assert(IDOK == 1 && TRUE == 1 && SC_CLOSE == 0xF060 && LB_ERR == -1 && MF_SEPARATOR == 0x800);'
    echo 'int F() { return MSG{}.message + CListBox{}.GetCount(); }'
    echo '}'
  } >"$work/names.cpp"
  x86_64-w64-mingw32-g++-posix -std=c++20 -fsyntax-only -I src "$work/names.cpp" ||
    { echo "test-windows: the stand-in names collide with Windows' headers (those $order)" >&2; exit 1; }
done

# The window program's icon resource (built on Windows itself): the drawn .ico through the
# resource compiler.
"$(dirname "$linux")/../tools/icon_ico/tavrel-make-icon-ico" "$work/tavrel.ico" 16 32 48 256
sed "s|@TAVREL_ICO@|$work/tavrel.ico|" src/app/tavrel.rc.in >"$work/tavrel.rc"
x86_64-w64-mingw32-windres "$work/tavrel.rc" -O coff -o "$work/tavrel.res.o" ||
  { echo "test-windows: the icon resource does not compile" >&2; exit 1; }

# The sample twice: as it is, and copied under a path with Chinese names.
mkdir -p "$work/游戏/服务器 数据"
cp -r sample/data "$work/游戏/服务器 数据/"
cp -r sample/data "$work/data"

# Each example line of --help ("e.g. tavrel-cli --dir sample ..."), with DIR standing for the folder.
mapfile -t examples < <("$linux" --help | sed -n 's/^ *e\.g\. tavrel-cli //p' | sed 's/\(^\| \)sample\( \|$\)/\1DIR\2/g')
[ ${#examples[@]} -ge 10 ] || { echo "test-windows: found only ${#examples[@]} examples in --help" >&2; exit 1; }
cases=("${examples[@]}" "--dir DIR character 没有这个人" "--dir DIR item 没有这个物品" "--dir 不存在的文件夹 characters"
       "--dir DIR" "--help" "--dir DIR drop -2")

# Every run: the folder DIR stands for, then the words. DIR is replaced after the words are split,
# so a folder name with a blank stays one argument.
runs=()
for folder in . "游戏/服务器 数据"; do
  for line in "${cases[@]}"; do
    runs+=("$folder"$'\t'"$line")
    [ "${line%% *}" = "--help" ] || runs+=("$folder"$'\t'"--json $line")
  done
done

run() {  # run PROGRAM INDEX: runs case INDEX in $work, its output in $work/out/INDEX.PROGRAM.*
  local program=$1 index=$2 status=0
  local folder=${runs[$index]%%$'\t'*} line=${runs[$index]#*$'\t'}
  local words args=()
  read -r -a words <<<"$line"
  for word in "${words[@]}"; do args+=("${word/#DIR/$folder}"); done
  local out=$work/out/$index
  if [ "$program" = linux ]; then
    (cd "$work" && "$linux" "${args[@]}" >"$out.linux.out" 2>"$out.linux.err") || status=$?
  else
    (cd "$work" && wine "$windows" "${args[@]}" >"$out.windows.out" 2>"$out.windows.err") || status=$?
  fi
  echo "$status" >"$out.$program.status"
}

mkdir -p "$work/out"
site_failures=0
# Two wine processes at a time: most of a run is wine starting the program. The runs of
# export-site write one folder, so they run alone, one after the other.
for index in "${!runs[@]}"; do
  if [[ ${runs[$index]} == *export-site* ]]; then
    wait
    run linux "$index"
    site=$work/${runs[$index]##* }
    rm -rf "$work/linux-site"
    [ -d "$site" ] && cp -r "$site" "$work/linux-site"
    run windows "$index"
    # Both wrote the same site, page for page and byte for byte.
    if [ -d "$work/linux-site" ] && ! diff -r "$work/linux-site" "$site" >/dev/null; then
      echo "test-windows: the site that tavrel-cli.exe ${runs[$index]#*$'\t'} wrote differs from Linux's"
      site_failures=$((site_failures + 1))
    fi
    continue
  fi
  run linux "$index"
  [ "$(jobs -rp | wc -l)" -lt 2 ] || wait -n
  run windows "$index" &
done
wait
# export-site says how long it took and how far it is at moments of its own: those figures differ
# from run to run.
for file in "$work"/out/*; do
  sed -i -E '/writing the site: /d; s/(, in |"seconds": )[0-9.]+/\1T/' "$file"
done

failures=$site_failures
for index in "${!runs[@]}"; do
  out=$work/out/$index
  for part in out err status; do
    if ! cmp -s "$out.linux.$part" "$out.windows.$part"; then
      failures=$((failures + 1))
      echo "test-windows: the $part of tavrel-cli ${runs[$index]#*$'\t'} (DIR: ${runs[$index]%%$'\t'*}) differs:"
      diff <(od -c "$out.linux.$part") <(od -c "$out.windows.$part") | head -6 || true
    fi
  done
done
# The answers must not be empty: the data was read from the Chinese-named folder.
characters=$(cd "$work" && wine "$windows" --dir "游戏/服务器 数据" characters 2>/dev/null | wc -l)
[ "$characters" -gt 1 ] ||
  { echo "test-windows: tavrel-cli.exe printed no characters from the Chinese-named folder" >&2; failures=$((failures + 1)); }

# A reader that closes the pipe early (`| head`) ends the answer: status 0 and no message, on both.
# The answers are megabytes long (bags nested 20,000 deep), so the pipe is closed while they write.
python3 scripts/make_bag_chain.py "$work/chain" 20000
pipe_runs=0
for program in linux windows; do
  for json in "" --json; do
    if [ "$program" = linux ]; then
      status=$(set +o pipefail; "$linux" --dir "$work/chain" $json --depth 20000 sources 宝石 2>"$work/pipe.err" |
               head -c 100 >/dev/null; echo "${PIPESTATUS[0]}")
    else
      status=$(set +o pipefail; cd "$work" && wine "$windows" --dir chain $json --depth 20000 sources 宝石 2>"$work/pipe.err" |
               head -c 100 >/dev/null; echo "${PIPESTATUS[0]}")
    fi
    pipe_runs=$((pipe_runs + 1))
    if [ "$status" != 0 ] || [ -s "$work/pipe.err" ]; then
      echo "test-windows: $program sources $json into a pipe closed early: status $status, $(head -c 200 "$work/pipe.err")"
      failures=$((failures + 1))
    fi
  done
done

echo "test-windows: ${#runs[@]} runs compared (output, errors, exit status), $pipe_runs into a closed pipe, $failures differ"
[ "$failures" -eq 0 ]
