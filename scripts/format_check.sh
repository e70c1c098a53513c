#!/usr/bin/env bash
# Fails when a source file is not laid out as .clang-format says (clang-format -i FILE mends it).
# The files are checked in batches, as many at once as there are processors.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
out=$(git ls-files -z 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' 'tests/*.cpp' 'tests/*.h' \
                     'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h' |
  xargs -0 -P "$(nproc)" -n 40 clang-format --dry-run -Werror 2>&1 >/dev/null) || status=$?
if [ "$status" -ne 0 ]; then
  off=$(grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$out" | cut -d: -f1 | sort -u || true)
  # A failure that names no file out of layout is clang-format's own: say it as it came.
  [ -n "$off" ] || { echo "$out"; echo "format: clang-format failed"; exit 1; }
  sed 's/^/format: /' <<<"$off"
  echo "format: the files above are off; clang-format -i mends them"
  exit 1
fi
echo "format: clean"
