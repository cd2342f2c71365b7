#!/usr/bin/env bash
# The game's window on screens of several sizes, each its own virtual X server without a window
# manager (where nothing else would move a window back onto the screen): it opens whole on the
# screen, centred, at 540 x 960 or the largest size of that shape that fits, with its icon.
set -u
game=$1
command -v Xvfb >/dev/null && command -v xwininfo >/dev/null && command -v xprop >/dev/null && command -v xdotool >/dev/null || { echo "needs Xvfb, xwininfo, xprop and xdotool"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fails=0
# The game window's x y width height, or nothing while it is not open.
geometry() {
  xwininfo -name "Grid Siege" 2>/dev/null | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {if (w) print x, y, w, h; else exit 1}'
}
# The geometry once it is $1, or the last one seen when it does not come to that in 10 s.
settled() {
  local seen=
  for _ in $(seq 100); do
    seen=$(geometry) && [ "$seen" = "$1" ] && break
    sleep 0.1
  done
  echo "$seen"
}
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
  got=
  for _ in $(seq 600); do
    got=$(geometry) && break
    sleep 0.1
  done
  # The game's own icon, 64 pixels square.
  icon=$(xprop -name "Grid Siege" _NET_WM_ICON 2>/dev/null | head -c 60)
  window=$(xdotool search --name "Grid Siege" | head -1)
  xdotool key --window "$window" F11
  covering=$(settled "0 0 ${screen/x/ }")
  xdotool key --window "$window" F11
  back=$(settled "$want")
  kill $game_pid; wait $game_pid; kill $server; wait $server 2>/dev/null
  : >"$dir/display"
  if [[ $icon != *"Icon (64 x 64)"* ]]; then
    echo "FAIL $screen: window icon: ${icon:-none}"; fails=$((fails + 1))
  elif [ "$got" != "$want" ]; then
    echo "FAIL $screen: window at $got, wanted $want"; fails=$((fails + 1))
  elif [ "$covering" != "0 0 ${screen/x/ }" ]; then
    echo "FAIL $screen: after F11 the window is at $covering, not over the whole screen"; fails=$((fails + 1))
  elif [ "$back" != "$want" ]; then
    echo "FAIL $screen: after F11 twice the window is at $back, wanted $want"; fails=$((fails + 1))
  else
    echo "ok   $screen: $got, F11 $covering, F11 again $back"
  fi
done
exit $fails
