#!/usr/bin/env bash
# Builds Bullet for the web build from Debian's own source package: fetched with apt-get source
# through a private apt configuration (a deb-src entry for the mirror that the system's own
# Debian sources name, its own lists and cache folders), so the system's apt configuration and
# state are left as they are. The libraries and headers land in build/web-bullet/ and are kept
# there: once built, a run does nothing (remove build/web-bullet/ to build it anew).
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/web-bullet
work=$out/work
apt_dir=$out/apt
[ -f "$out/version" ] && [ -f "$out/lib/libLinearMath.a" ] && exit 0

codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || { echo "build-web-bullet: no VERSION_CODENAME in /etc/os-release" >&2; exit 1; }

# The mirror of the system's own Debian entries (deb822 or one-line form), not the security
# archive's.
mirror_uri() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] || continue
    awk -v suite="$codename" '
      /^$/ { if (uri && match_suite) { print uri; exit } uri=""; match_suite=0; next }
      /^URIs:/ { uri=$2 }
      /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite) match_suite=1 }
      END { if (uri && match_suite) print uri }' "$file"
  done
  { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
    awk -v suite="$codename" '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i == suite && $(i-1) !~ /^\[/) { print $(i-1); exit } }'
}
uri=$(mirror_uri | grep -v security | head -n1 || true)
[ -n "$uri" ] || { echo "build-web-bullet: no Debian mirror for $codename in the system's apt sources" >&2; exit 1; }

mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$work"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $codename main" \
  > "$apt_dir/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$PWD/$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
             -o "Dir::State::Lists=$PWD/$apt_dir/lists" -o "Dir::Cache=$PWD/$apt_dir/cache"
             -o APT::Sandbox::User=root -qq)

apt-get "${apt_options[@]}" update
version=$(apt-cache "${apt_options[@]}" showsrc bullet | awk '/^Version:/ { print $2; exit }')
[ -n "$version" ] || { echo "build-web-bullet: no bullet source package at $uri" >&2; exit 1; }
echo "build-web-bullet: building Bullet $version for the web"
rm -rf "$work" "$out/lib" "$out/include"
mkdir -p "$work"
(cd "$work" && apt-get "${apt_options[@]}" source bullet >/dev/null)
src=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'bullet-*' | head -n1)
[ -n "$src" ] || { echo "build-web-bullet: apt-get source bullet unpacked nothing" >&2; exit 1; }

libraries=(LinearMath BulletCollision BulletDynamics)
emcmake cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_SHARED_LIBS=OFF -DBUILD_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
  -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_PYBULLET=OFF \
  -DBUILD_BULLET3=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=OFF >"$work/configure.log"
cmake --build "$work/build" --target "${libraries[@]}" >"$work/build.log"

mkdir -p "$out/lib" "$out/include/bullet"
for library in "${libraries[@]}"; do
  cp "$(find "$work/build" -name "lib$library.a" | head -n1)" "$out/lib/"
done
headers=$PWD/$out/include/bullet
(cd "$src/src" && { find . -maxdepth 1 -name '*.h'; find LinearMath BulletCollision BulletDynamics -name '*.h'; } |
   xargs cp --parents -t "$headers")
echo "$version" > "$out/version"
rm -rf "$work"
