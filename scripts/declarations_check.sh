#!/usr/bin/env bash
# Fails when a routine or table is declared in two headers, or declared in a source file instead
# of a header, so that a changed signature cannot leave a stale declaration that still compiles.
# It also holds the seams to their form: a folder declares what it calls above itself only in
# its own src/<folder>/<folder>_seam.h; a seam never declares a routine of its own folder or of
# one below it (that is included); and the file that defines a seam routine includes the seam.
# The reading of declarations is scripts/declarations.awk (the clang-format layout).
set -euo pipefail
cd "$(dirname "$0")/.."
order=(platform engine world toolkit mapview flow screens battle)
list=$(mktemp)
trap 'rm -f "$list"' EXIT
find src -name '*.h' -o -name '*.cpp' | sort | xargs awk -f scripts/declarations.awk >"$list"
ranks=$(for i in "${!order[@]}"; do echo "${order[$i]} $i"; done)
awk -F'\t' -v ranks="$ranks" '
  BEGIN { n = split(ranks, r, "\n"); for (i = 1; i <= n; i++) { split(r[i], p, " "); rank[p[1]] = p[2] } }
  function folder(where,   a) { split(where, a, "/"); return a[2] }
  function file(where) { sub(/:[0-9]+$/, "", where); return where }
  $2 ~ /\(anon\)/ { next }
  $1 == "decl" && $3 ~ /\.cpp:/ { print "declarations: " $3 " declares " $2 " itself; include the header that declares it"; bad = 1; next }
  $1 == "decl" { decl[$2] = decl[$2] " " $3; count[$2]++; head[$2] = file($3); table[$2] = $4 == "table" }
  $1 == "def" && $3 ~ /\.cpp:/ { def[$2] = def[$2] " " file($3) }
  END {
    for (s in count) {
      if (count[s] > 1) { print "declarations: " s " is declared more than once:" decl[s]; bad = 1 }
      h = head[s]; hf = folder(h); seam = "src/" hf "/" hf "_seam.h"
      nd = split(def[s], defs, " ")
      up = 0
      for (i = 1; i <= nd; i++) {
        df = folder(defs[i])
        if (rank[df] > rank[hf]) up = 1
        if (h == seam && rank[df] > rank[hf]) {
          cmd = "grep -qF \"#include \\\"" hf "/" hf "_seam.h\\\"\" " defs[i]
          if (system(cmd) != 0) { print "declarations: " defs[i] " defines " s " of " seam " without including it"; bad = 1 }
        }
      }
      # A table defined above the folder that declares it is a fault of the link order, which the
      # build of the folder libraries catches; only routines must go through the seam.
      if (up && h != seam && !table[s]) { print "declarations: " h " declares " s ", defined above " hf "/; declare it in " seam; bad = 1 }
      if (nd > 0 && !up && h == seam) { print "declarations: " seam " declares " s ", which " hf "/ or a folder below defines; include its header instead"; bad = 1 }
    }
    exit bad
  }' "$list" | sort && ok=1 || ok=0
# A header that names itself a seam in any other way is one too many.
others=$(find src -name '*_seam*.h' -o -name '*_calls.h' -o -name '*_seams.h' | grep -vE '^src/([a-z]+)/\1_seam\.h$' || true)
if [ -n "$others" ]; then
  echo "declarations: seam headers outside the src/<folder>/<folder>_seam.h pattern:" $others
  ok=0
fi
[ "$ok" -eq 1 ] && echo "declarations: every routine and table is declared once, upward calls only in the seams"
[ "$ok" -eq 1 ]
