#!/usr/bin/env bash
# The conflict-marker check against small repositories: a clean one passes, one with each kind
# of marker line fails and names the file and line, a marker that is not at a line's start and
# an untracked file are not reported, and a folder outside git is skipped.
set -u
check=${1:?check-conflict-markers.sh}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fails=0
expect() {  # expect NAME CODE OUTPUT-PATTERN: runs the check on $repo
  local out code
  out=$("$check" "$repo" 2>&1); code=$?
  if [ "$code" != "$2" ]; then echo "FAIL $1: exit $code, expected $2: $out"; fails=1; fi
  if [ -n "$3" ] && ! grep -qF -- "$3" <<<"$out"; then echo "FAIL $1: no '$3' in: $out"; fails=1; fi
}
# The markers are built here, so that this file holds none at a line's start itself.
mark() { printf "%0.s$1" 1 2 3 4 5 6 7; }

repo=$tree/outside
mkdir -p "$repo"
expect "not a checkout" 77 "skipped"

for kind in '<' '|' '>'; do
  repo=$tree/repo$(printf '%d' "'$kind")
  git init -q "$repo"
  printf 'clean\nindented %s\n' "$(mark "$kind") x" >"$repo/ok.txt"
  printf 'a\n%s theirs\nb\n' "$(mark "$kind")" >"$repo/bad.md"
  printf '%s\n' "$(mark "$kind")" >"$repo/untracked.txt"
  git -C "$repo" add ok.txt
  expect "clean ($kind)" 0 ""
  git -C "$repo" add bad.md
  expect "marker $kind" 1 "bad.md:2:"
  if "$check" "$repo" | grep -q "ok.txt\|untracked.txt"; then
    echo "FAIL $kind: reported a file without a marker line"; fails=1
  fi
done
exit $fails
