#!/usr/bin/env bash
# The executable's promises on its command line: exit codes, messages that name the flag or
# the step, a dump on request, and nothing stored when the input is refused.
set -u
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fails=0
check() {  # check NAME EXPECTED-CODE EXPECTED-TEXT -- ARGS...
  local name=$1 want=$2 text=$3; shift 4
  local out code
  out=$("$game" "$@" 2>&1); code=$?
  if [ "$code" != "$want" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL $name: exit $code (wanted $want), output:"; echo "$out"; fails=$((fails + 1))
  else
    echo "ok   $name"
  fi
}

check "unknown flag" 2 'unknown flag "--fly"' -- --fly
check "bad number" 2 '--level: expected a whole number' -- --level x
check "missing value" 2 '--seed: missing its value' -- --headless --seed
check "autoplay ignores nothing" 2 '--screenshot: not with --autoplay' -- --headless --autoplay --screenshot "$dir/x.png"
check "autoplay stores nothing" 2 '--data-dir: not with --autoplay' -- --headless --autoplay --data-dir "$dir/x"
check "headless needs work" 2 'give it --script, --frames or --autoplay' -- --headless --data-dir "$dir/a"

echo '{"steps": [{"frames": 1}, {"tap": 5}]}' > "$dir/bad.json"
check "bad script" 2 'step 2, field "tap"' -- --headless --data-dir "$dir/b" --level 4 --script "$dir/bad.json"
[ -e "$dir/b/prefs.json" ] && { echo "FAIL bad script stored preferences"; fails=$((fails + 1)); }

echo '{"steps": [{"frames": 5}, {"expect": {"path": "frame", "equals": 6}}]}' > "$dir/expect.json"
check "failed expect" 1 'expected frame = 6, found 5' -- --headless --data-dir "$dir/c" --script "$dir/expect.json"

check "dump" 0 '"frame":7' -- --headless --data-dir "$dir/d" --frames 7 --dump -
mkdir -p "$dir/e" && echo '{"ints": ' > "$dir/e/prefs.json"
check "damaged prefs set aside" 0 'kept as' -- --headless --data-dir "$dir/e" --frames 1
ls "$dir/e" | grep -q 'prefs.json.damaged-' || { echo "FAIL damaged file not kept"; fails=$((fails + 1)); }

check "headless runs record their sounds" 0 '"started":["LevelStart"]' -- --headless --data-dir "$dir/s" --frames 1 --dump -
check "--mute records none" 0 '"started":[]' -- --headless --mute --data-dir "$dir/t" --frames 1 --dump -
# A window without an audio device plays silent after one line, and ends as usual.
if command -v xvfb-run >/dev/null; then
  out=$(SDL_AUDIODRIVER=no-such-driver timeout 60 xvfb-run -a -s "-screen 0 640x1024x24" \
    "$game" --data-dir "$dir/u" --frames 10 2>&1); code=$?
  if [ "$code" != 0 ] || [ "$(grep -c 'sound: no audio device' <<<"$out")" != 1 ]; then
    echo "FAIL no audio device: exit $code (wanted 0 and one line), output:"; echo "$out"
    fails=$((fails + 1))
  else
    echo "ok   no audio device"
  fi
fi

answers=$(printf '{"frames": 2}\n{"dump": "-"}\n' | "$game" --headless --data-dir "$dir/f" --script -)
if [ "$(wc -l <<<"$answers")" != 2 ] || ! grep -q '"frame":2' <<<"$answers"; then
  echo "FAIL stdin mode answered: $answers"; fails=$((fails + 1))
else
  echo "ok   stdin mode"
fi
# Without a display the window is refused rather than opened where nobody sees it. The driver
# list keeps the machine's console out of it: the X11 driver fails, the off-screen one is left
# (or, where SDL was built without it, video does not start at all: refused all the same).
out=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11,offscreen timeout 20 \
  "$game" --data-dir "$dir/g" 2>&1); code=$?
if [ "$code" != 2 ] || ! grep -qE 'no display to open the window on|cannot start SDL video' <<<"$out"; then
  echo "FAIL no display: exit $code (wanted 2), output:"; echo "$out"; fails=$((fails + 1))
else
  echo "ok   no display"
fi
exit $fails
