#!/usr/bin/env bash
# Each command's set-up asks for what that command uses and nothing more: the desktop game no
# browser, web compiler or test library; the web build no browser or test library; the tests all.
set -u
setup=$1
fails=0
# options | packages that must be listed | packages that must not
cases=(
  "|libsdl2-dev cmake fonts-dejavu-core|emscripten chromium nodejs fonttools libgtest-dev xvfb appstream"
  "--web|libsdl2-dev emscripten nodejs dpkg-dev fonttools|chromium libgtest-dev xvfb"
  "--tests|libsdl2-dev emscripten nodejs chromium libgtest-dev libbenchmark-dev xvfb appstream desktop-file-utils|"
)
for row in "${cases[@]}"; do
  IFS='|' read -r options present absent <<<"$row"
  # shellcheck disable=SC2086 # the options are words
  listed=$("$setup" $options --list) || { echo "FAIL ${options:-(none)}: --list failed"; fails=$((fails + 1)); continue; }
  for p in $present; do
    grep -qx -- "$p" <<<"$listed" || { echo "FAIL ${options:-(none)}: $p missing"; fails=$((fails + 1)); }
  done
  for p in $absent; do
    grep -qx -- "$p" <<<"$listed" && { echo "FAIL ${options:-(none)}: $p listed"; fails=$((fails + 1)); }
  done
done
"$setup" --bogus --list >/dev/null 2>&1 && { echo "FAIL an unknown option was taken"; fails=$((fails + 1)); }
[ $fails = 0 ] && echo "ok   each command's package list"
exit $fails
