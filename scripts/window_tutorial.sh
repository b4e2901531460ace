#!/usr/bin/env bash
# Plays the whole tutorial as a new player does, in a real window (see scripts/window_play.sh).
# Then it starts both again a day later for the login bonus. It prints the folder of its
# screenshots.
# Usage: scripts/window_tutorial.sh   (about six minutes, most of them the workshop's job)
set -euo pipefail
source "$(dirname "$0")/window_play.sh"

start "2026-06-10 12:00:00" first-day
play_tutorial
tap 214,119 # 日課
shot board-open
tap 108,41 3
shot home-open
life first-day

start_next_day
play_next_day
stop
echo "Played the tutorial in a real window; screenshots in $shots"
