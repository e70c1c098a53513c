/*
 * Writes the data kit once into a fresh temporary folder. It then prepares and plays each of maps
 * 1 to 8 for up to 360 ticks, and keeps the map with the most planes of sides above 0 on the map.
 * The folder is removed when the object is destroyed. game_start prepares autoplay on that
 * installation for each benchmark.
 */
#include "bench_install.h"

#include <stdlib.h>
#include <time.h>

#include <filesystem>

#include "autoplay.h"
#include "datakit.h"
#include "world/world.h"

namespace bench {

Install::Install() {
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
  // best starts below zero, so the first map that prepares is kept even with no planes aloft. The
  // strict comparison keeps the lower map number on a tie.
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

Install::~Install() {
  autoplay::session_end();
  std::error_code ec;
  if (!dir.empty()) std::filesystem::remove_all(dir, ec);
}

Install& install() {
  // A function-local static, built on first call and destroyed at exit.
  static Install i;
  return i;
}

double now_seconds() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

bool game_start(benchmark::State& state, int map) {
  Install& in = install();
  if (!in.ok) {
    state.SkipWithError(in.error.c_str());
    return false;
  }
  autoplay::Options opt;
  opt.install = in.dir;
  opt.map = map != 0 ? map : in.map;
  std::string message;
  if (!autoplay::prepare(opt, message)) {
    state.SkipWithError(message.c_str());
    return false;
  }
  return true;
}

}  // namespace bench
