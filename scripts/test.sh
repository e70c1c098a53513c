#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVK_SANITIZE=ON -DVK_TESTS=ON -DVK_BENCH=ON >/dev/null
cmake --build build/test
# Every file loader is fuzzed for a short while too.
bash scripts/fuzz.sh
cd build/test
ctest --output-on-failure -j "$(nproc)"
