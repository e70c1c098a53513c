// The organisation screen: the army record's troop entries as rows, with NEW, CONVERT, CANCEL
// and NAME as modes that a click on a row applies, the history of a troop and its data sheet.
#include <algorithm>

#include "engine/gamelib.h"
#include "engine/step.h"
#include "flow/auto_deploy.h"
#include "flow/flow_seam.h"
#include "flow/setup_menus.h"
#include "mapview/common_menus.h"
#include "mapview/map_view.h"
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

// Runs the organisation screen as a resumable state machine. troop_set_menu loops over org.state;
// each pass either draws and waits in window_menu, or runs one nested dialog between step_push and
// step_pop and then returns to TS_MENU. A click on the bar sets or toggles a mode. row_command
// turns a click on a row part into a roster entry, then into a change made through the troop
// functions or into a window. All state lives in the single org record, which screen_open resets,
// and rows_draw repaints only what org.redraw names.
constexpr int ROWS = SETUP_ROWS;
constexpr int ROW_TOP = SETUP_ROW_TOP;
constexpr int ROW_STEP = SETUP_ROW_STEP;
// Redraw code meaning every row, above any row + 1 value.
constexpr int ALL_ROWS = 255;
// The bar's words and its EXIT, the scroll bar, then the rows' items.
constexpr char BAR_WORDS[] = "NEXT NEW CONVERT CANCEL NAME";
enum : int {
  IT_NEXT = 0,
  IT_NEW,
  IT_CONVERT,
  IT_CANCEL,
  IT_NAME,
  IT_EXIT,
  IT_ABOUT,
  IT_UP,
  IT_DOWN,
  IT_TRACK,
  IT_ROWS,
};
// These asserts tie the fixed item numbers to the order setup_list_open lays out, so a change to
// BAR_WORDS needs the enum changed with it.
static_assert(IT_EXIT == top_bar_words(BAR_WORDS) + BAR_ITEM_EXIT);
constexpr setup_list_items LIST_ITEMS = setup_list_items_of(BAR_WORDS);
static_assert(IT_UP == LIST_ITEMS.up && IT_DOWN == LIST_ITEMS.down);
static_assert(IT_TRACK == LIST_ITEMS.track && IT_ROWS == LIST_ITEMS.rows);
// A row's items: the three it answers to, then the whole row, which never lights up.
enum : int { PART_ICON = 0, PART_NAME = 1, PART_TYPE = 2, PART_ROW = 3 };
// Each row takes four consecutive items, so row r's first item is IT_ROWS + 4 * r.
constexpr int ROW_ITEMS = PART_ROW + 1;
enum : int {
  TS_OPEN,
  TS_MENU,
  TS_ERROR,
  TS_NEXT,
  TS_EXIT,
  TS_ABOUT,
  TS_TRACK,
  TS_SHEET,
  TS_HISTORY,
  TS_INIT,
  TS_CONVERT,
  TS_OVER,
};

// Indexed by mode. Row 0 is empty, and rows 1 to 4 follow IT_NEW to IT_NAME, the item numbers that
// mode_set takes as modes.
const char* const MODE_TEXTS[5][2] = {{"", ""},
                                      {"新しい部隊を", "編制します"},
                                      {"部隊の機種を", "変更します"},
                                      {"編制した部隊を", "解体します"},
                                      {"部隊名の", "変更をします"}};

// n is the count of rows in use and first is the entry at the top row. organised counts entries
// with a type, entry and row hold the target of the last row click, and error is the text TS_ERROR
// shows.
struct org_rec {
  int state;
  int n;
  int first;
  int organised;
  int16_t mode;
  int redraw;  // ALL_ROWS, row + 1, or 0
  int16_t highlight;
  int entry;
  int row;
  const char* error;
};
org_rec org{};

int troop_max() {
  const int s = opt_block.player_side;
  // A side out of range has no limit, which counts as 0.
  return s >= 1 && s <= SIDE_COUNT ? side_table[s - 1].troop_max : 0;
}

void org_count_draw() {
  num_draw_wide(7, 172, static_cast<uint16_t>(org.organised), 3, TEXT_FILL, 0x80F);
}

void org_panel_draw() {
  box_fill_xy(0, 150, 126, 399, 8);
  text_put(4, 150, "部隊編制", 0, 15);
  text_put(1, 172, "部隊数", 0, 15);
  org_count_draw();
  text_put(1, 194, "参加数", 0, 15);
  num_draw_wide(7, 194, static_cast<uint16_t>(troop_max()), 3, 0, 15);
}

void mode_drop() {
  if (org.mode != ORG_NONE) prompt_box_close();
  org.mode = ORG_NONE;
  org_count_draw();
}

// Picking the open mode again turns it off; any other mode replaces it, closing the old prompt
// first.
void mode_set(int16_t mode) {
  if (org.mode != ORG_NONE) prompt_box_close();
  if (mode == org.mode) {
    org.mode = ORG_NONE;
    org_count_draw();
    return;
  }
  org.mode = mode;
  prompt_box_open(MODE_TEXTS[mode][0], MODE_TEXTS[mode][1], "");
}

void row_draw(int r) {
  const int e = org.first + r;
  // Slots past n get number 0 and no contents.
  const int y = setup_row_begin(r, e < org.n ? e + 1 : 0);
  if (e >= org.n) return;
  const roster_unit_rec& u = roster_ptr->units[e];
  text_field_put(23, y, u.name, 16, 0, 0, 15);
  text_last_invert();
  const plane_list_rec* p = plane_list_get(u.type);
  if (!p) return;
  icon_draw(40, y, u.icon, 0);
  icon_last_invert();
  text_field_put(43, y, p->name, 16, 0, 0, 15);
  text_last_invert();
  // The count turns colour 14 when the troop holds more planes than its type's establishment.
  template_draw(60, y, "０練 ００機", 0, u.planes > p->planes ? 14 : 15, u.level, u.planes, 0, 0);
  text_last_invert();
}

void rows_draw() {
  // A redraw drops a highlight sitting on a row item, so window_menu is not asked to light a
  // repainted row.
  if (org.redraw != 0 && org.highlight >= IT_ROWS) org.highlight = -1;
  if (org.redraw == ALL_ROWS)
    for (int r = 0; r < ROWS; ++r) row_draw(r);
  else if (org.redraw > 0)
    row_draw(org.redraw - 1);
  org.redraw = 0;
}

void screen_open(int n) {
  org = org_rec{};
  // n is clamped to the deployable entries. The organised count and the default names cover all of
  // those entries, not just the first n.
  org.n = std::clamp(n, 0, ROSTER_DEPLOYABLE);
  setup_list_open(BAR_WORDS, IT_UP, true);
  for (int e = 0; e < ROSTER_DEPLOYABLE; ++e) {
    roster_unit_rec& u = roster_ptr->units[e];
    if (u.type != 0) ++org.organised;
    if (u.name[0] == 0) troop_name_make(u.name, e + 1);
  }
  text_put(26, 36, "部　隊　名", 0, 12);
  text_put(44, 36, "機　体　名", 0, 12);
  text_put(65, 36, "機体数", 0, 12);
  for (int r = 0; r < ROWS; ++r) {
    const int top = ROW_TOP + ROW_STEP * r;
    line_draw(145, top, 630, top, 15);
    // Example: row 2's type part is item IT_ROWS + 4 * 2 + 2 = IT_ROWS + 10, which row_command
    // splits back into row 10 / 4 = 2 and part 10 % 4 = 2.
    const int item = window_base + IT_ROWS + ROW_ITEMS * r;
    window_rect_set(item + PART_ICON, 320, top + 3, 335, top + 18);
    window_rect_set(item + PART_NAME, 181, top + 2, 313, top + 19);
    window_rect_set(item + PART_TYPE, 314, top + 2, 473, top + 19);
    for (int k = PART_ICON; k < PART_ROW; ++k) item_set_type(item + k, ITEM_SWAP, 0);
    window_rect_set(item + PART_ROW, 145 + RECT_NO_HILITE, top + 2, 630, top + 19);
    item_set_type(item + PART_ROW, ITEM_NONE, 0);
  }
  org_panel_draw();
  // The screen opens in NEW mode with its prompt already shown.
  org.mode = ORG_NEW;
  prompt_box_open(MODE_TEXTS[ORG_NEW][0], MODE_TEXTS[ORG_NEW][1], "");
  scroll_bar_v_draw(org.first, org.n, ROWS, window_base + IT_TRACK);
  org.redraw = ALL_ROWS;
  org.highlight = -1;
  org.state = TS_MENU;
}

void scroll(int first) {
  org.first = first;
  scroll_bar_v_draw(org.first, org.n, ROWS, window_base + IT_TRACK);
  org.redraw = ALL_ROWS;
}

// A row's change was made: only that row is drawn again.
void row_changed() {
  org.redraw = org.row + 1;
}

void row_command(int item) {
  const int r = (item - IT_ROWS) / ROW_ITEMS;
  const int part = (item - IT_ROWS) % ROW_ITEMS;
  const int e = org.first + r;
  // Clicks on slots past n do nothing.
  if (e >= org.n) return;
  org.entry = e;
  org.row = r;
  const roster_unit_rec& u = roster_ptr->units[e];
  if (part == PART_ICON) {
    // An empty entry has no data sheet to show.
    if (u.type != 0) org.state = TS_SHEET;
  } else if (part == PART_NAME) {
    if (u.type == 0) return;
    if (org.mode == ORG_NAME) {
      if (troop_rename(e) == 0) row_changed();
    } else {
      org.state = TS_HISTORY;
    }
  } else if (part == PART_TYPE) {
    // NEW only fills an empty entry. CONVERT always goes on to troop_plane_cheng, which refuses an
    // empty one.
    if (org.mode == ORG_NEW && u.type == 0) {
      org.state = TS_INIT;
    } else if (org.mode == ORG_CONVERT) {
      org.state = TS_CONVERT;
    } else if (org.mode == ORG_CANCEL) {
      if (troop_disband(e) == 0) {
        // The count is lowered at once because disbanding runs no dialog.
        if (org.organised > 0) --org.organised;
        org_count_draw();
        row_changed();
      }
    }
  }
}

void command(int item) {
  switch (item) {
    case IT_NEXT:
      // NEXT is refused while no troop is organised.
      if (org.organised == 0) {
        org.error = "部隊を編制してください";
        org.state = TS_ERROR;
      } else {
        org.state = TS_NEXT;
      }
      return;
    case IT_NEW:
    case IT_CONVERT:
    case IT_CANCEL:
    case IT_NAME: mode_set(static_cast<int16_t>(item)); return;
    case IT_EXIT:
      if (org.mode != ORG_NONE) prompt_box_close();
      org.mode = ORG_NONE;
      org.state = TS_EXIT;
      return;
    case IT_ABOUT: org.state = TS_ABOUT; return;
    case IT_UP:
      if (org.first > 0) scroll(org.first - 1);
      return;
    case IT_DOWN:
      // first stops at n - ROWS, so the last row then shows entry n - 1.
      if (org.first < org.n - ROWS) scroll(org.first + 1);
      return;
    case IT_TRACK: org.state = TS_TRACK; return;
    default: break;
  }
  // Items past the rows' range are ignored.
  if (item >= IT_ROWS && item < IT_ROWS + ROW_ITEMS * ROWS) row_command(item);
}

void screen_close() {
  if (org.mode != ORG_NONE) prompt_box_close();
  org.mode = ORG_NONE;
  setup_list_close(true);
}

}  // namespace

int16_t troop_set_menu(int n) {
  step_begin();
  // The record is reset only when step_enter reports a fresh entry; otherwise org keeps the state
  // left by the call before.
  if (step_enter(ID_troop_set_menu)) {
    org = org_rec{};
    org.state = TS_OPEN;
  }
  for (;;) {
    switch (org.state) {
      case TS_OPEN: screen_open(n); break;
      case TS_MENU: {
        rows_draw();
        step_push();
        const int16_t r = window_menu(org.highlight);
        // When the nested step is not done, the call returns -1 at once and leaves org as it is.
        if (!step_pop()) return -1;
        org.highlight = r;
        // A negative result, meaning no item was picked, drops the open mode.
        if (r < 0) {
          if (org.mode != ORG_NONE) mode_drop();
        } else {
          command(r);
        }
        break;
      }
      case TS_ERROR:
        step_push();
        error_window(org.error);
        if (!step_pop()) return -1;
        org.state = TS_MENU;
        break;
      case TS_NEXT: {
        step_push();
        const int16_t r = next_menu();
        if (!step_pop()) return -1;
        // A nonzero answer from next_menu goes back to the screen; 0 closes the screen and returns
        // 0.
        if (r != 0) {
          org.state = TS_MENU;
          break;
        }
        screen_close();
        step_end();
        return 0;
      }
      case TS_EXIT: {
        step_push();
        const int16_t r = static_exit_menu();
        if (!step_pop()) return -1;
        if (r != 0) {
          org.state = TS_MENU;
          break;
        }
        item_draw(IT_EXIT);
        setup_list_close(false);
        step_end();
        return -1;
      }
      case TS_ABOUT:
        step_push();
        qb_logo();
        if (!step_pop()) return -1;
        org.state = TS_MENU;
        break;
      case TS_TRACK: {
        step_push();
        const int16_t p = view_area_yroll(org.first, org.n, ROWS, window_base + IT_TRACK);
        if (!step_pop()) return -1;
        if (p != -1) scroll(p);
        org.state = TS_MENU;
        break;
      }
      case TS_SHEET:
        step_push();
        unit_data_window(roster_ptr->units[org.entry].type, 0);
        if (!step_pop()) return -1;
        org.state = TS_MENU;
        break;
      case TS_HISTORY:
        step_push();
        troop_data_window2(org.entry);
        if (!step_pop()) return -1;
        org.state = TS_MENU;
        break;
      case TS_INIT: {
        step_push();
        const int16_t r = troop_init_menu(org.entry);
        if (!step_pop()) return -1;
        org.state = TS_MENU;
        if (r != 0) break;
        ++org.organised;
        org_count_draw();
        row_changed();
        // The count is checked against troop_max only when map_hdr.camp is 0. Going over only
        // shows TS_OVER's error, and the new troop stays organised.
        if (map_hdr.camp == 0 && org.organised > troop_max()) org.state = TS_OVER;
        break;
      }
      case TS_CONVERT: {
        step_push();
        const int16_t r = troop_plane_cheng(org.entry);
        if (!step_pop()) return -1;
        if (r == 0) row_changed();
        org.state = TS_MENU;
        break;
      }
      case TS_OVER:
        step_push();
        error_window("部隊数がオーバーしました");
        if (!step_pop()) return -1;
        org.state = TS_MENU;
        break;
      // An unknown state ends the step and returns -1.
      default: step_end(); return -1;
    }
  }
}

}  // namespace vk
