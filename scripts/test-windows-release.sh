#!/usr/bin/env bash
# The Windows release (scripts/build-windows-release.sh) under wine, in a wine prefix and a home
# folder of its own: the portable zip holds the two programs, README.md and LICENSE.txt, and its
# tavrel-cli.exe runs; the installer asks for no administrator rights (its manifest: asInvoker),
# installs silently (/S) for the user alone, into %LOCALAPPDATA%\Programs\Tavrel, with a Start menu
# entry, an entry in the user's installed programs and no desktop shortcut, or with /DESKTOP and
# /D=FOLDER (a Chinese-named one) a desktop shortcut there too; the installed programs run; the
# uninstaller (/S) takes away all it put there, and leaves what else is in the folder.
# usage: scripts/test-windows-release.sh [WINDOWS_BUILD]   (default: build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
release=$root/${1:-build-windows}/release
version=$(sed -n 's/^project(Tavrel VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
zip=$release/tavrel-$version-windows-x64.zip
setup=$release/tavrel-$version-windows-x64-setup.exe
for file in "$zip" "$setup"; do
  [ -f "$file" ] || { echo "test-windows-release: no $file (scripts/build-windows-release.sh first)" >&2; exit 2; }
done

# Wine makes no menu entries of its own for the shortcuts.
WINE_MORE_OVERRIDES=";winemenubuilder.exe=d"
. scripts/wine_work.sh  # $work, a wine prefix of its own, cleaned up at exit
# Wine's shell folders (the desktop, the Start menu) live in this home.
export HOME=$work/home
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_DESKTOP_DIR
mkdir -p "$HOME"
failures=0
fail() { echo "test-windows-release: $*" >&2; failures=$((failures + 1)); }
wineboot --init >/dev/null 2>&1

# The portable zip.
listed=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
want="tavrel-$version/ tavrel-$version/LICENSE.txt tavrel-$version/README.md tavrel-$version/tavrel-cli.exe tavrel-$version/tavrel.exe "
[ "$listed" = "$want" ] || fail "the zip holds: $listed"
unzip -q "$zip" -d "$work/portable"
mkdir -p "$work/game"
cp -r sample/data "$work/game/"
portable_line=$(wine "$work/portable/tavrel-$version/tavrel-cli.exe" --version 2>/dev/null | tr -d '\r' || true)
[[ $portable_line == "tavrel-cli $version ("* ]] || fail "the zip's tavrel-cli.exe --version says '$portable_line'"
characters=$(wine "$work/portable/tavrel-$version/tavrel-cli.exe" --dir "$work/game" characters 2>/dev/null | wc -l || true)
[ "$characters" -gt 100 ] || fail "the zip's tavrel-cli.exe lists $characters characters of the sample"

# The installer asks to run as the one who started it.
grep -aq 'level="asInvoker"' "$setup" || fail "the installer's manifest does not ask for asInvoker"

windows_path() { winepath -u "$(wine cmd /c echo "$1" 2>/dev/null | tr -d '\r')" 2>/dev/null; }
local_programs=$(windows_path '%LOCALAPPDATA%')/Programs/Tavrel
start_menu=$(windows_path '%APPDATA%')/Microsoft/Windows/Start\ Menu/Programs/Tavrel.lnk
desktop=$(windows_path '%USERPROFILE%')/Desktop/Tavrel.lnk
installed() {  # installed KEY: whether the user's installed programs list Tavrel
  wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrel' /v "$1" >/dev/null 2>&1
}

check_install() {  # check_install FOLDER DESKTOP(yes|no) WHAT
  local folder=$1 what=$3
  for file in tavrel.exe tavrel-cli.exe README.md LICENSE.txt Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "$what: no $file in $folder"
  done
  [ -f "$start_menu" ] || fail "$what: no Start menu entry"
  if [ "$2" = yes ]; then
    [ -f "$desktop" ] || fail "$what: no desktop shortcut"
  else
    [ ! -e "$desktop" ] || fail "$what: a desktop shortcut nobody asked for"
  fi
  installed DisplayVersion || fail "$what: not among the user's installed programs"
  local line
  line=$(wine "$folder/tavrel-cli.exe" --version 2>/dev/null | tr -d '\r' || true)
  [[ $line == "tavrel-cli $version ("* ]] || fail "$what: the installed tavrel-cli.exe --version says '$line'"
  line=$(wine "$folder/tavrel.exe" --version 2>/dev/null | tr -d '\r' || true)
  [[ $line == "tavrel $version ("* ]] || fail "$what: the installed tavrel.exe --version says '$line'"
}
check_uninstall() {  # check_uninstall FOLDER WHAT
  local status=0
  wine "$1/Uninstall.exe" /S || status=$?
  wineserver -w  # the uninstaller goes on from a copy of itself
  [ "$status" -eq 0 ] || fail "$2: the uninstaller failed (exit $status)"
  for file in tavrel.exe tavrel-cli.exe README.md LICENSE.txt Uninstall.exe; do
    [ ! -e "$1/$file" ] || fail "$2: the uninstaller left $file"
  done
  [ ! -e "$start_menu" ] || fail "$2: the uninstaller left the Start menu entry"
  [ ! -e "$desktop" ] || fail "$2: the uninstaller left the desktop shortcut"
  ! installed DisplayVersion || fail "$2: still among the user's installed programs"
}

status=0
wine "$setup" /S || status=$?
wineserver -w
[ "$status" -eq 0 ] || fail "the silent install failed (exit $status)"
check_install "$local_programs" no "the default install"
check_uninstall "$local_programs" "the default install"
[ ! -d "$local_programs" ] || fail "the uninstaller left the empty folder $local_programs"

# /D=FOLDER (last, as the installer wants it) and /DESKTOP; a file of the user's in that folder stays.
chosen=$(winepath -u 'C:\游戏工具\Tavrel')
mkdir -p "$chosen"
echo "mine" >"$chosen/notes.txt"
status=0
wine "$setup" /S /DESKTOP '/D=C:\游戏工具\Tavrel' || status=$?
wineserver -w
[ "$status" -eq 0 ] || fail "the silent install with /DESKTOP failed (exit $status)"
check_install "$chosen" yes "the install with /DESKTOP into C:\\游戏工具\\Tavrel"
check_uninstall "$chosen" "the install with /DESKTOP"
[ -f "$chosen/notes.txt" ] || fail "the uninstaller took a file it had not put there"

echo "test-windows-release: the zip and the installer of $version under wine: $failures failures"
[ "$failures" -eq 0 ]
