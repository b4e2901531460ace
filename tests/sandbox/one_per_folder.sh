#!/usr/bin/env bash
# Usage: one_per_folder.sh DOVRA_SANDBOX busy|killed
# busy: a second sandbox on a data folder in use is refused with a message, and the first goes on.
# killed: once the first has been killed, with no chance to clean up, the next one starts.
set -euo pipefail

sandbox=$1
scratch=$(mktemp -d)
pids=()
trap 'for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done; rm -rf "$scratch"' EXIT

# Starts a sandbox on the folder and waits for its ready line; its pid is left in $started.
start() {
  "$sandbox" --port 0 --data-dir "$scratch/data" >"$scratch/$1.out" 2>&1 &
  local pid=$!
  pids+=("$pid")
  for _ in $(seq 600); do
    if grep -q "is ready at" "$scratch/$1.out"; then
      started=$pid
      return
    fi
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  echo "the $1 sandbox did not start:" >&2
  cat "$scratch/$1.out" >&2
  exit 1
}

start first
first=$started
case $2 in
  busy)
    if timeout 60 "$sandbox" --port 0 --data-dir "$scratch/data" >"$scratch/second.out" 2>&1; then
      echo "a second sandbox started on the same data folder" >&2
      exit 1
    fi
    if ! grep -q "another dovra-sandbox is using the data folder $scratch/data" "$scratch/second.out"; then
      echo "the second sandbox ended without saying why:" >&2
      cat "$scratch/second.out" >&2
      exit 1
    fi
    kill -0 "$first"
    ;;
  killed)
    kill -9 "$first"
    wait "$first" 2>/dev/null || true
    start next
    ;;
  *)
    echo "usage: $0 DOVRA_SANDBOX busy|killed" >&2
    exit 2
    ;;
esac
