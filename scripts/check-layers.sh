#!/usr/bin/env bash
# Includes go one way: the engine never includes the game, and the toolkit and helpers never
# include the game's subsystems. Prints every offending include and fails when there is one.
set -u
root=${1:-.}
cd "$root" || exit 2
status=0
check() {  # check FOLDER FORBIDDEN-PREFIX...  (ALLOWED: extended regex of exempt headers)
  local folder=$1; shift
  [ -d "$folder" ] || return 0
  local pattern
  pattern=$(printf '|%s/' "$@"); pattern=${pattern:1}
  if grep -rnE "#include \"($pattern)" "$folder" | grep -vE "${ALLOWED:-^$}"; then status=1; fi
}
game="board economy opponent flow ui feedback kit content app toolkit util"
check engine $game
check toolkit board economy opponent flow ui feedback kit content app
check util board economy opponent flow ui feedback kit content app
# The board calls two services of later layers by name: the start balance of the price list and
# the opponent's Ended flag; nothing else of those folders.
ALLOWED='#include "(economy/PriceManager|opponent/OpponentAI)\.h"' check board economy opponent flow content app
exit $status
