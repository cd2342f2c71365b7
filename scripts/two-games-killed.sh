#!/usr/bin/env bash
# Two games on one data folder, both killed at random moments while they save, round after
# round, with the machine kept busy: after every round the preference file must be a whole,
# valid store holding the level of this round or of the one before (never an empty or partial
# file, never a level lost), and no damaged file may have been set aside.
#
#   scripts/two-games-killed.sh GAME [ROUNDS=400] [BUSY_PROCESSES=8]
#
# Each game starts at the round's level (which the start saves) and flips the vibration switch
# over and over, each flip another save, until it is killed somewhere in its first 0.4 s.
set -u
game=${1:?usage: two-games-killed.sh GAME [ROUNDS] [BUSY_PROCESSES]}
rounds=${2:-400}
busy=${3:-8}
dir=$(mktemp -d)
busy_pids=()
cleanup() {
  for pid in "${busy_pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$dir"
}
trap cleanup EXIT
for ((i = 0; i < busy; i++)); do
  sha256sum /dev/zero >/dev/null 2>&1 &
  busy_pids+=($!)
done

data=$dir/data
mkdir -p "$data"
{
  printf '{"steps": [{"frames": 1}'
  for ((i = 0; i < 400; i++)); do printf ', {"tap": "ui:HapticsToggle"}'; done
  printf ']}\n'
} > "$dir/flips.json"

check_store() {  # check_store LEVEL-BEFORE LEVEL-NOW: prints the stored level or a fault
  python3 - "$data/prefs.json" "$1" "$2" <<'PY'
import json, os, sys
path, before, now = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
if not os.path.lexists(path) and before == 0:
    print(0); sys.exit()  # killed before the first save ever made one
if not os.path.isfile(path) or os.path.islink(path):
    print("FAULT missing"); sys.exit()
text = open(path, encoding="utf-8").read()
if not text:
    print("FAULT empty"); sys.exit()
try:
    level = json.loads(text)["ints"]["CurrentLevel"]
except Exception as e:
    print("FAULT unparsable (%s, %d bytes)" % (e, len(text))); sys.exit()
print(level if level in (before, now) else "FAULT level %s after %s/%s" % (level, before, now))
PY
}

faults=0 lost=0 warned_rounds=0 kept_new=0 killed_mid=0 most_temporaries=0
level=0
for ((round = 1; round <= rounds; round++)); do
  pids=()
  for g in a b; do
    # timeout kills only the game it started, at a random moment of its first 0.4 s.
    timeout -s KILL "$(awk -v s=$RANDOM 'BEGIN { printf "%.3f", (s % 400 + 1) / 1000 }')" \
      "$game" --headless --data-dir "$data" --level "$round" --script "$dir/flips.json" \
      >"$dir/out-$g" 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null
    code=$?
    [ "$code" = 124 ] || [ "$code" = 137 ] && killed_mid=$((killed_mid + 1))
  done
  seen=$(check_store "$level" "$round")
  temporaries=$(find "$data" -name 'prefs.json.*.tmp' | wc -l)
  ((temporaries > most_temporaries)) && most_temporaries=$temporaries
  warned=$(grep -h 'cannot\|damaged' "$dir"/out-* | head -1)
  [ -n "$warned" ] && warned_rounds=$((warned_rounds + 1))
  if [[ $seen == FAULT* ]] || ls "$data" | grep -q damaged || [ -n "$warned" ]; then
    faults=$((faults + 1))
    echo "round $round: ${seen} | $(ls "$data" | tr '\n' ' ')| ${warned}"
    # An empty, partial or missing file loses the level as surely as an older one does.
    if [[ $seen == FAULT* ]]; then lost=$((lost + 1)); continue; fi
  fi
  [ "$seen" = "$round" ] && kept_new=$((kept_new + 1))
  level=$seen
done
echo "rounds $rounds, games killed mid-run $killed_mid of $((2 * rounds)), busy processes $busy"
echo "rounds with a fault $faults: the store lost (empty, partial, missing or an older level) $lost," \
  "a warning that a save failed $warned_rounds; rounds whose new level was kept $kept_new"
echo "most temporaries left by killed games at once: $most_temporaries"
[ "$faults" = 0 ]
