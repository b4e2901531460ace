#!/usr/bin/env bash
# Usage: sandbox_apart.sh DOVRA_SANDBOX DOVRA_DRIVE
# The first start against a sandbox that is a program of its own.
set -euo pipefail

scratch=$(mktemp -d)
start="2026-06-10 12:00:00"  # so that the run does not depend on the hour
coproc sandbox { exec "$1" --port 0 --data-dir "$scratch" --start "$start"; }
pid=$!
trap 'kill "$pid"; wait "$pid"; rm -rf "$scratch"' EXIT

read -r -t 60 ready <&"${sandbox[0]}"
"$2" --server "${ready##* }" --start "$start" "$(dirname "$0")/title_first_start.drive"
