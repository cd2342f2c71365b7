#!/usr/bin/env bash
# examples/kit-starter as another project builds it: the engine, toolkit and kit installed into a
# scratch prefix, the example copied out, configured and built against that prefix alone (the
# source and build trees hidden), then run headless for some frames. The example checks itself:
# the dragged joystick ran the body, the camera followed, the timer ticked.
set -u
build=$(realpath "$1") source=$(realpath "$2")
without_trees=$(realpath "$(dirname "$0")/../support/without_trees.sh")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

cmake --install "$build" --prefix "$dir/prefix" --component development >"$dir/install.log" 2>&1 ||
  { cat "$dir/install.log"; exit 1; }
cp -r "$source/examples/kit-starter" "$dir/kit-starter"
# Another project: none of the game's settings, and nothing from the trees on any path.
"$without_trees" "$build" "$source" sh -c '
  cmake -S "$1/kit-starter" -B "$1/kit-starter-build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_PREFIX_PATH="$1/prefix" >"$1/configure.log" 2>&1 || { cat "$1/configure.log"; exit 1; }
  cmake --build "$1/kit-starter-build" >"$1/build.log" 2>&1 || { tail -n 60 "$1/build.log"; exit 1; }
  "$1/kit-starter-build/kit_starter" 180' _ "$dir" || { echo "FAIL kit-starter"; exit 1; }
# The package refuses a component it does not have, naming it.
mkdir -p "$dir/wrong"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(Wrong LANGUAGES CXX)\nfind_package(GridSiege CONFIG REQUIRED COMPONENTS kitchen)\n' \
  >"$dir/wrong/CMakeLists.txt"
if out=$(cmake -S "$dir/wrong" -B "$dir/wrong-build" -DCMAKE_PREFIX_PATH="$dir/prefix" 2>&1) ||
   ! grep -qF 'no component "kitchen"' <<<"$out"; then
  echo "FAIL an unknown component:"; echo "$out" | tail -n 20; exit 1
fi
echo "ok   kit-starter built against the installed package and ran"
