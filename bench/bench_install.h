// The data kit written once per benchmark process into a temporary folder, with the busiest of
// its maps (the most aircraft in the air an hour after the first planning), and the clock the
// benchmarks time their calls with.
#pragma once
#include <benchmark/benchmark.h>

#include <string>

namespace bench {

constexpr double FRAME_SECONDS = 0.040;

struct Install {
  std::string dir;
  int map = 0;
  bool ok = false;
  std::string error;
  Install();
  ~Install();
};

Install& install();
// Starts autoplay on map `map` of the installation (0: its busiest) at its first planning; false,
// with the benchmark skipped and the reason given, when it cannot.
bool game_start(benchmark::State& state, int map = 0);
double now_seconds();

}  // namespace bench
