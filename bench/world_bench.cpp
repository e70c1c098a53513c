// The computer player's planning of four full sides and the detection cover of a busy map,
// each timed per call and set against the 40 ms frame.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstring>
#include <vector>

#include "engine/utility.h"
#include "world/cpu_plan.h"
#include "world/hex.h"
#include "world/plane_summary.h"
#include "world/search.h"
#include "world/world.h"

namespace {

// The frame that per-call times are divided by: a 2 ms call reports a frame_ratio of 0.05.
constexpr double FRAME_SECONDS = 0.040;

// Builds a plane type with the given roles and count, fixed speed, fuel, climb and hit-point
// figures, and two weapons. Its one loadout carries the same roles.
vk::plane_rec type_make(uint8_t roles, uint8_t planes) {
  vk::plane_rec p{};
  p.planes = planes;
  p.roles = roles;
  p.nation = 1;
  p.speed_cruise = 300;
  p.speed_full = 450;
  p.fuel_cruise = 10;
  p.fuel_full = 20;
  p.climb[0] = 3;
  p.climb[1] = 4;
  p.climb[2] = 5;
  p.hp = 250;
  p.fuel = 600;
  p.cost = 100;
  p.weapons[0] = {1, {0, 40, 40, 30}, 5, 10, 1, 0, 0};
  p.weapons[1] = {2, {60, 0, 0, 0}, 20, 2, 0, 0, 0};
  p.loadouts[0] = {roles, {10, 2, 0, 0}, 0, 0};
  return p;
}

// Four computer sides in the quarters of the map, each with 60 buildings, 40 troops of five
// types and 10 positions; half the troops are in the air with radar.
void busy_world_build() {
  vk::world_tables_clear();
  vk::hr_dat_build(vk::hr_dat);
  // These three lookups are read in place from the block hr_dat_build has just filled, at fixed
  // byte offsets, so they can only be set after it.
  vk::hr_radius_index = reinterpret_cast<const int16_t*>(vk::hr_dat + 6);
  vk::hr_even_list = reinterpret_cast<const int8_t*>(vk::hr_dat + 40);
  vk::hr_odd_list = reinterpret_cast<const int8_t*>(vk::hr_dat + 40 + 1632);
  vk::opt_block = vk::opt_rec{};
  vk::opt_block.player_side = 1;
  vk::opt_block.order_flags = vk::ORDERS_AUTO;
  vk::map_hdr.hour = 6;
  vk::map_hdr.period = 30;
  // A fixed seed makes every rand_range placement below the same on each build.
  vk::rand_seed = 7;

  vk::plane_load(0, 1);  // settles the cache on the era; the types are then put in by hand
  const uint8_t roles[5] = {vk::ROLE_INTERCEPT | vk::ROLE_ESCORT | vk::ROLE_DEFEND, vk::ROLE_BOMB,
                            vk::ROLE_HIGH_BOMB, vk::ROLE_LOW_BOMB | vk::ROLE_FEINT,
                            vk::ROLE_INTERCEPT | vk::ROLE_DEFEND};
  for (int i = 0; i < 5; ++i) {
    vk::plane_cache[i] = type_make(roles[i], 12);
    vk::plane_cache_id[i] = static_cast<uint8_t>(i + 1);
    vk::plane_list[i].planes = 12;
    vk::plane_list[i].cost = 100;
    vk::plane_list[i].roles = roles[i];
  }

  // Counts across all four sides, so side s owns towns 60*(s-1) to 60*(s-1)+59.
  int town = 0;
  for (int s = 1; s <= 4; ++s) {
    vk::side_rec& r = vk::side_table[s - 1];
    r.nation = static_cast<uint8_t>(s);
    r.control = 2;
    r.fuel = 400000;
    r.troop_first = static_cast<uint8_t>(40 * (s - 1));
    r.troop_max = 40;
    for (int j = 0; j < 5; ++j) r.stock[j] = {static_cast<uint8_t>(j + 1), 200, 0};
    // The corner of the side's quarter: side 1 at (4,4), side 2 at (34,4), side 3 at (4,34), side
    // 4 at (34,34).
    const int ox = (s - 1) % 2 * 30 + 4, oy = (s - 1) / 2 * 30 + 4;
    int airports[10];
    for (int k = 0; k < 60; ++k, ++town) {
      vk::town_rec& b = vk::town_table[town];
      // The first ten buildings are airports, and their indexes are kept for the troops. The other
      // fifty take kind k % 6.
      const int kind = k < 10 ? vk::TOWN_AIRPORT : k % 6;
      b.code = static_cast<uint8_t>(8 * s + 24 + kind);
      b.owner = static_cast<uint8_t>(s);
      // Rows of eight, three hexes apart, each shifted by rand_range(2): building 13 of side 1
      // sits near (19, 7).
      b.x = static_cast<uint8_t>(ox + k % 8 * 3 + vk::rand_range(2));
      b.y = static_cast<uint8_t>(oy + k / 8 * 3 + vk::rand_range(2));
      b.strength = static_cast<uint8_t>(vk::town_strength_max[kind] - vk::rand_range(20));
      if (k < 10) airports[k] = town;
    }
    for (int k = 0; k < 40; ++k) {
      const int i = 40 * (s - 1) + k;
      vk::troop_rec& t = vk::troop_table[i];
      const int type = k % 5 + 1;
      t.side = static_cast<int8_t>(s);
      t.type = static_cast<uint8_t>(type);
      t.planes = t.planes_max = 12;
      t.hp_max = 250;
      for (int h = 0; h < 12; ++h) t.hp[h] = 250;
      t.roles = roles[type - 1];
      t.ticks_cruise = 6;
      t.fuel = t.fuel_max = 600;
      t.fuel_cruise = 10;
      t.range = 60;
      t.climb[0] = 3;
      t.climb[1] = 4;
      t.radar = static_cast<uint8_t>(k % 2 ? 12 : 0);
      // Four troops share each airport: troop k goes to airport k/4, slot k%4. The slot holds the
      // troop index plus one.
      t.airport = static_cast<int16_t>(airports[k / 4]);
      vk::town_table[t.airport].slots[k % 4] = static_cast<uint8_t>(i + 1);
      t.target_kind = t.target_a = t.target_b = 255;
      t.plan_kind = t.plan_a = t.plan_b = 255;
      std::memset(t.route, 255, sizeof(t.route));
      t.x = t.y = -1;
      // Odd troops, the ones given radar, go in the air at mid altitude. Even troops keep x and y
      // at -1.
      if (k % 2) {  // in the air somewhere over the map
        t.alt = vk::ALT_MID;
        t.x = static_cast<int8_t>(2 + vk::rand_range(60));
        t.y = static_cast<int8_t>(2 + vk::rand_range(60));
      }
    }
    for (int k = 0; k < 10; ++k) {
      // Side s owns bases 10*(s-1) to 10*(s-1)+9, set in a row along y = oy+25.
      vk::base_rec& b = vk::base_table[10 * (s - 1) + k];
      b.side = static_cast<uint8_t>(s);
      b.count = 4;
      b.bclass = static_cast<uint8_t>(k % 4 + 1);
      b.alt = vk::ALT_GROUND;
      // In each group of four bases, class 2 gets radar, and classes 3 and 4 get ammunition on
      // their second mount.
      b.radar = static_cast<uint8_t>(k % 4 == 1 ? 15 : 0);
      b.x = static_cast<int8_t>(ox + k * 2);
      b.y = static_cast<int8_t>(oy + 25);
      b.seen = 0x0f;
      b.mounts[1].ammo = static_cast<uint8_t>(k % 4 >= 2 ? 4 : 0);
      b.mounts[1].range = 20;
    }
  }
}

// A byte snapshot of the troop, town and base tables and the map header. take appends them in one
// order, and restore must read them back in that same order. Each put returns the offset after its
// table. Sides, options and the seed are not included.
struct world_image {
  std::vector<uint8_t> bytes;
  template <typename T>
  void add(const T& t) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&t);
    bytes.insert(bytes.end(), p, p + sizeof(T));
  }
  template <typename T>
  size_t put(T& t, size_t at) const {
    std::memcpy(&t, bytes.data() + at, sizeof(T));
    return at + sizeof(T);
  }
  void take() {
    bytes.clear();
    add(vk::troop_table);
    add(vk::town_table);
    add(vk::base_table);
    add(vk::map_hdr);
  }
  void restore() const {
    size_t at = put(vk::troop_table, 0);
    at = put(vk::town_table, at);
    at = put(vk::base_table, at);
    put(vk::map_hdr, at);
  }
};

// The monotonic clock (the library's clock header does not build with the game's character set).
double now_seconds() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Times one call of f per iteration with its own clock, after reset has run with timing paused.
// Only the summed f time feeds frame_ratio, which kAvgIterations divides by the iteration count.
template <typename F>
void timed(benchmark::State& state, F f, void (*reset)()) {
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    reset();
    state.ResumeTiming();
    const double t0 = now_seconds();
    f();
    seconds += now_seconds() - t0;
  }
  state.counters["frame_ratio"] =
      benchmark::Counter(seconds / FRAME_SECONDS, benchmark::Counter::kAvgIterations);
}

// Global, because reset is a plain function pointer, so the lambdas passed as it can capture
// nothing.
world_image plan_world;

void BM_cpu_plan_four_sides(benchmark::State& state) {
  busy_world_build();
  // Taken right after the build, so each timed plan starts from the built world with seed 7.
  plan_world.take();
  timed(
      state,
      [] {
        vk::standing_orders_renew();
        vk::cpu_plan();
      },
      [] {
        plan_world.restore();
        vk::rand_seed = 7;
      });
}
BENCHMARK(BM_cpu_plan_four_sides)->Unit(benchmark::kMicrosecond);

// Nothing is reset between calls. Each call rebuilds the search map for all four sides, and
// DoNotOptimize keeps the result in use.
void BM_search_map_build_busy(benchmark::State& state) {
  busy_world_build();
  timed(
      state,
      [] {
        for (int s = 1; s <= 4; ++s) vk::search_map_build(s, 0);
        benchmark::DoNotOptimize(vk::search_map[0]);
      },
      [] {});
}
BENCHMARK(BM_search_map_build_busy)->Unit(benchmark::kMicrosecond);

}  // namespace

// Supplies main, which runs the registered benchmarks.
BENCHMARK_MAIN();
