#!/usr/bin/env bash
# Usage: sandbox_apart.sh DOVRA_SANDBOX DOVRA_DRIVE
# The first start against a sandbox that is a program of its own.
set -euo pipefail

scratch=$(mktemp -d)
coproc sandbox { exec "$1" --port 0 --data-dir "$scratch"; }
pid=$!
trap 'kill "$pid"; wait "$pid"; rm -rf "$scratch"' EXIT

read -r -t 60 ready <&"${sandbox[0]}"
"$2" --server "${ready##* }" "$(dirname "$0")/title_first_start.drive"
