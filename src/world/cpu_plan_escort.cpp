// Escorts of the computer player: the raid whose course passes nearest to the escort's airport,
// met at one of its waypoints or at the nearest point of its straight course.
#include <algorithm>

#include "engine/utility.h"
#include "world/course.h"
#include "world/cpu_plan.h"
#include "world/cpu_plan_internal.h"
#include "world/hex.h"
#include "world/target_pos.h"

namespace vk {

namespace {

// hex_distance takes int16_t coordinates; this narrows the planners' ints.
int dist(int x0, int y0, int x1, int y1) {
  return hex_distance(static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<int16_t>(x1),
                      static_cast<int16_t>(y1));
}

struct meeting {
  int troop = -1;
  int waypoint = -1;  // B's waypoint met at, or -1 for a point of its straight course
  int x = 0, y = 0;
};

// B's outbound waypoint nearest to (ex, ey) and no farther than B's own airport, or -1.
int waypoint_near(const troop_rec& b, int bx, int by, int ex, int ey) {
  // Starting at the distance from B's airport means a waypoint must be no farther from the escort
  // than that airport; ties go to the later waypoint.
  int best = -1, best_d = dist(bx, by, ex, ey);
  for (int i = 0; i < 8; ++i) {
    // Entries with x above 62 are skipped.
    if (b.route[i][0] > 62) continue;
    const int d = dist(b.route[i][0], b.route[i][1], ex, ey);
    if (d <= best_d) {
      best_d = d;
      best = i;
    }
  }
  return best;
}

}  // namespace

int plan_escort() {
  troop_rec& e = cur_troop;
  // Only meetings costing less than the escort's radius are taken; lower cost wins.
  int best_cost = loadout_radius(ROLE_ESCORT);
  int ex, ey;
  if (!home_hex(e, &ex, &ey)) return -1;
  meeting found;
  for (int i = 0; i < TROOP_COUNT; ++i) {
    const troop_rec& b = troop_table[i];
    if (i == cur_troop_index || b.side != e.side || b.alt > 0 || b.planes == 0) continue;
    if (mission_of(b) != mission_kind::bomb && mission_of(b) != mission_kind::low_bomb) continue;
    // Some raids are passed over at random, so escorts do not always fall to the same raid.
    if (rand_range(10) <= 3) continue;
    int bx, by;
    if (!home_hex(b, &bx, &by)) continue;
    const int w = waypoint_near(b, bx, by, ex, ey);
    // The straight course is used only when B has no waypoint near enough and its first entry is
    // ROUTE_FREE.
    if (w < 0 && b.route[0][0] == ROUTE_FREE) {
      int tx = b.target_a, ty = b.target_b;
      if (target_pos_get(b.target_kind, &tx, &ty) < 0) continue;
      int mx, my;
      line_nearest_point(bx, by, tx, ty, ex, ey, &mx, &my);
      // Cost is the escort's hexes to the meeting plus the remaining hexes to the target.
      const int cost = dist(ex, ey, mx, my) + dist(mx, my, tx, ty);
      if (cost < best_cost &&
          straight_minutes(b, dist(bx, by, mx, my)) >= straight_minutes(e, dist(ex, ey, mx, my))) {
        best_cost = cost;
        found = {i, -1, mx, my};
      }
    } else if (w >= 0) {
      const int wx = b.route[w][0], wy = b.route[w][1];
      // Waypoints more than 10 hexes from the escort's airport are not used.
      if (dist(wx, wy, ex, ey) > 10) continue;
      scratch_troop = b;
      int to_target = 0, to_w = 0, minutes_w = 0, m = 0;
      if (course_time(&m, &to_target, POINT_TARGET) < 0) continue;
      course_time(&minutes_w, &to_w, w);
      // Hexes left from the waypoint to the target plus the escort's leg; e.g. 30 to target, 12 to
      // waypoint, 5 away gives 23.
      const int cost = to_target - to_w + dist(wx, wy, ex, ey);
      if (cost <= best_cost && minutes_w >= straight_minutes(e, dist(ex, ey, wx, wy))) {
        best_cost = cost;
        found = {i, w, wx, wy};
      }
    }
  }
  if (found.troop < 0) return -1;

  troop_rec& b = troop_table[found.troop];
  int point = found.waypoint;
  // A straight-course meeting is written into B's first waypoint, so both troops fly to the same
  // hex and timing uses waypoint 0.
  if (point < 0) {
    b.route[0][0] = static_cast<uint8_t>(found.x);
    b.route[0][1] = static_cast<uint8_t>(found.y);
    point = 0;
  }
  e.route[0][0] = static_cast<uint8_t>(found.x);
  e.route[0][1] = static_cast<uint8_t>(found.y);
  e.radius = 4;
  mission_set(e, mission_kind::escort);
  e.target_kind = KIND_TROOP;
  e.target_a = REF_INDEXED;
  e.target_b = static_cast<uint8_t>(found.troop);
  troop_rearm();
  scratch_troop = b;
  int m = 0, h = 0;
  const int arrival = course_time(&m, &h, point);
  // When B's course cannot be timed, the escort simply leaves at the start of the phase.
  if (arrival < 0) {
    e.take_off_hour = static_cast<uint8_t>(phase_hour());
    e.take_off_min = 0;
  } else {
    int ehx, ehy;
    home_hex(e, &ehx, &ehy);
    // Take-off is B's arrival at the meeting less the escort's straight flight there, so both
    // arrive together.
    take_off_at(arrival - straight_minutes(e, dist(ehx, ehy, found.x, found.y)));
  }
  return 0;
}

}  // namespace vk
