#!/usr/bin/env bash
# Fails when a tracked file still holds the marker lines of an unresolved merge, naming each
# file and line. Outside a git checkout (a source archive) there is nothing to ask git about:
# the check reports itself skipped (exit 77).
set -u
root=${1:?source root}
if ! git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "check-conflict-markers: $root is not a git checkout; skipped"
  exit 77
fi
# The opening, base and closing marker lines, each seven characters then a space or the line's
# end. A lone "=======" line is left out: Markdown underlines headings with it.
pattern='^(<{7}|[|]{7}|>{7})( |$)'
if found=$(git -C "$root" grep -n -I -E "$pattern"); then
  echo "check-conflict-markers: unresolved merge in tracked files:"
  echo "$found"
  exit 1
fi
exit 0
