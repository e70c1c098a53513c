// Ticks per second of the whole tick loop on the busiest map of the data kit, in the first half
// day after its planning (when the planned missions take off and meet), set against the game's
// fastest pace of 13 ticks in every 40 ms frame: once with the map redraws the moving flyers and
// the clouds ask for, once without a screen to draw them on.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "autoplay.h"
#include "bench_install.h"
#include "engine/video.h"

namespace {

constexpr double FASTEST_TICKS_PER_SECOND = 13 / bench::FRAME_SECONDS;

void BM_game_loop_busiest_map(benchmark::State& state) {
  if (!bench::game_start(state)) return;
  const bench::Install& in = bench::install();
  // Without the tile cache the map's redraw entries find no screen and draw nothing.
  const bool redraws = state.range(0) != 0;
  vk::Surface* const cache = vk::cache_surface;
  long ticks = 0;
  double busy = 0;  // seconds spent in the timed ticks
  for (auto _ : state) {
    if (!redraws) vk::cache_surface = nullptr;
    double t0 = bench::now_seconds();
    bool more = autoplay::tick();
    busy += bench::now_seconds() - t0;
    vk::cache_surface = cache;
    if (!more) {
      // The half day is over: the same half day again, untimed.
      state.PauseTiming();
      if (!bench::game_start(state)) break;
      state.ResumeTiming();
      continue;
    }
    ++ticks;
  }
  state.SetItemsProcessed(ticks);
  state.counters["map"] = in.map;
  const double per_second = busy > 0 ? ticks / busy : 0;
  state.counters["ticks_per_s"] = per_second;
  state.counters["pace_ratio"] = per_second / FASTEST_TICKS_PER_SECOND;
}

// VK_BENCH_TICKS fixes the number of ticks, so that counts of instructions compare between
// builds on a machine too busy for steady times.
const int tick_count_fixed = [] {
  const char* n = std::getenv("VK_BENCH_TICKS");
  return n ? std::atoi(n) : 0;
}();

benchmark::internal::Benchmark* tick_cases(benchmark::internal::Benchmark* b) {
  b->ArgName("redraws")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
  if (tick_count_fixed > 0) b->Iterations(tick_count_fixed);
  return b;
}

}  // namespace

BENCHMARK(BM_game_loop_busiest_map)->Apply([](benchmark::internal::Benchmark* b) {
  tick_cases(b);
});
