#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the game's and the tools' sources, through
# the compile commands of the real sources that a build writes (BUILD/sources); any finding
# fails. Usage: scripts/tidy_check.sh [BUILD]   (default build/test)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/test}"
[ -f "$build/sources/compile_commands.json" ] || { echo "tidy: build $build first"; exit 1; }
log="$build/tidy.log"
files=$(git ls-files 'src/*.cpp' 'tools/*.cpp')
if ! run-clang-tidy -quiet -j "$(nproc)" -p "$build/sources" $files >"$log" 2>&1; then
  grep -E "(warning|error):" "$log" | sed 's/\x1b\[[0-9;]*m//g' | sort -u | head -50
  echo "tidy: findings above (whole output in $log)"
  exit 1
fi
echo "tidy: clean"
