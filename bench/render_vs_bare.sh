#!/usr/bin/env bash
# The game against a bare SDL2 + OpenGL program that only clears the colour buffer and swaps,
# measured side by side in one run (alternating, so that both see the same machine load):
#   start-up to the first presented frame: wall time of a one-frame run, median of N;
#   peak resident memory of that run, median of N;
#   steady frame at 540 x 960: mean of 600 unpaced frames in play, median of 5 runs;
#   processor time per second of paced play (60 frames a second): 600 frames, getrusage over
#   every thread of the game, median of 3 runs; with the X server's own time beside it when the
#   server can be found (Xvfb on $DISPLAY).
# Usage: xvfb-run -a -s "-screen 0 1280x1024x24" bench/render_vs_bare.sh BUILD_DIR [N]
set -euo pipefail
build=${1:?build directory}
runs=${2:-15}
# The game caps Mesa's software rasterizer at four threads (engine/platform/SdlPlatform.cpp); the
# bare program runs under the same setting, so that it stays the floor of the same driver.
export LP_NUM_THREADS=${LP_NUM_THREADS:-4}
bare=("$build/bench/bench_bare_window")
game_window=("$build/bench/bench_game_window")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The game as a player starts it, without sound (the bare program has none either).
game=("$build/app/gridsiege" --mute --data-dir "$data")
# Every figure needs these; without one the script would print nothing or ratios of 0.00.
for tool in /usr/bin/time bc; do
    command -v "$tool" >/dev/null || { echo "render_vs_bare.sh: $tool is missing (scripts/setup-debian.sh installs it)" >&2; exit 2; }
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

one_run() {  # prints "milliseconds kilobytes"
    local out start end
    out=$(mktemp)
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$out" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000000 )) $(cat "$out")"
    rm -f "$out"
}

# The X server drawing this display, if it is an Xvfb we can see; empty otherwise.
x_server_pid() {
    local display=${DISPLAY#*:} pid
    display=${display%%.*}
    for pid in $(pgrep -x Xvfb 2>/dev/null); do
        tr '\0' ' ' <"/proc/$pid/cmdline" | grep -Eq "(^| ):$display( |$)" && { echo "$pid"; return; }
    done
}
x_ticks() {  # user + system clock ticks of process $1
    awk '{print $14 + $15}' "/proc/$1/stat"
}

"${game[@]}" --frames 1 >/dev/null 2>&1 || true  # a returning player: the data folder exists

game_ms=(); game_kb=(); bare_ms=(); bare_kb=()
for ((i = 0; i < runs; i++)); do
    read -r ms kb < <(one_run "${bare[@]}"); bare_ms+=("$ms"); bare_kb+=("$kb")
    read -r ms kb < <(one_run "${game[@]}" --frames 1); game_ms+=("$ms"); game_kb+=("$kb")
done
gm=$(printf '%s\n' "${game_ms[@]}" | median); bm=$(printf '%s\n' "${bare_ms[@]}" | median)
gk=$(printf '%s\n' "${game_kb[@]}" | median); bk=$(printf '%s\n' "${bare_kb[@]}" | median)

bare_frame=(); game_frame=()
for ((i = 0; i < 5; i++)); do
    bare_frame+=("$("${bare[@]}" --frames 600 | awk '{print $3}')")
    game_frame+=("$("${game_window[@]}" 600 | awk '{print $3}')")
done
gf=$(printf '%s\n' "${game_frame[@]}" | median); bf=$(printf '%s\n' "${bare_frame[@]}" | median)

xpid=$(x_server_pid || true)
hz=$(getconf CLK_TCK)
paced=(); xcpu=()
for ((i = 0; i < 3; i++)); do
    [[ -n $xpid ]] && x0=$(x_ticks "$xpid")
    start=$(date +%s%N)
    paced+=("$("${game_window[@]}" --paced 600 | awk '{print $3}')")
    end=$(date +%s%N)
    # The X server's share over the whole run (start-up and warm-up included: an upper bound).
    [[ -n $xpid ]] && xcpu+=("$(echo "($(x_ticks "$xpid") - $x0) / $hz / (($end - $start) / 1000000000)" | bc -l)")
done
gc=$(printf '%s\n' "${paced[@]}" | median)

ratio() { echo "$1 / $2" | bc -l; }
printf '%-42s %10s %10s %7s %7s\n' "" "game" "bare" "ratio" "target"
printf '%-42s %10s %10s %7.2f %7s\n' "start-up to first presented frame (ms)" "$gm" "$bm" "$(ratio "$gm" "$bm")" "1.40"
printf '%-42s %10s %10s %7.2f %7s\n' "peak resident memory (KiB)" "$gk" "$bk" "$(ratio "$gk" "$bk")" "1.40"
printf '%-42s %10s %10s %7.2f %7s\n' "steady frame at 540 x 960, unpaced (ms)" "$gf" "$bf" "$(ratio "$gf" "$bf")" "1.60"
printf '%-42s %10s %10s %7s %7s\n' "CPU per second of paced play (s)" "$gc" "" "" "0.35"
if [[ ${#xcpu[@]} -gt 0 ]]; then
    printf '%-42s %10.3f\n' "  X server's CPU per second meanwhile (s)" "$(printf '%s\n' "${xcpu[@]}" | median)"
fi
