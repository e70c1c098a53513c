// The command window of one of the player's troops while the real-time phase is stopped: abort,
// return thresholds and radius, and the orders of the moment (stop, intercept an enemy, move a
// defence point); the data windows and the map as in the planning window.
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "mapview/map_view.h"
#include "mapview/overlays.h"
#include "mapview/panel.h"
#include "screens/object_windows.h"
#include "screens/orders.h"
#include "screens/troop_window.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/base.h"
#include "world/mission.h"
#include "world/options.h"
#include "world/plane.h"
#include "world/target_pos.h"
#include "world/world.h"

namespace vk {

namespace {

// The panel fields handed to the shared window code through real_ops; the list ends at -1, so any
// field added must go before it.
const int real_lit_fields[] = {3, 5, 6, 11, 12, 13, 19, -1};

// The one record of this window, shared by item_chosen, child_done and real_after; troop_menu
// clears it only on the first entry of the step.
troop_win_rec rm{};

// The child and the TWS_CHILD state are set together, since child_done reads rm.child to learn
// which child ended.
void run_child(tw_child c) {
  rm.child = c;
  rm.state = TWS_CHILD;
}

// The shared code handles the items it knows and has then set up its own child, so only the state
// changes here. An item that cannot go ahead returns with the state as it was, and the menu stays
// up.
void item_chosen(int item) {
  troop_rec& t = cur_troop;
  rm.last = item;
  if (troop_win_common_item(rm, item)) {
    rm.state = TWS_CHILD;
    return;
  }
  switch (item) {
    // The abort menu opens whether or not the troop is in the air.
    case TW_ITEM_MISSION: run_child(TWC_OFF_MENU); return;
    case TW_ITEM_TARGET:
      if (mission_of(t) != mission_kind::rest) run_child(TWC_MISSION_POINT);
      return;
    case TW_ITEM_TAKE_OFF:
      // The route check needs a destination; with none, or when cur_troop_dest_get fails, the item
      // does nothing.
      if (t.dest_kind == KIND_NONE) return;
      troop_hex_get(&rm.a, &rm.b);
      if (cur_troop_dest_get(&rm.c, &rm.d, 0) < 0) return;
      run_child(TWC_ROUTE_CHECK);
      return;
    case TW_ITEM_FUEL:
    case TW_ITEM_RANGE:
      rm.a = 250;
      run_child(TWC_FUEL);
      return;
    case TW_ITEM_MAIN: {
      // Only a click that falls on a hex opens the point menu; the hex goes straight into rm.a and
      // rm.b for the child.
      if (!troop_win_click_hex(&rm.a, &rm.b)) return;
      run_child(TWC_POINT_MENU);
      return;
    }
    default: return;
  }
}

// The state goes to TWS_AFTER first, so real_after runs next unless a follow-up opens another
// child. It returns false only when the shared handler reports the window closed.
bool child_done(int16_t r) {
  troop_rec& t = cur_troop;
  const tw_child c = rm.child;
  rm.state = TWS_AFTER;
  switch (c) {
    case TWC_OFF_MENU:
      // Result 0 confirms the abort. A flying troop aborts its mission, while a grounded one has
      // all its orders wiped; either way the mission is rest and the record is written back.
      if (r == 0) {
        mission_set(t, mission_kind::rest);
        if (t.alt != 0)
          mission_abort();
        else
          troop_orders_reset();
        cur_troop_store();
        for (int k = TROOP_FIELD_MISSION_STATE; k <= TROOP_FIELD_FLIGHT_STATE; ++k)
          troop_panel_field_draw(k);
        troop_panel_field_draw(TW_ITEM_PLAN_FUEL);
        // The route is drawn again as well as the fields, because the orders behind it are gone.
        rm.bits |= TW_ROUTE | TW_FIELD;
      }
      break;
    // Whatever the orders menu did, the take-off field is drawn again; its result is not checked.
    case TWC_MISSION_POINT:
      troop_panel_field_draw(TW_ITEM_TAKE_OFF);
      rm.bits |= TW_FIELD;
      break;
    default:
      // The other children go to the shared handler. Here it may request only route and field
      // redraws, never TW_STORE.
      if (troop_win_common_done(rm, r, TW_ROUTE | TW_FIELD) == TWD_CLOSED) return false;
      break;
  }
  // A follow-up that started another child keeps rm.child so that child runs; otherwise the
  // finished child is cleared.
  if (rm.state == TWS_AFTER) rm.child = TWC_NONE;
  return true;
}

bool real_leave() {
  troop_win_close(true);
  step_end();
  return true;
}

// There is no mission count step here, so route_change_count is left as it is and the window goes
// straight back to its menu.
void real_after() {
  troop_win_requests(rm);
  if (rm.bits & TW_SUBMAP) sub_map_draw();
  rm.bits = 0;
  rm.state = TWS_MENU;
}

// This window has no open or dead-closed hooks, so those two members are null.
const troop_win_ops real_ops = {real_lit_fields, nullptr,    nullptr,   item_chosen,
                                child_done,      real_leave, real_after};

}  // namespace

// This is called again on every frame of its step. The reset and the index check happen only on
// the first entry, and a bad index ends the step at once. When the shared state loop returns
// false, nothing is left to run and the step ends.
void troop_menu(int index, int flag) {
  step_begin();
  if (step_enter(ID_troop_menu)) {
    rm = troop_win_rec{};
    if (index < 0 || index >= TROOP_COUNT) {
      step_end();
      return;
    }
    rm.index = index;
    rm.flag = flag;
  }
  if (!troop_win_states(rm, real_ops)) step_end();
}

namespace {

// MP_OPEN builds and draws the menu, MP_MENU waits for a row, and the last two run the pick the
// row asked for.
enum point_step : int { MP_OPEN, MP_MENU, MP_INTERCEPT, MP_TARGET };
// The orders the menu can offer, in the order of their rows.
enum point_code : int { CODE_STOP, CODE_INTERCEPT, CODE_TARGET, CODE_COUNT };
// menu_box_close gets the same values, so it removes exactly the box that was opened.
constexpr int MP_COL = 1, MP_Y = 220, MP_WIDTH = 12;

// The orders menu: where it stands, the orders its rows offer and whether its box is up.
struct point_menu_state {
  point_step state = MP_OPEN;
  // codes[i] is the order shown on row i; only the first `rows` entries are valid.
  point_code codes[CODE_COUNT] = {};
  int rows = 0;
  bool box_open = false;
};
point_menu_state mp{};

const char* const mp_names[CODE_COUNT] = {"行動中止", "迎撃指示", "目標変更"};

// Row 0 is always the stop order. Escort, patrol and defend offer intercept only while flying, and
// the intercept mission only when service_wait is 0. Defend also offers a target change. For
// example, a grounded defending troop gets two rows: stop and target change.
void codes_collect() {
  const troop_rec& t = cur_troop;
  const bool flying = t.alt != 0;
  mp.rows = 0;
  mp.codes[mp.rows++] = CODE_STOP;
  switch (mission_of(t)) {
    case mission_kind::escort:
    case mission_kind::patrol:
      if (flying) mp.codes[mp.rows++] = CODE_INTERCEPT;
      break;
    case mission_kind::intercept:
      if (t.service_wait == 0) mp.codes[mp.rows++] = CODE_INTERCEPT;
      break;
    case mission_kind::defend:
      if (flying) mp.codes[mp.rows++] = CODE_INTERCEPT;
      mp.codes[mp.rows++] = CODE_TARGET;
      break;
    case mission_kind::rest:
    case mission_kind::high_bomb:
    case mission_kind::bomb:
    case mission_kind::low_bomb:
    case mission_kind::transfer:
    case mission_kind::feint: break;
  }
}

// Every exit of the menu comes through here. The box is closed only if it was opened, and the step
// always ends.
void mp_close() {
  if (mp.box_open) menu_box_close(MP_COL, MP_Y, MP_WIDTH, mp.rows);
  mp.box_open = false;
  step_end();
}

}  // namespace

// When step_pop returns false, a child is still waiting, and the routine returns to go on from the
// same state on a later frame.
void misson_point_menu() {
  step_begin();
  if (step_enter(ID_misson_point_menu)) {
    mp = point_menu_state{};
  }
  troop_rec& t = cur_troop;
  for (;;) {
    switch (mp.state) {
      case MP_OPEN:
        codes_collect();
        menu_box_open(MP_COL, MP_Y, MP_WIDTH, mp.rows);
        mp.box_open = true;
        for (int i = 0; i < mp.rows; ++i) {
          // Row i lies at MP_Y + 9 + 19·i (row 2 at y 267). Its item number is window_base + i,
          // which lets the menu's result be used as the row index.
          text_put_centred(MP_COL + 1, MP_Y + 9 + 19 * i, mp_names[mp.codes[i]], MP_WIDTH, 10, 15);
          text_last_item_set(window_base + i, 1);
        }
        mp.state = MP_MENU;
        break;
      case MP_MENU: {
        step_push();
        const int16_t r = window_menu(-1);
        if (!step_pop()) return;
        // A negative result or one past the rows closes the menu with nothing changed.
        if (r < 0 || r >= mp.rows) {
          mp_close();
          return;
        }
        const point_code code = mp.codes[r];
        // Stop sends the troop back to plain movement with no destination.
        if (code == CODE_STOP) {
          t.phase = PHASE_MOVE;
          t.dest_kind = KIND_NONE;
          t.dest_a = t.dest_b = REF_NONE;
          mp_close();
          return;
        }
        mp.state = code == CODE_INTERCEPT ? MP_INTERCEPT : MP_TARGET;
        break;
      }
      case MP_INTERCEPT:
        step_push();
        // Whatever attack_unit_sel returns, the menu closes after it.
        attack_unit_sel();
        if (!step_pop()) return;
        mp_close();
        return;
      case MP_TARGET: {
        int a = 0, b = 0;
        step_push();
        const int16_t kind = point_sel(&a, &b, PICK_POINT);
        if (!step_pop()) return;
        // Only a point pick on a hex in play is taken. The target always changes, but the
        // destination follows it only while the troop is in PHASE_TARGET.
        if (kind == KIND_POINT && hex_in_play(a, b)) {
          t.target_kind = KIND_POINT;
          t.target_a = static_cast<uint8_t>(a);
          t.target_b = static_cast<uint8_t>(b);
          if (t.phase == PHASE_TARGET) {
            t.dest_kind = KIND_POINT;
            t.dest_a = t.target_a;
            t.dest_b = t.target_b;
          }
        }
        mp_close();
        return;
      }
      default: mp_close(); return;
    }
  }
}

namespace {

// Side 0 never counts as an ally, even when player_ally is 0.
bool own_or_ally(int side) {
  return side == opt_block.player_side || (side != 0 && side == player_ally);
}

}  // namespace

// Picks repeat until an enemy troop or a missile salvo is chosen. The result is 0 once the
// destination is set and -1 on a cancel. It also returns -1 while a pick is still waiting, without
// ending the step.
int16_t attack_unit_sel() {
  step_begin();
  step_enter(ID_attack_unit_sel);
  troop_rec& t = cur_troop;
  for (;;) {
    int a = 0, b = 0;
    step_push();
    int kind = point_sel(&a, &b, PICK_TROOPS | PICK_MISSILES);
    if (!step_pop()) return -1;
    if (kind < 0) {
      step_end();
      return -1;
    }
    // A UFO pick is handled as a troop.
    if (kind == KIND_UFO) kind = KIND_TROOP;
    const bool troop = kind == KIND_TROOP && b >= 0 && b < TROOP_COUNT;
    const bool salvo = kind == KIND_MISSILE && b >= 0 && b < MISSILE_COUNT;
    // A pick with an index out of range starts again without a sound.
    if (!troop && !salvo) continue;
    if (troop && own_or_ally(troop_table[b].side)) {
      beep(1);  // an own or allied troop: the pick starts again
      continue;
    }
    t.dest_kind = static_cast<uint8_t>(kind);
    t.dest_a = REF_INDEXED;
    t.dest_b = static_cast<uint8_t>(b);
    t.phase = PHASE_COMBAT;
    // A troop with an x of -1 also takes the enemy as its target, with take-off two minutes after
    // the present clock.
    if (t.x == -1) {
      t.target_kind = t.dest_kind;
      t.target_a = REF_INDEXED;
      t.target_b = t.dest_b;
      t.take_off_hour = map_hdr.hour;
      t.take_off_min = map_hdr.minute;
      clock_add_minutes(&t.take_off_hour, &t.take_off_min, 2);
    }
    step_end();
    return 0;
  }
}

}  // namespace vk
