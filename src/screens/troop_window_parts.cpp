// The pieces both troop command windows are built from: the panel and its items, the
// cross-hair, the data windows behind the panel's fields, the map moves, and what a click on
// another object of the map opens.
#include "engine/sprite.h"
#include "engine/step.h"
#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "mapview/overlays.h"
#include "mapview/panel.h"
#include "screens/data_sheets.h"
#include "screens/object_windows.h"
#include "screens/orders.h"
#include "screens/troop_window.h"
#include "toolkit/number_input.h"
#include "toolkit/window_table.h"
#include "world/options.h"
#include "world/target_pos.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

// Read again after every map change in this file, because the troop's route is drawn only while
// this view bit is set.
bool line_map_on() {
  return (opt_block.view_flags & VIEW_LINE_MAP) != 0;
}

// Draws four lines, each starting a pixel or two off (x, y) on one diagonal and ending at a fixed
// screen point. For a point at (300, 200), the first line starts at (298, 198).
void crosshair_draw(int x, int y) {
  overlay_line(x - 2, y - 2, 145, 35, 15);
  overlay_line(x + 1, y - 2, 630, 35, 15);
  overlay_line(x + 2, y + 2, 630, 392, 15);
  overlay_line(x - 2, y + 2, 145, 392, 15);
}

// Resets the per-open fields first, so a reopened window starts with no last item, no requests, no
// child and no cross-hair. The panel is drawn before the aircraft check, so a troop without
// aircraft still shows its panel. Every item rectangle is an offset from window_base.
bool troop_win_open(troop_win_rec& w, int index, int flag, const int* lit_fields) {
  w.index = index;
  w.flag = flag;
  w.last = -1;
  w.bits = 0;
  w.child = TWC_NONE;
  w.cross_x = w.cross_y = -1;
  troop_panel_items_set();
  troop_panel_draw(index);
  // Returns before the tool buttons and map items exist, so the TWS_DEAD state works with the
  // panel alone.
  if (cur_troop.planes == 0) return false;
  const int base = window_base;
  window_rect_set(base + TW_ITEM_DETAIL, 0, 0, 22, 16);
  item_set_tool(base + TW_ITEM_DETAIL, 62);
  window_rect_set(base + TW_ITEM_LINE, 24, 0, 46, 16);
  item_set_tool(base + TW_ITEM_LINE, 60);
  map_screen_rects_set(base + TW_ITEM_MAIN);
  scratch_troop = cur_troop;
  if (line_map_on()) troop_route_draw();
  // Walks at most 20 entries and stops at the first negative one. An x1 that holds RECT_NO_HILITE
  // loses it only once, so opening twice does not subtract twice. For example, {9, 11, -1} lights
  // items base+9 and base+11.
  for (int i = 0; i < 20 && lit_fields[i] >= 0; ++i) {
    const int e = base + lit_fields[i];
    if (window_table[e].x1 >= RECT_NO_HILITE) window_table[e].x1 -= RECT_NO_HILITE;
    item_set_swap(e);
  }
  // A cross-hair point is kept only when flag is set and hex_to_screen returns 0. Otherwise
  // cross_x stays -1 and troop_win_states goes straight to TWS_MENU.
  if (flag) {
    int hx = 0, hy = 0, x = 0, y = 0;
    troop_hex_get(&hx, &hy);
    if (hex_to_screen(hx, hy, &x, &y) == 0) {
      w.cross_x = x;
      w.cross_y = y;
    }
  }
  return true;
}

void troop_win_cross_draw(const troop_win_rec& w) {
  if (w.cross_x >= 0) crosshair_draw(w.cross_x, w.cross_y);
}

// Called once per step from TWS_CHILD. Data windows return 0, so only the menus and inputs give a
// result that troop_win_common_done or the window's child_done reads. Any other child, TWC_NONE
// included, ends the step routine.
int16_t troop_win_run(troop_win_rec& w) {
  switch (w.child) {
    case TWC_WAIT_KEY: return def_time_mouse_key(w.a);
    case TWC_UNIT_DATA: unit_data_window(cur_troop.type, 0); return 0;
    case TWC_LEVEL: troop_level_window(17, 100); return 0;
    case TWC_DATA: troop_data_window(); return 0;
    case TWC_SPEED: troop_speed_window(17, 250); return 0;
    case TWC_FUEL: troop_fuel_window(17, w.a); return 0;
    case TWC_WEAPON: troop_weapon_window(16, 280, 0); return 0;
    case TWC_TIRED: tiredness_window(17, 170); return 0;
    case TWC_PLAN_FUEL: misson_fuel_window(17, 310); return 0;
    case TWC_SUB_MAP: sub_map_menu(); return 0;
    case TWC_MAIN_DRAG: main_map_menu(); return 0;
    // The scroll amount depends on the scale: 30 on the detail scale, otherwise 7 across and 10
    // down.
    case TWC_XROLL: view_map_xroll(detail_scale() ? 30 : 7, window_base + TW_ITEM_HBAR); return 0;
    case TWC_YROLL: view_map_yroll(detail_scale() ? 30 : 10, window_base + TW_ITEM_VBAR); return 0;
    // The result packs the kind in its low byte and the index in the next byte, or is -1;
    // troop_win_object unpacks it.
    case TWC_POINT_MENU: return point_menu(w.a, w.b, PICK_ALL);
    case TWC_TROOP_WINDOW: troop_window(w.a); return 0;
    case TWC_BASE_WINDOW: base_window(w.a); return 0;
    case TWC_SALVO_WINDOW: missail_window(w.a); return 0;
    case TWC_TOWN_WINDOW: town_window(w.a); return 0;
    case TWC_UFO_WINDOW: ufo_window(w.a); return 0;
    case TWC_ROUTE_CHECK: route_check_map(w.a, w.b, w.c, w.d); return 0;
    case TWC_DAMAGE: return damage_revel(17, 220);
    case TWC_FUEL_RETURN: return empty_rebel(17, 220);
    // 15 is also the largest radius that troop_win_common_done accepts when it stores the result.
    case TWC_RADIUS: return def_suji_input(17, 220, cur_troop.radius, 15, 0, "迎撃半径");
    case TWC_OFF_MENU: return command_off_menu(1, 180);
    case TWC_MISSION: return unit_command_menu(17, 150, cur_troop.roles);
    case TWC_ERROR: error_window(w.text); return 0;
    case TWC_TARGET: return command_to_point();
    case TWC_POINT_SEL_MENU: return point_sel_menu(1, 240);
    case TWC_TIME: return time_input(16, 240, w.a);
    case TWC_COURSE: return course_menu(w.a, w.b, w.c, w.d);
    case TWC_COUNT: return misson_count();
    case TWC_ESCORT: return escort_fight();
    case TWC_MISSION_POINT: misson_point_menu(); return 0;
    default: step_end(); return 0;
  }
}

// True means a child was set and must run next. False covers both unknown items and the toggles,
// which take effect here at once. The sub map opens only on the detail scale.
bool troop_win_common_item(troop_win_rec& w, int item) {
  switch (item) {
    case TW_ITEM_TYPE: w.child = TWC_UNIT_DATA; return true;
    case TW_ITEM_LEVEL: w.child = TWC_LEVEL; return true;
    case TW_ITEM_NAME: w.child = TWC_DATA; return true;
    case TW_ITEM_SPEED: w.child = TWC_SPEED; return true;
    case TW_ITEM_FATIGUE: w.child = TWC_TIRED; return true;
    case TW_ITEM_DAMAGE: w.child = TWC_DAMAGE; return true;
    case TW_ITEM_FUEL_RETURN: w.child = TWC_FUEL_RETURN; return true;
    case TW_ITEM_RADIUS: w.child = TWC_RADIUS; return true;
    case TW_ITEM_SUB:
      if (!detail_scale()) return false;
      w.child = TWC_SUB_MAP;
      return true;
    case TW_ITEM_HBAR: w.child = TWC_XROLL; return true;
    case TW_ITEM_VBAR: w.child = TWC_YROLL; return true;
    case TW_ITEM_DETAIL:
    case TW_ITEM_SCALE:
      view_detail_toggle();
      if (line_map_on()) troop_route_draw();
      return false;
    case TW_ITEM_LINE:
      view_line_map_toggle();
      if (line_map_on()) troop_route_draw();
      return false;
    default:
      // All four weapon items, 20 to 23, open the same weapon window.
      if (item >= TW_ITEM_WEAPON_FIRST && item <= TW_ITEM_WEAPON_LAST) {
        w.child = TWC_WEAPON;
        return true;
      }
      return false;
  }
}

// TWD_OTHER leaves the child to the window's own handling. A result of -1 leaves a threshold
// unchanged, and a radius outside 0..15 is ignored. The caller passes radius_bits, so each window
// chooses what gets redrawn.
troop_win_done troop_win_common_done(troop_win_rec& w, int16_t r, int radius_bits) {
  troop_rec& t = cur_troop;
  switch (w.child) {
    case TWC_DAMAGE:
      if (r != -1) t.damage_return = static_cast<uint8_t>(r);
      w.bits |= TW_FIELD;
      return TWD_DONE;
    case TWC_FUEL_RETURN:
      if (r != -1) t.fuel_return = static_cast<uint8_t>(r);
      w.bits |= TW_FIELD;
      return TWD_DONE;
    case TWC_RADIUS:
      if (r >= 0 && r <= 15) t.radius = static_cast<uint8_t>(r);
      w.bits |= radius_bits;
      return TWD_DONE;
    case TWC_ROUTE_CHECK:
    case TWC_SUB_MAP:
    case TWC_MAIN_DRAG:
      if (line_map_on()) troop_route_draw();
      return TWD_DONE;
    case TWC_XROLL:
    case TWC_YROLL:
      if (line_map_on()) {
        troop_route_draw();
        w.bits |= TW_ROUTE;
      }
      return TWD_DONE;
    case TWC_POINT_MENU:
      // troop_win_object has already replaced w.child. When it named a window or a drag, TWS_CHILD
      // runs it next; otherwise the state stays as it was.
      if (!troop_win_object(w, r)) {
        if (w.child != TWC_NONE) w.state = TWS_CHILD;
        return TWD_DONE;
      }
      break;
    case TWC_TOWN_WINDOW:
      // A town window counts only when an own troop was picked inside it; any other outcome simply
      // returns here.
      if (!troop_win_own_picked()) return TWD_DONE;
      break;
    default: return TWD_OTHER;
  }
  // Another own troop was picked: the window closes and the shell opens that troop's.
  troop_win_close(false);
  step_end();
  return TWD_CLOSED;
}

bool troop_win_click_hex(int* hx, int* hy) {
  return mouse_to_hex(hx, hy) == 0;
}

// The low byte is the kind and the next byte the index, so 0x0305 gives kind 5 and index 3. A
// result of -1, or an unknown kind, starts a main map drag, except on the detail scale.
bool troop_win_object(troop_win_rec& w, int16_t picked) {
  w.child = TWC_NONE;
  if (picked == -1) {
    if (!detail_scale()) w.child = TWC_MAIN_DRAG;
    return false;
  }
  const int kind = picked & 0xff;
  const int index = (picked >> 8) & 0xff;
  w.a = index;
  switch (kind) {
    case KIND_TROOP:
      // An own troop is not opened inside this window. Its pick goes into picked_kind and
      // picked_index, and the caller then closes this window with troop_win_close(false), which
      // keeps that pick.
      if (index < TROOP_COUNT && troop_table[index].side == opt_block.player_side) {
        picked_kind = KIND_TROOP;
        picked_index = static_cast<int16_t>(index);
        return_town = 0;
        return true;
      }
      w.child = TWC_TROOP_WINDOW;
      break;
    case KIND_BASE: w.child = TWC_BASE_WINDOW; break;
    case KIND_MISSILE: w.child = TWC_SALVO_WINDOW; break;
    case KIND_TOWN: w.child = TWC_TOWN_WINDOW; break;
    case KIND_UFO: w.child = TWC_UFO_WINDOW; break;
    default:
      if (!detail_scale()) w.child = TWC_MAIN_DRAG;
      break;
  }
  return false;
}

// The range checks guard the table read, because picked_index is a shared value that
// troop_win_close also writes.
bool troop_win_own_picked() {
  return picked_kind == KIND_TROOP && picked_index >= 0 && picked_index < TROOP_COUNT &&
         troop_table[picked_index].side == opt_block.player_side;
}

// With clear_pick, a pending return_town (stored as the index plus one, 0 for none) becomes a town
// pick; return_town 4 picks town 3. Without clear_pick, the pick made by troop_win_object
// survives.
void troop_win_close(bool clear_pick) {
  if (clear_pick) {
    picked_kind = PICKED_NONE;
    picked_index = 0;
    if (return_town != 0) {
      picked_kind = KIND_TOWN;
      picked_index = static_cast<int16_t>(return_town - 1);
      return_town = 0;
    }
  }
  troop_panel_close();
  window_level_pop();
  if (line_map_on()) map_redraw();
}

// w.bits is left as it is here. The field is drawn only when w.last names an item, and w.last is
// then reset, so each request draws that field once.
void troop_win_requests(troop_win_rec& w) {
  if (w.bits & TW_STORE) cur_troop_store();
  if (w.bits & TW_ROUTE) main_map_route_draw();
  if ((w.bits & TW_FIELD) && w.last >= 0) {
    troop_panel_field_draw(w.last);
    w.last = -1;
  }
}

// Each wait sits between step_push and step_pop. A false step_pop returns true at once with
// w.state unchanged, so the next call repeats that same wait.
bool troop_win_states(troop_win_rec& w, const troop_win_ops& ops) {
  for (;;) {
    switch (w.state) {
      case TWS_OPEN:
        if (!troop_win_open(w, w.index, w.flag, ops.lit_fields)) {
          w.state = TWS_DEAD;
          break;
        }
        if (ops.opened) ops.opened();
        // TWS_CROSS is used only when troop_win_open found a screen point for the troop.
        w.state = w.cross_x >= 0 ? TWS_CROSS : TWS_MENU;
        break;
      case TWS_DEAD:
        // An annihilated troop has no orders: its panel stays until a click.
        step_push();
        def_time_mouse_key(0);
        if (!step_pop()) return true;
        if (ops.dead_closed) ops.dead_closed();
        troop_panel_close();
        window_level_pop();
        step_end();
        return true;
      case TWS_CROSS:
        troop_win_cross_draw(w);
        step_push();
        def_time_mouse_key(1);
        if (!step_pop()) return true;
        w.state = TWS_MENU;
        break;
      case TWS_MENU: {
        step_push();
        // w.last is passed in and keeps the last chosen item lit; a negative result comes from the
        // right button.
        const int16_t r = window_menu(w.last);
        if (!step_pop()) return true;
        if (r < 0) {
          if (ops.leave()) return true;
          break;
        }
        // The state is set before chosen runs, so chosen can replace it (with TWS_CHILD, for
        // example); otherwise the requests run next.
        w.state = TWS_AFTER;
        ops.chosen(r);
        break;
      }
      case TWS_CHILD: {
        step_push();
        const int16_t r = troop_win_run(w);
        if (!step_pop()) return true;
        if (!ops.child_done(r)) return true;
        break;
      }
      // The loop calls after again for as long as the state stays TWS_AFTER, so after must set the
      // next state.
      case TWS_AFTER: ops.after(); break;
      // TWS_OWN and every state above it return false, so the window can handle its own states.
      default: return false;
    }
  }
}

}  // namespace vk
