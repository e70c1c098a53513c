// The mission plans over the map: the current troop's legs with the times it should reach each
// point, the bomber an escort protects, and the plans of every troop of the player's side.
#include "engine/sprite.h"
#include "mapview/overlays.h"
#include "world/hex.h"
#include "world/options.h"
#include "world/target_pos.h"
#include "world/world.h"

namespace vk {

namespace {

constexpr int RING_COLOUR = 14;

// Where a plan is drawn from and how: the point reached so far and the time there in ticks.
struct plan_walk {
  const troop_rec* t;
  int x, y;
  int32_t time;
  int colour;
  bool times;
};

enum label_kind { LABEL_NONE, LABEL_SMALL, LABEL_LEADER };

bool is_bombing(uint8_t mission) {
  return mission == MISSION_HIGH_BOMB || mission == MISSION_BOMB || mission == MISSION_LOW_BOMB;
}

bool airport_hex(const troop_rec& t, int* x, int* y) {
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
    w->time = map_hdr.hour * 360 + map_hdr.minute * 6;
  } else if (airport_hex(t, &w->x, &w->y)) {
    w->time = t.take_off_hour * 360 + t.take_off_min * 6;
  } else {
    return false;
  }
  const bool low = t.mission == MISSION_LOW_BOMB;
  const bool high = t.mission == MISSION_HIGH_BOMB;
  if (t.alt == ALT_NONE) {
    w->time += t.climb[0] * 6;
    if (!low) w->time += t.climb[1] * 6;
    if (high) w->time += t.climb[2] * 6;
  } else {
    if ((t.alt == ALT_GROUND || t.alt == ALT_LOW) && !low && t.flight_state != FLIGHT_CLIMB) {
      w->time += t.climb[1] * 6;
      if (high) w->time += t.climb[2] * 6;
    }
    w->time += t.move_wait - t.ticks_cruise - t.tank_delay;
  }
  w->t = &t;
  return true;
}

void leg(plan_walk& w, int x, int y, int pattern, int per_hex, label_kind label) {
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

int outbound_ticks(const troop_rec& t) {
  return t.ticks_cruise + t.tank_delay;
}

void waypoints(plan_walk& w, int first, int pattern, int per_hex) {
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
  if (target_pos_get(t.target_kind, &a, &b) < 0) return false;
  *x = a;
  *y = b;
  return true;
}

void return_leg(plan_walk& w, int pattern) {
  int x, y;
  if (airport_hex(*w.t, &x, &y)) leg(w, x, y, pattern, w.t->ticks_cruise, LABEL_LEADER);
}

// The bomber an escort flies with: its whole way out and home, in the escort's colour.
void escorted_draw(int index) {
  if (index < 0 || index >= TROOP_COUNT) return;
  const troop_rec& b = troop_table[index];
  if (!is_bombing(b.mission)) return;
  plan_walk w{};
  if (!plan_start(b, &w)) return;
  w.colour = 12;
  w.times = true;
  waypoints(w, 0, DASH_HOME, outbound_ticks(b));
  int x, y;
  if (target_of(b, &x, &y)) target_leg(w, x, y, DASH_HOME);
  waypoints(w, 8, DASH_HOME, b.ticks_cruise);
}

int current_colour(uint8_t mission) {
  switch (mission) {
    case MISSION_ESCORT: return 12;
    case MISSION_DEFEND: return 6;
    case MISSION_TRANSFER: return 13;
    default: return 11;
  }
}

int all_plans_colour(uint8_t mission) {
  switch (mission) {
    case MISSION_DEFEND: return 6;
    case MISSION_PATROL: return 13;
    case MISSION_TRANSFER:
    case MISSION_FEINT: return 12;
    default: return 11;
  }
}

}  // namespace

void troop_hex_get(int* x, int* y) {
  troop_hex_of(cur_troop, x, y);
}

void troop_route_draw() {
  const troop_rec& t = cur_troop;
  plan_walk w{};
  if (!plan_start(t, &w)) return;
  w.colour = current_colour(t.mission);
  w.times = true;
  int x, y;
  switch (t.mission) {
    case MISSION_ESCORT:
      if (!(t.route[0][0] & ROUTE_PASSED))
        leg(w, t.route[0][0], t.route[0][1], DASH_HOME, outbound_ticks(t), LABEL_LEADER);
      if (t.alt != ALT_NONE && cur_troop_target_get(&x, &y, 0) >= 0)
        target_leg(w, x, y, DASH_OUTBOUND);
      escorted_draw(t.target_b);
      break;
    case MISSION_INTERCEPT:
      if (airport_hex(t, &x, &y)) hex_ring_draw(x, y, t.radius, DASH_RING, RING_COLOUR);
      break;
    case MISSION_DEFEND:
    case MISSION_TRANSFER:
      waypoints(w, 0, DASH_OUTBOUND, outbound_ticks(t));
      if (cur_troop_target_get(&x, &y, 0) >= 0) target_leg(w, x, y, DASH_OUTBOUND);
      if (t.mission == MISSION_DEFEND) hex_ring_draw(w.x, w.y, t.radius, DASH_RING, RING_COLOUR);
      break;
    case MISSION_HIGH_BOMB:
    case MISSION_BOMB:
    case MISSION_LOW_BOMB:
    case MISSION_PATROL:
    case MISSION_FEINT:
      waypoints(w, 0, DASH_OUTBOUND, outbound_ticks(t));
      if (cur_troop_target_get(&x, &y, 0) >= 0) target_leg(w, x, y, DASH_OUTBOUND);
      waypoints(w, 8, DASH_HOME, t.ticks_cruise);
      return_leg(w, DASH_HOME);
      break;
    default: break;
  }
}

void routes_all_draw() {
  const int p = opt_block.player_side;
  if (p < 1 || p > SIDE_COUNT) return;
  const side_rec& s = side_table[p - 1];
  for (int i = s.troop_first; i < s.troop_first + s.troop_max && i < TROOP_COUNT; ++i) {
    const troop_rec& t = troop_table[i];
    if (t.mission == MISSION_REST || t.mission >= MISSION_COUNT || t.planes == 0) continue;
    plan_walk w{};
    w.t = &t;
    if (!troop_hex_of(t, &w.x, &w.y)) continue;
    w.colour = all_plans_colour(t.mission);
    w.times = false;
    int x, y;
    switch (t.mission) {
      case MISSION_ESCORT: waypoints(w, 0, DASH_HOME, 0); break;
      case MISSION_INTERCEPT:
        if (airport_hex(t, &x, &y)) hex_ring_draw(x, y, t.radius, DASH_RING, RING_COLOUR);
        break;
      case MISSION_DEFEND:
        waypoints(w, 0, DASH_HOME, 0);
        if (target_of(t, &x, &y)) target_leg(w, x, y, DASH_HOME);
        hex_ring_draw(w.x, w.y, t.radius, DASH_RING, RING_COLOUR);
        break;
      default:
        waypoints(w, 0, DASH_HOME, 0);
        if (target_of(t, &x, &y)) target_leg(w, x, y, DASH_HOME);
        waypoints(w, 8, DASH_ALL_HOME, 0);
        return_leg(w, DASH_ALL_HOME);
        break;
    }
  }
}

}  // namespace vk
