#!/usr/bin/env bash
# tavrel.exe (cross-built by scripts/build-windows.sh) under wine on a virtual screen (Xvfb), beside
# the Linux build's tavrel, both over a copy of the sample in a folder named in Chinese, both
# through the window's scripted tour (--screenshot): 分析文件 loads, a double-click on the first
# character fills its detail and its drop table, which the tour copies through their right-click
# menus and prints. The Windows program must start, show the same detail and drop table as Linux
# (byte for byte), draw the window in a CJK font with sans-serif Latin letters (under wine, where
# Windows' own are absent, the one installed here), save every picture of the tour, and close
# cleanly (exit 0, no process left). Its picture of the character is compared with Linux's: both
# reduced to a quarter in grey and softened, the root-mean-square difference must stay within
# TOLERANCE, and must be nearer to Linux's picture of the same state than to Linux's picture of a
# later one (the item shown), so that the comparison tells states apart.
# usage: scripts/test-windows-window.sh [LINUX_BUILD [WINDOWS_BUILD]]   (defaults: build, build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
linux=$root/${1:-build}/src/tavrel
windows=$root/${2:-build-windows}/src/tavrel.exe
tolerance=0.08
for program in "$linux" "$windows"; do
  [ -x "$program" ] || { echo "test-windows-window: no $program (build it first)" >&2; exit 2; }
done

. scripts/wine_work.sh  # $work, a wine prefix of its own, cleaned up at exit
failures=0
fail() { echo "test-windows-window: $*" >&2; failures=$((failures + 1)); }

# A screen of its own: Xvfb picks a free display number and says which.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.2
done
display=$(cat "$work/display")
[ -n "$display" ] || { echo "test-windows-window: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display
wineboot --init >/dev/null 2>&1

folder="$work/游戏/服务器 数据"
mkdir -p "$folder" "$work/linux" "$work/windows"
cp -r sample/data "$folder/"

(cd "$work" && QT_QPA_PLATFORM=offscreen "$linux" "$folder" --screenshot "$work/linux/shot") \
  >"$work/linux.out" 2>"$work/linux.err" || fail "the Linux tavrel failed (exit $?)"
status=0
(cd "$work" && timeout 300 wine "$windows" "$folder" --screenshot "$(winepath -w "$work/windows/shot")") \
  >"$work/windows.out" 2>"$work/windows.err" || status=$?
[ "$status" -eq 0 ] || fail "tavrel.exe did not close cleanly: exit $status"
# Nothing of the program may outlive its window.
timeout 30 wineserver -w || fail "tavrel.exe left a process running"

# What the tour copied from the window: the drop table, then the detail (the rows after the
# heading, each a key and a value between tabs). The window program's standard error is in text
# mode on Windows: its lines end in CR LF.
copied() {  # copied FILE HEADING
  sed 's/\r$//' "$1" | awk -v heading="$2" '$0 == heading { on = 1; next } on && !/\t/ { exit } on' 
}
for heading in "copied:" "copied detail:"; do
  copied "$work/linux.err" "$heading" >"$work/linux.rows"
  copied "$work/windows.err" "$heading" >"$work/windows.rows"
  [ "$(grep -c . "$work/linux.rows")" -gt 1 ] || fail "the Linux tour copied nothing under '$heading'"
  cmp -s "$work/linux.rows" "$work/windows.rows" ||
    { fail "tavrel.exe shows other rows under '$heading' than Linux:"; diff "$work/linux.rows" "$work/windows.rows" | head -8 >&2; }
done
grep -q $'^出现地点:' <(copied "$work/windows.err" "copied detail:") || fail "the detail names no places"

# The font: a CJK one with sans-serif Latin letters that this system has.
font=$(sed -n 's/\r$//; s/^font: //p' "$work/windows.err")
case $font in
  "Microsoft YaHei" | SimSun | "WenQuanYi Micro Hei" | "Noto Sans CJK SC") ;;
  *) fail "tavrel.exe draws its window in '$font', not a CJK font with sans-serif Latin letters" ;;
esac

for picture in main copy item help sources check calculator about; do
  [ -s "$work/windows/shot-$picture.png" ] || fail "tavrel.exe saved no picture '$picture'"
done
difference() {  # difference A.png B.png: the RMS difference (0..1) of the two, reduced and softened
  local size
  size=$(identify -format '%[fx:int(w/4)]x%[fx:int(h/4)]' "$2")
  convert "$1" -colorspace gray -resize "$size!" -blur 0x1 "$work/a.png"
  convert "$2" -colorspace gray -resize "$size!" -blur 0x1 "$work/b.png"
  { compare -metric RMSE "$work/a.png" "$work/b.png" null: 2>&1 || true; } | sed -n 's/.*(\(.*\))/\1/p'
}
if [ -s "$work/windows/shot-main.png" ] && [ -s "$work/linux/shot-main.png" ]; then
  same=$(difference "$work/windows/shot-main.png" "$work/linux/shot-main.png")
  other=$(difference "$work/windows/shot-main.png" "$work/linux/shot-item.png")
  echo "test-windows-window: the character's picture differs from Linux's by $same (tolerance $tolerance;" \
    "from Linux's picture of the item: $other)"
  awk -v d="$same" -v t="$tolerance" 'BEGIN { exit !(d <= t) }' ||
    fail "tavrel.exe's picture of the character differs from Linux's by $same (more than $tolerance)"
  awk -v d="$same" -v o="$other" 'BEGIN { exit !(d < o) }' ||
    fail "tavrel.exe's picture of the character is no nearer to Linux's of the same state than to another"
fi
if [ -n "${TAVREL_KEEP_SCREENSHOTS:-}" ]; then
  mkdir -p "$TAVREL_KEEP_SCREENSHOTS"
  cp "$work"/windows/*.png "$TAVREL_KEEP_SCREENSHOTS/"
fi

echo "test-windows-window: tavrel.exe under wine: $failures failures"
[ "$failures" -eq 0 ]
