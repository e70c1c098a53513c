// Ticks per second of the whole tick loop on one named map of the data kit, in the first half
// day after its planning (when the planned missions take off and meet), set against the game's
// fastest pace of 13 ticks in every 40 ms frame: once with the map redraws the moving flyers and
// the clouds ask for, once without a screen to draw them on. The named map stays the same
// whatever the kit's maps become, so that its figure tells the loop's speed; the kit's busiest
// map of the day is a second case, which tells what the content asks of it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "autoplay.h"
#include "bench_install.h"
#include "engine/surface.h"
#include "engine/video.h"

namespace {

constexpr double FASTEST_TICKS_PER_SECOND = 13 / bench::FRAME_SECONDS;
// The map the loop is timed on: the busiest of the kit when the benchmark was first written.
constexpr int GAME_LOOP_MAP = 3;

// VK_BENCH_DUMP=DIR: a hash of the drawing page after every tick (untimed) and the last page,
// written there as game_loop<redraws>.txt and .raw, to compare the pixels of two builds.
const char* const dump_dir = std::getenv("VK_BENCH_DUMP");

uint64_t page_hash(uint64_t h) {
  if (!vk::draw_target) return h;
  for (uint32_t p : vk::draw_target->pixels) h = (h ^ p) * 1099511628211ull;
  return h;
}

void page_dump(int redraws, uint64_t hash) {
  const std::string base = std::string(dump_dir) + "/game_loop" + std::to_string(redraws);
  if (FILE* f = std::fopen((base + ".txt").c_str(), "w")) {
    std::fprintf(f, "%016llx\n", static_cast<unsigned long long>(hash));
    std::fclose(f);
  }
  if (FILE* f = std::fopen((base + ".raw").c_str(), "wb"); f && vk::draw_target) {
    std::fwrite(vk::draw_target->pixels.data(), sizeof(uint32_t), vk::draw_target->pixels.size(),
                f);
    std::fclose(f);
  }
}

// The half days of map `map`, with or without the redraws, for as many ticks as the state asks.
void game_loop_run(benchmark::State& state, int map, bool redraws) {
  if (!bench::game_start(state, map)) return;
  // Without the tile cache the map's redraw entries find no screen and draw nothing.
  vk::Surface* const cache = vk::cache_surface;
  long ticks = 0;
  // Seconds spent in the timed ticks. A tick takes little more than a microsecond and a read of
  // the clock a few per cent of that, so the clock is read where a run of ticks begins and ends
  // (a half day, or a page hash taken between two ticks), not around every tick.
  double busy = 0;
  double run_start = bench::now_seconds();
  auto run_end = [&] {
    if (run_start >= 0) busy += bench::now_seconds() - run_start;
    run_start = -1;
  };
  uint64_t hash = 1469598103934665603ull;
  for (auto _ : state) {
    if (!redraws) vk::cache_surface = nullptr;
    bool more = autoplay::tick();
    vk::cache_surface = cache;
    if (dump_dir) {
      run_end();
      state.PauseTiming();
      hash = page_hash(hash);
      state.ResumeTiming();
      run_start = bench::now_seconds();
    }
    if (!more) {
      // The half day is over: the same half day again, untimed.
      run_end();
      state.PauseTiming();
      if (!bench::game_start(state, map)) break;
      state.ResumeTiming();
      run_start = bench::now_seconds();
      continue;
    }
    ++ticks;
  }
  run_end();
  if (dump_dir) page_dump(redraws, hash);
  state.SetItemsProcessed(ticks);
  state.counters["map"] = map;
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

void BM_game_loop(benchmark::State& state) {
  game_loop_run(state, static_cast<int>(state.range(0)), state.range(1) != 0);
}

void BM_game_loop_busiest_map(benchmark::State& state) {
  game_loop_run(state, bench::install().map, state.range(0) != 0);
}

benchmark::internal::Benchmark* tick_cases(benchmark::internal::Benchmark* b, bool named_map) {
  b->Unit(benchmark::kMicrosecond);
  if (named_map)
    b->ArgNames({"map", "redraws"})->Args({GAME_LOOP_MAP, 1})->Args({GAME_LOOP_MAP, 0});
  else
    b->ArgName("redraws")->Arg(1)->Arg(0);
  if (tick_count_fixed > 0) b->Iterations(tick_count_fixed);
  return b;
}

}  // namespace

BENCHMARK(BM_game_loop)->Apply([](benchmark::internal::Benchmark* b) { tick_cases(b, true); });
BENCHMARK(BM_game_loop_busiest_map)->Apply([](benchmark::internal::Benchmark* b) {
  tick_cases(b, false);
});
