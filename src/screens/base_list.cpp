// The player's bases, then the known bases of the other sides that still have elements; a placed
// base is handed to the command bar for its window.
#include "engine/gamelib.h"
#include "engine/step.h"
#include "mapview/mapview_seam.h"
#include "screens/list_pane.h"
#include "screens/lists.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/base.h"
#include "world/game_loop.h"
#include "world/options.h"
#include "world/world_seam.h"

namespace vk {

namespace {

constexpr int ROWS = 17;
constexpr int ROW_HEIGHT = 21;
// Indexed by a base's alt, 0 to 4. Any larger value falls back to entry 0.
const char* const band_letters[5] = {"無", "地", "低", "中", "高"};

// The base list: its pane and the bases it lists, each its table index + 1.
struct base_list_screen {
  list_pane_ctl pane;
  // Each entry is a base's table index + 1; 0 marks an unused entry.
  uint8_t rows[BASE_LIST_MAX] = {};
};
base_list_screen bl{};

void rows_draw() {
  for (int i = 0; i < ROWS; ++i) {
    const int top = 34 + ROW_HEIGHT * i;
    // Text sits 3 px below the cleared row's top.
    const int y = 37 + ROW_HEIGHT * i;
    list_pane_row_clear(top, ROW_HEIGHT);
    const int n = bl.pane.first + i;
    if (n >= bl.pane.count) continue;
    // The row's place in the whole list, from 1, so the number follows scrolling.
    num_draw_right(18, y + 1, n + 1, 3, TEXT_MENU, 15);
    text_last_invert();
    const base_rec& b = base_table[bl.rows[n] - 1];
    icon_draw(23, y, b.icon, b.side);
    icon_last_invert();
    text_put(26, y, band_letters[b.alt <= 4 ? b.alt : 0], TEXT_MENU, 15);
    text_last_invert();
    // An x of -1 marks a base with no place on the map. It shows dashes, and selecting it does
    // nothing.
    if (b.x == -1)
      text_put(29, y, "X--,Y-- ", TEXT_MENU, 15);
    else
      template_draw(29, y, "X00,Y00 ", TEXT_MENU, 15, b.x - 1, b.y - 1, 0, 0);
    text_last_invert();
    template_draw(38, y, "000HP/00u", TEXT_MENU, 15, b.hp, b.count, 0, 0);
    text_last_invert();
    text_field_put(49, y, b.name, 16, 0, TEXT_MENU, 15);
    text_last_invert();
  }
  list_pane_bar_draw(bl.pane);
}

}  // namespace

// Fills list with table index + 1 for each base, up to BASE_LIST_MAX, and returns the count. The
// player's bases come first, in table order. Then, side by side from 1 to 4, come other sides'
// bases that have a nonzero count and are seen by the player, or all of them when map search is
// off. Example: player side 2 with bases 0 and 5, and side 1 with seen base 3 holding elements,
// gives {1, 6, 4}.
int base_list_build(uint8_t* list) {
  const int side = opt_block.player_side;
  int count = 0;
  for (int i = 0; i < BASE_COUNT && count < BASE_LIST_MAX; ++i)
    if (base_table[i].side == side) list[count++] = static_cast<uint8_t>(i + 1);
  const bool all = (opt_block.map_options & MAP_SEARCH_OFF) != 0;
  for (int s = 1; s <= 4; ++s) {
    if (s == side) continue;
    for (int i = 0; i < BASE_COUNT && count < BASE_LIST_MAX; ++i) {
      const base_rec& b = base_table[i];
      if (b.side == s && b.count != 0 && (all || (b.seen & player_mask_seen) != 0))
        list[count++] = static_cast<uint8_t>(i + 1);
    }
  }
  return count;
}

void base_list() {
  step_begin();
  if (step_enter(ID_base_list)) {
    bl = base_list_screen{};
    // With no player side the list is empty. The screen then ends at once without drawing
    // anything.
    const int count = opt_block.player_side == 0 ? 0 : base_list_build(bl.rows);
    if (count == 0) {
      step_end();
      return;
    }
    list_pane_start(bl.pane, count, ROWS, ROW_HEIGHT);
    rows_draw();
  }
  {
    const int n = list_pane_select(bl.pane, rows_draw);
    if (n == LIST_PANE_PENDING) return;
    if (n == LIST_PANE_CLOSED) {
      step_end();
      return;
    }
    const int index = bl.rows[n] - 1;
    // An unplaced base is ignored: without step_end the list stays open and the next call selects
    // again.
    if (base_table[index].x == -1) return;
    picked_kind = KIND_BASE;
    picked_index = static_cast<int16_t>(index);
    // ORed in, so other ui_flags bits are kept.
    ui_flags |= UI_BREAK;
    list_pane_close();
    step_end();
    return;
  }
}

}  // namespace vk
