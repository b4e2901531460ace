#!/usr/bin/env bash
# Usage: start_test.sh DOVRA
# The real client opens its window and quits cleanly, and says in one line why it cannot start.
. "$(dirname "$0")/common.sh"
dovra=$1

refuses() {
  ! "$@" >"$log" 2>&1 || fail "it started with: $*"
  [ "$(grep -c '^dovra: ' "$log")" = 1 ] || fail "no clear line with: $*"
}

"$dovra" --version | grep -q '^dovra [0-9]' || fail "--version"
"$dovra" --help | grep -q -- --server || fail "--help"
refuses "$dovra" --no-such-option
refuses env -u DISPLAY -u WAYLAND_DISPLAY "$dovra"
refuses "$dovra" --data-dir /dev/null/dovra
echo '<fontconfig><dir>/nowhere</dir><cachedir>/nowhere</cachedir></fontconfig>' >"$scratch/fonts.conf"
refuses env FONTCONFIG_FILE="$scratch/fonts.conf" "$dovra"
echo "nonsense" >"$scratch/broken.conf"
refuses "$dovra" --config "$scratch/broken.conf"
[ "$(cat "$scratch/broken.conf")" = nonsense ] || fail "the broken configuration was overwritten"

open_window "$dovra" --verbose
await_log "CancelAll"
[ "$(stat -c %a "$scratch/dovra/dovra.conf")" = 600 ] || fail "the configuration is not private"
kill -TERM "$program_pid"
wait "$program_pid" || fail "it did not quit cleanly"
program_pid=
