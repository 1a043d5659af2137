#!/usr/bin/env bash
# The Windows tavrel-cli.exe (cross-built by scripts/build-windows.sh) under wine, against the
# Linux build's tavrel-cli: every command that `tavrel-cli --help` shows an example of, as text
# and as --json, plus a name that is not found, a folder that does not exist, no command and
# --help, on the sample data and on a copy of it in a folder whose path holds Chinese
# characters. Standard output, standard error and the exit status must be the same byte for byte
# (line ends included), but for a file in a folder named on the command line, which Windows shows
# with its own separator. Then a few runs at a console (on a screen of wine's own, Xvfb): the text
# a person reads there, the console's code page left as it was, export-site's progress without
# escape sequences, a folder whose last backslash took its closing quote explained. Also checks
# that the stand-in Windows names compile beside <windows.h> and that the window program's icon
# resource compiles.
# usage: scripts/test-windows.sh [LINUX_BUILD [WINDOWS_BUILD]]   (defaults: build, build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
linux=$root/${1:-build}/src/tavrel-cli
windows=$root/${2:-build-windows}/src/tavrel-cli.exe
for program in "$linux" "$windows"; do
  [ -x "$program" ] || { echo "test-windows: no $program (build it first)" >&2; exit 2; }
done

. scripts/wine_work.sh  # $work, a wine prefix of its own, cleaned up at exit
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
# Two wine processes at a time: most of a run is wine starting the program. The runs of export
# and export-site write one folder, so they run alone, one after the other.
for index in "${!runs[@]}"; do
  if [[ ${runs[$index]} == *" export"* ]]; then
    wait
    # Each into a folder of its own making: export-site's summary counts the files added and kept.
    site=$work/${runs[$index]##* }
    rm -rf "$site"
    run linux "$index"
    rm -rf "$work/linux-site"
    [ -d "$site" ] && mv "$site" "$work/linux-site"
    run windows "$index"
    # Both wrote the same files, page for page and byte for byte.
    if [ -d "$work/linux-site" ] && ! diff -r "$work/linux-site" "$site" >/dev/null; then
      echo "test-windows: the folder that tavrel-cli.exe ${runs[$index]#*$'\t'} wrote differs from Linux's"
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

# A file in a folder named on the command line is shown with Windows' own separator there
# (sample-tables\characters.csv; in JSON "sample-site\\index.html"), with '/' on Linux.
for index in "${!runs[@]}"; do
  case ${runs[$index]} in
    *" export "* | *" export-site "*)
      out_folder=${runs[$index]##* }
      separator='\\'
      [[ ${runs[$index]} == *--json* ]] && separator='\\\\'
      sed -i "s#$out_folder/#$out_folder$separator#g" "$work/out/$index.linux.out" ;;
  esac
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

# At a console, as a person on Windows reads it: tests/windows/console_probe.cpp opens a console
# (wine draws it on a screen of its own, Xvfb), sets its code page to 936 (a Chinese Windows'),
# runs the program in it and reads the console's text back. The text must be Linux's (blanks
# aside: a tab is blanks there), the code page still 936 afterwards.
x86_64-w64-mingw32-g++-posix -std=c++20 -O1 -municode -static -o "$work/console_probe.exe" tests/windows/console_probe.cpp
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.2
done
export DISPLAY=:$(cat "$work/display")
console_runs=0
at_console() {  # at_console NAME COMMAND-LINE...: the console's text in $work/console/NAME
  mkdir -p "$work/console"
  (cd "$work" && wine console_probe.exe "console\\$1" 936 "$2") </dev/null >/dev/null 2>&1
  console_runs=$((console_runs + 1))
}
blanks_as_one() { sed -E 's/[[:blank:]]+/ /g; s/ $//'; }
console_fail() {
  echo "test-windows: at a console, $1:"
  head -12 "$2" | sed 's/^/  /'
  failures=$((failures + 1))
}
exe=$(winepath -w "$windows")
for line in "--dir data-cjk character 邪恶恶鬼" "--dir data-cjk drop 171" "--dir 不存在的文件夹 characters" "calc weapon 40 5"; do
  mkdir -p "$work/data-cjk"
  [ -d "$work/data-cjk/data" ] || cp -r sample/data "$work/data-cjk/"
  read -r -a words <<<"$line"
  status=0
  (cd "$work" && "$linux" "${words[@]}" >"$work/expected" 2>&1) || status=$?
  { blanks_as_one <"$work/expected"; echo "exit: $status"; echo "code page: 936"; } >"$work/expected.console"
  at_console shown "\"$exe\" $line"
  blanks_as_one <"$work/console/shown" >"$work/shown.console"
  cmp -s "$work/expected.console" "$work/shown.console" ||
    console_fail "tavrel-cli $line shows other text than Linux prints, or changed the code page" \
      <(diff "$work/expected.console" "$work/shown.console")
done
# export-site's progress: plain lines, no escape sequence; the index with Windows' separators.
at_console site "\"$exe\" --dir data-cjk export-site 网页"
grep -q $'\e\|\[K' "$work/console/site" && console_fail "export-site's progress shows an escape sequence" "$work/console/site"
grep -qxF '网页\index.html' <(cut -f1 "$work/console/site" | sed -E 's/ +[0-9]+ pages.*//') ||
  console_fail "export-site does not name 网页\\index.html" "$work/console/site"
# A folder whose last backslash took the closing quote: what was read, why, and status 2.
at_console quote "\"$exe\" --dir \"C:\\游戏\\\" characters"
{ grep -qF "'C:\\游戏\" characters' was read with a quote in it" "$work/console/quote" &&
  grep -q '^exit: 2$' "$work/console/quote"; } ||
  console_fail "--dir \"C:\\游戏\\\" characters is not explained" "$work/console/quote"

echo "test-windows: ${#runs[@]} runs compared (output, errors, exit status), $pipe_runs into a closed pipe," \
  "$console_runs at a console, $failures differ"
[ "$failures" -eq 0 ]
