#!/usr/bin/env bash
# Installs the Debian packages the project builds and runs with. Packages already present are
# skipped, so a second run costs one dpkg query.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-mixer-dev libgl-dev libgl1-mesa-dri libglm-dev libbullet-dev nlohmann-json3-dev libstb-dev
  fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils appstream desktop-file-utils
  time bc
  emscripten dpkg-dev chromium nodejs fonttools
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# A Node.js that brings its own npm (as some images' do) needs no Debian npm beside it.
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "error: need root or sudo to install ${missing[*]}" >&2; exit 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The web build's Bullet, from Debian's source package (kept under build/ once built).
"$(dirname "$0")/build-web-bullet.sh"

# The browser test's node packages, as package-lock.json pins them (again only when it changed).
browser_test="$(dirname "$0")/../web/browser-test"
if [ ! -f "$browser_test/node_modules/.package-lock.json" ] ||
   [ "$browser_test/package-lock.json" -nt "$browser_test/node_modules/.package-lock.json" ]; then
  (cd "$browser_test" && npm ci --no-audit --no-fund --loglevel=error)
fi
