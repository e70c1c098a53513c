#!/usr/bin/env bash
# Fails when a source file includes a header of a subsystem above its own. The folders are
# layered in this order; each may include only its own folder and the ones before it. A lower
# folder reaches a higher one only through the seam header it declares itself.
set -euo pipefail
cd "$(dirname "$0")/.."
order=(platform engine world toolkit mapview flow screens battle)
rank() {
  local i
  for i in "${!order[@]}"; do [ "${order[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}
bad=0
for dir in "${order[@]}"; do
  own=$(rank "$dir")
  while IFS= read -r line; do
    file=${line%%:*}
    inc=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"${line#*:}")
    r=$(rank "$inc")
    if [ "$r" -gt "$own" ]; then
      echo "layering: $file includes ${inc}/, a folder above ${dir}/"
      bad=1
    fi
  done < <(grep -HE '^#include "[a-z_]+/' -r "src/$dir" --include='*.cpp' --include='*.h' || true)
done
[ "$bad" -eq 0 ] && echo "layering: no folder includes one above it"
exit "$bad"
