#!/usr/bin/env bash
# The web build in a real browser: builds the page (build/web/), then plays it in Debian's
# headless chromium: the first tutorial by touch (web/browser-test/play-tutorial.mjs), and what
# the page shows in each state against the desktop build's headless pictures
# (web/browser-test/states.mjs); a rebuilt page taking over from the kept one
# (web/browser-test/update.mjs); or only the test of web/browser-test/ named third (each says
# what it checks). Arguments: the source folder, the desktop game[, the test].
set -euo pipefail
cd "$1"
export GS_DESKTOP_GAME=$2
if [ ! -d web/browser-test/node_modules/puppeteer-core ] || [ ! -d web/browser-test/node_modules/pixelmatch ]; then
  echo "FAIL web/browser-test has no node_modules: run scripts/setup-debian.sh" >&2
  exit 1
fi
mkdir -p build/web
if ! scripts/build-web.sh >build/web/build.log 2>&1; then
  echo "FAIL the web build (build/web/build.log):" >&2
  tail -n 40 build/web/build.log >&2
  exit 1
fi
if [ -n "${3:-}" ]; then
  exec node "web/browser-test/$3"
fi
status=0
node web/browser-test/play-tutorial.mjs || status=1
node web/browser-test/states.mjs || status=1
node web/browser-test/update.mjs || status=1
exit $status
