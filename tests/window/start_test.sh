#!/usr/bin/env bash
# Usage: start_test.sh DOVRA
# The real client opens its window and quits cleanly, and says in one line why it cannot start:
# in a box of its own too, once it has a display.
. "$(dirname "$0")/common.sh"
dovra=$1

refuses() {
  ! "$@" >"$log" 2>&1 || fail "it started with: $*"
  [ "$(grep -c '^dovra: ' "$log")" = 1 ] || fail "no clear line with: $*"
}

# The box has no class to find it by, only its title. Return closes it.
refuses_in_a_box() {
  "$@" >"$log" 2>&1 &
  program_pid=$!
  box=
  for _ in $(seq 600); do
    # A window that closes while the tree is read makes the reading fail.
    box=$(xwininfo -root -tree 2>/dev/null | awk '/"ドヴラナ!! を続けられません"/ { print $1 }') || box=
    [ -z "$box" ] && kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$box" ] || fail "no box with: $*"
  xdotool key --window "$box" Return 2>/dev/null
  ! wait "$program_pid" || fail "it started with: $*"
  program_pid=
  [ "$(grep -c '^dovra: ' "$log")" = 1 ] || fail "no clear line with: $*"
}

"$dovra" --version | grep -q '^dovra [0-9]' || fail "--version"
"$dovra" --help | grep -q -- --server || fail "--help"
refuses "$dovra" --no-such-option
refuses env -u DISPLAY -u WAYLAND_DISPLAY "$dovra"
refuses_in_a_box "$dovra" --data-dir /dev/null/dovra
echo '<fontconfig><dir>/nowhere</dir><cachedir>/nowhere</cachedir></fontconfig>' >"$scratch/fonts.conf"
refuses_in_a_box env FONTCONFIG_FILE="$scratch/fonts.conf" "$dovra"
echo "nonsense" >"$scratch/broken.conf"
refuses_in_a_box "$dovra" --config "$scratch/broken.conf"
[ "$(cat "$scratch/broken.conf")" = nonsense ] || fail "the broken configuration was overwritten"

open_window "$dovra" --verbose
await_log "CancelAll"
[ "$(stat -c %a "$scratch/dovra/dovra.conf")" = 600 ] || fail "the configuration is not private"
kill -TERM "$program_pid"
wait "$program_pid" || fail "it did not quit cleanly"
program_pid=
