// One fully redrawn map screen of the real-time phase in each view and scale, over the busiest
// kit map after four hours of play: the entries, the command bar and the status panel, the map
// frame, the main and the sub pane, then the frame composed and presented. Each case is also
// reported as its share of the 40 ms frame and as a multiple of one 640 x 400 page copy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "autoplay.h"
#include "bench_install.h"
#include "engine/video.h"
#include "flow/phases.h"
#include "mapview/map_view.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "toolkit/window_table.h"
#include "world/options.h"

namespace {

constexpr int BUSY_TICKS = 4 * 360;
constexpr int FRAME_PARTS = vk::FRAME_TOP_CLEAR | vk::FRAME_LEFT_CLEAR | vk::FRAME_HBAR |
                            vk::FRAME_VBAR | vk::FRAME_OUTLINES | vk::FRAME_SCALE_BUTTON;

// Seconds of one copy of a whole page, the median of a few hundred.
double page_copy_seconds() {
  static double seconds = [] {
    std::vector<uint32_t> a(static_cast<size_t>(vk::PAGE_W) * vk::PAGE_H, 1), b(a.size());
    std::vector<double> runs;
    for (int i = 0; i < 301; ++i) {
      const double t0 = bench::now_seconds();
      std::memcpy(b.data(), a.data(), a.size() * sizeof(uint32_t));
      benchmark::DoNotOptimize(b.data());
      benchmark::ClobberMemory();
      runs.push_back(bench::now_seconds() - t0);
      std::swap(a, b);
    }
    std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
    return runs[runs.size() / 2];
  }();
  return seconds;
}

bool busy_world(benchmark::State& state) {
  static bool ready = false;
  if (ready) return true;
  if (!bench::game_start(state)) return false;
  for (int t = 0; t < BUSY_TICKS && autoplay::tick(); ++t) {
  }
  ready = true;
  return true;
}

void screen_redraw() {
  vk::main_screen_init();
  vk::map_frame_draw(FRAME_PARTS, vk::WINDOW_ENTRIES - 16);
  vk::map_pane_redraw();
  vk::sub_map_draw();
  vk::compose_and_present();
}

void BM_map_screen_frame(benchmark::State& state) {
  if (!busy_world(state)) return;
  uint8_t& flags = vk::opt_block.view_flags;
  const uint8_t kept = flags;
  flags = static_cast<uint8_t>((flags & ~(vk::VIEW_DETAIL | vk::VIEW_LINE_MAP)) | state.range(0));
  const int16_t ox = vk::view_origin_x, oy = vk::view_origin_y;
  if ((flags & vk::VIEW_DETAIL) && ox > vk::DETAIL_ORIGIN_MAX) vk::view_origin_x = 15;
  if ((flags & vk::VIEW_DETAIL) && oy > vk::DETAIL_ORIGIN_MAX) vk::view_origin_y = 15;
  long frames = 0;
  double busy = 0;
  for (auto _ : state) {
    const double t0 = bench::now_seconds();
    screen_redraw();
    busy += bench::now_seconds() - t0;
    ++frames;
  }
  // VK_BENCH_DUMP=DIR writes each view's last frame there, to compare the pixels of two builds.
  if (const char* dir = std::getenv("VK_BENCH_DUMP")) {
    auto* headless = dynamic_cast<vk::platform::HeadlessBackend*>(&vk::platform::backend());
    const std::string path = std::string(dir) + "/view" + std::to_string(state.range(0)) + ".png";
    if (headless) headless->dump_frame(path.c_str());
  }
  flags = kept;
  vk::view_origin_x = ox;
  vk::view_origin_y = oy;
  const double copy = page_copy_seconds();
  const double per_frame = frames > 0 ? busy / frames : 0;
  state.counters["frame_us"] = per_frame * 1e6;
  state.counters["frame_share"] = per_frame / bench::FRAME_SECONDS;
  state.counters["page_copies"] = copy > 0 ? per_frame / copy : 0;
  state.counters["page_copy_us"] = copy * 1e6;
}

// 0 tile whole map, 1 tile detail, 2 line whole map, 3 line detail. VK_BENCH_FRAMES fixes the
// number of frames, so that counts of instructions (perf stat) compare between builds on a
// machine too busy for steady times.
const int frame_count_fixed = [] {
  const char* n = std::getenv("VK_BENCH_FRAMES");
  return n ? std::atoi(n) : 0;
}();

benchmark::internal::Benchmark* frame_cases(benchmark::internal::Benchmark* b) {
  b->ArgName("view")
      ->Arg(0)
      ->Arg(vk::VIEW_DETAIL)
      ->Arg(vk::VIEW_LINE_MAP)
      ->Arg(vk::VIEW_LINE_MAP | vk::VIEW_DETAIL)
      ->Unit(benchmark::kMicrosecond);
  if (frame_count_fixed > 0) b->Iterations(frame_count_fixed);
  return b;
}

}  // namespace

BENCHMARK(BM_map_screen_frame)->Apply([](benchmark::internal::Benchmark* b) { frame_cases(b); });
