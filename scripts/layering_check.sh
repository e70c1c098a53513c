#!/usr/bin/env bash
# Fails when a source file includes a header of a subsystem above its own. The folders are
# layered in this order; each may include only its own folder and the ones before it. A lower
# folder reaches a higher one only through the seam header it declares itself.
set -euo pipefail
cd "$(dirname "$0")/.."
order=(platform engine world toolkit mapview flow screens battle)
bad=0
# One pass over every include line: the folder of the file against the folder it includes.
if ! grep -HE '^#include "[a-z_]+/' -r "${order[@]/#/src/}" --include='*.cpp' --include='*.h' |
  awk -v order="${order[*]}" '
    BEGIN { n = split(order, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i }
    {
      file = $0; sub(/:.*/, "", file)
      split(file, parts, "/"); own = parts[2]
      inc = $0; sub(/^[^:]*:#include "/, "", inc); sub(/\/.*/, "", inc)
      if ((inc in rank) && rank[inc] > rank[own]) {
        printf "layering: %s includes %s/, a folder above %s/\n", file, inc, own
        found = 1
      }
    }
    END { exit found }'; then
  bad=1
fi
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
