// The mission plans over the map: the current troop's legs with the times it should reach each
// point, the bomber an escort protects, and the plans of every troop of the player's side.
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "mapview/overlays.h"
#include "world/hex.h"
#include "world/options.h"
#include "world/target_pos.h"
#include "world/world.h"

namespace vk {

namespace {

// Used for an interceptor's radius around its airport and for a defender's radius.
constexpr int RING_COLOUR = COLOUR_YELLOW;

// Where a plan is drawn from and how: the point reached so far and the time there in ticks.
struct plan_walk {
  // The troop whose route entries and speeds the walk reads.
  const troop_rec* t;
  int x, y;
  int32_t time;
  int colour;
  // False leaves out every time label.
  bool times;
};

// LABEL_SMALL puts the time right at the hex with hex_time_draw; LABEL_LEADER uses
// waypoint_time_draw.
enum label_kind { LABEL_NONE, LABEL_SMALL, LABEL_LEADER };

bool airport_hex(const troop_rec& t, int* x, int* y) {
  // airport is an index into town_table; an out-of-range index means no airport.
  if (t.airport < 0 || t.airport >= TOWN_COUNT) return false;
  *x = town_table[t.airport].x;
  *y = town_table[t.airport].y;
  return true;
}

// The start point and the time the troop is on its way: now from its hex, or from its airport at
// the planned take-off, plus the climb to its mission's band.
bool plan_start(const troop_rec& t, plan_walk* w) {
  if (t.x >= 0) {
    w->x = t.x;
    w->y = t.y;
    // Converts hour and minute into the same ticks that time_text reads back.
    w->time = map_hdr.hour * 360 + map_hdr.minute * 6;
  } else if (airport_hex(t, &w->x, &w->y)) {
    w->time = t.take_off_hour * 360 + t.take_off_min * 6;
  } else {
    return false;
  }
  // The climb stages cost climb[i] × 6 ticks each. On the ground, stage 0 is always added, stage 1
  // unless the mission is a low bombing, and stage 2 only for a high bombing. Example: climb {5,
  // 3, 4} on a high bombing adds 30 + 18 + 24 = 72 ticks.
  const bool low = mission_of(t) == mission_kind::low_bomb;
  const bool high = mission_of(t) == mission_kind::high_bomb;
  if (t.alt == ALT_NONE) {
    w->time += t.climb[0] * 6;
    if (!low) w->time += t.climb[1] * 6;
    if (high) w->time += t.climb[2] * 6;
  } else {
    if ((t.alt == ALT_GROUND || t.alt == ALT_LOW) && !low && t.flight_state != FLIGHT_CLIMB) {
      w->time += t.climb[1] * 6;
      if (high) w->time += t.climb[2] * 6;
    }
    // In the air the troop's own counters correct the start time.
    w->time += t.move_wait - t.ticks_cruise - t.tank_delay;
  }
  w->t = &t;
  return true;
}

void leg(plan_walk& w, int x, int y, int pattern, int per_hex, label_kind label) {
  // The time is advanced before drawing, so the label shows the arrival at (x, y). Example: 3
  // hexes at 20 ticks per hex adds 60.
  w.time += hex_distance(static_cast<int16_t>(w.x), static_cast<int16_t>(w.y),
                         static_cast<int16_t>(x), static_cast<int16_t>(y)) *
            per_hex;
  hex_line_draw(w.x, w.y, x, y, pattern, w.colour);
  if (w.times) {
    if (label == LABEL_SMALL) hex_time_draw(x, y, w.time);
    if (label == LABEL_LEADER) waypoint_time_draw(x, y, w.time);
  }
  w.x = x;
  w.y = y;
}

// Outbound legs cost the cruise ticks plus the tank delay per hex; homeward legs cost ticks_cruise
// alone.
int outbound_ticks(const troop_rec& t) {
  return t.ticks_cruise + t.tank_delay;
}

void waypoints(plan_walk& w, int first, int pattern, int per_hex) {
  // Entries 0-7 are walked as the outbound points and 8-15 as the homeward ones. An entry flagged
  // as passed is skipped and leaves the walk point where it was.
  for (int i = first; i < first + 8; ++i) {
    const uint8_t* p = w.t->route[i];
    if (p[0] & ROUTE_PASSED) continue;
    leg(w, p[0], p[1], pattern, per_hex, LABEL_SMALL);
  }
}

void target_leg(plan_walk& w, int x, int y, int pattern) {
  leg(w, x, y, pattern, outbound_ticks(*w.t), LABEL_LEADER);
}

bool target_of(const troop_rec& t, int* x, int* y) {
  int a = t.target_a, b = t.target_b;
  // target_pos_get resolves the reference in place; a negative result means there is no target to
  // draw.
  if (target_pos_get(t.target_kind, &a, &b) < 0) return false;
  *x = a;
  *y = b;
  return true;
}

void return_leg(plan_walk& w, int pattern) {
  int x, y;
  // Without an airport the walk ends at the last point reached.
  if (airport_hex(*w.t, &x, &y)) leg(w, x, y, pattern, w.t->ticks_cruise, LABEL_LEADER);
}

// The bomber an escort flies with: its whole way out and home, in the escort's colour.
void escorted_draw(int index) {
  if (index < 0 || index >= TROOP_COUNT) return;
  const troop_rec& b = troop_table[index];
  // Only missions marked as raids are drawn. The bomber's walk has no return leg to an airport.
  if (!mission_info(mission_of(b)).raid) return;
  plan_walk w{};
  if (!plan_start(b, &w)) return;
  w.colour = 12;
  w.times = true;
  waypoints(w, 0, DASH_HOME, outbound_ticks(b));
  int x, y;
  if (target_of(b, &x, &y)) target_leg(w, x, y, DASH_HOME);
  waypoints(w, 8, DASH_HOME, b.ticks_cruise);
}

int current_colour(mission_kind mission) {
  switch (mission) {
    case mission_kind::escort: return 12;
    case mission_kind::defend: return 6;
    case mission_kind::transfer: return 13;
    case mission_kind::rest:
    case mission_kind::high_bomb:
    case mission_kind::bomb:
    case mission_kind::low_bomb:
    case mission_kind::intercept:
    case mission_kind::patrol:
    case mission_kind::feint: return 11;
  }
  // Reached only by a mission value outside the listed cases.
  return 11;
}

int all_plans_colour(mission_kind mission) {
  switch (mission) {
    case mission_kind::defend: return 6;
    case mission_kind::patrol: return 13;
    case mission_kind::transfer:
    case mission_kind::feint: return 12;
    case mission_kind::rest:
    case mission_kind::high_bomb:
    case mission_kind::bomb:
    case mission_kind::low_bomb:
    case mission_kind::escort:
    case mission_kind::intercept: return 11;
  }
  return 11;
}

}  // namespace

void troop_hex_get(int* x, int* y) {
  troop_hex_of(cur_troop, x, y);
}

void troop_route_draw() {
  // An escort draws its first route point if not yet passed, then its target only once airborne,
  // then the bomber whose index is target_b.
  const troop_rec& t = cur_troop;
  plan_walk w{};
  if (!plan_start(t, &w)) return;
  w.colour = current_colour(mission_of(t));
  w.times = true;
  int x, y;
  switch (mission_of(t)) {
    case mission_kind::escort:
      if (!(t.route[0][0] & ROUTE_PASSED))
        leg(w, t.route[0][0], t.route[0][1], DASH_HOME, outbound_ticks(t), LABEL_LEADER);
      if (t.alt != ALT_NONE && cur_troop_target_get(&x, &y, 0) >= 0)
        target_leg(w, x, y, DASH_OUTBOUND);
      escorted_draw(t.target_b);
      break;
    case mission_kind::intercept:
      if (airport_hex(t, &x, &y)) hex_ring_draw(x, y, t.radius, DASH_RING, RING_COLOUR);
      break;
    case mission_kind::defend:
    case mission_kind::transfer:
      waypoints(w, 0, DASH_OUTBOUND, outbound_ticks(t));
      if (cur_troop_target_get(&x, &y, 0) >= 0) target_leg(w, x, y, DASH_OUTBOUND);
      // The defend ring is centred where the walk ended: the target if one was found, otherwise
      // the last unpassed waypoint.
      if (mission_of(t) == mission_kind::defend)
        hex_ring_draw(w.x, w.y, t.radius, DASH_RING, RING_COLOUR);
      break;
    case mission_kind::high_bomb:
    case mission_kind::bomb:
    case mission_kind::low_bomb:
    case mission_kind::patrol:
    case mission_kind::feint:
      waypoints(w, 0, DASH_OUTBOUND, outbound_ticks(t));
      if (cur_troop_target_get(&x, &y, 0) >= 0) target_leg(w, x, y, DASH_OUTBOUND);
      waypoints(w, 8, DASH_HOME, t.ticks_cruise);
      return_leg(w, DASH_HOME);
      break;
    case mission_kind::rest: break;
  }
}

void routes_all_draw() {
  const int p = opt_block.player_side;
  if (p < 1 || p > SIDE_COUNT) return;
  const side_rec& s = side_table[p - 1];
  // Only the player's own slice of troop_table is walked, cut at TROOP_COUNT.
  for (int i = s.troop_first; i < s.troop_first + s.troop_max && i < TROOP_COUNT; ++i) {
    const troop_rec& t = troop_table[i];
    if (mission_of(t) == mission_kind::rest || !mission_known(mission_of(t)) || t.planes == 0)
      continue;
    plan_walk w{};
    w.t = &t;
    // The walk starts from troop_hex_of rather than plan_start. With times off and 0 ticks per
    // hex, the times are never shown.
    if (!troop_hex_of(t, &w.x, &w.y)) continue;
    w.colour = all_plans_colour(mission_of(t));
    w.times = false;
    int x, y;
    switch (mission_of(t)) {
      case mission_kind::escort: waypoints(w, 0, DASH_HOME, 0); break;
      case mission_kind::intercept:
        if (airport_hex(t, &x, &y)) hex_ring_draw(x, y, t.radius, DASH_RING, RING_COLOUR);
        break;
      case mission_kind::defend:
        waypoints(w, 0, DASH_HOME, 0);
        if (target_of(t, &x, &y)) target_leg(w, x, y, DASH_HOME);
        hex_ring_draw(w.x, w.y, t.radius, DASH_RING, RING_COLOUR);
        break;
      case mission_kind::rest:
      case mission_kind::high_bomb:
      case mission_kind::bomb:
      case mission_kind::low_bomb:
      case mission_kind::patrol:
      case mission_kind::transfer:
      case mission_kind::feint:
        waypoints(w, 0, DASH_HOME, 0);
        if (target_of(t, &x, &y)) target_leg(w, x, y, DASH_HOME);
        // The homeward points and the return leg use DASH_ALL_HOME here, to set them apart from
        // the outbound lines.
        waypoints(w, 8, DASH_ALL_HOME, 0);
        return_leg(w, DASH_ALL_HOME);
        break;
    }
  }
}

}  // namespace vk
