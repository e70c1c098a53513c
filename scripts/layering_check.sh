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
# Inside the engine the files are in one order too: a file (its header and its source taken
# together) never includes a header that leads back to it.
edges=$(grep -oE '^#include "engine/[a-z_0-9]+\.h"' -r src/engine --include='*.cpp' --include='*.h' |
  sed -E 's#^src/engine/([a-z_0-9]+)\.(h|cpp):\#include "engine/([a-z_0-9]+)\.h"#\3 \1#' |
  awk '$1 != $2' | sort -u)
if ! loop=$(tsort <<<"$edges" 2>&1 >/dev/null) || [ -n "$loop" ]; then
  echo "layering: engine files that include each other:"
  awk '/input contains a loop/ { if (l != "") print "  " l; l = ""; next }
       { sub(/^tsort: /, ""); l = (l == "" ? $0 : l " - " $0) }
       END { if (l != "") print "  " l }' <<<"$loop"
  bad=1
else
  echo "layering: the engine's files include each other in one order"
fi
exit "$bad"
