#!/usr/bin/env bash
# Fails when a call hands a seam routine a bare number where the seam names the values: a report
# type or the kind of its other object, a redraw kind, a mode, a pick mask, the picked object's
# kind, or the blink switch the screens hand the world. The names live in the header beside the
# routine (world/world_seam.h, mapview/mapview_seam.h, world/search.h), so a number in their place
# is a value no reader can look up. It fails too where a record field that has a named "none"
# (KIND_NONE, REF_NONE, REF_INDEXED, ROUTE_FREE, COORD_NONE, TAKE_OFF_NONE, PHASE_NONE,
# PLAN_FUEL_SHORT, DAMAGE_DESTROYED) is set to or compared with a bare 255, or a fatigue with the
# bare limit 40 (FATIGUE_LIMIT).
# With file arguments only those files are read (scripts/seam_values_check_test.sh feeds it a
# bad one); without, every source of src/.
set -euo pipefail
args=()
for f in "$@"; do args+=("$(realpath "$f")"); done
cd "$(dirname "$0")/.."
# routine: the argument positions (from 1) that take a named value.
checked='report:3,5 map_hex_refresh:3 map_move_refresh:5 mode_request:1 point_menu:3 blink_set:1'
if [ ${#args[@]} -gt 0 ]; then
  files=("${args[@]}")
else
  mapfile -t files < <(find src -name '*.cpp' -o -name '*.h' | sort)
fi
names=$(sed -E 's/:[0-9,]+//g; s/ /|/g' <<<"$checked")
# Fields with a named "none" of 255, and the ways a bare 255 reaches them.
sentinel_fields='(target|dest|plan|order)_(kind|a|b)|line_[xy]|prev2?_[xy]|take_off_(hour|min)|phase|plan_fuel|route(\[[^]]*\])+|damage\[0\]'
mapfile -t files < <(grep -lE "\\b($names)\\(|picked_kind|(\\.|->)($sentinel_fields|fatigue)" "${files[@]}" || true)
[ ${#files[@]} -eq 0 ] && { echo "seam values: every seam value is passed by name"; exit 0; }
awk -v checked="$checked" -v sentinel_fields="$sentinel_fields" '
  BEGIN {
    n = split(checked, c, " ")
    for (i = 1; i <= n; i++) { split(c[i], p, ":"); args[p[1]] = "," p[2] "," }
    q = sprintf("%c", 39)
    char_literal = q "([^" q "\\\\]|\\\\.)*" q
    bare_none = "(\\.|->)(" sentinel_fields ")[ ]*(==|!=|=)[ ]*(255|0[xX][fF][fF])([^0-9A-Za-z_]|$)"
    bare_route = "memset\\([^,]*route[^,]*,[ ]*(255|0[xX][fF][fF])[ ]*,"
    bare_limit = "(\\.|->)fatigue[ ]*(<|<=|>|>=|==|!=)[ ]*40([^0-9A-Za-z_]|$)"
  }
  FNR == 1 && NR > 1 { scan(prev) }
  FNR == 1 { text = ""; prev = FILENAME }
  {
    line = $0
    gsub(/"([^"\\]|\\.)*"/, "\"\"", line)   # strings and comments hold no calls
    gsub(char_literal, "0", line)
    sub(/\/\/.*/, "", line)
    text = text line "\n"
    if (line ~ /picked_kind[ ]*(==|!=|=)[ ]*[0-9]/) {
      print "seam values: " FILENAME ":" FNR ": picked_kind against a bare number; use PICKED_NONE or KIND_*"
      bad = 1
    }
    if (line ~ bare_none || line ~ bare_route) {
      print "seam values: " FILENAME ":" FNR ": a field with a named none against a bare 255; use its name"
      bad = 1
    }
    if (line ~ bare_limit) {
      print "seam values: " FILENAME ":" FNR ": fatigue against a bare 40; use FATIGUE_LIMIT"
      bad = 1
    }
  }
  END { if (NR > 0) scan(prev); exit bad }
  function scan(file,   rest, at, name, pos) {
    for (name in args) {
      rest = text; pos = 0
      while ((at = match(rest, name "\\(")) > 0) {
        before = at > 1 ? substr(rest, at - 1, 1) : ""
        pos += at + RLENGTH - 1
        rest = substr(rest, at + RLENGTH)
        if (before ~ /[A-Za-z0-9_.>]/) continue  # another name ending so, or a member
        call_check(file, name, rest, pos)
      }
    }
  }
  # Splits the argument list at its top-level commas and looks at the named positions.
  function call_check(file, name, rest, pos,   i, ch, depth, k, arg, stripped) {
    depth = 0; k = 1; arg = ""
    for (i = 1; i <= length(rest); i++) {
      ch = substr(rest, i, 1)
      if (ch == "(" || ch == "[" || ch == "{") depth++
      else if (ch == ")" || ch == "]" || ch == "}") { if (depth == 0) break; depth-- }
      if (ch == "," && depth == 0) { arg_check(file, name, k, arg, pos); k++; arg = ""; continue }
      arg = arg ch
    }
    arg_check(file, name, k, arg, pos)
  }
  function arg_check(file, name, k, arg, pos,   stripped) {
    if (index(args[name], "," k ",") == 0) return
    stripped = arg
    gsub(/[A-Za-z_][A-Za-z0-9_]*/, "", stripped)
    if (stripped !~ /[0-9]/) return
    gsub(/^[ \n]+|[ \n]+$/, "", arg)
    print "seam values: " file ":" line_of(pos) ": " name " takes a bare number as argument " k \
          " (" arg "); use the name its seam header gives it"
    bad = 1
  }
  function line_of(pos,   head) {
    head = substr(text, 1, pos)
    return gsub(/\n/, "", head) + 1
  }
' "${files[@]}" && ok=1 || ok=0
[ "$ok" -eq 1 ] && echo "seam values: every seam value is passed by name"
[ "$ok" -eq 1 ]
