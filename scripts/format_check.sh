#!/usr/bin/env bash
# Fails when a source file is not laid out as .clang-format says (clang-format -i FILE mends it).
set -euo pipefail
cd "$(dirname "$0")/.."
bad=0
while read -r f; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || { echo "format: $f"; bad=1; }
done < <(git ls-files 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' 'tests/*.cpp' 'tests/*.h' \
                      'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
[ "$bad" -eq 0 ] || { echo "format: the files above are off; clang-format -i mends them"; exit 1; }
echo "format: clean"
