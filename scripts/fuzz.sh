#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short while (FUZZ_SECONDS, default
# 10) from seeds written by the data kit, as many at once as there are processors. Any crash fails
# the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-10}"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVK_FUZZ=ON -DVK_SANITIZE=ON -DVK_TESTS=OFF -DVK_WERROR=ON >/dev/null
# Only the fuzz targets and the data kit that writes their seeds.
targets=(datakit fuzz_seeds)
for src in fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build build/fuzz --target "${targets[@]}"
seeds="build/fuzz/seeds"
rm -rf "$seeds" && mkdir -p "$seeds"
build/fuzz/datakit "$seeds/install" >/dev/null
build/fuzz/fuzz/fuzz_seeds "$seeds/made"
# The targets that start the program copy this installation instead of writing their own.
export VK_FUZZ_KIT="$PWD/$seeds/install"
shopt -s nullglob
# One target for its while; a crash leaves NAME.failed beside its log.
fuzz_one() {
  local target="$1" name="$2" corpus="$3"
  "$target" -seed="${FUZZ_SEED:-1}" -max_total_time="$seconds" -rss_limit_mb=4096 -print_final_stats=0 \
    "$corpus" >"build/fuzz/$name.log" 2>&1 || touch "build/fuzz/$name.failed"
}
jobs="$(nproc)"
running=0
for target in build/fuzz/fuzz/*_fuzz; do
  name="$(basename "$target" _fuzz)"
  corpus="build/fuzz/corpus/$name"
  rm -f "build/fuzz/$name.failed"
  mkdir -p "$corpus"
  # Each target may name the installation files it reads in fuzz/<name>.seeds (one glob a line).
  if [ -f "fuzz/$name.seeds" ]; then
    while read -r pattern; do
      [ -z "$pattern" ] && continue
      for f in $seeds/install/$pattern; do cp "$f" "$corpus/"; done
    done < "fuzz/$name.seeds"
  fi
  # Hand-made seeds for inputs that are not installation files, and those made from the records.
  [ -d "fuzz/seeds/$name" ] && cp fuzz/seeds/"$name"/* "$corpus/"
  [ -d "$seeds/made/$name" ] && cp "$seeds/made/$name"/* "$corpus/"
  echo "fuzzing $name for ${seconds}s"
  # A fixed seed makes every run take the same inputs in the same order.
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  fuzz_one "$target" "$name" "$corpus" &
  running=$((running + 1))
done
wait
failed=0
for log in build/fuzz/*.failed; do
  name="$(basename "$log" .failed)"
  echo "fuzz: $name crashed"
  tail -40 "build/fuzz/$name.log"
  failed=1
done
[ "$failed" -eq 0 ] || exit 1
echo "fuzz: every target ran clean"
