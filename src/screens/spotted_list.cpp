// The enemy troops the player's side has spotted: a list of identified troops and radar
// contacts; a row opens the troop's window over a copy of the map, and the list is still there
// behind it afterwards.
#include "engine/engine_seam.h"
#include "engine/gamelib.h"
#include "engine/pages.h"
#include "engine/step.h"
#include "mapview/map_bars.h"
#include "mapview/map_view.h"
#include "mapview/mapview_seam.h"
#include "screens/list_pane.h"
#include "screens/lists.h"
#include "toolkit/emblem.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

namespace {

// Row i's box starts at y 34 + 21·i and its text three pixels lower: row 2's box starts at 76 and
// its text at 79.
constexpr int ROWS = 17;
constexpr int ROW_HEIGHT = 21;
// The map frame's bar items serve the list as its up arrow, down arrow and scroll track.
constexpr int ITEM_UP = FRAME_BAR_BACK, ITEM_DOWN = FRAME_BAR_ON, ITEM_TRACK = FRAME_BAR_TRACK;
constexpr int ITEM_ROW = LIST_PANE_ROWS;

enum : int {
  UN_BUILD = 0,
  UN_EMPTY = 1,
  UN_SELECT = 2,
  UN_WINDOW = 3,
  UN_UFO = 5,
  UN_DRAG = 6,
  UN_AGAIN = 99,
};

// The spotted-troop list's own state, cleared when it opens.
struct spotted_screen {
  int state = UN_BUILD;
  // With index + 1 stored, 0 marks an unused slot.
  uint8_t rows[TROOP_LIST_MAX] = {};  // the troops listed, each its table index + 1
  int row_count = 0;
  int first = 0;
  // A table index itself, not + 1.
  int troop = 0;
  // The item the last click left lit: an arrow stays lit over a redraw of the rows, and a
  // row's window gives the list back as it was.
  int lit = -1;
};
spotted_screen un{};
// The spotted troop's window, set when it opens.
struct troop_window2_state {
  window_step state = WINDOW_DRAW;
  int troop = 0;
};
troop_window2_state w2{};

bool search_off() {
  return (opt_block.map_options & MAP_SEARCH_OFF) != 0;
}

// With searching off every troop counts as identified; otherwise a player_mask_seen bit is needed,
// a separate test from the player_mask_both one that admits a troop to the list, so a listed troop
// may still be drawn unidentified.
bool identified(const troop_rec& t) {
  return search_off() || (t.seen & player_mask_seen) != 0;
}

int nation_of(int side) {
  return side >= 1 && side <= SIDE_COUNT ? side_table[side - 1].nation : 0;
}

void rows_draw() {
  for (int i = 0; i < ROWS; ++i) {
    const int top = 34 + ROW_HEIGHT * i;
    const int y = 37 + ROW_HEIGHT * i;
    list_pane_row_clear(top, ROW_HEIGHT);
    const int n = un.first + i;
    // The row number is drawn on every visible row, past the list's end too: with first 5 the top
    // row reads 6.
    num_draw_right(18, y + 1, n + 1, 3, TEXT_MENU, 15);
    text_last_invert();
    if (n >= un.row_count) continue;
    const troop_rec& t = troop_table[un.rows[n] - 1];
    if (identified(t)) {
      icon_draw(23, y, t.icon, t.side);
      icon_last_invert();
      emblem_draw(26, y, nation_of(t.side));
      emblem_redraw();
      text_field_put(30, y, t.type_name, 16, 0, TEXT_MENU, 15);
      text_last_invert();
      // Coordinates are stored from 1 and shown from 0: x 1 reads X00.
      template_draw(46, y, "00u X00,Y00", TEXT_MENU, 15, t.planes, t.x - 1, t.y - 1, 0);
      text_last_invert();
      text_field_put(58, y, t.name, 16, 0, TEXT_MENU, 15);
      text_last_invert();
    } else {
      icon_draw(23, y, 0, 0);
      icon_last_invert();
      rect_draw(26 * 8, y, 26 * 8 + 23, y + 15, 15);
      draw_page_work(1);
      rect_redraw_inverse();
      draw_page_work(0);
      text_put(30, y, "未確認機", TEXT_MENU, 15);
      text_last_invert();
      template_draw(46, y, "??u X00,Y00", TEXT_MENU, 15, t.x - 1, t.y - 1, 0, 0);
      text_last_invert();
    }
  }
  scroll_bar_v_draw(un.first, un.row_count, ROWS, window_base + ITEM_TRACK);
}

void list_close() {
  window_level_pop();
  map_frame_draw(FRAME_TOP_CLEAR | FRAME_LEFT_CLEAR | FRAME_OUTLINES, window_base);
  map_pane_redraw();
  step_end();
}

}  // namespace

// Fills list with index + 1 of each troop of another side, skipping side 0, with nonzero alt and
// planes, and seen through player_mask_both unless searching is off; the rest of the list is
// zeroed and the count, at most TROOP_LIST_MAX, returned.
int spotted_list_build(uint8_t* list) {
  for (int i = 0; i < TROOP_LIST_MAX; ++i) list[i] = 0;
  const int side = opt_block.player_side;
  int count = 0;
  for (int i = 0; i < TROOP_COUNT && count < TROOP_LIST_MAX; ++i) {
    const troop_rec& t = troop_table[i];
    if (t.side == 0 || t.side == side || t.alt == 0 || t.planes == 0) continue;
    if (!search_off() && (t.seen & player_mask_both) == 0) continue;
    list[count++] = static_cast<uint8_t>(i + 1);
  }
  return count;
}

void ununit_list() {
  step_begin();
  if (step_enter(ID_ununit_list)) un = spotted_screen{};
  for (;;) {
    switch (un.state) {
      case UN_BUILD:
        // With no player side the screen ends at once, without a list or a message.
        if (opt_block.player_side == 0) {
          step_end();
          return;
        }
        un.row_count = spotted_list_build(un.rows);
        if (un.row_count == 0) {
          un.state = UN_EMPTY;
          break;
        }
        un.first = 0;
        un.lit = -1;
        list_pane_open(ROWS, ROW_HEIGHT);
        rows_draw();
        un.state = UN_SELECT;
        break;
      case UN_EMPTY:
        step_push();
        error_window("現在、発見部隊はいません");
        if (!step_pop()) return;
        step_end();
        return;
      case UN_SELECT: {
        step_push();
        const int16_t r = window_menu(un.lit);
        if (!step_pop()) return;
        // Keeping the clicked item as lit hands it back to window_menu on the next round.
        un.lit = r;
        if (r < 0) {
          list_close();
          return;
        }
        if (r == ITEM_UP || r == ITEM_DOWN) {
          if (r == ITEM_UP && un.first > 0) --un.first;
          // The top row stops at row_count - ROWS so the last page is full: 20 rows allow first
          // 0..3; with 17 or fewer the list never scrolls.
          if (r == ITEM_DOWN && un.first < un.row_count - ROWS) ++un.first;
          rows_draw();
        } else if (r == ITEM_TRACK) {
          un.state = UN_DRAG;
        } else if (r >= ITEM_ROW && r < ITEM_ROW + ROWS && un.first + r - ITEM_ROW < un.row_count) {
          un.troop = un.rows[un.first + r - ITEM_ROW] - 1;
          // Troops with x -1 open no window, and the click is ignored.
          if (troop_table[un.troop].x == -1) break;
          // Before the map is drawn for the window, page 0 is copied and pages set to 1; after the
          // window, pages return to 0 and the rows are not drawn again.
          page_copy(0);
          pages_set(1);
          window_level_push();
          map_frame_draw(FRAME_TOP_CLEAR | FRAME_LEFT_CLEAR | FRAME_OUTLINES, window_base);
          map_pane_redraw();
          un.state = identified(troop_table[un.troop]) ? UN_WINDOW : UN_UFO;
        }
        break;
      }
      case UN_WINDOW:
      case UN_UFO:
        step_push();
        if (un.state == UN_WINDOW)
          troop_window2(un.troop);
        else
          ufo_window(un.troop);
        if (!step_pop()) return;
        window_level_pop();
        pages_set(0);
        un.state = UN_SELECT;
        break;
      case UN_DRAG: {
        step_push();
        // A negative result or an unchanged first leaves the rows as they are.
        const int16_t p = view_area_yroll(un.first, un.row_count, ROWS, window_base + ITEM_TRACK);
        if (!step_pop()) return;
        if (p >= 0 && p != un.first) {
          un.first = p;
          rows_draw();
        }
        un.state = UN_SELECT;
        break;
      }
      default: un.state = UN_SELECT; break;
    }
  }
}

void troop_window2(int index) {
  step_begin();
  if (step_enter(ID_troop_window2)) {
    w2 = troop_window2_state{WINDOW_DRAW, index};
    // An index outside the table or a troop with x -1 ends the window at once, before anything is
    // drawn.
    if (index < 0 || index >= TROOP_COUNT || troop_table[index].x == -1) {
      step_end();
      return;
    }
  }
  if (w2.state == WINDOW_DRAW) {
    const troop_rec& t = troop_table[w2.troop];
    int c = t.x, w = t.y, save_col = 0, save_y = 0, width = 22, height = 90;
    // The drawing uses c and w as map_window_open leaves them, moved one column and eight pixels
    // inward.
    map_window_open(&c, &w, &save_col, &save_y, &width, &height, 1);
    c += 1;
    w += 8;
    const int nation = nation_of(t.side);
    if (nation != 0) {
      emblem_draw(c, w, nation);
      // A nation past NATION_COUNT is shown under name 0.
      text_put(c + 4, w, nation_names[nation <= NATION_COUNT ? nation : 0], TEXT_MENU, 15);
    }
    icon_draw(c + 1, w + 20, t.icon, t.side);
    // The icon's box in pixels, columns times 8 and 16 square: c + 1 = 11 gives x 88..103.
    window_rect_set(window_base, (c + 1) * 8, w + 20, (c + 1) * 8 + 15, w + 35);
    text_field_put(c + 4, w + 20, t.type_name, 16, 0, TEXT_MENU, 15);
    text_field_put(c + 4, w + 39, t.name, 16, 0, TEXT_MENU, 15);
    template_draw(c + 4, w + 57, "00u Lv00 00R ", TEXT_MENU, 15, t.planes, t.level, t.radar, 0);
    template_draw(c + 4, w + 75, "X00,Y00", TEXT_MENU, 15, t.x - 1, t.y - 1, 0, 0);
    text_put(c + 12, w + 75, alt_names[t.alt >= 0 && t.alt <= 4 ? t.alt : 0], TEXT_MENU, 15);
    w2.state = WINDOW_WAIT;
  }
  step_push();
  def_time_mouse_key(0);
  if (!step_pop()) return;
  popup_restore();
  step_end();
}

}  // namespace vk
