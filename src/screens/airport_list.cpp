// The player's airports with their strength, place and the four troops stationed at each; a row
// hands the airport to the command bar for its window.
#include "engine/gamelib.h"
#include "engine/step.h"
#include "mapview/mapview_seam.h"
#include "screens/list_pane.h"
#include "screens/lists.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

namespace {

constexpr int ROWS = 9;
constexpr int ROW_HEIGHT = 40;

enum : int { AL_BUILD = 0, AL_EMPTY = 1, AL_SELECT = 2 };

struct screen_state {
  uint8_t rows[TOWN_LIST_MAX] = {};  // town number (from 1) of each listed airport
  list_pane_ctl pane;
  int state = AL_BUILD;
};
// Kept at namespace scope so the state lasts between calls. It is reset only when step_enter
// reports a fresh entry to this screen.
screen_state al{};

void rows_draw() {
  for (int i = 0; i < ROWS; ++i) {
    const int top = 34 + ROW_HEIGHT * i;
    list_pane_row_clear(top, ROW_HEIGHT);
    const int n = al.pane.first + i;
    // Rows past the list's end are left cleared, so a short last page shows blanks.
    if (n >= al.pane.count) continue;
    // Entries hold the town number from 1, so subtract 1 for the table index.
    const town_rec& a = town_table[al.rows[n] - 1];
    tile_icon_draw(19, top + 4, a.code);
    tile_icon_show();
    // Map coordinates are shown one lower than stored, as in every other list here.
    template_draw(22, top + 3, "000 X00､Y00", TEXT_MENU, 15, a.strength, a.x - 1, a.y - 1, 0);
    text_last_invert();
    for (int k = 0; k < 4; ++k) {
      const int slot = a.slots[k];
      // A slot holds a troop number from 1. Zero means empty, and a number past TROOP_COUNT is
      // skipped rather than read out of range.
      if (slot == 0 || slot > TROOP_COUNT) continue;
      const troop_rec& t = troop_table[slot - 1];
      const int col = 19 + 15 * k;
      icon_draw(col, top + 21, t.icon, t.side);
      icon_last_invert();
      text_field_put(col + 3, top + 21, t.type_name, 12, 0, TEXT_MENU, 15);
      text_last_invert();
    }
  }
  list_pane_bar_draw(al.pane);
}

}  // namespace

int16_t airport_list() {
  step_begin();
  if (step_enter(ID_airport_list)) al = screen_state{};
  for (;;) {
    switch (al.state) {
      case AL_BUILD: {
        int count = 0;
        // A town is listed when its code equals player_side × 8 + 30: side 2 matches code 46. The
        // scan stops once TOWN_LIST_MAX rows are filled.
        for (int i = 0; i < TOWN_COUNT && count < TOWN_LIST_MAX; ++i)
          if (town_table[i].code == opt_block.player_side * 8 + 30)
            al.rows[count++] = static_cast<uint8_t>(i + 1);
        if (count == 0) {
          al.state = AL_EMPTY;
          break;
        }
        list_pane_start(al.pane, count, ROWS, ROW_HEIGHT);
        rows_draw();
        al.state = AL_SELECT;
        break;
      }
      case AL_EMPTY:
        step_push();
        error_window("味方空港は、ありません");
        // When step_pop reports the popup is still running, the screen returns without step_end so
        // a later call resumes in AL_EMPTY.
        if (!step_pop()) return -1;
        step_end();
        return -1;
      default: {
        const int n = list_pane_select(al.pane, rows_draw);
        // Still waiting for input: the screen stays open and resumes here on the next call.
        if (n == LIST_PANE_PENDING) return -1;
        if (n == LIST_PANE_CLOSED) {
          step_end();
          return -1;
        }
        picked_kind = KIND_TOWN;
        picked_index = static_cast<int16_t>(al.rows[n] - 1);
        // Plain assignment, so any other ui_flags bits are dropped when an airport is picked.
        ui_flags = UI_BREAK;
        list_pane_close();
        step_end();
        return 0;
      }
    }
  }
}

}  // namespace vk
