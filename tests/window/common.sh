# Shared by the tests that open a real window, each on a display of its own.
set -euo pipefail

# An X server that has lost its last client resets, and drops whoever connects meanwhile: a
# client that quits and the next that starts would otherwise race with it.
if [ -z "${WINDOW_TEST_DISPLAY:-}" ]; then
  exec env WINDOW_TEST_DISPLAY=1 xvfb-run -a -s "-noreset -screen 0 1280x1024x24" "$0" "$@"
fi

scratch=$(mktemp -d)
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=none
log=$scratch/log
program_pid=
trap '[ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
  echo "FAILED: $1" >&2
  cat "$log" >&2
  exit 1
}

# Starts a program in the background and sets $window to its window.
open_window() {
  "$@" >"$log" 2>&1 &
  program_pid=$!
  window=$(timeout 120 xdotool search --sync --onlyvisible --class 'dovra') || fail "no window opened"
}

await_log() {
  for _ in $(seq 600); do
    ! grep -qF -- "$1" "$log" || return 0
    sleep 0.1
  done
  fail "the log never showed: $1"
}
