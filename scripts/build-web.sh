#!/usr/bin/env bash
# Builds the web version (build/web/web/index.{html,js,wasm,data}) with Debian's emscripten,
# after the set-up has installed it and built Bullet for it (scripts/setup-debian.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web-bullet.sh
cmake --preset web >/dev/null
cmake --build --preset web --target gridsiege_web gridsiege_bare gridsiege_web_offline
