// Course timing: the clock at each point of the planned course of scratch_troop, in ticks of ten
// seconds summed leg by leg and handed back in minutes.
#include "world/course.h"
#include "world/hex.h"
#include "world/target_pos.h"
#include "world/world.h"

namespace vk {

namespace {

bool waypoint_live(const uint8_t* p) {
  return p[0] <= 62;  // passed points carry ROUTE_PASSED, free ones are ROUTE_FREE
}

}  // namespace

int course_time(int* minutes, int* hexes, int n) {
  const troop_rec& t = scratch_troop;
  // Times are in ten-second ticks, six per minute; the first climb always counts.
  int elapsed = t.climb[0] * 6;
  // The clock starts at take-off: 18:30 gives 6480 + 180 = 6660 ticks, which is 1110 minutes.
  int clock = t.take_off_hour * 360 + t.take_off_min * 6 + t.climb[0] * 6;
  int flown = 0;
  // High bombing adds the second and third climbs; rest and low bombing add none beyond the first;
  // the other missions add the second.
  if (mission_of(t) == mission_kind::high_bomb) {
    elapsed += (t.climb[1] + t.climb[2]) * 6;
    clock += (t.climb[1] + t.climb[2]) * 6;
  } else if (mission_of(t) != mission_kind::rest && mission_of(t) != mission_kind::low_bomb) {
    elapsed += t.climb[1] * 6;
    clock += t.climb[1] * 6;
  }
  *minutes = elapsed / 6;
  *hexes = 0;

  int px = t.x, py = t.y;
  if (t.airport >= 0 && t.airport < TOWN_COUNT) {
    px = town_table[t.airport].x;
    py = town_table[t.airport].y;
  }
  // Each leg updates *minutes and *hexes, so they describe the last leg counted when the function
  // returns early.
  auto leg = [&](int x, int y, int per_hex) {
    int d = hex_distance(static_cast<int16_t>(px), static_cast<int16_t>(py),
                         static_cast<int16_t>(x), static_cast<int16_t>(y));
    flown += d;
    elapsed += d * per_hex;
    clock += d * per_hex;
    px = x;
    py = y;
    *minutes = elapsed / 6;
    *hexes = flown;
  };

  // Outbound legs and the leg to the target use cruise plus the tank delay; homeward legs use
  // cruise alone.
  const int loaded = t.ticks_cruise + t.tank_delay;
  for (int i = 0; i < 8; ++i) {
    if (!waypoint_live(t.route[i])) continue;
    leg(t.route[i][0], t.route[i][1], loaded);
    // A skipped waypoint never matches n, so asking for it ends at -1.
    if (i == n) return clock / 6;
  }
  int a = t.target_a, b = t.target_b;
  if (t.target_kind != KIND_NONE && target_pos_get(t.target_kind, &a, &b) >= 0) {
    leg(a, b, loaded);
    if (n == POINT_TARGET) return clock / 6;
  } else if (n == POINT_TARGET) {
    return -1;
  }
  for (int i = 8; i < 16; ++i) {
    if (!waypoint_live(t.route[i])) continue;
    leg(t.route[i][0], t.route[i][1], t.ticks_cruise);
    if (i == n) return clock / 6;
  }
  int hx = t.x, hy = t.y;
  if (t.airport >= 0 && t.airport < TOWN_COUNT) {
    hx = town_table[t.airport].x;
    hy = town_table[t.airport].y;
  }
  leg(hx, hy, t.ticks_cruise);
  return n == POINT_HOME ? clock / 6 : -1;
}

}  // namespace vk
