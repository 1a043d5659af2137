# Sourced by the scripts that run the Windows build under wine: a work folder $work with a wine
# prefix of its own, made without questions (no Mono or Gecko installers) and quiet. At exit the
# wine server stops, the X server the script started (its process id in $xvfb) ends, and the work
# folder goes, unless TAVREL_KEEP_WORK is set. WINEDLLOVERRIDES set before adds to the defaults.
work=$(mktemp -d)
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=${WINE_MORE_OVERRIDES:-}"
xvfb=""
cleanup() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  [ -n "${TAVREL_KEEP_WORK:-}" ] && echo "kept $work" >&2 || rm -rf "$work"
}
trap cleanup EXIT
