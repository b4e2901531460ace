#!/bin/sh
# Takes the kept screenshots: each script of docs/screens, in a window of the canvas's size and in
# the smallest one, into docs/screens/WIDTHxHEIGHT. Build first; DRIVE names another dovra-drive.
set -e
cd "$(dirname "$0")/.."
drive="$(pwd)/${DRIVE:-build/release/bin/dovra-drive}"
for size in 1136x640 284x160; do
  mkdir -p "docs/screens/$size"
  for script in docs/screens/*.drive; do
    (cd "docs/screens/$size" && "$drive" --player settled --window "$size" "../$(basename "$script")")
  done
done
