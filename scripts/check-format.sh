#!/usr/bin/env bash
# Checks that the C++ lines changed since BASE follow .clang-format (clang-format 14), and prints
# the fix when they do not. BASE: the first argument, else $TAVREL_FORMAT_BASE, else the commit
# where this branch left main, else (on main itself) the commit before HEAD.
# `scripts/check-format.sh --fix [BASE]` formats those lines in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
fix=0
if [ "${1:-}" = "--fix" ]; then
  fix=1
  shift
fi
if ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "check-format: not a git checkout, nothing to compare with; skipped"
  exit 0
fi
base=${1:-${TAVREL_FORMAT_BASE:-}}
if [ -z "$base" ]; then
  if git rev-parse -q --verify main >/dev/null && [ "$(git rev-parse HEAD)" != "$(git rev-parse main)" ]; then
    base=$(git merge-base HEAD main)
  else
    base=HEAD~1
  fi
fi
if ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then
  echo "check-format: no commit $base to compare with; skipped"
  exit 0
fi
if [ "$fix" = 1 ]; then
  git clang-format-14 --force --binary clang-format-14 "$base" -- '*.cpp' '*.h' ':(exclude)tests/fuzz/corpus' ':(exclude)sample/data'
  exit 0
fi
diff=$(git clang-format-14 --binary clang-format-14 --diff "$base" -- '*.cpp' '*.h' ':(exclude)tests/fuzz/corpus' ':(exclude)sample/data' || true)
case "$diff" in
  "" | "no modified files to format" | "clang-format did not modify any files")
    echo "check-format: lines changed since $(git rev-parse --short "$base") follow .clang-format"
    ;;
  *)
    echo "$diff"
    echo "check-format: the lines above do not follow .clang-format; scripts/check-format.sh --fix formats them"
    exit 1
    ;;
esac
