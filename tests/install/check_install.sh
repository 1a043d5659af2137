#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what a desktop and a terminal will find
# there: the desktop entry and AppStream metadata (with the real validators), the icons, the
# manual pages, tavrel-cli's completion, and the installed programs run from another folder.
#   check_install.sh BUILD_DIR SAMPLE_DIR WINDOW(ON|OFF) ICON_SIZES...
set -uo pipefail
build=$(cd "$1" && pwd) sample=$(cd "$2" && pwd) window=$3
shift 3
icon_sizes=("$@")
app_id=org.tavrel.Tavrel
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

root=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$root" "$elsewhere"' EXIT
if ! DESTDIR=$root cmake --install "$build" --prefix /usr >"$root.log" 2>&1; then
  cat "$root.log"; rm -f "$root.log"
  echo "FAIL: cmake --install"; exit 1
fi
rm -f "$root.log"
usr=$root/usr

expect_file() { [ -f "$usr/$1" ] || fail "not installed: /usr/$1"; }
expect_file bin/tavrel-cli
expect_file share/man/man1/tavrel-cli.1.gz
expect_file share/bash-completion/completions/tavrel-cli

# Manual pages render without a single groff warning.
check_man() {
  local page=$usr/share/man/man1/$1 out err
  [ -f "$page" ] || return
  err=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$err" ] || fail "man -l $1 warns: $err"
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
  for word in NAME SYNOPSIS DESCRIPTION "$2"; do
    grep -q -- "$word" <<<"$out" || fail "man -l $1 shows no '$word'"
  done
}
check_man tavrel-cli.1.gz "find-character TEXT"
check_man tavrel-cli.1.gz "diff OLD NEW"
check_man tavrel-cli.1.gz "export OUT"

# The completion offers commands, calc's formulas and folders after --dir.
completions() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _tavrel_cli; (( ${#COMPREPLY[@]} )) && printf "%s\n" "${COMPREPLY[@]}"; true' \
    _ "$usr/share/bash-completion/completions/tavrel-cli" "$@"
}
check_completion() {
  local expected=$1 got
  shift
  got=$(cd "$elsewhere" && completions "$@" | sort | tr '\n' ' ')
  [ "$got" = "$expected" ] || fail "completing '$*': got '$got', expected '$expected'"
}
mkdir -p "$elsewhere/game one/data" "$elsewhere/gate"
touch "$elsewhere/game-notes.txt"
check_completion "character characters " tavrel-cli char
check_completion "character characters " tavrel-cli --json --dir x char
check_completion "weapon " tavrel-cli calc w
check_completion "" tavrel-cli calc weapon 4
check_completion "" tavrel-cli character ""
check_completion "--depth --dir --drop-rule " tavrel-cli --d
check_completion "--dir " tavrel-cli --di
check_completion "game one gate " tavrel-cli --dir ga
check_completion "game one gate " tavrel-cli --dir = ga
check_completion "diff " tavrel-cli di
check_completion "--markdown --max-files " tavrel-cli --m
check_completion "--markdown " tavrel-cli --mar
check_completion "game one gate " tavrel-cli --max-files 9 --no-drop-pages export-site ga
check_completion "game one gate " tavrel-cli diff ga
check_completion "game one gate " tavrel-cli --markdown diff "game one" ga
check_completion "" tavrel-cli diff a b ga
check_completion "export export-site " tavrel-cli exp
check_completion "export-site " tavrel-cli export-
check_completion "game one gate " tavrel-cli --json export ga
check_completion "" tavrel-cli export a ga
check_completion "game one gate " tavrel-cli --force export-site ga
check_completion "game one gate " tavrel-cli --title "我的 服务器" export-site ga
check_completion "--force " tavrel-cli --f
check_completion "character characters " tavrel-cli --depth 3 char

# Every command that --help explains is in the manual page (with its words), offered by the
# completion and named by the short usage; every exit status of --help is in the manual page.
help=$("$usr/bin/tavrel-cli" --help)
man_page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$usr/share/man/man1/tavrel-cli.1.gz" 2>/dev/null)
offered=" $(cd "$elsewhere" && completions tavrel-cli "" | tr '\n' ' ')"
short_usage=" $("$usr/bin/tavrel-cli" 2>&1 >/dev/null | tr '\n' ' ')"
commands=0
while IFS= read -r words; do
  commands=$((commands + 1))
  name=${words%% *}
  grep -qF -- "$words" <<<"$man_page" || fail "the manual page lacks '$words'"
  [[ $offered == *" $name "* ]] || fail "the completion does not offer '$name'"
  [[ $short_usage == *" $name"[" "$'\n']* ]] || fail "the short usage does not name '$name'"
done < <(sed -n 's/^  \([a-z][a-z-]*\( [A-Za-z][A-Za-z-]*\)*\)  .*/\1/p' <<<"$help")
[ "$commands" -ge 12 ] || fail "found only $commands commands in --help"
exit_statuses=$(sed -n '/^Exit status:/,$p' <<<"$help" | grep -oE '(^|; |: )[0-9]' | grep -oE '[0-9]')
man_statuses=$(sed -n '/^EXIT STATUS/,/^[A-Z]/p' <<<"$man_page")
for status in $exit_statuses; do
  grep -qE "(^|; | )$status " <<<"$man_statuses" || fail "the manual page's EXIT STATUS lacks $status"
done

# The installed tavrel-cli works from any folder.
out=$(cd / && "$usr/bin/tavrel-cli" --dir "$sample" characters 2>/dev/null)
status=$?
[ $status -eq 0 ] && [ -n "$out" ] || fail "tavrel-cli --dir SAMPLE characters from / exited $status with '${out:0:80}'"
out=$(cd "$sample" && "$usr/bin/tavrel-cli" --json drop-ids 2>/dev/null)
grep -q '"drop_id_list"' <<<"$out" || fail "tavrel-cli --json drop-ids in the sample folder: '${out:0:80}'"
(cd "$elsewhere" && "$usr/bin/tavrel-cli" characters >/dev/null 2>&1)
[ $? -eq 1 ] || fail "tavrel-cli in a folder without data should exit 1 (the load's message)"

if [ "$window" = ON ]; then
  expect_file bin/tavrel
  expect_file share/man/man1/tavrel.1.gz
  check_man tavrel.1.gz "打开文件夹"
  # Every screenshot that `tavrel --help` names, the manual page names too.
  window_man=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$usr/share/man/man1/tavrel.1.gz" 2>/dev/null)
  for shot in $("$usr/bin/tavrel" --help | grep -oE 'PREFIX-[a-z]+\.png' | sort -u); do
    grep -qF -- "$shot" <<<"$window_man" || fail "tavrel(1) does not name $shot"
  done
  desktop=$usr/share/applications/$app_id.desktop
  metainfo=$usr/share/metainfo/$app_id.metainfo.xml
  if [ -f "$desktop" ]; then
    out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
    grep -q "^Icon=$app_id$" "$desktop" || fail "the desktop entry names another icon"
    grep -q '^Categories=.*Game;' "$desktop" || fail "the desktop entry is not in the Game category"
  else
    fail "not installed: $desktop"
  fi
  if [ -f "$metainfo" ]; then
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
  else
    fail "not installed: $metainfo"
  fi
  # Each icon is a PNG of its folder's size, with an alpha channel (colour type 6).
  for size in "${icon_sizes[@]}"; do
    icon=$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    if [ ! -f "$icon" ]; then
      fail "not installed: $icon"
      continue
    fi
    header=$(od -An -tx1 -N26 "$icon" | tr -d ' \n')
    expected=$(printf '89504e470d0a1a0a0000000d49484452%08x%08x08' "$size" "$size")06
    [ "${header:0:52}" = "$expected" ] || fail "$icon is not a ${size}x${size} RGBA PNG (header $header)"
  done
  out=$(cd / && "$usr/bin/tavrel" --help 2>&1)
  grep -q "Usage: tavrel" <<<"$out" || fail "the installed tavrel --help from / says '${out:0:80}'"
fi

[ $failures -eq 0 ] && echo "install checks passed" || echo "$failures install checks failed"
[ $failures -eq 0 ]
