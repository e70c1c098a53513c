// The type picker of the troop organisation: the army record's available stock types with their
// establishment, aircraft at hand, factories and year of availability; a type with aircraft is
// chosen.
#include "engine/step.h"
#include "flow/flow_seams.h"
#include "flow/game_files.h"
#include "screens/list_pane.h"
#include "ui/popup.h"
#include "ui/text_draw.h"
#include "ui/widgets.h"
#include "ui/window_table.h"
#include "world/map_load_calls.h"
#include "world/world.h"

namespace vk {

namespace {

constexpr int LIST_COL = 20, LIST_Y = 100, LIST_WIDTH = 43, LIST_ROWS = 10;
constexpr int ITEM_TRACK = 0, ITEM_ROW = 5;

enum : int { RS_OPEN = 0, RS_SELECT = 1, RS_EMPTY = 2 };

// One listed type: where it sits in the army record, its type, its factories and the aircraft at
// hand.
struct choice {
  uint8_t stock;  // index into the army record's stock
  uint8_t type;
  uint8_t factories;
  int16_t count;
};

// Rebuilt from the army record each time the picker opens, holding at most one row per stock
// entry.
choice choices[ROSTER_STOCKS];
int choice_count = 0;
int rs_state = RS_OPEN;
int rs_side = 0;
int* rs_out = nullptr;
list_pane_ctl rs_list;  // its first row is kept from call to call

// The aircraft at hand of a type: the side's reserve entry of it when there is one.
int16_t count_of(int type, int16_t roster_count) {
  // With a side out of range, or no reserve entry of the type, the army record's own count is
  // used. Otherwise the first reserve entry of that type wins.
  if (rs_side < 0 || rs_side >= SIDE_COUNT) return roster_count;
  for (const stock_rec& e : side_table[rs_side].stock)
    if (e.type == type) return e.count;
  return roster_count;
}

void choices_build() {
  choice_count = 0;
  for (int k = 0; k < ROSTER_STOCKS; ++k) {
    const roster_stock_rec& s = roster_ptr->stock[k];
    // Types 0, types above PLANE_TYPES and types still in development are left out. That keeps
    // plane_list[type - 1] in range in rows_draw.
    if (s.type == 0 || s.type > PLANE_TYPES || s.dev != 0) continue;
    // A type with factories but no aircraft is still listed, greyed in colour 10, but choosing it
    // only beeps.
    if (s.count == 0 && s.factories == 0) continue;
    choices[choice_count++] = {static_cast<uint8_t>(k), s.type, s.factories,
                               count_of(s.type, s.count)};
  }
}

void rows_draw() {
  for (int i = 0; i < LIST_ROWS; ++i) {
    // Every row is reset to blank first, so rows past the last choice stay empty after scrolling.
    const int entry = window_base + ITEM_ROW + i;
    item_box(ITEM_ROW + i, 1);
    item_labels_clear(entry);
    item_set_type(entry, ITEM_BLANK, 1);
    const int n = rs_list.first + i;
    if (n >= choice_count) continue;
    const choice& c = choices[n];
    const plane_list_rec& p = plane_list[c.type - 1];
    const int y = LIST_Y + 9 + 19 * i;
    const int colour = c.count == 0 ? 10 : 15;
    icon_draw(24, y, p.icon, 0);
    icon_last_item_set(entry);
    text_field_put(27, y, p.name, 16, 0, 8, colour);
    text_last_label_add(entry);
    // A negative count is shown as 0.
    template_draw(44, y, "00u/0000u 工00", 8, colour, p.planes, c.count < 0 ? 0 : c.count,
                  c.factories, 0);
    text_last_label_add(entry);
    // The year is stored as an offset from 1900: 44 is shown as 1944.
    template_draw(59, y, "0000/00", 8, colour, 1900 + p.year, p.month, 0, 0);
    text_last_label_add(entry);
  }
  scroll_bar_v_draw(rs_list.first, choice_count, LIST_ROWS, window_base + ITEM_TRACK);
}

}  // namespace

// Returns the chosen type and writes its stock index to *out when out is given. -1 comes back both
// while a pick is pending and when the picker is left.
int16_t unit_spare_menu(int side_index, int* out) {
  step_begin();
  if (step_enter(ID_unit_spare_menu)) {
    rs_side = side_index;
    rs_out = out;
    rs_state = RS_OPEN;
  }
  // The loop lets RS_OPEN go on to the selection, or to the empty message, within the same call.
  for (;;) {
    switch (rs_state) {
      case RS_OPEN:
        choices_build();
        if (choice_count == 0) {
          rs_state = RS_EMPTY;
          break;
        }
        list_window_start(rs_list, choice_count, LIST_COL, LIST_Y, LIST_WIDTH, LIST_ROWS);
        rows_draw();
        rs_state = RS_SELECT;
        break;
      case RS_EMPTY:
        step_push();
        error_window("選択する機種がありません");
        // While the message waits, -1 is returned without step_end, so the next call comes back to
        // RS_EMPTY.
        if (!step_pop()) return -1;
        step_end();
        return -1;
      default: {
        const int n = list_window_select(rs_list, rows_draw, LIST_COL, LIST_Y, LIST_WIDTH);
        if (n == LIST_PANE_PENDING) return -1;
        if (n == LIST_PANE_CLOSED) {
          step_end();
          return -1;
        }
        // A type with no aircraft beeps. The state stays RS_SELECT and step_end is not called, so
        // the next call keeps selecting.
        if (choices[n].count == 0) {
          beep(1);
          return -1;
        }
        spare_list_close(LIST_COL, LIST_Y, LIST_WIDTH, LIST_ROWS);
        if (rs_out) *rs_out = choices[n].stock;
        step_end();
        return choices[n].type;
      }
    }
  }
}

}  // namespace vk
