// The command window of one of the player's troops in the planning phase: mission and standing
// order, target, course and take-off time, return thresholds and radius, the troop's data
// windows, the map, and clicks on the other objects of the map.
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "mapview/map_view.h"
#include "mapview/overlays.h"
#include "mapview/panel.h"
#include "screens/object_windows.h"
#include "screens/orders.h"
#include "screens/troop_window.h"
#include "toolkit/window_table.h"
#include "world/plane.h"
#include "world/target_pos.h"
#include "world/world.h"

namespace vk {

namespace {

enum : int { TM_COUNT = TWS_OWN, TM_ESCORT };
// Where a target pick was opened from.
enum : int { TARGET_FROM_ITEM = 0, TARGET_FROM_MISSION = 1 };

const int plan_lit_fields[] = {3, 5, 6, 7, 9, 10, 11, 12, 13, 19, 25, -1};

// The planning window: the command windows' shared record, and whether the escort fight is
// checked when the window closes (a raid's mission when it opened).
struct plan_window : troop_win_rec {
  bool escort_check = false;
};
plan_window tm{};

void fields_draw(int from, int to) {
  for (int k = from; k <= to; ++k) troop_panel_field_draw(k);
}

constexpr int ORDER_BITS = TW_STORE | TW_ROUTE | TW_FIELD | TW_COUNT;

void run_child(tw_child c) {
  tm.child = c;
  tm.state = TWS_CHILD;
}

void show(const char* text) {
  tm.text = text;
  run_child(TWC_ERROR);
}

bool planning_hour() {
  return map_hdr.minute == 0 && (map_hdr.hour == 6 || map_hdr.hour == 18);
}

// A mission chosen: the orders that go with it.
void mission_chosen(mission_kind m) {
  troop_rec& t = cur_troop;
  troop_orders_clear();
  mission_set(t, m);
  tm.bits |= TW_COUNT;
  t.radius = 0;
  t.take_off_min = 0;
  troop_orders_clear();
  if (m == mission_kind::rest) {
    fields_draw(8, 15);
    tm.bits |= ORDER_BITS;
    return;
  }
  troop_rearm();
  if (t.fuel < t.fuel_max) {
    t.order = 0;
    mission_set(t, mission_kind::rest);
    fields_draw(8, 15);
    tm.bits |= ORDER_BITS;
    show("燃料がありません");
    return;
  }
  if (t.damage_return == RETURN_IGNORE) t.damage_return = 50;
  if (t.fuel_return == RETURN_IGNORE) t.fuel_return = FUEL_RETURN_AUTO;
  switch (m) {
    case mission_kind::escort:
    case mission_kind::defend:
    case mission_kind::patrol:
    case mission_kind::feint:
      if (t.radius == 0) t.radius = 5;
      break;
    case mission_kind::intercept:
      t.target_kind = t.plan_kind = KIND_TOWN;
      t.target_a = t.plan_a = REF_INDEXED;
      t.target_b = t.plan_b = static_cast<uint8_t>(t.airport & 0xff);
      t.mission_state = MSTATE_NONE;
      t.radius = 0;
      t.take_off_min = t.order_min = 255;
      break;
    case mission_kind::rest:
    case mission_kind::high_bomb:
    case mission_kind::bomb:
    case mission_kind::low_bomb:
    case mission_kind::transfer: t.radius = 0; break;
  }
  t.order_hour = t.take_off_hour;
  t.order_min = t.take_off_min;
  fields_draw(8, 13);
  fields_draw(17, 22);
  tm.bits |= ORDER_BITS;
  if (m != mission_kind::intercept) {
    tm.c = TARGET_FROM_MISSION;
    run_child(TWC_TARGET);
  }
}

// A choice of the window: the child it runs, or the work done at once.
void item_chosen(int item) {
  troop_rec& t = cur_troop;
  tm.last = item;
  if (troop_win_common_item(tm, item)) {
    tm.state = TWS_CHILD;
    return;
  }
  switch (item) {
    case TW_ITEM_MISSION:
      if (t.alt != 0)
        run_child(TWC_OFF_MENU);
      else if (t.fatigue >= 50)
        show("疲労がたまっています");
      else
        run_child(TWC_MISSION);
      return;
    case TW_ITEM_TARGET:
      if (t.alt != 0) {
        show("飛行中です");
      } else if (mission_of(t) == mission_kind::rest) {
        show("作戦を決めてください");
      } else if (mission_of(t) == mission_kind::intercept) {
        beep(1);
      } else if (line_map_on()) {
        run_child(TWC_POINT_SEL_MENU);
      } else {
        tm.c = TARGET_FROM_ITEM;
        run_child(TWC_TARGET);
      }
      return;
    case TW_ITEM_TAKE_OFF:
      if (mission_of(t) == mission_kind::intercept) {
        beep(1);
      } else if (planning_hour() && mission_of(t) != mission_kind::rest && t.alt == 0) {
        tm.a = t.take_off_hour * 12 + t.take_off_min / 5;
        run_child(TWC_TIME);
      } else if (t.dest_kind != KIND_NONE) {
        troop_hex_get(&tm.a, &tm.b);
        tm.c = t.dest_a;
        tm.d = t.dest_b;
        if (target_pos_get(t.dest_kind, &tm.c, &tm.d) < 0) {
          beep(1);
          return;
        }
        run_child(TWC_ROUTE_CHECK);
      } else {
        beep(1);
      }
      return;
    case TW_ITEM_FUEL:
    case TW_ITEM_RANGE:
      tm.a = 280;
      run_child(TWC_FUEL);
      return;
    case TW_ITEM_PLAN_FUEL: run_child(TWC_PLAN_FUEL); return;
    case TW_ITEM_MAIN: {
      int hx = 0, hy = 0;
      if (!troop_win_click_hex(&hx, &hy)) return;
      tm.a = hx;
      tm.b = hy;
      if (line_map_on()) {
        tm.c = menu_mouse_x / 8;
        tm.d = menu_mouse_y;
        run_child(TWC_COURSE);
      } else {
        run_child(TWC_POINT_MENU);
      }
      return;
    }
    default: return;
  }
}

// A child ended with result r: the follow-up. False when the window has closed.
bool child_done(int16_t r) {
  troop_rec& t = cur_troop;
  const tw_child c = tm.child;
  tm.state = TWS_AFTER;
  switch (c) {
    case TWC_OFF_MENU:
      if (r == 0) {
        cur_troop_abort();
        fields_draw(8, 15);
        tm.bits |= ORDER_BITS;
      }
      break;
    case TWC_MISSION:
      if (r >= 0 && r < MISSION_COUNT) mission_chosen(static_cast<mission_kind>(r));
      break;
    case TWC_TARGET:
      if (tm.c == TARGET_FROM_MISSION) {
        if (r == -1) {
          // No target: the troop stays at rest with nothing left of the order.
          troop_orders_clear();
          t.order = 0;
          mission_set(t, mission_kind::rest);
          fields_draw(8, 15);
        } else {
          fields_draw(12, 13);
        }
        tm.bits |= ORDER_BITS;
        break;
      }
      [[fallthrough]];
    case TWC_POINT_SEL_MENU:
      if (r != -1) {
        fields_draw(12, 13);
        tm.bits |= ORDER_BITS;
      }
      break;
    case TWC_TIME:
      // The time entry covers the half day from the phase on; anything else is not stored.
      if (r >= 0 && r < 24 * 12 + 6 * 12) {
        t.take_off_min = static_cast<uint8_t>((r % 12) * 5);
        t.take_off_hour = static_cast<uint8_t>((r / 12) % 24);
        t.order_min = t.take_off_min;
        t.order_hour = t.take_off_hour;
        tm.bits |= TW_STORE | TW_FIELD;
        // The times along the route change with the take-off: the map is drawn again under
        // the route, so that no old time is left beneath a new one.
        if (line_map_on()) tm.bits |= TW_ROUTE;
      }
      break;
    case TWC_COURSE:
      if (r != -1) {
        fields_draw(12, 13);
        tm.bits |= TW_ROUTE;
        break;
      }
      run_child(TWC_POINT_MENU);
      break;
    default:
      if (troop_win_common_done(tm, r, TW_STORE | TW_ROUTE | TW_FIELD) == TWD_CLOSED) return false;
      break;
  }
  if (tm.state == TWS_AFTER) tm.child = TWC_NONE;
  return true;
}

void plan_opened() {
  tm.escort_check = mission_info(mission_of(cur_troop)).raid;
  route_change_count = 0;
  tm.last = -1;
}

void plan_dead_closed() {
  picked_kind = PICKED_NONE;
  picked_index = 0;
  return_town = 0;
}

bool plan_leave() {
  troop_win_close(true);
  if (tm.escort_check) {
    tm.state = TM_ESCORT;
    return false;
  }
  step_end();
  return true;
}

void plan_after() {
  troop_win_requests(tm);
  if ((tm.bits & TW_COUNT) || route_change_count != 0) {
    route_change_count = 0;
    tm.state = TM_COUNT;
    return;
  }
  if (tm.bits & TW_SUBMAP) sub_map_draw();
  tm.bits = 0;
  tm.state = TWS_MENU;
}

const troop_win_ops plan_ops = {plan_lit_fields, plan_opened, plan_dead_closed, item_chosen,
                                child_done,      plan_leave,  plan_after};

}  // namespace

void troop_menuS(int index, int flag) {
  step_begin();
  if (step_enter(ID_troop_menuS)) {
    tm = plan_window{};
    if (index < 0 || index >= TROOP_COUNT) {
      step_end();
      return;
    }
    tm.index = index;
    tm.flag = flag;
  }
  for (;;) {
    if (troop_win_states(tm, plan_ops)) return;
    switch (tm.state) {
      case TM_COUNT:
        step_push();
        misson_count();
        if (!step_pop()) return;
        if (tm.bits & TW_SUBMAP) sub_map_draw();
        tm.bits = 0;
        tm.state = TWS_MENU;
        break;
      case TM_ESCORT:
        step_push();
        escort_fight();
        if (!step_pop()) return;
        if (line_map_on()) map_redraw();
        step_end();
        return;
      default: step_end(); return;
    }
  }
}

}  // namespace vk
