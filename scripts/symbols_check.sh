#!/usr/bin/env bash
# Fails when two folder libraries define the same function or table. The libraries are linked as
# one rescanned group, where the linker would take whichever definition it meets first without a
# word; this check makes that a failure. Usage: symbols_check.sh BUILD_DIR
set -euo pipefail
build="${1:?usage: symbols_check.sh BUILD_DIR}"
dups=$(for lib in "$build"/libvk_*.a; do
  nm -C --defined-only "$lib" 2>/dev/null |
    awk -v lib="$(basename "$lib")" '$2 ~ /^[TDBR]$/ { $1 = ""; $2 = ""; sub(/^  /, ""); print lib "\t" $0 }' |
    sort -u
done | awk -F'\t' '$2 !~ /^(guard variable|typeinfo|vtable|VTT)/ { n[$2]++; where[$2] = where[$2] " " $1 }
  END { for (s in n) if (n[s] > 1) print s " in" where[s] }')
if [ -n "$dups" ]; then
  echo "symbols: defined in more than one library:"
  echo "$dups"
  exit 1
fi
echo "symbols: every routine and table is defined once"
