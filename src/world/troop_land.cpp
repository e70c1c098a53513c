// A troop back on its airport: off the map, tired by its mission, and either rested or sent out
// again on the same order.
#include "world/casualties.h"
#include "world/fight_rules.h"
#include "world/flight.h"
#include "world/mission.h"
#include "world/world.h"

namespace vk {

// Takes the current troop off the map: its position, altitude, flight and mission state,
// destination, trail and target are cleared, the record is stored and the old hex's troop flag
// refreshed, then the mission's landing fatigue is added through sat_u8. An intercept troop within
// the fatigue limit whose order fits the time is serviced for 180 and keeps its mission, with no
// take-off time. A defend troop that also keeps its condition above damage_return, before hour 14
// by day or in hours 0–1 or from 7 at night, is set to take off 32 minutes on (13:40 gives 14:12),
// against its planned target with its live waypoints reopened. Every other troop rests and gains 1
// experience.
void troop_land() {
  troop_rec& t = cur_troop;
  int ox = t.x, oy = t.y;
  t.x = -1;
  t.y = -1;
  t.alt = ALT_NONE;
  t.flight_state = FLIGHT_NORMAL;
  t.mission_state = MSTATE_NONE;
  t.phase = PHASE_MOVE;
  t.speed_mode = SPEED_STOP;
  t.seen = 0;
  t.dest_kind = KIND_NONE;
  t.dest_a = t.dest_b = REF_NONE;
  t.line_x = t.line_y = COORD_NONE;
  t.prev_x = t.prev_y = t.prev2_x = t.prev2_y = COORD_NONE;
  t.target_kind = KIND_NONE;
  t.target_a = t.target_b = REF_NONE;
  cur_troop_store();
  hex_flags_refresh(ox, oy, HEX_TROOP);

  t.fatigue = sat_u8(t.fatigue + mission_info(mission_of(t)).land_fatigue);

  int hour = map_hdr.hour;
  bool night = night_of(hour) != 0;
  if (mission_of(t) == mission_kind::intercept && t.fatigue <= FATIGUE_LIMIT &&
      order_fits_time(t.order)) {
    t.service_wait = 180;
    t.take_off_min = TAKE_OFF_NONE;
    return;
  }
  if (mission_of(t) == mission_kind::defend) {
    const int pct = troop_condition(t);
    bool time_ok = night ? (hour < 2 || hour > 6) : hour < 14;
    if (t.fatigue <= FATIGUE_LIMIT && pct > t.damage_return && time_ok &&
        order_fits_time(t.order)) {
      t.service_wait = 180;
      t.take_off_hour = map_hdr.hour;
      t.take_off_min = map_hdr.minute;
      clock_add_minutes(&t.take_off_hour, &t.take_off_min, 32);
      t.target_kind = t.plan_kind;
      t.target_a = t.plan_a;
      t.target_b = t.plan_b;
      // Only live waypoints are un-passed: an empty one must stay empty.
      constexpr auto UNPASS = static_cast<uint8_t>(~ROUTE_PASSED);
      for (int i = 0; i < 8; ++i) {
        if (t.route[i][0] == ROUTE_FREE) continue;
        t.route[i][0] &= UNPASS;
        if (t.route[i][1] != ROUTE_FREE) t.route[i][1] &= UNPASS;
      }
      return;
    }
    t.take_off_hour = TAKE_OFF_NONE;
    t.take_off_min = TAKE_OFF_NONE;
  }
  mission_set(t, mission_kind::rest);
  cur_troop_exp_add(1);
}

}  // namespace vk
