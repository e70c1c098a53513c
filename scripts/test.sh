#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test; the
# optimised configuration is built too (with its tests), since its warnings are not the same.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# No subsystem may include a header of one above it.
bash scripts/layering_check.sh
# Every routine and table is declared once; calls upward go through the folder's seam header.
bash scripts/declarations_check.sh
# Values passed through a seam go by the names its header gives them.
bash scripts/seam_values_check.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVK_SANITIZE=ON -DVK_TESTS=ON -DVK_BENCH=ON \
  -DVK_WERROR=ON >/dev/null
# The build holds every folder's link check (tests/fakes): a folder that calls one above it outside
# its seams does not link.
cmake --build build/test
# No routine or table may be defined in two libraries: the rescanned link would pick one silently.
bash scripts/symbols_check.sh build/test
# The benchmarks, briefly: their figures are printed and never judged.
build/test/bench/vk_bench --benchmark_min_time=0.01
cmake -S . -B build/optimised -G Ninja -DCMAKE_BUILD_TYPE=Release -DVK_TESTS=ON -DVK_WERROR=ON >/dev/null
cmake --build build/optimised
# Every file loader is fuzzed for a short while too.
bash scripts/fuzz.sh
cd build/test
ctest --output-on-failure -j "$(nproc)"
