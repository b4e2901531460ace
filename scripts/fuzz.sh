#!/usr/bin/env bash
# Usage: scripts/fuzz.sh [SECONDS] [TARGET]
# Runs each fuzz target of tests/fuzz, or only TARGET (such as `json`), for SECONDS (default 60).
# The corpus and any failing input stay in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
pattern=${2:-*}
sources=(tests/fuzz/${pattern%_fuzz}_fuzz.cpp)
[ -e "${sources[0]}" ] || { echo "tests/fuzz has no target $pattern" >&2; exit 2; }

cmake --preset check -B build/fuzz -DDOVRA_FUZZ=ON -DDOVRA_TESTS=OFF --log-level=WARNING >/dev/null
for source in "${sources[@]}"; do
  name=$(basename "$source" .cpp)
  cmake --build build/fuzz --target "$name"
  mkdir -p "build/fuzz/corpus/$name"
  options=(-max_total_time="$seconds" -timeout=10 -artifact_prefix="build/fuzz/$name-")
  [ ! -e "tests/fuzz/$name.dict" ] || options+=(-dict="tests/fuzz/$name.dict")
  "build/fuzz/bin/$name" "${options[@]}" "build/fuzz/corpus/$name"
done
