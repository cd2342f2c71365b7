#!/usr/bin/env bash
# Installs the Debian packages a command needs: with no option, what the desktop game builds and
# runs with (./play); --web adds the browser build's tools (./play --web); --tests adds the test
# tools, and the web's, whose browser test is one of the tests (./run-tests). Packages already
# present are skipped, so a second run costs one dpkg query. --list prints the packages the given
# options need, one a line, and installs nothing.
set -euo pipefail

# lld: the faster linker, which the build takes when present.
desktop=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-mixer-dev libgl-dev libgl1-mesa-dri libglm-dev libbullet-dev nlohmann-json3-dev libstb-dev
  fonts-dejavu-core
  lld
)
# dpkg-dev: apt-get source for the web's Bullet; nodejs serves the page; fonttools cuts its
# fonts down.
web=(emscripten dpkg-dev nodejs fonttools)
# dpkg-dev and the validators: the install and package tests; chromium: the browser test.
tests=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils
  time bc
  clang-format-14
  appstream desktop-file-utils dpkg-dev
  chromium
)

with_web=0 with_tests=0 list=0
for option in "$@"; do
  case $option in
    --web) with_web=1 ;;
    --tests) with_tests=1 with_web=1 ;;
    --list) list=1 ;;
    *) echo "setup-debian: unknown option $option (--web, --tests, --list)" >&2; exit 2 ;;
  esac
done
packages=("${desktop[@]}")
[ $with_web = 1 ] && packages+=("${web[@]}")
[ $with_tests = 1 ] && packages+=("${tests[@]}")
if [ $list = 1 ]; then
  printf '%s\n' "${packages[@]}" | sort -u
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# The web build's service-worker tool and the browser test's packages come from npm; a Node.js
# that brings its own npm (as some images' do) needs no Debian npm beside it.
[ $with_web = 1 ] && ! command -v npm >/dev/null && missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
  echo "Installing: ${missing[*]}"
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "error: need root or sudo to install ${missing[*]}" >&2; exit 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
[ $with_web = 1 ] || exit 0

# A folder's node packages, as its package-lock.json pins them (again only when it changed).
npm_packages() {
  if [ ! -f "$1/node_modules/.package-lock.json" ] ||
     [ "$1/package-lock.json" -nt "$1/node_modules/.package-lock.json" ]; then
    (cd "$1" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

# The web build's Bullet, from Debian's source package (kept under build/ once built), and its
# service-worker tool (workbox-build).
"$(dirname "$0")/build-web-bullet.sh"
npm_packages "$(dirname "$0")/../web/tools"
[ $with_tests = 1 ] || exit 0

# The browser test's node packages.
npm_packages "$(dirname "$0")/../web/browser-test"
