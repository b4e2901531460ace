#!/bin/sh
# Takes the kept screenshots: each script of docs/screens, in a window of the canvas's size and in
# the smallest one, into build/screens/WIDTHxHEIGHT. Build first; DRIVE names another dovra-drive.
set -e
cd "$(dirname "$0")/.."
drive="$(pwd)/${DRIVE:-build/release/bin/dovra-drive}"
scripts="$(pwd)/docs/screens"
for size in 1136x640 284x160; do
  mkdir -p "build/screens/$size"
  for script in "$scripts"/*.drive; do
    (cd "build/screens/$size" && "$drive" --player settled --window "$size" "$script")
  done
done
