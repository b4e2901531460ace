#!/usr/bin/env bash
# Usage: input_test.sh GALLERY
# Clicks and typed text arrive through a real window, also after it was resized.
. "$(dirname "$0")/common.sh"

# Usage: click NAME PERCENT LEFT, for a canvas scaled to PERCENT that begins LEFT pixels in.
click() {
  read -r _ _ x y < <(grep "^at $1 " "$log")
  xdotool mousemove --window "$window" $((x * $2 / 100 + $3)) $((y * $2 / 100)) click 1
}

open_window "$1"
await_log "at ok"
xdotool windowfocus --sync "$window"
click name 100 0
sleep 1
xdotool type "imp"
await_log "change imp"
click ok 100 0
await_log "end imp"

xdotool windowsize --sync "$window" 768 320
sleep 1
click name 50 100
sleep 1
xdotool key End
xdotool type "ish"
await_log "change impish"
click ok 50 100
await_log "end impish"
sleep 1
[ "$(grep -cx ok "$log")" = 2 ] || fail "the button was not clicked twice"
