#!/usr/bin/env bash
# The game in its window against a bare SDL2 + OpenGL program that only clears and swaps, both
# under the same setting of Mesa's software rasterizer, alternated run by run so that both see
# the same machine load. Every figure is a median over the runs; the machine's load is printed
# before and after.
#
#   real play after 30 s: the built-in player on three levels it plays for longer than 40 s;
#       the frames from 30 to 40 s of play (bench_game_window play LEVEL), each against the
#       bare program over as many frames;
#   the fight: a bomb carried into the fight, the camera over, the drop, the bomb's fall, the
#       strike and the camera back (bench/sequences/fight.json);
#   the drag: a home carried over the grid and set down (bench/sequences/drag.json);
#   for each: the mean frame (wall time), its processor time (every thread), the worst frame,
#       the share of frames drawn and the share of the screen a frame draws;
#   processor time per second of paced play (60 frames a second, every thread) on the last
#       level, against the bare program paced alike;
#   start-up to the first frame with content: wall time of a one-frame run of the game (which
#       quits once its first drawn frame is presented) against the bare program's one frame,
#       seven alternating pairs a run;
#   peak resident memory of ten seconds of play (600 paced frames);
#   the floors: the bare program drawing one flat, depth-tested quad in each frame, against it
#       only clearing: over the whole window (--fill; a frame in which every pixel is new, the
#       fight's camera moving, cannot cost less), over the share of it that the last level's
#       drawn frames cover in play (--fill-share), unpaced and paced.
# A sequence whose premise its dumps do not show (a home paying, a bomb in flight, an item
# moved) is refused, with the reason, and no figure is given for it.
#
# Usage: xvfb-run -a -s "-screen 0 1280x1024x24" bench/render_vs_bare.sh BUILD_DIR [RUNS]
#        ... bench/render_vs_bare.sh BUILD_DIR RUNS --threads "1 2 4 default"
#            only the paced processor time, once per rasterizer thread setting ("default":
#            the driver's own choice, a thread per processor)
set -euo pipefail
build=${1:?build directory}
runs=${2:-5}
thread_settings=""
[[ ${3:-} == --threads ]] && thread_settings=${4:?thread settings}
here=$(cd "$(dirname "$0")" && pwd)
bare=("$build/bench/bench_bare_window")
game=("$build/bench/bench_game_window")
levels=(7 10 11)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for tool in /usr/bin/time bc; do
    command -v "$tool" >/dev/null || { echo "render_vs_bare.sh: $tool is missing (scripts/setup-debian.sh installs it)" >&2; exit 2; }
done

median() { sort -n | awk '{a[NR]=$1} END {if (NR == 0) print "-"; else print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
field() { tr ' ' '\n' | sed -n "s/^$1=//p"; }  # one field of a figures line
ratio() { [[ $1 == - || $2 == - ]] && { echo -; return; }; printf '%.2f' "$(echo "$1 / $2" | bc -l)"; }

declare -A values    # "sequence:game|bare:field" -> newline-separated values of every run
declare -A refusals  # sequence -> reason of the last refusal
add() { values[$1]+="$2"$'\n'; }
med() { printf '%s' "${values[$1]:-}" | grep . | median; }

# One measured run of the game, then the bare program over as many frames.
measure() {  # name, game arguments...
    local name=$1 out err
    shift
    err=$(mktemp)
    if ! out=$("${game[@]}" "$@" 2>"$err" | tail -1); then
        refusals[$name]=$(grep -m1 refused "$err" || tail -1 "$err")
        rm -f "$err"
        return
    fi
    rm -f "$err"
    local frames paced=()
    frames=$(field frames <<<"$out")
    [[ " $* " == *" --paced "* ]] && paced=(--paced)
    local bare_out
    bare_out=$("${bare[@]}" --frames "$frames" "${paced[@]}")
    for f in mean_ms worst_ms cpu_ms drawn area cpu_per_s; do
        add "$name:game:$f" "$(field $f <<<"$out")"
        add "$name:bare:$f" "$(field $f <<<"$bare_out")"
    done
}

paced_cpu() {  # name; the paced run of the last level, from 30 s of play on
    measure "$1" play "${levels[-1]}" --paced
}

echo "load before: $(uptime)"
if [[ -n $thread_settings ]]; then
    for ((i = 0; i < runs; i++)); do
        for t in $thread_settings; do
            if [[ $t == default ]]; then threads=$(nproc); else threads=$t; fi
            LP_NUM_THREADS=$threads paced_cpu "threads $t"
        done
    done
    printf '%-12s %10s %10s %7s\n' "LP_NUM_THREADS" "game" "bare" "ratio"
    for t in $thread_settings; do
        g=$(med "threads $t:game:cpu_per_s"); b=$(med "threads $t:bare:cpu_per_s")
        printf '%-12s %10s %10s %7s   (CPU seconds per second of paced play)\n' "$t" "$g" "$b" "$(ratio "$g" "$b")"
    done
    echo "load after: $(uptime)"
    exit 0
fi

# The game gives the rasterizer one thread (engine/platform/SdlPlatform.cpp) unless the
# variable is set; the bare program runs under the same setting.
export LP_NUM_THREADS=${LP_NUM_THREADS:-1}
echo "LP_NUM_THREADS=$LP_NUM_THREADS, $runs alternating runs"

start_ms=(); start_bare_ms=(); peak_kb=(); peak_bare_kb=()
starts_per_run=7
wall_and_peak() {  # prints "milliseconds kilobytes" of the command
    local out start end
    out=$(mktemp)
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$out" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000000 )) $(tail -1 "$out")"
    rm -f "$out"
}
gridsiege=("$build/app/gridsiege" --mute --data-dir "$data")
"${gridsiege[@]}" --frames 1 >/dev/null 2>&1 || true  # a returning player: the data folder exists

for ((i = 0; i < runs; i++)); do
    for level in "${levels[@]}"; do measure "play $level" play "$level"; done
    measure fight script "$here/sequences/fight.json"
    measure drag script "$here/sequences/drag.json"
    paced_cpu "paced play"
    # The floors, beside one bare run of the same length (paced: the paced play's bare run).
    add "floor:bare:mean_ms" "$("${bare[@]}" --frames 600 | field mean_ms)"
    add "floor:game:mean_ms" "$("${bare[@]}" --frames 600 --fill | field mean_ms)"
    share=$(printf '%s' "${values["play ${levels[-1]}:game:area"]:-1}" | grep . | tail -1)
    add "share floor:game:mean_ms" "$("${bare[@]}" --frames 600 --fill-share "$share" | field mean_ms)"
    add "paced floor:game:cpu_per_s" "$("${bare[@]}" --frames 600 --paced --fill-share "$share" | field cpu_per_s)"
    # A start is a quarter of a second and moves by a third from one to the next on a loaded
    # machine: several alternating pairs a run, so that the median stands on more than a few.
    for ((s = 0; s < starts_per_run; s++)); do
        read -r ms kb < <(wall_and_peak "${bare[@]}"); start_bare_ms+=("$ms")
        read -r ms kb < <(wall_and_peak "${gridsiege[@]}" --frames 1); start_ms+=("$ms")
    done
    read -r ms kb < <(wall_and_peak "${bare[@]}" --frames 600 --paced); peak_bare_kb+=("$kb")
    read -r ms kb < <(wall_and_peak "${gridsiege[@]}" --frames 600); peak_kb+=("$kb")
done

row() {  # label, game, bare, target
    printf '%-46s %9s %9s %6s %7s\n' "$1" "$2" "$3" "$(ratio "$2" "$3")" "$4"
}
printf '%-46s %9s %9s %6s %7s\n' "" "game" "bare" "ratio" "target"
for name in "play ${levels[0]}" "play ${levels[1]}" "play ${levels[2]}" fight drag; do
    if [[ -n ${refusals[$name]:-} && -z ${values[$name:game:mean_ms]:-} ]]; then
        printf '%-46s refused: %s\n' "$name" "${refusals[$name]}"
        continue
    fi
    target=1.40; [[ $name == play* ]] && target=1.50
    row "$name: mean frame (ms)" "$(med "$name:game:mean_ms")" "$(med "$name:bare:mean_ms")" "$target"
    row "$name: processor time of a frame (ms)" "$(med "$name:game:cpu_ms")" "$(med "$name:bare:cpu_ms")" ""
    row "$name: worst frame (ms)" "$(med "$name:game:worst_ms")" "$(med "$name:bare:worst_ms")" 1.30
    printf '%-46s %9s\n' "$name: share of frames drawn" "$(med "$name:game:drawn")"
    printf '%-46s %9s\n' "$name: share of the screen drawn a frame" "$(med "$name:game:area")"
    [[ -n ${refusals[$name]:-} ]] && printf '%-46s refused once: %s\n' "" "${refusals[$name]}"
done
if [[ -n ${values["paced play:game:cpu_per_s"]:-} ]]; then
    row "CPU per second of paced play (s)" "$(med "paced play:game:cpu_per_s")" "$(med "paced play:bare:cpu_per_s")" 1.30
else
    printf '%-46s refused: %s\n' "paced play" "${refusals["paced play"]:-}"
fi
row "floor: a flat quad over the window (ms)" "$(med "floor:game:mean_ms")" "$(med "floor:bare:mean_ms")" ""
row "floor: a flat quad over level ${levels[-1]}'s share (ms)" "$(med "share floor:game:mean_ms")" "$(med "floor:bare:mean_ms")" ""
row "floor: the same, CPU per second paced (s)" "$(med "paced floor:game:cpu_per_s")" "$(med "paced play:bare:cpu_per_s")" ""
row "start-up to the first frame with content (ms)" "$(printf '%s\n' "${start_ms[@]}" | median)" "$(printf '%s\n' "${start_bare_ms[@]}" | median)" 1.25
row "peak resident memory, 10 s of play (KiB)" "$(printf '%s\n' "${peak_kb[@]}" | median)" "$(printf '%s\n' "${peak_bare_kb[@]}" | median)" 1.30
echo "load after: $(uptime)"
