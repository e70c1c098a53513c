#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short while (FUZZ_SECONDS, default
# 10) from seeds written by the data kit. Any crash fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-10}"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVK_FUZZ=ON -DVK_SANITIZE=ON -DVK_TESTS=OFF -DVK_WERROR=ON >/dev/null
cmake --build build/fuzz
seeds="build/fuzz/seeds"
rm -rf "$seeds" && mkdir -p "$seeds"
build/fuzz/datakit "$seeds/install" >/dev/null
shopt -s nullglob
for target in build/fuzz/fuzz/*_fuzz; do
  name="$(basename "$target" _fuzz)"
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  # Each target may name the installation files it reads in fuzz/<name>.seeds (one glob a line).
  if [ -f "fuzz/$name.seeds" ]; then
    while read -r pattern; do
      [ -z "$pattern" ] && continue
      for f in $seeds/install/$pattern; do cp "$f" "$corpus/"; done
    done < "fuzz/$name.seeds"
  fi
  # Hand-made seeds for inputs that are not installation files.
  [ -d "fuzz/seeds/$name" ] && cp fuzz/seeds/"$name"/* "$corpus/"
  echo "fuzzing $name for ${seconds}s"
  # A fixed seed makes every run take the same inputs in the same order.
  "$target" -seed="${FUZZ_SEED:-1}" -max_total_time="$seconds" -rss_limit_mb=4096 -print_final_stats=0 "$corpus" \
    > "build/fuzz/$name.log" 2>&1 || { tail -40 "build/fuzz/$name.log"; exit 1; }
done
echo "fuzz: every target ran clean"
