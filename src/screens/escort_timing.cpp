// Escort rendezvous: the meeting hex written into the courses of the escort and its bomber, the
// escort's take-off timed so that both reach it on the same minute, and the check of every
// escort of a side after a bomber's orders changed.
#include <cstdlib>

#include "engine/step.h"
#include "mapview/map_view.h"
#include "mapview/overlays.h"
#include "screens/orders.h"
#include "world/course.h"
#include "world/hex.h"
#include "world/options.h"
#include "world/target_pos.h"
#include "world/town.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

bool live(const uint8_t* p) {
  return p[0] < 128;
}

// The whole day's minute of a clock time that may run past midnight.
int day_wrap(int m) {
  if (m < 0) m += 1440;
  if (m >= 1440) m -= 1440;
  return m;
}

bool day_hour(int hour) {
  return hour >= 6 && hour <= 17;
}

// The clock time at which `t` reaches point n, with the minutes flown from take-off; -1 when the
// point is not on its course.
int clock_at(const troop_rec& t, int n, int* flight) {
  scratch_troop = t;
  int hexes = 0;
  return course_time(flight, &hexes, n);
}

// The escort check: how many escorts it took off their course, kept while the message shows.
struct escort_fight_state {
  int cancelled = 0;
};
escort_fight_state fight{};

}  // namespace

void hex_line_mark(int x0, int y0, int x1, int y1) {
  int guard = 0;
  hex_line_walk(x0, y0, x1, y1, [&](int x, int y) {
    if (hex_on_map(x, y)) hex_flags[map_index(x, y)] |= HEX_MARK;
    return ++guard < 2 * MAP_W && (x != x1 || y != y1);
  });
}

void escort_course_mark(int index) {
  if (index < 0 || index >= TROOP_COUNT) return;
  const troop_rec& t = troop_table[index];
  int px, py;
  if (troop_hex_of(t, &px, &py)) {
    for (int i = 0; i < 8; ++i) {
      if (!live(t.route[i])) continue;
      hex_line_mark(px, py, t.route[i][0], t.route[i][1]);
      px = t.route[i][0];
      py = t.route[i][1];
    }
    int a = t.target_a, b = t.target_b;
    if (t.target_kind != KIND_NONE && target_pos_get(t.target_kind, &a, &b) >= 0)
      hex_line_mark(px, py, a, b);
  }
  if (!(opt_block.view_flags & VIEW_LINE_MAP)) map_pane_redraw();
  if (!(opt_block.view_flags & VIEW_DETAIL)) sub_map_draw();
}

rendezvous_result escort_rendezvous_set(int x, int y) {
  troop_rec& e = cur_troop;
  const int bi = e.target_b;
  if (e.target_kind != KIND_TROOP || bi >= TROOP_COUNT) return RDV_NO_TARGET;
  troop_rec b = troop_table[bi];
  int px, py;
  if (!troop_hex_of(b, &px, &py)) return RDV_NO_TARGET;
  int k = -1;
  for (int i = 0; i < 8 && k < 0; ++i) {
    if (!live(b.route[i])) continue;
    const int wx = b.route[i][0], wy = b.route[i][1];
    if (wx == x && wy == y) {
      k = i;
    } else if (hex_on_line(px, py, wx, wy, x, y) == 0) {
      if (i == 7) {
        b.route[7][0] = static_cast<uint8_t>(x);
        b.route[7][1] = static_cast<uint8_t>(y);
      } else {
        route_insert(b, i, x, y);
      }
      k = i;
    }
    px = wx;
    py = wy;
  }
  if (k < 0) {
    int tx = b.target_a, ty = b.target_b;
    if (b.target_kind == KIND_NONE || target_pos_get(b.target_kind, &tx, &ty) < 0)
      return RDV_NO_TARGET;
    if (tx == x && ty == y) {
      k = POINT_TARGET;
    } else if (hex_on_line(px, py, tx, ty, x, y) == 0) {
      for (int i = 0; i < 8; ++i)
        if (b.route[i][0] >= 128) {
          b.route[i][0] = static_cast<uint8_t>(x);
          b.route[i][1] = static_cast<uint8_t>(y);
          k = i;
          break;
        }
    }
  }
  if (k < 0) return RDV_OFF_COURSE;

  // The timing is worked out on copies of both courses; the records take the rendezvous only
  // once both times are known, so that a meeting that cannot be timed leaves both courses as
  // they were.
  int flight = 0;
  const int meet = clock_at(b, k, &flight);
  if (meet < 0) return RDV_NO_TIMING;
  troop_rec escort = e;
  escort.route[0][0] = static_cast<uint8_t>(x);
  escort.route[0][1] = static_cast<uint8_t>(y);
  int to_meet = 0;
  if (clock_at(escort, 0, &to_meet) < 0) return RDV_NO_TIMING;

  troop_table[bi] = b;
  e.route[0][0] = escort.route[0][0];
  e.route[0][1] = escort.route[0][1];
  ++route_change_count;
  const int start = day_wrap(meet - to_meet);
  const int hour = start / 60;
  const bool day_phase = map_hdr.hour == 6;
  // No take-off of this phase meets the bomber: the meeting stands and the escort keeps its
  // own take-off time.
  if (day_phase ? !day_hour(hour) : day_hour(hour)) return RDV_NO_FIT;
  e.take_off_hour = static_cast<uint8_t>(hour);
  e.take_off_min = static_cast<uint8_t>(start % 60);
  return RDV_SET;
}

namespace {

// Re-times escort E to its bomber, or cancels it; true when cancelled.
bool escort_recheck(int ei) {
  troop_rec& e = troop_table[ei];
  const int bi = e.target_b;
  if (bi >= TROOP_COUNT) {
    escort_cancel(ei);
    return true;
  }
  const troop_rec& b = troop_table[bi];
  if (!mission_info(mission_of(b)).raid || b.planes == 0) {
    escort_cancel(ei);
    return true;
  }
  int j = -1;
  for (int i = 0; i < 8; ++i)
    if (b.route[i][0] == e.route[0][0] && b.route[i][1] == e.route[0][1] && live(b.route[i])) {
      j = i;
      break;
    }
  if (j < 0) {
    // A rendezvous at the target itself is a meeting point too.
    int tx = b.target_a, ty = b.target_b;
    if (live(e.route[0]) && b.target_kind != KIND_NONE &&
        target_pos_get(b.target_kind, &tx, &ty) >= 0 && tx == e.route[0][0] && ty == e.route[0][1])
      j = POINT_TARGET;
  }
  if (j < 0) {
    escort_cancel(ei);
    return true;
  }
  int bf = 0, ef = 0;
  const int t = clock_at(b, j, &bf);
  const int u = clock_at(e, 0, &ef);
  if (t < 0 || u < 0 || std::abs(t - u) < 5) return false;
  int start = t - ef;
  if (start < 0) start += 1440;
  int hour = start / 60;
  if (day_hour(b.take_off_hour)) {
    if (!day_hour(hour)) return false;
  } else {
    if (day_hour(hour)) return false;
    if (hour >= 24) hour -= 24;
    if (hour >= 24) return false;
  }
  e.take_off_hour = static_cast<uint8_t>(hour);
  e.take_off_min = static_cast<uint8_t>(start % 60);
  return false;
}

}  // namespace

int16_t escort_fight() {
  step_begin();
  if (step_enter(ID_escort_fight)) {
    fight = escort_fight_state{};
    const int side = cur_troop.side;
    for (int i = 0; i < TROOP_COUNT; ++i) {
      const troop_rec& e = troop_table[i];
      if (e.side != side || e.planes == 0 || e.alt > 0 || mission_of(e) != mission_kind::escort ||
          e.target_kind != KIND_TROOP)
        continue;
      if (escort_recheck(i)) ++fight.cancelled;
    }
    if (fight.cancelled == 0) {
      step_end();
      return 0;
    }
  }
  step_push();
  message("護衛作戦を中止します", 5, 2);
  if (!step_pop()) return 0;
  step_end();
  return static_cast<int16_t>(fight.cancelled);
}

}  // namespace vk
