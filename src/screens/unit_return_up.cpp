// Re-forming an annihilated troop: a type from the reserve, and, for a troop that lost its
// airport, first an own airport with a free slot picked on the tile map.
#include "engine/step.h"
#include "mapview/map_view.h"
#include "mapview/tile_map.h"
#include "screens/object_windows.h"
#include "screens/replenish.h"
#include "screens/troop_rows.h"
#include "toolkit/popup.h"
#include "toolkit/window_table.h"
#include "world/hex.h"
#include "world/options.h"
#include "world/search.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// Upper bound on the return list: annihilated_list_build stops collecting at 60 troops even if
// more of the player's troops qualify.
constexpr int RETURN_LIST_MAX = 60;

// States of unit_return_up; each pass of its loop runs the case for ru.state, and RU_REFORM is
// reached through the default case.
enum : int {
  RU_BUILD = 0,
  RU_SELECT = 1,
  RU_ERROR = 2,
  RU_TYPE = 3,
  RU_AIRPORT_OPEN = 4,
  RU_AIRPORT_PICK = 5,
  RU_REFORM = 6,
};

// The return screen's own state.
struct return_up_screen {
  // Rows of the pick list; list holds troop numbers (troop index + 1), with 0 after the last one.
  troop_rows_rec rows{};
  int state = RU_BUILD;
  // Index into troop_table of the troop being re-formed, set from the chosen row.
  int troop = 0;
  // Stock entry chosen in RU_TYPE; negative means the type menu was cancelled.
  int entry = 0;
  // View flags saved before the line map is switched off for the airport pick, put back by
  // airport_pick_end.
  uint8_t view = 0;
};
// Kept across calls because the step routine returns mid-state and resumes in the same state on
// the next call.
return_up_screen ru{};

// Keeps the player side's troops with no planes, in list order, after zeroing the whole list so no
// stale entry follows them. E.g. troop numbers {2,3,7} where only 3 and 7 have planes 0 give list
// {3,7,0,...} and a count of 2.
int annihilated_list_build() {
  uint8_t all[TROOP_LIST_MAX];
  const int n = troop_list_build(opt_block.player_side, all);
  int count = 0;
  for (int i = 0; i < TROOP_LIST_MAX; ++i) ru.rows.list[i] = 0;
  for (int i = 0; i < n && count < RETURN_LIST_MAX; ++i)
    if (troop_table[all[i] - 1].planes == 0) ru.rows.list[count++] = all[i];
  return count;
}

// Blinking off, marks cleared, the prompt gone, the map view as it was and the list back.
void airport_pick_end() {
  blink_set(BLINK_OFF);
  hex_marks_clear();
  prompt_box_close();
  opt_block.view_flags = ru.view;
  troop_rows_open(ru.rows, ru.rows.pane.count, ROWS_STRENGTH);
}

}  // namespace

// Gives troop `index` the first free slot of airport `town`, storing index + 1 in the slot and the
// town in t.airport. The low six bits of the town code divided by 8 must equal the troop's side
// plus 3, e.g. side 1 needs 32..39. Out-of-range indices, a town that is not such an airport, or a
// full slot list return -1 and change nothing.
int troop_airport_take(int index, int town) {
  if (index < 0 || index >= TROOP_COUNT || town < 0 || town >= TOWN_COUNT) return -1;
  troop_rec& t = troop_table[index];
  town_rec& a = town_table[town];
  const int code = a.code & 0x3F;
  if (town_kind(a.code) != TOWN_AIRPORT || code / 8 != t.side + 3) return -1;
  for (uint8_t& s : a.slots)
    if (s == 0) {
      s = static_cast<uint8_t>(index + 1);
      t.airport = static_cast<int16_t>(town);
      return 0;
    }
  return -1;
}

// Takes the aircraft type from stock entry `entry` of the troop's side (sides are numbered from
// 1), sets the troop up with it and then re-forms it; any range or setup failure returns -1,
// otherwise troop_reform's result.
int troop_reform_as(int index, int entry) {
  if (index < 0 || index >= TROOP_COUNT) return -1;
  const troop_rec& t = troop_table[index];
  if (t.side < 1 || t.side > SIDE_COUNT || entry < 0 || entry >= STOCK_COUNT) return -1;
  const int type = side_table[t.side - 1].stock[entry].type;
  if (troop_setup(static_cast<int16_t>(index), static_cast<int16_t>(type), 0) < 0) return -1;
  return troop_reform(index);
}

// Step routine: every sub-step is bracketed by step_push/step_pop, and a false step_pop means the
// sub-step is still running, so the routine returns and later re-enters the same state. A true
// step_enter restarts it at RU_BUILD.
void unit_return_up() {
  step_begin();
  if (step_enter(ID_unit_return_up)) ru.state = RU_BUILD;
  for (;;) {
    switch (ru.state) {
      case RU_BUILD: {
        const int count = annihilated_list_build();
        // With no annihilated troop there is nothing to show: a beep and the routine ends.
        if (count == 0) {
          beep(1);
          step_end();
          return;
        }
        troop_rows_open(ru.rows, count, ROWS_STRENGTH);
        ru.state = RU_SELECT;
        break;
      }
      case RU_SELECT: {
        troop_rows_shown = &ru.rows;
        const int n = list_pane_select(ru.rows.pane, troop_rows_draw);
        // No choice yet this frame: return and poll again next time.
        if (n == LIST_PANE_PENDING) return;
        if (n == LIST_PANE_CLOSED) {
          step_end();
          return;
        }
        ru.troop = troop_rows_troop(ru.rows, n);
        if (ru.troop < 0) return;
        const troop_rec& t = troop_table[ru.troop];
        // Only a troop with alt and planes both 0 can be re-formed; any other is refused with a
        // beep and the list stays up.
        if (t.alt != 0 || t.planes != 0) {
          beep(1);
          return;
        }
        // A troop with no airport (negative airport) needs an own airport with room;
        // airports_room_mark marks them, and a result of 0 means none exists.
        if (t.airport < 0 && airports_room_mark() == 0) {
          ru.state = RU_ERROR;
          break;
        }
        ru.state = RU_TYPE;
        break;
      }
      case RU_ERROR:
        step_push();
        error_window("配備できる空港がありません");
        if (!step_pop()) return;
        ru.state = RU_SELECT;
        break;
      case RU_TYPE: {
        step_push();
        const int16_t entry = unit_spare_menu_f(255);
        if (!step_pop()) return;
        ru.entry = entry;
        // Cancelling the type menu drops the marks airports_room_mark left on the map.
        if (entry < 0) {
          hex_marks_clear();
          ru.state = RU_SELECT;
        } else {
          // Only a troop without an airport goes through the airport pick first.
          ru.state = troop_table[ru.troop].airport < 0 ? RU_AIRPORT_OPEN : RU_REFORM;
        }
        break;
      }
      case RU_AIRPORT_OPEN:
        // The list closes so the map can be clicked, and the line map is turned off with the old
        // flags saved for airport_pick_end.
        list_pane_close();
        ru.view = opt_block.view_flags;
        if (opt_block.view_flags & VIEW_LINE_MAP) {
          opt_block.view_flags &= static_cast<uint8_t>(~VIEW_LINE_MAP);
          main_map_draw();
        }
        airports_room_mark();
        blink_set(BLINK_ROOM);
        prompt_box_open("配備する空港", "を指示して", "ください");
        ru.state = RU_AIRPORT_PICK;
        break;
      case RU_AIRPORT_PICK: {
        blink_update();
        int a = 0, b = 0;
        step_push();
        // For a town pick, b receives the town index passed to troop_airport_take.
        const int16_t kind = point_sel(&a, &b, PICK_TOWN);
        if (!step_pop()) return;
        // A negative kind is a cancel: the map is restored and the troop stays annihilated.
        if (kind < 0) {
          airport_pick_end();
          ru.state = RU_SELECT;
          break;
        }
        if (kind != KIND_TOWN || troop_airport_take(ru.troop, b) != 0) {
          // Not an own airport with room: the pick is asked for again from the next frame.
          beep(1);
          return;
        }
        airport_pick_end();
        ru.state = RU_REFORM;
        break;
      }
      default:
        // RU_REFORM: a failed re-form only beeps; the list is redrawn either way so the troop's
        // new strength shows.
        if (troop_reform_as(ru.troop, ru.entry) != 0) beep(1);
        troop_rows_shown = &ru.rows;
        troop_rows_draw();
        ru.state = RU_SELECT;
        break;
    }
  }
}

}  // namespace vk
