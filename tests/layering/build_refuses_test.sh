#!/usr/bin/env bash
# The build itself refuses a tree with a wrong include or a merge's leftover marker: a copy of
# the tree is configured once, then each case plants its fault, builds a library and must fail
# naming the place, before a single unit compiled; the untouched tree passes the same step.
#
#   tests/layering/build_refuses_test.sh SOURCE_DIR
set -u
source_dir=${1:?source dir}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir "$tree"
tar -C "$source_dir" --exclude=./.git --exclude=./build --exclude='./build-*' \
  --exclude=node_modules -cf - . | tar -C "$tree" -xf - || exit 2
cmake -S "$tree" -B "$work/tree-build" -G Ninja -DGS_BUILD_TESTS=OFF -DGS_BUILD_BENCH=OFF \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 2; }

marker() { printf '%s%s\n' "$1" "$2"; }  # keeps the markers out of this file's own lines
fails=0
# case | file | text appended after the file's first line | what the build must say
while IFS='|' read -r name file text want; do
  cp "$tree/$file" "$work/saved"
  { head -n 1 "$work/saved"; printf '%b\n' "$text"; tail -n +2 "$work/saved"; } >"$tree/$file"
  out=$(cmake --build "$work/tree-build" --target economy 2>&1); code=$?
  cp "$work/saved" "$tree/$file"
  objects=$(find "$work/tree-build" -name '*.o' | wc -l)
  if [ "$code" = 0 ]; then
    echo "FAIL $name: the build passed"; fails=$((fails + 1))
  elif ! grep -qF "$want" <<<"$out"; then
    echo "FAIL $name: the build did not say \"$want\":"; echo "$out"; fails=$((fails + 1))
  elif [ "$objects" != 0 ]; then
    echo "FAIL $name: $objects units compiled before the check refused the tree"; fails=$((fails + 1))
  else
    echo "ok $name"
  fi
done <<CASES
relative upward include|economy/Shooting.cpp|#include "../flow/CameraController.h"|economy/Shooting.cpp:2: includes flow/CameraController.h: economy may not include flow
dotted include from the root|board/Cell.cpp|#include "engine/../ui/FightUI.h"|board/Cell.cpp:2: includes ui/FightUI.h: board may not include ui
marker in a document|docs/automation.md|$(marker '<<<<<<<' ' HEAD')|docs/automation.md:2: conflict marker
marker in a skipped branch|util/CopyToClipboardExtension.cpp|#if 0\n$(marker '=======' '')\n#endif|util/CopyToClipboardExtension.cpp:3: conflict marker
CASES

cmake --build "$work/tree-build" --target gs_tree_checks >"$work/clean.log" 2>&1 \
  || { echo "FAIL the untouched tree fails the checks:"; cat "$work/clean.log"; fails=$((fails + 1)); }
exit $fails
