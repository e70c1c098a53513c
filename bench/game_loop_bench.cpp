// Ticks per second of the whole tick loop on the busiest map of the data kit, in the first half
// day after its planning (when the planned missions take off and meet), set against the game's
// fastest pace of 13 ticks in every 40 ms frame.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "autoplay.h"
#include "datakit.h"
#include "world/world.h"

namespace {

constexpr double FASTEST_TICKS_PER_SECOND = 13 / 0.040;

struct Install {
  std::string dir;
  int map = 0;
  bool ok = false;
  std::string error;
  Install() {
    char buf[] = "/tmp/velkora-bench-XXXXXX";
    if (!mkdtemp(buf)) {
      error = "no temporary folder";
      return;
    }
    dir = std::string(buf) + "/";
    datakit::Kit kit;
    kit.dir = dir;
    if (!datakit::write_all(kit)) {
      error = kit.error;
      return;
    }
    // The busiest map: the most aircraft in the air once the first planning has run and the
    // first hour has been flown.
    int best = -1;
    for (int m = 1; m <= 8; ++m) {
      autoplay::Options opt;
      opt.install = dir;
      opt.map = m;
      std::string message;
      if (!autoplay::prepare(opt, message)) continue;
      for (int t = 0; t < 360 && autoplay::tick(); ++t) {
      }
      int airborne = 0;
      for (const vk::troop_rec& t : vk::troop_table)
        if (t.side > 0 && t.planes > 0 && vk::hex_on_map(t.x, t.y)) airborne += t.planes;
      if (airborne > best) {
        best = airborne;
        map = m;
      }
    }
    ok = map != 0;
    if (!ok) error = "no map of the kit loads";
  }
  ~Install() {
    autoplay::session_end();
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
};

double now_seconds() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

Install& install() {
  static Install i;
  return i;
}

void BM_game_loop_busiest_map(benchmark::State& state) {
  Install& in = install();
  if (!in.ok) {
    state.SkipWithError(in.error.c_str());
    return;
  }
  autoplay::Options opt;
  opt.install = in.dir;
  opt.map = in.map;
  std::string message;
  if (!autoplay::prepare(opt, message)) {
    state.SkipWithError(message.c_str());
    return;
  }
  long ticks = 0;
  double busy = 0;  // seconds spent in the timed ticks
  for (auto _ : state) {
    double t0 = now_seconds();
    bool more = autoplay::tick();
    busy += now_seconds() - t0;
    if (!more) {
      // The half day is over: the same half day again, untimed.
      state.PauseTiming();
      autoplay::prepare(opt, message);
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

}  // namespace

BENCHMARK(BM_game_loop_busiest_map)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
