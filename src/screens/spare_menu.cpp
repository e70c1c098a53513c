// The reserve picker of the UNIT screens: the side's reserve entries with their aircraft, of
// which those with aircraft and a role of the caller's mask can be chosen.
#include "engine/step.h"
#include "screens/replenish.h"
#include "ui/popup.h"
#include "ui/text_draw.h"
#include "ui/widgets.h"
#include "ui/window_table.h"
#include "world/map_load_calls.h"
#include "world/options.h"
#include "world/presentation.h"
#include "world/world.h"

namespace vk {

namespace {

constexpr int LIST_COL = 20, LIST_Y = 100, LIST_WIDTH = 42, LIST_ROWS = 10;
constexpr int ITEM_TRACK = 0, ITEM_UP = 1, ITEM_UP10 = 2, ITEM_DOWN10 = 3, ITEM_DOWN = 4;
constexpr int ITEM_ROW = 5;

enum : int { SP_OPEN = 0, SP_SELECT = 1, SP_EMPTY = 2, SP_DRAG = 3 };

int sp_state = SP_OPEN;
int sp_mask = 0;
int sp_count = 0;
int sp_first = 0;

const stock_rec* entries() {
  return side_table[opt_block.player_side - 1].stock;
}

bool in_development(const stock_rec& e) {
  return e.dev != 0 && e.dev != 0xFFFF;
}

void rows_draw() {
  const stock_rec* s = entries();
  for (int i = 0; i < LIST_ROWS; ++i) {
    const int entry = window_base + ITEM_ROW + i;
    item_box(ITEM_ROW + i, 1);
    item_labels_clear(entry);
    item_set_type(entry, ITEM_BLANK, 1);
    const int k = sp_first + i;
    if (k >= sp_count) continue;
    const stock_rec& e = s[k];
    const int y = LIST_Y + 9 + 19 * i;
    const int colour = spare_entry_choosable(k, sp_mask) ? 15 : 9;
    const plane_list_rec& p = plane_list[e.type - 1];
    icon_draw(24, y, p.icon, 0);
    icon_last_item_set(entry);
    text_field_put(27, y, p.name, 16, 0, 8, colour);
    text_last_label_add(entry);
    if (in_development(e))
      text_put(44, y, "開発機", 8, colour);
    else
      template_draw(43, y, "00000機", 8, colour, e.count < 0 ? 0 : e.count, 0, 0, 0);
    text_last_label_add(entry);
  }
  scroll_bar_v_draw(sp_first, sp_count, LIST_ROWS, window_base + ITEM_TRACK);
}

void move_to(int first) {
  if (first > sp_count - LIST_ROWS) first = sp_count - LIST_ROWS;
  if (first < 0) first = 0;
  if (first == sp_first) return;
  sp_first = first;
  rows_draw();
}

}  // namespace

int spare_entry_count() {
  const int side = opt_block.player_side;
  if (side < 1 || side > SIDE_COUNT) return 0;
  int n = 0;
  while (n < STOCK_COUNT && side_table[side - 1].stock[n].type != 0) ++n;
  return n;
}

bool spare_entry_choosable(int k, int mask) {
  if (k < 0 || k >= spare_entry_count()) return false;
  const stock_rec& e = entries()[k];
  if (e.type > PLANE_TYPES || e.count <= 0 || in_development(e)) return false;
  return (plane_list[e.type - 1].roles & mask) != 0;
}

int16_t unit_spare_menu_f(int mask) {
  step_begin();
  if (step_enter(ID_unit_spare_menu_f)) {
    sp_mask = mask;
    sp_state = SP_OPEN;
  }
  for (;;) {
    switch (sp_state) {
      case SP_OPEN: {
        sp_count = spare_entry_count();
        bool any = false;
        for (int k = 0; k < sp_count; ++k) any = any || spare_entry_choosable(k, sp_mask);
        if (!any) {
          sp_state = SP_EMPTY;
          break;
        }
        sp_first = 0;
        spare_list_open(LIST_COL, LIST_Y, LIST_WIDTH, LIST_ROWS);
        rows_draw();
        sp_state = SP_SELECT;
        break;
      }
      case SP_EMPTY:
        step_push();
        error_window("選択する機種がありません");
        if (!step_pop()) return -1;
        step_end();
        return -1;
      case SP_SELECT: {
        step_push();
        const int16_t r = window_menu(-1);
        if (!step_pop()) return -1;
        if (r < 0) {
          spare_list_close(LIST_COL, LIST_Y, LIST_WIDTH, LIST_ROWS);
          step_end();
          return -1;
        }
        if (r == ITEM_TRACK) {
          sp_state = SP_DRAG;
        } else if (r == ITEM_UP || r == ITEM_DOWN || r == ITEM_UP10 || r == ITEM_DOWN10) {
          const int step = r == ITEM_UP ? -1 : r == ITEM_UP10 ? -10 : r == ITEM_DOWN10 ? 10 : 1;
          move_to(sp_first + step);
        } else if (r >= ITEM_ROW && spare_entry_choosable(sp_first + r - ITEM_ROW, sp_mask)) {
          spare_list_close(LIST_COL, LIST_Y, LIST_WIDTH, LIST_ROWS);
          step_end();
          return static_cast<int16_t>(sp_first + r - ITEM_ROW);
        }
        return -1;
      }
      default: {
        step_push();
        const int16_t p = view_area_yroll(sp_first, sp_count, LIST_ROWS, window_base + ITEM_TRACK);
        if (!step_pop()) return -1;
        if (p >= 0) move_to(p);
        sp_state = SP_SELECT;
        break;
      }
    }
  }
}

}  // namespace vk
