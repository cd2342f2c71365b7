#!/usr/bin/env bash
# The include check against a small tree with one wrong include per spelling: each must be
# reported, the allowed ones must not, and the check must fail.
set -u
check=${1:?check-layers.sh}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"
mkdir -p engine/core engine/render board economy ui
cat >table.txt <<'TABLE'
engine/core
engine/render engine/core
board engine/core engine/render
economy board engine/core engine/render
ui economy board engine/core engine/render
TABLE
touch engine/core/Log.h engine/render/Gl.h board/Cell.h economy/Price.h ui/Hud.h
printf '#include "engine/core/Log.h"\n#include <vector>\n#include "Cell.h"\n#include <SDL2/SDL.h>\n' >board/Good.cpp
printf '#include "board/Cell.h"\n#include "../board/Cell.h"\n' >economy/Good.cpp
printf '#include <economy/Price.h>\n' >board/Angle.cpp
printf '#include "../economy/Price.h"\n' >board/Relative.cpp
printf '#include "../../board/Cell.h"\n' >engine/core/Deep.cpp
printf '#  include "ui/Hud.h"\n' >board/Spaced.cpp
printf '#include "engine/../economy/Price.h"\n' >board/DotDot.cpp
printf '#include "engine/render/Gl.h"\n' >engine/core/Upward.cpp
printf 'int x;\n#include "ui/Hud.h"\n' >economy/Upward.h

out=$("$check" "$tree" "$tree/table.txt"); code=$?
fails=0
for want in "board/Angle.cpp:1: includes economy/Price.h" "board/Relative.cpp:1: includes economy/Price.h" \
            "board/Spaced.cpp:1: includes ui/Hud.h" "board/DotDot.cpp:1: includes economy/Price.h" \
            "engine/core/Upward.cpp:1: includes engine/render/Gl.h: engine/core may not include engine/render" \
            "economy/Upward.h:2: includes ui/Hud.h" \
            "engine/core/Deep.cpp:1: includes board/Cell.h: engine/core may not include board"; do
  grep -qF "$want" <<<"$out" || { echo "FAIL not reported: $want"; fails=$((fails + 1)); }
done
for clean in board/Good.cpp economy/Good.cpp; do
  grep -qF "$clean" <<<"$out" && { echo "FAIL reported: $clean"; fails=$((fails + 1)); }
done
[ "$code" = 1 ] || { echo "FAIL exit $code (wanted 1)"; fails=$((fails + 1)); }
[ $fails = 0 ] && echo "ok: $(wc -l <<<"$out") wrong includes reported"
echo "$out"
exit $fails
