#!/usr/bin/env bash
# The web build in a real browser: builds the page (build/web/), then runs a test of
# web/browser-test/ on it in Debian's headless chromium (play-tutorial.mjs unless another is
# named; each says what it checks).
set -euo pipefail
cd "$1"
if [ ! -d web/browser-test/node_modules/puppeteer-core ]; then
  echo "FAIL web/browser-test has no node_modules: run scripts/setup-debian.sh" >&2
  exit 1
fi
mkdir -p build/web
if ! scripts/build-web.sh >build/web/build.log 2>&1; then
  echo "FAIL the web build (build/web/build.log):" >&2
  tail -n 40 build/web/build.log >&2
  exit 1
fi
exec node "web/browser-test/${2:-play-tutorial.mjs}"
