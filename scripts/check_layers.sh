#!/usr/bin/env bash
# Fails when a folder of src/ includes a later one, or the sandbox includes any of them.
set -euo pipefail
cd "$(dirname "$0")/.."

read -ra layers < <(sed -n 's/^set(DOVRA_LAYERS \(.*\))$/\1/p' src/CMakeLists.txt)
failed=0
forbid() {
  local folder=$1 IFS='|'
  shift
  if [ -d "$folder" ] && [ $# -gt 0 ] && grep -rnE "^#include \"($*)/" "$folder"; then
    echo "$folder must not include the files above." >&2
    failed=1
  fi
}
for i in "${!layers[@]}"; do forbid "src/${layers[i]}" "${layers[@]:i+1}" sandbox; done
forbid sandbox "${layers[@]}"
exit $failed
