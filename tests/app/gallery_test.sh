#!/usr/bin/env bash
# The gallery from the command line: an unknown stage is refused with the list of stages, a
# script reaches the stages through the list and leaves them by Back and Escape, and the dump
# names the open stage.
set -u
game=$1
source "$(dirname "$0")/check.sh"

check "unknown stage" 2 'unknown stage "fly"; the stages are: movement' -- --headless --gallery fly --frames 1 --data-dir "$dir/a"
[ -e "$dir/a" ] && { echo "FAIL unknown stage created the data folder"; fails=$((fails + 1)); }
check "not with autoplay" 2 '--gallery and --autoplay: choose one' -- --headless --gallery --autoplay
check "a stage by name" 0 '"stage":"movement"' -- --headless --data-dir "$dir/b" --gallery movement --frames 2 --dump -
check "the list" 0 '"stage":null' -- --headless --data-dir "$dir/b" --gallery --frames 2 --dump -

cat > "$dir/tour.json" <<'JSON'
{"steps": [
  {"frames": 2},
  {"tap": "ui:movement"},
  {"expect": {"path": "gallery.stage", "equals": "movement"}},
  {"tap": "ui:Back"},
  {"expect": {"path": "gallery.stage", "equals": null}},
  {"tap": "ui:movement"},
  {"key": "Escape"},
  {"expect": {"path": "gallery.stage", "equals": null}},
  {"key": "Escape"},
  {"frames": 5}
]}
JSON
check "tour" 0 '"frame":' -- --headless --data-dir "$dir/c" --gallery --script "$dir/tour.json" --dump -
# Escape on the list quits: the five frames after it never run.
frame=$("$game" --headless --data-dir "$dir/c" --gallery --script "$dir/tour.json" --dump - 2>&1 | grep -o '"frame":[0-9]*')
[ "$frame" = '"frame":11' ] || { echo "FAIL Escape on the list did not quit at once: $frame"; fails=$((fails + 1)); }
exit $fails
