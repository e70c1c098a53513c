// The list of the player's troops: nine rows of two lines, sortable by five keys that the
// replenishment screens follow too; a row's history, its type's data sheet, or the troop itself
// for its command window.
#include "engine/gamelib.h"
#include "engine/step.h"
#include "mapview/map_bars.h"
#include "mapview/map_view.h"
#include "mapview/mapview_seam.h"
#include "screens/data_sheets.h"
#include "screens/list_pane.h"
#include "screens/lists.h"
#include "toolkit/emblem.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

// Key and top row live outside the screen's state and survive between openings: the list reopens
// sorted and scrolled as it was left, unless the top row is past the new count.
int16_t unit_list_key = TROOP_SORT_SLOT;
int16_t unit_list_first = 0;

namespace {

constexpr int ROWS = 9;
constexpr int ROW_HEIGHT = 40;
constexpr int SORT_WORDS = 5;
// Items 0..4 are the sort words of the top bar, then come the arrows and the track.
constexpr int ITEM_UP = 5, ITEM_DOWN = 6, ITEM_TRACK = 7;
// Each row has three items, one per zone: history 8..16, type 17..25, whole row 26..34; item 19 is
// the type zone of row 2.
constexpr int ITEM_HISTORY = 8, ITEM_TYPE = 17, ITEM_ROW = 26;

enum : int {
  UL_BUILD = 0,
  UL_EMPTY = 1,
  UL_SELECT = 2,
  UL_HISTORY = 3,
  UL_SHEET = 4,
  UL_DRAG = 5,
  UL_AGAIN = 99,
};

// The troop list's own state, cleared when it opens.
struct troop_list_screen {
  uint8_t rows[TROOP_LIST_MAX] = {};
  int row_count = 0;
  int state = UL_BUILD;
  // Handed back to window_menu on each round.
  int highlight = -1;
  int troop = 0;
};
troop_list_screen ul{};

// The first criterion of a key on which two troops differ decides; the slot decides last.
bool troop_before(int a, int b, int key) {
  const troop_rec& ta = troop_table[a];
  const troop_rec& tb = troop_table[b];
  auto by = [](int x, int y) { return x != y ? (x < y ? 1 : -1) : 0; };
  int order[3] = {0, 0, 0};
  switch (key) {
    case TROOP_SORT_AIRPORT:
      // The mask turns an airport of -1 into 255, so troops without an airport sort after those
      // with one.
      order[0] = by(ta.airport & 0xFF, tb.airport & 0xFF);
      order[1] = by(ta.icon, tb.icon);
      order[2] = by(ta.type, tb.type);
      break;
    case TROOP_SORT_MISSION:
      order[0] = by(mission_index(mission_of(ta)), mission_index(mission_of(tb)));
      order[1] = by(ta.icon, tb.icon);
      order[2] = by(ta.type, tb.type);
      break;
    case TROOP_SORT_TYPE:
      order[0] = by(ta.icon, tb.icon);
      order[1] = by(ta.type, tb.type);
      order[2] = by(tb.level, ta.level);
      break;
    case TROOP_SORT_LEVEL:
      order[0] = by(tb.level, ta.level);
      order[1] = by(ta.icon, tb.icon);
      order[2] = by(ta.type, tb.type);
      break;
    // The slot key and any unknown key leave all three at 0, so only the table index decides.
    default: break;
  }
  for (int o : order)
    if (o != 0) return o > 0;
  // No two troops tie, since their indexes differ.
  return a < b;
}

int row_colour(const troop_rec& t) {
  if (t.planes == 0) return 10;
  return t.alt != 0 ? 13 : 15;
}

void first_line_draw(int y, const troop_rec& t, int colour) {
  const int nation = t.side >= 1 && t.side <= SIDE_COUNT ? side_table[t.side - 1].nation : 0;
  emblem_draw(22, y, nation);
  emblem_redraw();
  // text_field_put's result is added to the column, so the next field follows the name two columns
  // later.
  int col = 26 + text_field_put(26, y, t.name, 16, 0, TEXT_MENU, colour) + 2;
  text_last_invert();
  if (t.roles != 0) {
    const int n = plane_class_draw(col, y, t.roles, t.class_flags, 16, colour, TEXT_MENU);
    text_last_invert();
    text_put(col + n, y, "部隊", TEXT_MENU, colour);
    text_last_invert();
    col += n + 5;
  }
  text_field_put(col, y, t.type_name, 16, 0, TEXT_MENU, colour);
  text_last_invert();
}

void second_line_draw(int y, const troop_rec& t, int colour) {
  icon_draw_colour(19, y, t.icon, colour);
  icon_last_invert();
  // Fatigue shows in tens: 57 reads 5.
  template_draw(22, y, "00機 練０ 疲０", TEXT_MENU, colour, t.planes, t.level, t.fatigue / 10, 0);
  text_last_invert();
  // Where the troop is: an altitude and position when alt is nonzero, else its airport's position,
  // or 未配備 when the airport index is outside the town table.
  if (t.alt != 0) {
    text_put(37, y, alt_names[t.alt >= 0 && t.alt <= 4 ? t.alt : 0], TEXT_MENU, colour);
    text_last_invert();
    template_draw(42, y, "X00,Y00", TEXT_MENU, colour, t.x - 1, t.y - 1, 0, 0);
  } else if (t.airport < 0 || t.airport >= TOWN_COUNT) {
    text_put(37, y, "未配備", TEXT_MENU, colour);
  } else {
    const town_rec& a = town_table[t.airport];
    template_draw(37, y, "配備 X00,Y00", TEXT_MENU, colour, a.x - 1, a.y - 1, 0, 0);
  }
  text_last_invert();
  text_put(50, y, mission_info(mission_of(t)).name, TEXT_MENU, colour);
  text_last_invert();
  // A mission state is shown only when it is neither MSTATE_NONE nor past MSTATE_ALERT.
  if (t.mission_state != MSTATE_NONE && t.mission_state <= MSTATE_ALERT) {
    text_put(59, y, mission_state_names[t.mission_state], TEXT_MENU, colour);
    text_last_invert();
  }
  template_draw(64, y, "000H", TEXT_MENU, colour, t.range, 0, 0, 0);
  text_last_invert();
}

void rows_draw() {
  for (int i = 0; i < ROWS; ++i) {
    const int top = 34 + ROW_HEIGHT * i;
    list_pane_row_clear(top, ROW_HEIGHT);
    // Rows are numbered from 1 in two digits, even past the list's end.
    num_draw_right(19, top + 2, unit_list_first + i + 1, 2, TEXT_MENU, 15);
    text_last_invert();
    const int n = unit_list_first + i;
    // Rows past the list or holding 0 stay cleared.
    if (n >= ul.row_count || ul.rows[n] == 0) continue;
    const troop_rec& t = troop_table[ul.rows[n] - 1];
    const int colour = row_colour(t);
    first_line_draw(top + 3, t, colour);
    second_line_draw(top + 21, t, colour);
  }
  scroll_bar_v_draw(unit_list_first, ul.row_count, ROWS, window_base + ITEM_TRACK);
  // Rows drawn again are all unlit; a sort word or an arrow clicked keeps its lit look.
  if (ul.highlight >= ITEM_HISTORY) ul.highlight = -1;
}

void zones_set() {
  // The main pane is cleared and the frame drawn with its items from window_base + ITEM_UP,
  // matching the arrows and track at 5 to 7.
  box_fill_xy(MAIN_PANE_X1, MAIN_PANE_Y1, MAIN_PANE_X2, MAIN_PANE_Y2, 0);
  map_frame_draw(FRAME_TOP_CLEAR | FRAME_LEFT_CLEAR | FRAME_VBAR, window_base + ITEM_UP);
  for (int i = 0; i < ROWS; ++i) {
    const int top = 34 + ROW_HEIGHT * i;
    line_draw(145, top, 630, top, 15);
    // History covers the first line from pixel 205, type the icon on the second line, and the row
    // item the whole row, both of the others lying inside it.
    window_rect_set(window_base + ITEM_HISTORY + i, 205, top + 2, 630, top + 19);
    window_rect_set(window_base + ITEM_TYPE + i, 153, top + 22, 166, top + 35);
    window_rect_set(window_base + ITEM_ROW + i, 145, top + 2, 630, top + 38);
    item_set_type(window_base + ITEM_HISTORY + i, ITEM_SWAP, 0);
    item_set_type(window_base + ITEM_TYPE + i, ITEM_SWAP, 0);
    item_set_type(window_base + ITEM_ROW + i, ITEM_SWAP, 0);
  }
}

void list_close() {
  window_level_pop();
  map_frame_draw(FRAME_TOP_CLEAR | FRAME_LEFT_CLEAR | FRAME_OUTLINES, window_base);
  map_pane_redraw();
  // The header opened in UL_BUILD is closed last, after the map pane is redrawn.
  list_header_close();
  step_end();
}

// The troop of a row of the current page, -1 for an empty row.
int row_troop(int row) {
  const int n = unit_list_first + row;
  return n < ul.row_count && ul.rows[n] != 0 ? ul.rows[n] - 1 : -1;
}

}  // namespace

int troop_list_build(int, uint8_t* list) {
  for (int i = 0; i < TROOP_LIST_MAX; ++i) list[i] = 0;
  const int side = opt_block.player_side;
  int count = 0;
  for (int i = 0; i < TROOP_COUNT && count < TROOP_LIST_MAX; ++i)
    if (side != 0 && troop_table[i].side == side) list[count++] = static_cast<uint8_t>(i + 1);
  // In slot order the list stays in table order.
  if (unit_list_key == TROOP_SORT_SLOT) return count;
  // A selection sort; since troop_before never ties two troops, the result does not depend on the
  // swaps: it is the order the key gives, with table index last.
  for (int i = 0; i < count; ++i) {
    int best = i;
    for (int j = i + 1; j < count; ++j)
      if (troop_before(list[j] - 1, list[best] - 1, unit_list_key)) best = j;
    const uint8_t t = list[i];
    list[i] = list[best];
    list[best] = t;
  }
  return count;
}

void unit_list() {
  step_begin();
  if (step_enter(ID_unit_list)) ul = troop_list_screen{};
  for (;;) {
    switch (ul.state) {
      case UL_BUILD:
        if (opt_block.player_side == 0) {
          step_end();
          return;
        }
        ul.row_count = troop_list_build(opt_block.player_side, ul.rows);
        if (ul.row_count == 0) {
          ul.state = UL_EMPTY;
          break;
        }
        // A remembered top row beyond the new count goes back to the start.
        if (unit_list_first >= ul.row_count) unit_list_first = 0;
        list_header_open();
        window_level_push();
        // The five words' item numbers 0..4 are taken as the sort key itself.
        top_bar_build(window_base, 0, "部隊 空港 作戦 機種 練度");
        zones_set();
        ul.highlight = -1;
        rows_draw();
        ul.state = UL_SELECT;
        break;
      case UL_EMPTY:
        step_push();
        error_window("部隊はいません");
        if (!step_pop()) return;
        step_end();
        return;
      case UL_SELECT: {
        step_push();
        const int16_t r = window_menu(ul.highlight);
        if (!step_pop()) return;
        ul.highlight = r;
        if (r < 0) {
          list_close();
          return;
        }
        if (r < SORT_WORDS) {
          if (r == unit_list_key) {
            beep(1);
          } else {
            unit_list_key = r;
            // The list is rebuilt in the new order with the top row kept.
            ul.row_count = troop_list_build(opt_block.player_side, ul.rows);
            rows_draw();
          }
        } else if (r == ITEM_UP || r == ITEM_DOWN) {
          if (r == ITEM_UP && unit_list_first > 0) --unit_list_first;
          // The top row stops at row_count - ROWS: 12 troops let it reach 3; with 9 or fewer it
          // never moves.
          if (r == ITEM_DOWN && unit_list_first < ul.row_count - ROWS) ++unit_list_first;
          rows_draw();
        } else if (r == ITEM_TRACK) {
          ul.state = UL_DRAG;
        } else if (r >= ITEM_HISTORY && r < ITEM_HISTORY + 3 * ROWS) {
          // r = 30 gives zone 2 (whole row) and row 4.
          const int zone = (r - ITEM_HISTORY) / ROWS;
          ul.troop = row_troop((r - ITEM_HISTORY) % ROWS);
          if (ul.troop < 0) break;
          if (zone == 0) {
            // troop_data_window takes no argument, so the troop is loaded into cur_troop first.
            cur_troop_load(ul.troop);
            ul.state = UL_HISTORY;
          } else if (zone == 1) {
            ul.state = UL_SHEET;
          } else {
            // The choice is left in picked_kind and picked_index, the list is closed and UI_BREAK
            // set for the code above to act on.
            picked_kind = KIND_TROOP;
            picked_index = static_cast<int16_t>(ul.troop);
            list_close();
            ui_flags |= UI_BREAK;
            return;
          }
        }
        break;
      }
      case UL_HISTORY:
        step_push();
        troop_data_window();
        if (!step_pop()) return;
        // After either window the rows are not drawn again; UL_AGAIN falls to the default and back
        // to selection.
        ul.state = UL_AGAIN;
        break;
      case UL_SHEET:
        step_push();
        unit_data_window(troop_table[ul.troop].type, 0);
        if (!step_pop()) return;
        ul.state = UL_AGAIN;
        break;
      case UL_DRAG: {
        step_push();
        const int16_t p =
            view_area_yroll(unit_list_first, ul.row_count, ROWS, window_base + ITEM_TRACK);
        if (!step_pop()) return;
        // A negative result or an unchanged top row draws nothing.
        if (p >= 0 && p != unit_list_first) {
          unit_list_first = p;
          rows_draw();
        }
        ul.state = UL_SELECT;
        break;
      }
      default:
        // The windows over the list put back what they covered.
        ul.state = UL_SELECT;
        break;
    }
  }
}

}  // namespace vk
