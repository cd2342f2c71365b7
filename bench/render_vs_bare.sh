#!/usr/bin/env bash
# Whole-process figures of the render demo against the bare SDL2 + OpenGL program, measured
# side by side in one run (alternating, so both see the same machine load):
#   start-up to first presented frame (wall time of a one-frame run, median of N),
#   peak memory (maximum resident set, median of N),
#   one frame at 540 x 960 (mean of 600 unpaced frames, median of 5 runs), for the demo and
#   for the game itself in steady play (bench_game_window).
# Usage: xvfb-run -a -s "-screen 0 1280x1024x24" bench/render_vs_bare.sh BUILD_DIR [N]
set -euo pipefail
build=${1:?build directory}
runs=${2:-15}
demo=("$build/app/render_demo")
bare=("$build/bench/bench_bare_window")
game=("$build/bench/bench_game_window")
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

demo_ms=(); demo_kb=(); bare_ms=(); bare_kb=()
for ((i = 0; i < runs; i++)); do
    read -r ms kb < <(one_run "${bare[@]}"); bare_ms+=("$ms"); bare_kb+=("$kb")
    read -r ms kb < <(one_run "${demo[@]}" --frames 1); demo_ms+=("$ms"); demo_kb+=("$kb")
done
dm=$(printf '%s\n' "${demo_ms[@]}" | median); bm=$(printf '%s\n' "${bare_ms[@]}" | median)
dk=$(printf '%s\n' "${demo_kb[@]}" | median); bk=$(printf '%s\n' "${bare_kb[@]}" | median)

demo_frame=(); bare_frame=(); game_frame=()
for ((i = 0; i < 5; i++)); do
    bare_frame+=("$("${bare[@]}" --frames 600 | awk '{print $3}')")
    demo_frame+=("$("${demo[@]}" --frames 610 --unpaced --report-frame-time | awk '{print $3}')")
    game_frame+=("$("${game[@]}" 600 | awk '{print $3}')")
done
df=$(printf '%s\n' "${demo_frame[@]}" | median); bf=$(printf '%s\n' "${bare_frame[@]}" | median)
gf=$(printf '%s\n' "${game_frame[@]}" | median)

printf '%-34s %10s %10s %7s\n' "" "demo" "bare" "ratio"
printf '%-34s %10s %10s %7.2f\n' "start-up to first frame (ms)" "$dm" "$bm" "$(echo "$dm / $bm" | bc -l)"
printf '%-34s %10s %10s %7.2f\n' "peak resident memory (KiB)" "$dk" "$bk" "$(echo "$dk / $bk" | bc -l)"
printf '%-34s %10s %10s %7.2f\n' "frame at 540 x 960 (ms)" "$df" "$bf" "$(echo "$df / $bf" | bc -l)"
printf '%-34s %10s %10s %7.2f\n' "game frame at 540 x 960 (ms)" "$gf" "$bf" "$(echo "$gf / $bf" | bc -l)"
