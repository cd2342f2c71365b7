#!/usr/bin/env bash
# Builds the libFuzzer targets with the "fuzz" preset (clang, AddressSanitizer and
# UndefinedBehaviourSanitizer) and runs each for the given seconds (default 60), one after the
# other. New inputs go to build/fuzz/corpus/<target>, crashes and full logs to build/fuzz/; the
# seeds in fuzz/corpus stay untouched. Exits non-zero on the first target that fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! command -v clang++ >/dev/null; then
  echo "fuzz/run.sh: libFuzzer comes with clang; install it first (sudo apt-get install clang)" >&2
  exit 2
fi
cmake --preset fuzz >/dev/null
# Only the fuzz targets and what they link: the rest of the tree is not built with clang here.
targets=$(for f in fuzz/*_fuzz_*.cpp; do basename "$f" .cpp; done)
# shellcheck disable=SC2086
cmake --build --preset fuzz --target $targets
for name in $targets; do
  target=build/fuzz/fuzz/$name
  corpus=build/fuzz/corpus/${name#*_fuzz_}
  log=build/fuzz/$name.log
  mkdir -p "$corpus"
  echo "== $name for ${seconds}s"
  status=0
  "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix=build/fuzz/ \
    "$corpus" "fuzz/corpus/${name#*_fuzz_}" >"$log" 2>&1 || status=$?
  grep -E '^(Done|stat::peak_rss_mb|SUMMARY)|ERROR' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "$name failed (exit $status); see $log" >&2
    exit "$status"
  fi
done
