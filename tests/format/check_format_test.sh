#!/usr/bin/env bash
# The formatting check on a small repository: a change is held to .clang-format in the files it
# touches, committed or not, new or changed, while an untouched badly formatted file passes;
# on the main line itself the last commit is the change.
#
#   tests/format/check_format_test.sh CHECK     CHECK: scripts/check-format.sh
set -u
check=${1:?check-format.sh}
repo=$(mktemp -d)
trap 'rm -rf "$repo"' EXIT
cd "$repo"
git init -q -b main . && git config user.email t@example.invalid && git config user.name test
printf 'BasedOnStyle: Google\nColumnLimit: 100\n' >.clang-format
good='int Sum(int a, int b) { return a + b; }\n'
bad='int  Sum( int a,int b ){return a+b;}\n'
printf "$bad" >untouched.cpp
git add . && git commit -qm base
printf "$good" >kept.cpp
git add . && git commit -qm "a formatted file"
git checkout -qb topic

fails=0
expect() {  # expect NAME WANTED-EXIT [FILE-THAT-MUST-BE-NAMED]
  out=$("$check" "$repo" 2>&1); code=$?
  if [ "$code" != "$2" ]; then
    echo "FAIL $1: exit $code, wanted $2"; echo "$out"; fails=$((fails + 1))
  elif [ -n "${3:-}" ] && ! grep -q "^  $3\$" <<<"$out"; then
    echo "FAIL $1: $3 not named"; echo "$out"; fails=$((fails + 1))
  elif grep -q "^  untouched.cpp\$" <<<"$out"; then
    echo "FAIL $1: the untouched file was named"; fails=$((fails + 1))
  else
    echo "ok $1"
  fi
}
expect "nothing changed beyond the main line: its last commit, formatted" 0
printf "$bad" >new.h
expect "a new file not yet added" 1 new.h
printf "$good" >new.h
expect "the new file formatted" 0
printf "$bad" >>kept.cpp
expect "an uncommitted edit" 1 kept.cpp
git commit -qam "edit"
expect "a committed edit on the branch" 1 kept.cpp
printf "$good" >kept.cpp && git add . && git commit -qm fix
expect "the branch's files formatted" 0
git checkout -q main && printf "$bad" >>kept.cpp && git commit -qam "on main"
expect "the main line's last commit" 1 kept.cpp
exit $fails
