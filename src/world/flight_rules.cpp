// The timing, speed and altitude rules of a troop's flight, and the alarms a flyer raises.
#include "world/flight.h"
#include "world/hex.h"
#include "world/slot_ends.h"
#include "world/target_pos.h"
#include "world/world.h"

namespace vk {

bool cur_troop_is_player() {
  return cur_troop.side == opt_block.player_side;
}

bool town_index_valid(int a) {
  return a >= 0 && a < TOWN_COUNT;
}

// A side off the table has no ally, which no record's side can equal.
constexpr int NO_ALLY = 1000;
// Sides are 1-based into side_table; a side of 0 or past SIDE_COUNT gets NO_ALLY, so only a == s
// counts as friendly to it.
hostile_to_side::hostile_to_side(int s)
    : side(s), ally(s >= 1 && s <= SIDE_COUNT ? side_table[s - 1].ally : NO_ALLY) {}

bool side_hostile(int a, int s) {
  return hostile_to_side(s)(a);
}

bool order_fits_time(uint8_t order) {
  // An order with neither the day nor the night bit fits every hour; otherwise the bit that
  // matches night_of of the current hour decides.
  if ((order & (ORDER_DAY | ORDER_NIGHT)) == 0) return true;
  return night_of(map_hdr.hour) ? (order & ORDER_NIGHT) != 0 : (order & ORDER_DAY) != 0;
}

void troop_move_wait_set() {
  troop_rec& t = cur_troop;
  if (t.speed_mode == SPEED_STOP) return;
  // The wait starts from the ticks per hex of the current speed and is then shaped by the flight
  // state. For example, full ticks 10 while landing give 10 / 2 + 3 = 8, and a descent at a base
  // of 3 or less gives 1.
  int base = t.speed_mode == SPEED_CRUISE ? t.ticks_cruise : t.ticks_full;
  int w = base;
  switch (t.flight_state) {
    case FLIGHT_TAKEOFF: w = base + t.climb[0] * 6; break;
    case FLIGHT_LANDING: w = base / 2 + 3; break;
    case FLIGHT_CLIMB:
      // The climb cost is indexed by the current altitude 1 to 3; any other altitude keeps the
      // plain base.
      if (t.alt >= 1 && t.alt <= 3) w = base + t.climb[t.alt - 1] * 6;
      break;
    case FLIGHT_DESCEND: w = base <= 3 ? 1 : base - 3; break;
    case FLIGHT_GLIDE: w = base + 2; break;
    default: break;
  }
  // The tank delay is added after the state rule, and the cap of 250 keeps the sum within the byte
  // of move_wait.
  w += t.tank_delay;
  t.move_wait = static_cast<uint8_t>(w > 250 ? 250 : w);
}

void troop_speed_alt_set() {
  troop_rec& t = cur_troop;
  int dx = t.dest_a, dy = t.dest_b;
  // A negative band means the destination has no position: the distance is then 0, and only the
  // speed is set.
  int band = target_pos_get(t.dest_kind, &dx, &dy);
  int dist =
      band >= 0 ? hex_distance(t.x, t.y, static_cast<int16_t>(dx), static_cast<int16_t>(dy)) : 0;
  switch (t.phase) {
    case PHASE_MOVE:
    case PHASE_OUT: t.speed_mode = SPEED_CRUISE; break;
    case PHASE_RETURN:
      // Full speed on the way back only when at least 4 hexes to spare remain after reaching home.
      t.speed_mode = home_spare_range() >= 4 ? SPEED_FULL : SPEED_CRUISE;
      if (band >= 0) {
        // The descent starts 1 hex out from above low, or 2 hexes out from high, and returns
        // before the altitude rule below can overrule it.
        if ((dist <= 1 && t.alt > ALT_LOW) || (dist <= 2 && t.alt == ALT_HIGH)) {
          t.flight_state = FLIGHT_DESCEND;
          return;
        }
        if (dist == 0) return;
      }
      break;
    case PHASE_TARGET:
      t.speed_mode = SPEED_CRUISE;
      // An escort of a troop flies at full speed while it is more than one hex from the troop it
      // escorts.
      if (mission_of(t) == mission_kind::escort && t.target_kind == KIND_TROOP) {
        int ex = t.target_a, ey = t.target_b;
        if (target_pos_get(t.target_kind, &ex, &ey) >= 0 &&
            hex_distance(t.x, t.y, static_cast<int16_t>(ex), static_cast<int16_t>(ey)) > 1)
          t.speed_mode = SPEED_FULL;
      }
      break;
    case PHASE_COMBAT: t.speed_mode = SPEED_FULL; break;
    case PHASE_HOME: t.speed_mode = home_spare_range() >= 3 ? SPEED_FULL : SPEED_CRUISE; break;
    default: break;
  }
  if (band < 0) return;
  int want = band;
  // A ground target is flown at low altitude; band 0 leaves the altitude to the mission.
  if (want == ALT_GROUND) want = ALT_LOW;
  if (want == 0) {
    want = mission_of(t) == mission_kind::high_bomb  ? ALT_HIGH
           : mission_of(t) == mission_kind::low_bomb ? ALT_LOW
                                                     : ALT_MID;
  }
  if (want < t.alt)
    t.flight_state = FLIGHT_DESCEND;
  else if (want == t.alt) {
    if (t.flight_state == FLIGHT_CLIMB || t.flight_state == FLIGHT_DESCEND)
      t.flight_state = FLIGHT_NORMAL;
  } else {
    t.flight_state = FLIGHT_CLIMB;
  }
}

int home_spare_range() {
  const troop_rec& t = cur_troop;
  // With no full-speed burn or no valid home airport there is nothing to spare.
  if (t.fuel_full == 0 || t.airport < 0 || t.airport >= TOWN_COUNT) return 0;
  int px, py;
  troop_hex_of(t, &px, &py);
  int sum = 0;
  // Entries 8 to 15 of the route form the way home. The legs run from the troop's hex through each
  // waypoint still ahead to the airport: 3 hexes to a waypoint and 5 on to the airport make sum 8,
  // so need is (8 + 2) * fuel_cruise.
  for (int i = 8; i < 16; ++i) {
    int wx = t.route[i][0], wy = t.route[i][1];
    if (wx & 0x80) continue;  // passed, or free (ROUTE_FREE)
    sum += hex_distance(static_cast<int16_t>(px), static_cast<int16_t>(py),
                        static_cast<int16_t>(wx), static_cast<int16_t>(wy));
    px = wx;
    py = wy;
  }
  const town_rec& port = town_table[t.airport];
  sum += hex_distance(static_cast<int16_t>(px), static_cast<int16_t>(py), port.x, port.y);
  long need = static_cast<long>(sum + 2) * t.fuel_cruise;
  long have = static_cast<long>(t.fuel) + t.tank_fuel;
  if (have < need) return 0;
  // The spare fuel is counted in full-speed hexes: have 100, need 60 and fuel_full 10 give 4.
  return static_cast<int>((have - need) / t.fuel_full);
}

void flyer_alarms_raise(int x, int y, int side, int band, int kind, int index) {
  const hostile_to_side hostile(side);
  const int16_t fx = static_cast<int16_t>(x), fy = static_cast<int16_t>(y);
  // Every test is a plain read, so the rarest come first: few troops are interceptors.
  for (int i = 0, end = troops_end(); i < end; ++i) {
    troop_rec& t = troop_table[i];
    // Only grounded interceptors that stand by at a fitting hour are alerted, and the radius is
    // measured from their airport, not from the troop.
    if (mission_of(t) != mission_kind::intercept || t.radius == 0 || t.mission_state != MSTATE_NONE)
      continue;
    if (t.side == 0 || t.planes == 0 || t.alt != 0 || !hostile(t.side)) continue;
    if (!order_fits_time(t.order) || t.airport < 0 || t.airport >= TOWN_COUNT) continue;
    const town_rec& port = town_table[t.airport];
    if (hex_distance(port.x, port.y, fx, fy) <= t.radius) t.mission_state = MSTATE_ALERT;
  }
  // Bases react only to flyers in bands 1 to 4 with an index they can store as a target.
  if (band < 1 || band > 4 || index < 0 || index >= REF_NONE) return;
  for (int i = 0, end = bases_end(); i < end; ++i) {
    base_rec& b = base_table[i];
    const base_mount_rec& m = b.mounts[1];
    // Most bases stand ready and far away: no hex is nearer than its rows are apart, which
    // settles them first, the distance last.
    const int rows = b.y > fy ? b.y - fy : fy - b.y;
    if (rows > m.range || m.range == 0) continue;
    if (m.ammo == 0 || b.reload[1] != 0 || b.order_state != FIRE_NONE) continue;
    if (b.side == 0 || b.count == 0 || b.x < 0 || !hostile(b.side)) continue;
    if (hex_distance(b.x, b.y, fx, fy) > m.range) continue;
    // A mount with no hit chance at this band leaves the base without an order.
    if (m.hit[band - 1] == 0) continue;
    b.order_state = FIRE_AUTO;
    b.order_kind = static_cast<uint8_t>(kind);
    b.order_a = REF_INDEXED;
    b.order_b = static_cast<uint8_t>(index);
  }
}

}  // namespace vk
