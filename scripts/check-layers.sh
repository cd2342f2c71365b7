#!/usr/bin/env bash
# Includes go one way. For every source file of a layered folder, every include, however it is
# spelt ("a/b.h" or <a/b.h>, "#  include", "../../a/b.h", "x/../a/b.h"), is resolved to a path
# in the tree; one that lands in a folder the file's own folder may not include is printed, and
# the check fails. Headers outside the tree (the standard library, SDL, glm...) are skipped.
#
#   scripts/check-layers.sh ROOT TABLE
# TABLE: one line per folder, "folder may-include...", written by cmake/Layers.cmake into
# build/<preset>/layers/allowed.txt; the compiler enforces the same table through each
# library's include root.
set -u
root=${1:?root}
table=${2:?table}
cd "$root" || exit 2
[ -r "$table" ] || { echo "check-layers.sh: cannot read $table" >&2; exit 2; }

declare -A allowed
folders=()
while read -r folder rest; do
  [ -n "$folder" ] || continue
  [ -n "${allowed[$folder]+x}" ] || folders+=("$folder")
  allowed[$folder]+=" $folder $rest "
done <"$table"
# Longest first, so that engine/core is found before engine.
mapfile -t folders < <(printf '%s\n' "${folders[@]}" | awk '{ print length, $0 }' | sort -rn | cut -d' ' -f2-)

owner() {  # owner PATH: sets $owned to the table's folder holding PATH, or to nothing
  local f
  owned=
  for f in "${folders[@]}"; do
    [[ $1 == "$f"/* ]] && { owned=$f; return; }
  done
}

include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"]'
status=0
for folder in "${folders[@]}"; do
  [ -d "$folder" ] || continue
  # One grep per folder hands over the include lines only ("file:line:text"): reading every
  # line of every file in the shell made the check too slow to run at each build.
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    n=${rest%%:*}
    line=${rest#*:}
    owner "$file"
    mine=$owned
    [ "$mine" = "$folder" ] || continue  # a deeper folder's file is checked under its own
    [[ $line =~ $include_re ]] || continue
    inc=${BASH_REMATCH[1]}
    dir=${file%/*}
    # As the compiler looks: beside the including file first, then from the tree's root.
    if [[ $inc == ./* || $inc == ../* ]] || [ -e "$dir/$inc" ]; then
      path=$dir/$inc
    else
      path=$inc
    fi
    # Only a path with "." or ".." in it needs taking apart (and costs a process).
    [[ /$path/ == */./* || /$path/ == */../* ]] && path=$(realpath -ms --relative-to=. "$path")
    owner "$path"
    target=$owned
    [ -n "$target" ] || continue
    if [[ ${allowed[$mine]} != *" $target "* ]]; then
      echo "$file:$n: includes $path: $mine may not include $target"
      status=1
    fi
  done < <(grep -rnHE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' "$folder")
done
exit $status
