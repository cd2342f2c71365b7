#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: the usual layout, desktop files that the desktop's
# own validators accept, icons of the sizes their folders name, and a game that plays from the
# prefix after the prefix has moved, with the source and build trees hidden from it.
set -u
build=$(realpath "$1") source=$(realpath "$2") app_id=$3
without_trees=$(realpath "$(dirname "$0")/../support/without_trees.sh")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fails=0
fail() { echo "FAIL $*"; fails=$((fails + 1)); }

cmake --install "$build" --prefix "$dir/prefix" >"$dir/install.log" 2>&1 || { cat "$dir/install.log"; exit 1; }
share=$dir/prefix/share
for file in bin/gridsiege share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
            share/gridsiege/automation/tutorial1.json share/doc/gridsiege/README.md; do
  [ -f "$dir/prefix/$file" ] || fail "not installed: $file"
done
desktop-file-validate "$share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" >"$dir/appstream.log" 2>&1 ||
  { cat "$dir/appstream.log"; fail "appstreamcli validate"; }
# A PNG's width and height are the big-endian words at bytes 16 and 20.
sizes=0
for icon in "$share"/icons/hicolor/*/apps/$app_id.png; do
  folder=$(basename "$(dirname "$(dirname "$icon")")")
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "${width}x${height}" = "$folder" ] || fail "icon in $folder is ${width}x${height}"
  sizes=$((sizes + 1))
done
[ "$sizes" -ge 5 ] || fail "only $sizes icon sizes"

# Moved, and run where neither tree can be seen.
mv "$dir/prefix" "$dir/moved"
out=$(cd / && "$without_trees" "$build" "$source" "$dir/moved/bin/gridsiege" \
  --headless --data-dir "$dir/data" --script "$dir/moved/share/gridsiege/automation/tutorial1.json" 2>&1); code=$?
if [ $code != 0 ]; then
  echo "$out" | tail -20; fail "the moved install played tutorial1.json: exit $code"
else
  echo "ok   the moved install played tutorial1.json with the trees hidden"
fi
grep -q '"CurrentLevel": *1' "$dir/data/prefs.json" 2>/dev/null || fail "the level was not stored"
exit $fails
