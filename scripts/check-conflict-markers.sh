#!/usr/bin/env bash
# A merge left unfinished leaves its markers at the start of a line. The compiler stumbles on them
# in a file it reads, but not in a branch of #if it skips, nor in a document, a script, a data file
# or a build file; this finds them in every text file of the tree and fails.
#
#   scripts/check-conflict-markers.sh ROOT
# Build trees (build/, build-*/), git's own folder and npm's packages are not looked at.
set -u
root=${1:?root}
cd "$root" || exit 2
# The opening, base and closing markers carry a label (or nothing) after a space; the middle
# one stands alone on its line.
marker='^(<{7}|\|{7}|>{7})( |$)|^={7}$'
hits=$(grep -rnIE --exclude-dir=.git --exclude-dir=node_modules --exclude-dir='build' \
  --exclude-dir='build-*' "$marker" . | sed 's|^\./||')
[ -z "$hits" ] && exit 0
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  echo "$file:${rest%%:*}: conflict marker left by a merge"
done <<<"$hits"
exit 1
