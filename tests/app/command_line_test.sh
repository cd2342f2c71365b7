#!/usr/bin/env bash
# The executable's promises on its command line: exit codes, messages that name the flag or
# the step, a dump on request, and nothing stored when the input is refused.
set -u
game=$1
source "$(dirname "$0")/check.sh"

check "unknown flag" 2 'unknown flag "--fly"' -- --fly
check "bad number" 2 '--level: expected a whole number' -- --level x
check "missing value" 2 '--seed: missing its value' -- --headless --seed
check "autoplay ignores nothing" 2 '--screenshot: not with --autoplay' -- --headless --autoplay --screenshot "$dir/x.png"
check "autoplay stores nothing" 2 '--data-dir: not with --autoplay' -- --headless --autoplay --data-dir "$dir/x"
check "size needs headless" 2 '--size: only with --headless' -- --size 100x100 --frames 1
check "bad size" 2 '--size: expected WIDTHxHEIGHT' -- --headless --size 100 --frames 1
check "size out of range" 2 '--size: expected a whole number from 1 to 16384, got "0"' -- --headless --size 0x10 --frames 1
check "size reaches the screen" 0 '"screen":[390,844]' -- --headless --gallery aspect --size 390x844 --data-dir "$dir/z" --frames 3 --dump -
echo '{"steps": [{"wait": 1}, {"tap": "button:pause"}, {"tap": "ui:QuitButton"}]}' > "$dir/quit.json"
check "no Quit offered" 2 'ui:QuitButton' -- --headless --no-quit --data-dir "$dir/q" --script "$dir/quit.json"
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

# Relative XDG paths are invalid and ignored: progress goes under $HOME, not below the folder the
# game was started from; an absolute one is used. The window's shader programs go to the cache
# (Mesa keeps a cache of its own under the same variable, relative or not: not the game's).
mkdir -p "$dir/home" "$dir/cwd"
(cd "$dir/cwd" && HOME="$dir/home" XDG_DATA_HOME=rel-data "$game" --headless --level 2 --frames 1 >/dev/null 2>&1)
(cd "$dir/cwd" && HOME="$dir/home" XDG_DATA_HOME="$dir/xdg-data" "$game" --headless --level 3 --frames 1 >/dev/null 2>&1)
if ! grep -q '"CurrentLevel": *2' "$dir/home/.local/share/gridsiege/prefs.json" 2>/dev/null ||
   ! grep -q '"CurrentLevel": *3' "$dir/xdg-data/gridsiege/prefs.json" 2>/dev/null || [ -e "$dir/cwd/rel-data" ]; then
  echo "FAIL XDG data folder:"; (cd "$dir" && find home xdg-data cwd); fails=$((fails + 1))
else
  echo "ok   XDG data folder"
fi
if command -v xvfb-run >/dev/null; then
  (cd "$dir/cwd" && HOME="$dir/home" XDG_CACHE_HOME=rel-cache timeout 60 xvfb-run -a -s "-screen 0 640x1024x24" \
    "$game" --mute --frames 3 >/dev/null 2>&1)
  if [ -z "$(ls -A "$dir/home/.cache/gridsiege/shader-cache" 2>/dev/null)" ] || [ -e "$dir/cwd/rel-cache/gridsiege" ]; then
    echo "FAIL XDG cache folder:"; (cd "$dir" && find home cwd); fails=$((fails + 1))
  else
    echo "ok   XDG cache folder"
  fi
fi

answers=$(printf '{"frames": 2}\n{"dump": "-"}\n' | "$game" --headless --data-dir "$dir/f" --script -)
if [ "$(wc -l <<<"$answers")" != 2 ] || ! grep -q '"frame":2' <<<"$answers"; then
  echo "FAIL stdin mode answered: $answers"; fails=$((fails + 1))
else
  echo "ok   stdin mode"
fi
# Bad input, each with its answer: a script file exits 2 naming the step and the field; the same
# step on standard input answers ok:false naming it, and the run goes on to the next line.
deep=$(printf '%*s' 100000 '' | tr ' ' '['); deep="{\"wait\": $deep$(printf '%*s' 100000 '' | tr ' ' ']')}"
bad_steps=(
  '{"wait": 1e400}|step 1, field "wait": expected a number'
  $'{"tap": "\xff"}|not valid JSON ([json.exception.parse_error.101] parse error at line 1, column'
  '{"expect": {"path": "player.99999999999999999999999", "equals": 1}}|step 1: expected player.99999999999999999999999 = 1, found nothing'
  "$deep|not valid JSON (nested more than 64 deep)"
  '{"frames": 1e9}|step 1, field "frames": at most 1000000 frames'
  '{"wait": 1e7}|step 1, field "wait": at most 3600 seconds'
  '{"move": {"x": 1, "y": 1}, "seconds": 1e6}|step 1, field "seconds": at most 3600 seconds'
  '{"dump": "/dev/full"}|step 1: cannot write the dump to /dev/full'
)
# A file's syntax errors name the file and the place; on standard input they name the step.
for row in "${bad_steps[@]}"; do
  step=${row%|*} want=${row##*|}
  shown=${step:0:60}
  printf '{"steps": [%s]}' "$step" > "$dir/step.json"
  want_code=2; [[ $want == *"found nothing"* ]] && want_code=1
  check "file: $shown" $want_code "$want" -- --headless --data-dir "$dir/bad" --script "$dir/step.json"
  answers=$(printf '%s\n{"frames": 1}\n' "$step" | "$game" --headless --data-dir "$dir/bad" --script - 2>&1)
  first=$(head -1 <<<"$answers" | sed 's/\\"/"/g')
  if [ "$(wc -l <<<"$answers")" != 2 ] || ! grep -qaF '"ok":false' <<<"$first" || ! grep -qaF '"error":"step 1' <<<"$first" ||
     ! grep -qaF -- "$want" <<<"$first" || [ "$(tail -1 <<<"$answers")" != '{"ok":true}' ]; then
    echo "FAIL line: $shown answered:"; head -c 600 <<<"$answers"; echo; fails=$((fails + 1))
  else
    echo "ok   line: $shown"
  fi
done
check "dump flag to a full disk" 2 'cannot write the dump to /dev/full' -- --headless --data-dir "$dir/h" --frames 1 --dump /dev/full
mkdir -p "$dir/ro" && chmod 555 "$dir/ro"
if [ "$(id -u)" != 0 ]; then
  check "dump into a read-only folder" 2 "cannot write the dump to $dir/ro/d.json" -- --headless --data-dir "$dir/h" --frames 1 --dump "$dir/ro/d.json"
fi

# Stored values out of range or of the wrong type: refused with a warning naming key and value,
# the default used, the rest of the file kept.
mkdir -p "$dir/p1" && echo '{"ints": {"CurrentLevel": 2147483647}}' > "$dir/p1/prefs.json"
check "stored level past every index" 0 'preference "CurrentLevel" holds 2147483647, past the last level; playing level 1000000 from the random rotation' -- --headless --data-dir "$dir/p1" --frames 2
mkdir -p "$dir/p2" && echo '{"ints": {"CurrentLevel": 1e30, "IsVibrationOn": 0}}' > "$dir/p2/prefs.json"
out=$("$game" --headless --data-dir "$dir/p2" --frames 2 --dump - 2>&1)
if ! grep -qF 'preference "CurrentLevel" holds 1e+30, not a whole number; using its default' <<<"$out" ||
   ! grep -qF '"IsVibrationOn":0' <<<"$out" || ! grep -qF '"index":0' <<<"$out"; then
  echo "FAIL wrong-typed level:"; echo "$out" | head -c 800; echo; fails=$((fails + 1))
else
  echo "ok   wrong-typed level"
fi
# A store that cannot be read is not damaged: refused, left as it is.
mkdir -p "$dir/p3/prefs.json"
check "unreadable store" 2 "cannot read $dir/p3/prefs.json: Is a directory" -- --headless --data-dir "$dir/p3" --frames 1
[ -d "$dir/p3/prefs.json" ] && [ "$(ls "$dir/p3")" = prefs.json ] || { echo "FAIL unreadable store was moved"; fails=$((fails + 1)); }
# Two damaged stores set aside within one second both stay.
mkdir -p "$dir/p4"
for n in 1 2; do echo "{ damaged $n" > "$dir/p4/prefs.json"; "$game" --headless --data-dir "$dir/p4" --frames 1 >/dev/null 2>&1; done
[ "$(cat "$dir"/p4/prefs.json.damaged-* | sort | tr '\n' ' ')" = "{ damaged 1 { damaged 2 " ] ||
  { echo "FAIL set-aside stores:"; ls "$dir/p4"; fails=$((fails + 1)); }

# A stored switch out of range gets the warning every value the game cannot use gets.
mkdir -p "$dir/p5" && echo '{"ints": {"IsVibrationOn": 7}}' > "$dir/p5/prefs.json"
check "vibration switch out of range" 0 'preference "IsVibrationOn" holds 7, neither 0 nor 1; vibration off' -- --headless --data-dir "$dir/p5" --frames 1
# Nodes that are not a regular file where the store is read: refused with the reason, left as
# they are, and nothing hangs or grows.
hostile=(
  'link to /dev/zero|ln -s /dev/zero|a symbolic link'
  'link to /dev/urandom|ln -s /dev/urandom|a symbolic link'
  'link to /dev/full|ln -s /dev/full|a symbolic link'
  'FIFO|mkfifo|a FIFO'
  'sparse 2 GiB|truncate -s 2G|larger than'
)
for row in "${hostile[@]}"; do
  IFS='|' read -r name plant reason <<<"$row"
  rm -rf "$dir/h1" && mkdir -p "$dir/h1"
  $plant "$dir/h1/prefs.json" 2>/dev/null || $plant
  check "store is a $name" 2 "cannot read $dir/h1/prefs.json: $reason" -- --headless --data-dir "$dir/h1" --frames 1
  [ "$(ls "$dir/h1")" = prefs.json ] || { echo "FAIL store is a $name: folder now holds $(ls "$dir/h1")"; fails=$((fails + 1)); }
done
# A FIFO where the analytics go, and at the store's old temporary name: the game neither waits
# on them nor writes into them, and the level it won is kept.
rm -rf "$dir/h2" && mkdir -p "$dir/h2" && mkfifo "$dir/h2/analytics.jsonl" "$dir/h2/prefs.json.tmp"
check "FIFOs beside the store" 0 'Analytics: cannot open' -- --headless --data-dir "$dir/h2" --level 3 --frames 2
grep -q '"CurrentLevel": 3' "$dir/h2/prefs.json" 2>/dev/null || { echo "FAIL FIFOs beside the store: level not kept"; fails=$((fails + 1)); }
# A store written by a newer game is left byte for byte.
mkdir -p "$dir/p6" && printf '{"version": 9, "ints": {"CurrentLevel": 40}, "cloud": {}}\n' > "$dir/p6/prefs.json"
cp "$dir/p6/prefs.json" "$dir/p6.want"
check "store of a newer version" 0 'newer game (version 9' -- --headless --data-dir "$dir/p6" --level 2 --frames 2
cmp -s "$dir/p6/prefs.json" "$dir/p6.want" || { echo "FAIL newer store rewritten: $(cat "$dir/p6/prefs.json")"; fails=$((fails + 1)); }

# Output targets: only a regular file or a new one is written; any other node stays as it is
# and the run fails. A full standard output fails the run too.
echo '{"steps": [{"frames": 1}, {"dump": "-"}]}' > "$dir/dump.json"
full_outputs=(
  '--dump -|--headless --data-dir '"$dir/o"' --frames 1 --dump -|cannot write the dump to the standard output'
  'script answers|--headless --data-dir '"$dir/o"' --script '"$dir/dump.json"'|cannot write the answer to the standard output'
)
for row in "${full_outputs[@]}"; do
  IFS='|' read -r name args want <<<"$row"
  out=$(timeout 120 "$game" $args 2>&1 >/dev/full); code=$?
  if [ "$code" != 2 ] || ! grep -qF "$want" <<<"$out"; then
    echo "FAIL $name to a full output: exit $code (wanted 2): $out"; fails=$((fails + 1))
  else
    echo "ok   $name to a full output"
  fi
done
printf '{"frames": 1}\n{"dump": "-"}\n' | timeout 120 "$game" --headless --data-dir "$dir/o" --script - >/dev/full 2>/dev/null
code=$?; [ "$code" = 2 ] && echo "ok   line answers to a full output" ||
  { echo "FAIL line answers to a full output: exit $code (wanted 2)"; fails=$((fails + 1)); }
mkdir -p "$dir/t1" && echo 'keep me' > "$dir/t1/victim" && ln -s "$dir/t1/victim" "$dir/t1/link.png" &&
  ln -s "$dir/t1/victim" "$dir/t1/link.json" && mkfifo "$dir/t1/fifo.png" "$dir/t1/fifo.json"
targets=('--dump|link.json|a symbolic link' '--dump|fifo.json|a FIFO')
if timeout 120 "$game" --headless --data-dir "$dir/o" --frames 1 --screenshot "$dir/t1/new.png" >/dev/null 2>&1; then
  targets+=('--screenshot|link.png|a symbolic link' '--screenshot|fifo.png|a FIFO')
  # A character device of its own (the numbers of /dev/full), where one can be made.
  mknod "$dir/t1/device.png" c 1 7 2>/dev/null && targets+=('--screenshot|device.png|a character device')
fi
for row in "${targets[@]}"; do
  IFS='|' read -r flag name reason <<<"$row"
  before=$(stat -c %F "$dir/t1/$name")
  check "$flag onto $reason" 2 "$reason" -- --headless --data-dir "$dir/o" --frames 1 "$flag" "$dir/t1/$name"
  [ "$(stat -c %F "$dir/t1/$name")" = "$before" ] && [ "$(cat "$dir/t1/victim")" = 'keep me' ] ||
    { echo "FAIL $flag onto $reason: the node was replaced or written through"; fails=$((fails + 1)); }
done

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
