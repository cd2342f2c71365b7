#!/usr/bin/env bash
# The game's window on screens of several sizes, each its own virtual X server without a window
# manager (where nothing else would move a window back onto the screen): it opens whole on the
# screen, centred, at 540 x 960 or the largest size of that shape that fits, with its icon.
set -u
game=$1
command -v Xvfb >/dev/null && command -v xwininfo >/dev/null && command -v xprop >/dev/null || { echo "needs Xvfb, xwininfo and xprop"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fails=0
# screen | the window's x y width height
cases=(
  "1280x1024|370 32 540 960"
  "1366x768|467 0 432 768"
  "1024x600|343 0 337 600"
  "1920x1080|690 60 540 960"
)
for row in "${cases[@]}"; do
  screen=${row%|*} want=${row#*|}
  # -displayfd: the server picks a free display itself, so tests beside this one cannot race
  # it for the number.
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "${screen}x24" 3>"$dir/display" 2>/dev/null & server=$!
  for _ in $(seq 300); do [ -s "$dir/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$dir/display")
  "$game" --mute --data-dir "$dir/$screen" & game_pid=$!
  info=
  for _ in $(seq 600); do
    info=$(xwininfo -name "Grid Siege" 2>/dev/null) && break
    sleep 0.1
  done
  # The game's own icon, 64 pixels square.
  icon=$(xprop -name "Grid Siege" _NET_WM_ICON 2>/dev/null | head -c 60)
  kill $game_pid; wait $game_pid; kill $server; wait $server 2>/dev/null
  : >"$dir/display"
  got=$(awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF}
             END {print x, y, w, h}' <<<"$info")
  if [[ $icon != *"Icon (64 x 64)"* ]]; then
    echo "FAIL $screen: window icon: ${icon:-none}"; fails=$((fails + 1))
  elif [ "$got" != "$want" ]; then
    echo "FAIL $screen: window at $got, wanted $want"; fails=$((fails + 1))
  else
    echo "ok   $screen: $got"
  fi
done
exit $fails
