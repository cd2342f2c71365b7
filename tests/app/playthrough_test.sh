#!/usr/bin/env bash
# The first three levels played headless through the pointer path by the committed scripts,
# one after the other on one data folder, as a new player meets them; then the stored level
# and the analytics file.
set -u
game=$1
scripts=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fails=0
for script in tutorial1 tutorial2 level0; do
  if out=$("$game" --headless --data-dir "$dir" --seed 1 --script "$scripts/$script.json" 2>&1); then
    echo "ok   $script"
  else
    echo "FAIL $script: $out"; fails=$((fails + 1))
  fi
done

grep -q '"CurrentLevel": *3' "$dir/prefs.json" || {
  echo "FAIL CurrentLevel after three wins:"; cat "$dir/prefs.json"; fails=$((fails + 1)); }

want='game_started Level_0
game_finished true Level_0
game_started Level_1
game_finished true Level_1
game_started Level_2
game_finished true Level_2'
got=$(sed -E 's/.*"event":"([a-z_]+)"(,"completed":(true|false))?.*"level":"([^"]+)".*/\1 \3 \4/; s/  / /' \
      "$dir/analytics.jsonl")
if [ "$got" != "$want" ]; then
  echo "FAIL analytics lines:"; cat "$dir/analytics.jsonl"; fails=$((fails + 1))
else
  echo "ok   analytics"
fi
# The sound script: its own folder, the first authored level, lost on purpose (see its README).
if out=$("$game" --headless --data-dir "$dir/sound" --level 2 --seed 1 --script "$scripts/sound.json" 2>&1); then
  echo "ok   sound"
else
  echo "FAIL sound: $out"; fails=$((fails + 1))
fi
exit $fails
