// The orders of the troop in cur_troop as plain edits: which missions its type may fly, the
// legs it may add waypoints to, clearing and aborting orders, take-off windows, the route edits
// of both legs and the share of the range a course uses.
#include "engine/sprite.h"
#include "screens/orders.h"
#include "world/target_pos.h"
#include "world/town.h"
#include "world/way_home.h"
#include "world/world.h"

namespace vk {

// cur_troop_abort raises this by one for each recall. The planning window resets it when it opens,
// and again when it starts its mission count.
int16_t route_change_count = 0;

namespace {

// Both coordinates of every route point are freed.
void route_free_all(troop_rec& t) {
  for (auto& p : t.route) p[0] = p[1] = ROUTE_FREE;
}

// A troop left with no order, mission, destination, target or plan, its route points free.
void orders_wipe(troop_rec& t) {
  mission_set(t, mission_kind::rest);
  t.order = t.mission_state = t.speed_mode = t.phase = t.plan_fuel = 0;
  t.dest_kind = KIND_NONE;
  t.dest_a = t.dest_b = REF_NONE;
  t.target_kind = KIND_NONE;
  t.target_a = t.target_b = REF_NONE;
  t.plan_kind = KIND_NONE;
  t.plan_a = t.plan_b = REF_NONE;
  for (auto& p : t.route) p[0] = ROUTE_FREE;
}

}  // namespace

// Rest and transfer are always offered. The others depend on the role bit: a troop whose roles
// lack bomb's bit gets OFFER_NO for bomb.
void mission_offer_build(uint8_t roles, uint8_t offer[MISSION_COUNT]) {
  for (int i = 0; i < MISSION_COUNT; ++i) {
    const auto m = static_cast<mission_kind>(i);
    const bool able = (roles & mission_info(m).role_bit) != 0;
    switch (m) {
      // Rest and a transfer are open to every troop; an escort is flown once, never standing.
      case mission_kind::rest:
      case mission_kind::transfer: offer[i] = OFFER_PLAIN; break;
      case mission_kind::escort: offer[i] = able ? OFFER_PLAIN : OFFER_NO; break;
      case mission_kind::high_bomb:
      case mission_kind::bomb:
      case mission_kind::low_bomb:
      case mission_kind::intercept:
      case mission_kind::defend:
      case mission_kind::patrol:
      case mission_kind::feint: offer[i] = able ? OFFER_STANDING : OFFER_NO; break;
    }
  }
}

// Bombing, patrol and feint return both legs, defend and transfer only the outward one, and rest,
// escort and intercept none.
int mission_legs(mission_kind mission) {
  switch (mission) {
    case mission_kind::high_bomb:
    case mission_kind::bomb:
    case mission_kind::low_bomb:
    case mission_kind::patrol:
    case mission_kind::feint: return LEG_OUT | LEG_HOME;
    case mission_kind::defend:
    case mission_kind::transfer: return LEG_OUT;
    case mission_kind::rest:
    case mission_kind::escort:
    case mission_kind::intercept: return 0;
  }
  return 0;
}

// This frees the route and target only; mission, destination and plan stay, unlike
// troop_orders_reset.
void troop_orders_clear() {
  route_free_all(cur_troop);
  cur_troop.target_kind = KIND_NONE;
  cur_troop.target_a = cur_troop.target_b = REF_NONE;
}

void troop_orders_reset() {
  orders_wipe(cur_troop);
}

// This wipes any troop by table index, not only cur_troop; an index out of range is ignored.
void escort_cancel(int index) {
  if (index < 0 || index >= TROOP_COUNT) return;
  orders_wipe(troop_table[index]);
}

// It returns -1 when troop_send_home refuses. Only a recall that succeeds counts as a route
// change.
int cur_troop_abort() {
  if (!troop_send_home(cur_troop, home_send::recall)) return -1;
  ++route_change_count;
  return 0;
}

// The day or night bit of the troop's order overrides night_flag; with both bits or neither,
// night_flag decides. Day hours run from 6 to 17. For example, m 1500 gives hour 1, which passes
// only at night.
int take_off_window_check(int m) {
  if (m < 0) return -1;
  int hour = m / 60;
  if (hour >= 24) hour -= 24;
  const int standing = cur_troop.order & (ORDER_DAY | ORDER_NIGHT);
  bool night = night_flag != 0;
  if (standing == ORDER_DAY) night = false;
  if (standing == ORDER_NIGHT) night = true;
  const bool day_hour = hour >= 6 && hour <= 17;
  return (night ? !day_hour : day_hour) ? 0 : -1;
}

// m is wrapped into one day, negatives included: -30 becomes 1410 and is stored as 23:30.
void take_off_store(int m, bool order_too) {
  m %= 1440;
  if (m < 0) m += 1440;
  troop_rec& t = cur_troop;
  t.take_off_hour = static_cast<uint8_t>(m / 60);
  t.take_off_min = static_cast<uint8_t>(m % 60);
  if (order_too) {
    t.order_hour = t.take_off_hour;
    t.order_min = t.take_off_min;
  }
}

// The home airport is checked first and gives 20, then the target's hex gives 19, then the route
// index. A waypoint lying on the target hex therefore reports 19.
int route_point_at(int hx, int hy) {
  const troop_rec& t = cur_troop;
  if (t.airport >= 0 && t.airport < TOWN_COUNT && town_table[t.airport].x == hx &&
      town_table[t.airport].y == hy)
    return 20;
  if (t.target_kind != KIND_NONE) {
    int a = t.target_a, b = t.target_b;
    if (target_pos_get(t.target_kind, &a, &b) >= 0 && a == hx && b == hy) return 19;
  }
  for (int i = 0; i < ROUTE_POINTS; ++i)
    if (t.route[i][0] == hx && t.route[i][1] == hy) return i;
  return -1;
}

// The route is two legs, indices below 8 and 8 to 15. Shifts stay inside a leg and drop its last
// point; inserting at 3 moves points 3 to 6 into 4 to 7.
void route_insert(troop_rec& t, int pos, int x, int y) {
  if (pos < 0 || pos >= ROUTE_POINTS) return;
  const int last = pos < 8 ? 7 : 15;
  for (int i = last; i > pos; --i) {
    t.route[i][0] = t.route[i - 1][0];
    t.route[i][1] = t.route[i - 1][1];
  }
  t.route[pos][0] = static_cast<uint8_t>(x);
  t.route[pos][1] = static_cast<uint8_t>(y);
}

// The later points of the leg move back one, and the leg's last point is freed.
void route_remove(troop_rec& t, int pos) {
  if (pos < 0 || pos >= ROUTE_POINTS) return;
  const int last = pos < 8 ? 7 : 15;
  for (int i = pos; i < last; ++i) {
    t.route[i][0] = t.route[i + 1][0];
    t.route[i][1] = t.route[i + 1][1];
  }
  t.route[last][0] = t.route[last][1] = ROUTE_FREE;
}

// It returns 255 for no range or a share outside 0 to 100: 30 hexes of 120 give 25, and 130 of 120
// give 255.
int plan_fuel_percent(int hexes, int range) {
  if (range <= 0) return 255;
  const int p = hexes * 100 / range;
  return p >= 0 && p <= 100 ? p : 255;
}

}  // namespace vk
