# Shared by the tests that open a real window. They run under `xvfb-run`.
set -euo pipefail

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
