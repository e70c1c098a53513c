// The reserve picker of the UNIT screens: the side's reserve entries with their aircraft, of
// which those with aircraft and a role of the caller's mask can be chosen.
#include "engine/step.h"
#include "screens/list_pane.h"
#include "screens/replenish.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/options.h"
#include "world/plane_summary.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

constexpr int LIST_COL = 20, LIST_Y = 100, LIST_WIDTH = 42, LIST_ROWS = 10;
// Item numbers past window_base: the scroll track is item 0 and the visible rows are items 5 to
// 14.
constexpr int ITEM_TRACK = 0, ITEM_ROW = 5;

enum : int { SP_OPEN = 0, SP_SELECT = 1, SP_EMPTY = 2 };

struct screen_state {
  int state = SP_OPEN;
  int mask = 0;  // the roles the caller takes
  list_pane_ctl list;
};
screen_state sp{};

// player_side counts from 1, so side 1 reads side_table[0].
const stock_rec* entries() {
  return side_table[opt_block.player_side - 1].stock;
}

bool in_development(const stock_rec& e) {
  // Both 0 and 0xFFFF mean the type is not in development.
  return e.dev != 0 && e.dev != 0xFFFF;
}

void rows_draw() {
  const stock_rec* s = entries();
  for (int i = 0; i < LIST_ROWS; ++i) {
    const int entry = window_base + ITEM_ROW + i;
    item_box(ITEM_ROW + i, 1);
    item_labels_clear(entry);
    item_set_type(entry, ITEM_BLANK, 1);
    const int k = sp.list.first + i;
    if (k >= sp.list.count) continue;
    const stock_rec& e = s[k];
    // Rows are 19 pixels apart from LIST_Y + 9: the third row (i = 2) is drawn at y 147.
    const int y = LIST_Y + 9 + 19 * i;
    const int colour = spare_entry_choosable(k, sp.mask) ? 15 : TEXT_GREYED;
    // Types count from 1: type 3 reads plane_list[2].
    const plane_list_rec& p = plane_list[e.type - 1];
    icon_draw(24, y, p.icon, 0);
    icon_last_item_set(entry);
    text_field_put(27, y, p.name, 16, 0, TEXT_MENU, colour);
    text_last_label_add(entry);
    if (in_development(e))
      text_put(44, y, "開発機", TEXT_MENU, colour);
    else
      template_draw(43, y, "00000機", TEXT_MENU, colour, e.count < 0 ? 0 : e.count, 0, 0, 0);
    text_last_label_add(entry);
  }
  scroll_bar_v_draw(sp.list.first, sp.list.count, LIST_ROWS, window_base + ITEM_TRACK);
}

}  // namespace

// Entries end at the first type 0 or after STOCK_COUNT of them; a side outside 1..SIDE_COUNT, such
// as 0, has none.
int spare_entry_count() {
  const int side = opt_block.player_side;
  if (side < 1 || side > SIDE_COUNT) return 0;
  int n = 0;
  while (n < STOCK_COUNT && side_table[side - 1].stock[n].type != 0) ++n;
  return n;
}

// Choosable means an index within the count, a type no higher than PLANE_TYPES, at least one
// aircraft, not in development, and a role bit shared with the mask.
bool spare_entry_choosable(int k, int mask) {
  if (k < 0 || k >= spare_entry_count()) return false;
  const stock_rec& e = entries()[k];
  if (e.type > PLANE_TYPES || e.count <= 0 || in_development(e)) return false;
  return (plane_list[e.type - 1].roles & mask) != 0;
}

// Returns the chosen entry's index, or -1 both while the screen is still waiting and when it ends
// without a choice.
int16_t unit_spare_menu_f(int mask) {
  step_begin();
  if (step_enter(ID_unit_spare_menu_f)) {
    sp = screen_state{};
    sp.mask = mask;
  }
  for (;;) {
    switch (sp.state) {
      case SP_OPEN: {
        const int count = spare_entry_count();
        bool any = false;
        // Every entry is tested before the list opens; with none choosable only the error window
        // is shown.
        for (int k = 0; k < count; ++k) any = any || spare_entry_choosable(k, sp.mask);
        if (!any) {
          sp.state = SP_EMPTY;
          break;
        }
        sp.list.first = 0;
        list_window_start(sp.list, count, LIST_COL, LIST_Y, LIST_WIDTH, LIST_ROWS);
        rows_draw();
        sp.state = SP_SELECT;
        break;
      }
      case SP_EMPTY:
        step_push();
        error_window("選択する機種がありません");
        if (!step_pop()) return -1;
        step_end();
        return -1;
      default: {
        const int k = list_window_select(sp.list, rows_draw, LIST_COL, LIST_Y, LIST_WIDTH);
        // Still waiting: the state stays at SP_SELECT, so the next call goes straight back into
        // the selection.
        if (k == LIST_PANE_PENDING) return -1;
        if (k == LIST_PANE_CLOSED) {
          step_end();
          return -1;
        }
        // Types in development, without aircraft or of other roles are listed but not taken.
        if (!spare_entry_choosable(k, sp.mask)) return -1;
        spare_list_close(LIST_COL, LIST_Y, LIST_WIDTH, LIST_ROWS);
        step_end();
        return static_cast<int16_t>(k);
      }
    }
  }
}

}  // namespace vk
