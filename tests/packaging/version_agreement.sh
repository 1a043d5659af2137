#!/usr/bin/env bash
# The version is set in one place, CMakeLists.txt's project(VERSION ...): the Debian changelog's
# newest entry names it, the AppStream metadata's <releases> are the changelog's entries (version
# and date, the date converted here by date(1)), and both programs' --version give it with the
# commit built from (in a git work tree, what `git describe` says of it). Then the commit reader
# (cmake/BuildCommit.cmake) on its own: a git work tree, a source tarball (no git), a tarball
# unpacked inside another repository, and a packager's commit.
# usage: version_agreement.sh SOURCE_DIR METAINFO TAVREL_CLI [TAVREL]
set -euo pipefail
source_dir=$1 metainfo=$2
shift 2
failures=0
fail() { echo "version_agreement: $*" >&2; failures=$((failures + 1)); }

version=$(sed -n 's/^project(Tavrel VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$version" ] || { echo "version_agreement: no project VERSION in CMakeLists.txt" >&2; exit 1; }
changelog=$source_dir/debian/changelog
newest=$(sed -n '1s/^tavrel (\([^)]*\)) .*/\1/p' "$changelog")
[ "$newest" = "$version" ] || fail "the changelog's newest entry is $newest, CMakeLists.txt says $version"

# Every changelog entry, newest first, as AppStream writes a release.
expected=$(while IFS= read -r line; do
  case $line in
    "tavrel ("*) entry=${line#tavrel (}; entry=${entry%%)*} ;;
    " -- "*) printf '<release version="%s" date="%s"/>\n' "$entry" "$(date -u -d "${line##*>  }" +%F)" ;;
  esac
done <"$changelog")
listed=$(sed -n 's/^ *\(<release .*\)$/\1/p' "$metainfo")
[ "$listed" = "$expected" ] || fail "the AppStream releases are not the changelog's:
$listed
--- the changelog's:
$expected"

commit=""
if git -C "$source_dir" rev-parse --show-toplevel >/dev/null 2>&1 &&
   [ "$(realpath "$(git -C "$source_dir" rev-parse --show-toplevel)")" = "$(realpath "$source_dir")" ]; then
  commit=$(git -C "$source_dir" describe --tags --match 'v[0-9]*' --always)
fi
for program in "$@"; do
  name=$(basename "$program")
  line=$("$program" --version)
  if [ -n "$commit" ]; then
    [[ $line =~ ^$name\ $version\ \(git\ $commit(-dirty)?\)$ ]] ||
      fail "$name --version says '$line', not $version and the commit $commit"
  else
    [ "$line" = "$name $version (built from a source tarball: no git commit)" ] ||
      fail "$name --version says '$line' in a build from a source tarball"
  fi
done

# The commit reader: where it looks and what it writes.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
read_commit() {  # read_commit SOURCE_DIR [COMMIT]: the commit it writes
  cmake -DSOURCE_DIR="$1" -DCOMMIT="${2:-}" -DOUTPUT="$work/commit.h" -P "$source_dir/cmake/BuildCommit.cmake"
  sed -n 's/^#define TAVREL_COMMIT "\(.*\)"$/\1/p' "$work/commit.h"
}
mkdir -p "$work/repository/tarball"
git -C "$work/repository" init -q
git -C "$work/repository" -c user.name=t -c user.email=t@t commit -q --allow-empty -m one
head=$(git -C "$work/repository" rev-parse --short HEAD)
git -C "$work/repository" tag v9.1
git -C "$work/repository" -c user.name=t -c user.email=t@t commit -q --allow-empty -m two
git -C "$work/repository" tag not-a-release
two=$(git -C "$work/repository" rev-parse --short HEAD)
mkdir -p "$work/tarball"
while IFS='|' read -r what folder given want; do
  got=$(read_commit "$work/$folder" "$given")
  [ "$got" = "$want" ] || fail "the commit reader, $what: '$got', not '$want'"
done <<CASES
a git work tree: the release tag, the commits since|repository||v9.1-1-g$two
a source tarball: no commit|tarball||
a tarball unpacked inside another repository: no commit|repository/tarball||
a packager's commit|tarball|abc1234|abc1234
CASES
[ -n "$head" ] || fail "no commit made"
echo "version_agreement: version $version, $((failures)) failures"
[ "$failures" -eq 0 ]
