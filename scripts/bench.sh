#!/usr/bin/env bash
# Usage: scripts/bench.sh [NAME [OPTION...]]
# Builds the benchmarks of bench/ with the release flags and runs them all, or only NAME (such as
# `master`). The options go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."

pattern=${1:-*}
sources=(bench/${pattern%_bench}_bench.cpp)
[ -e "${sources[0]}" ] || { echo "bench has no benchmark $pattern" >&2; exit 2; }

cmake --preset release -B build/bench -DDOVRA_BENCH=ON --log-level=WARNING >/dev/null
for source in "${sources[@]}"; do
  name=$(basename "$source" .cpp)
  cmake --build build/bench --target "$name"
  if [ "$name" = window_bench ]; then
    # A real window, on a screen of its own.
    xvfb-run -a -s "-screen 0 1280x720x24" "build/bench/bin/$name" "${@:2}"
  else
    "build/bench/bin/$name" "${@:2}"
  fi
done
