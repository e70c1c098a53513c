#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test; the
# optimised configuration is built too (the game, its tools and the program's tests), since its
# warnings are not the same, and plays the month-long soak runs at the game's own speed; and the
# default configuration builds and runs the engine's tests. Each step prints its wall time and
# the CPU time of what it ran, so the step that grew is seen.
set -euo pipefail
cd "$(dirname "$0")/.."
# The compiler cache lives in the build folder unless the caller keeps one elsewhere.
export CCACHE_DIR="${CCACHE_DIR:-$PWD/build/ccache}"
jobs="$(nproc)"

# The CPU seconds (user + system) of every command run so far, into $cpu; times reports them
# only in this shell itself, so it writes to a file rather than through a pipe.
times_file="$(mktemp)"
trap 'rm -f "$times_file"' EXIT
cpu_read() {
  times >"$times_file"
  cpu=$(tail -1 "$times_file" | awk '{ split($1, u, /[ms]/); split($2, s, /[ms]/)
                                     printf "%.1f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }')
}
total_start=$(date +%s.%N)
cpu_read
total_cpu=$cpu
# step NAME COMMAND...: runs the command and prints how long it took.
step() {
  local name="$1" start before
  shift
  start=$(date +%s.%N)
  cpu_read
  before=$cpu
  "$@"
  cpu_read
  echo "step $name: $(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.0f", b - a }') s wall," \
       "$(awk -v a="$before" -v b="$cpu" 'BEGIN { printf "%.0f", b - a }') s CPU"
}

step deps bash scripts/deps.sh
# No subsystem may include a header of one above it.
step layering bash scripts/layering_check.sh
# Every routine and table is declared once; calls upward go through the folder's seam header.
step declarations bash scripts/declarations_check.sh
# Values passed through a seam go by the names its header gives them.
step seam-values bash scripts/seam_values_check.sh
# The build holds every folder's link check (tests/fakes): a folder that calls one above it outside
# its seams does not link.
build_sanitized() {
  cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVK_SANITIZE=ON -DVK_TESTS=ON \
    -DVK_BENCH=ON -DVK_WERROR=ON >/dev/null
  cmake --build build/test
}
step build-sanitized build_sanitized
# Every source laid out as .clang-format says, and clang-tidy's checks of .clang-tidy at no
# finding, over the real sources (the build writes their compile commands).
step format bash scripts/format_check.sh
step tidy bash scripts/tidy_check.sh build/test
# No routine or table may be defined in two libraries: the rescanned link would pick one silently.
step symbols bash scripts/symbols_check.sh build/test
# The benchmarks, briefly: their figures are printed and never judged.
step bench build/test/bench/vk_bench --benchmark_min_time=0.01
build_optimised() {
  cmake -S . -B build/optimised -G Ninja -DCMAKE_BUILD_TYPE=Release -DVK_TESTS=ON -DVK_WERROR=ON \
    -DVK_TEST_SUITES=program \
    >/dev/null
  cmake --build build/optimised
}
step build-optimised build_optimised
# The configuration a packager or a newcomer gets with a plain `cmake -S . -B build`, whose build
# type sets NDEBUG: its engine's tests, which hold the shortcuts' checks, must pass as they do in
# the other builds.
build_default() {
  cmake -S . -B build/default -G Ninja -DVK_TESTS=ON -DVK_WERROR=ON -DVK_TEST_SUITES=engine \
    >/dev/null
  cmake --build build/default --target engine_tests
}
step build-default build_default
# Every file loader is fuzzed for a short while too.
step fuzz bash scripts/fuzz.sh
step tests ctest --test-dir build/test --output-on-failure -j "$jobs"
step tests-default ctest --test-dir build/default --output-on-failure -j "$jobs" -L '^engine$'
# The whole month of every kit map, twice, where it runs at the game's speed.
step soak ctest --test-dir build/optimised --output-on-failure -j "$jobs" \
  -R 'AutoplayMapTest\.AMonthTwiceAlike'
cpu_read
echo "test.sh: $(awk -v a="$total_start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.0f", b - a }') s wall," \
     "$(awk -v a="$total_cpu" -v b="$cpu" 'BEGIN { printf "%.0f", b - a }') s CPU"
