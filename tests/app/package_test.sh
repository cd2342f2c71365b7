#!/usr/bin/env bash
# The Debian package: built by CPack from this build, it asks for runtime libraries only, installs
# with dpkg into a scratch root (its own dpkg database, so the machine's stays untouched), plays
# from there, and removes without leaving a file behind.
set -u
build=$1 version=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fails=0
fail() { echo "FAIL $*"; fails=$((fails + 1)); }

(cd "$dir" && cpack --config "$build/CPackConfig.cmake" -B "$dir/out") >"$dir/cpack.log" 2>&1 ||
  { cat "$dir/cpack.log"; exit 1; }
deb=$(ls "$dir"/out/gridsiege_"$version"_*.deb 2>/dev/null)
[ -f "$deb" ] || { ls "$dir/out"; echo "FAIL no gridsiege_${version}_*.deb"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for wanted in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libc6 fonts-dejavu-core; do
  grep -qE "(^|, )$wanted( |,|$)" <<<"$depends" || fail "Depends lacks $wanted"
done
grep -qE -- '-dev( |,|$)|emscripten|chromium|nodejs|cmake|gtest|benchmark' <<<"$depends" && fail "a build or test tool among the dependencies"

root=$dir/root
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info" "$root/var/log"
: >"$root/var/lib/dpkg/status"
# The scratch root's database holds none of the libraries, which the machine itself provides.
dpkg_root=(dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless --log=/dev/null)
"${dpkg_root[@]}" -i "$deb" >"$dir/dpkg.log" 2>&1 || { cat "$dir/dpkg.log"; fail "dpkg -i"; }
game=$root/usr/bin/gridsiege
shown=$("$game" --version 2>&1)
[[ $shown =~ ^gridsiege\ ${version//./\\.}( \(git [0-9a-f]+(-dirty)?\))?$ ]] || fail "--version said: $shown"
"$game" --headless --data-dir "$dir/data" --script "$root/usr/share/gridsiege/automation/tutorial1.json" \
  >"$dir/play.log" 2>&1 || { tail -20 "$dir/play.log"; fail "the installed game did not play tutorial1.json"; }
grep -q '"CurrentLevel": *1' "$dir/data/prefs.json" 2>/dev/null || fail "the level was not stored"

"${dpkg_root[@]}" -r gridsiege >>"$dir/dpkg.log" 2>&1 || { cat "$dir/dpkg.log"; fail "dpkg -r"; }
left=$(cd "$root" && find . -mindepth 1 -not -path './var*')
[ -z "$left" ] || fail "left after removal: $left"
[ "$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status}' gridsiege 2>/dev/null)" != "install ok installed" ] ||
  fail "still installed after dpkg -r"
[ $fails = 0 ] && echo "ok   built, installed, played and removed $(basename "$deb")"
exit $fails
