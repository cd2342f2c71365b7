#!/usr/bin/env bash
# What a build costs in processor time: a clean build of TREE (the default build type, in
# TREE/build/cost), then a rebuild after a touch of engine/core/Component.h, the header nearly
# every unit includes. Prints user, system and their sum in CPU seconds (a loaded machine
# stretches the wall time, hardly the CPU time), the wall time and the build steps. Compare two
# trees by measuring both on the same machine, one after the other or side by side.
#
#   scripts/build-cost.sh TREE [JOBS]
set -euo pipefail
tree=$1
jobs=${2:-6}
cd "$tree"
rm -rf build/cost
cmake -S . -B build/cost -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
measure() {  # measure LABEL
  /usr/bin/time -f "%U %S %e" -o build/cost/time.txt cmake --build build/cost -j "$jobs" >"build/cost/$1.log"
  read -r user sys wall <build/cost/time.txt
  echo "$1: user $user s, sys $sys s, cpu $(echo "$user + $sys" | bc) s, wall $wall s," \
    "steps $(grep -c '^\[' "build/cost/$1.log")"
}
measure clean
touch engine/core/Component.h
measure touch-Component.h
