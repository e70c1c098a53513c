// The army check of a campaign save: the 64 units of its roster on one page, then its aircraft
// stock on another, each a scrolling list over the main map pane.
#include "engine/gamelib.h"
#include "engine/screen_numbers.h"
#include "engine/step.h"
#include "flow/plane_list.h"
#include "flow/save_files.h"
#include "flow/title.h"
#include "mapview/map_bars.h"
#include "mapview/map_view.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// Seventeen rows of 21 pixels each; row r's box starts at y 34 + 21r, so the last row starts at
// 370.
constexpr int ROWS = 17;
constexpr int ROW_HEIGHT = 21;
// The list pane's scroll bar.
constexpr int ITEM_UP = FRAME_BAR_BACK, ITEM_DOWN = FRAME_BAR_ON, ITEM_TRACK = FRAME_BAR_TRACK;

// CU_READ loads the save, CU_MESSAGE shows why it could not be loaded, CU_SELECT waits for a click
// on the list, and CU_DRAG follows the scroll bar.
enum : int16_t { CU_READ, CU_MESSAGE, CU_PAGE, CU_SELECT, CU_DRAG };
enum : int16_t { PAGE_ARMY, PAGE_STOCK };

// The screen's own state, set when it starts.
struct screen_state {
  int16_t state = CU_READ;
  int16_t page = PAGE_ARMY;
  // Index of the list row shown at the top.
  int16_t first = 0;
  // Number of rows in the current page's list.
  int16_t total = 0;
  // Item passed to window_menu as lit; -1 for none.
  int16_t lit = -1;
  const char* message = nullptr;
};
screen_state cu{};

// The save's two forms; only the roster and the header are used.
camp_full_image save_full;
camp_next_image save_next;
camp_roster save_roster;

// Returns null for a type outside 1 to PLANE_TYPES, or for an entry with neither aircraft nor
// nation; such rows show only their number on the army page and nothing on the stock page.
const plane_list_rec* type_of(int type) {
  if (type < 1 || type > PLANE_TYPES) return nullptr;
  const plane_list_rec& p = plane_list[type - 1];
  return p.planes != 0 || p.nation != 0 ? &p : nullptr;
}

void lit_text(int col, int y, const char* text) {
  text_put(col, y, text, TEXT_MENU, COLOUR_WHITE);
  text_last_invert();
}

void army_row_draw(int u, int y) {
  num_draw_right(19, y, u + 1, 3, TEXT_MENU, COLOUR_WHITE);
  text_last_invert();
  const roster_unit_rec& unit = save_roster.units[u];
  const plane_list_rec* p = type_of(unit.type);
  if (!p) return;
  icon_draw(24, y, p->icon, 0);
  icon_last_invert();
  text_field_put(27, y, p->name, 16, 0, TEXT_MENU, COLOUR_WHITE);
  text_last_invert();
  text_field_put(43, y, unit.name, 16, 0, TEXT_MENU, COLOUR_WHITE);
  text_last_invert();
  template_draw(59, y, "出00 練０", TEXT_MENU, COLOUR_WHITE, unit.maps, unit.level, 0, 0);
  text_last_invert();
  // A troop_no still set means the unit was out on a map when the record was written.
  if (unit.troop_no != 0) lit_text(68, y, "出撃中");
}

void stock_row_draw(int k, int y) {
  const roster_stock_rec& st = save_roster.stock[k];
  const plane_list_rec* p = type_of(st.type);
  if (!p) return;
  icon_draw(19, y, p->icon, 0);
  icon_last_invert();
  text_field_put(22, y, p->name, 16, 0, TEXT_MENU, COLOUR_WHITE);
  text_last_invert();
  // A type under development shows its development value instead of its count.
  if (st.dev != 0)
    template_draw(38, y, "００００日 開発機", TEXT_MENU, COLOUR_WHITE, st.dev, 0, 0, 0);
  else
    template_draw(38, y, "００００機", TEXT_MENU, COLOUR_WHITE, st.count, 0, 0, 0);
  text_last_invert();
}

void rows_draw() {
  for (int r = 0; r < ROWS; ++r) {
    const int top = 34 + r * ROW_HEIGHT;
    const int y = top + 3;
    // Each row's box is cleared first, so rows past total stay blank after a scroll or a page
    // change.
    box_fill_xy(145, top + 2, 630, top + ROW_HEIGHT - 2, 0);
    box_last_invert();
    const int n = cu.first + r;
    if (n >= cu.total) continue;
    if (cu.page == PAGE_ARMY)
      army_row_draw(n, y);
    else
      stock_row_draw(n, y);
  }
  scroll_bar_v_draw(cu.first, cu.total, ROWS, window_base + ITEM_TRACK);
}

void page_open(int page) {
  cu.page = static_cast<int16_t>(page);
  cu.first = 0;
  cu.lit = -1;
  if (page == PAGE_ARMY) {
    // The army page always lists every roster slot, empty ones included, while the stock page
    // stops at the first type 0.
    cu.total = ROSTER_UNITS;
  } else {
    cu.total = 0;
    while (cu.total < ROSTER_STOCKS && save_roster.stock[cu.total].type != 0) ++cu.total;
  }
  list_pane_open(ROWS, ROW_HEIGHT);
  rows_draw();
}

// The roster and header of the save: null, or the message of why they cannot be had.
const char* save_read(int number) {
  const int form = camp_file_read(number, save_full, save_next, nullptr);
  if (form == FILE_NOT_FOUND) return "キャンペーンファイルがあませせん";
  if (form < 0) return "キャンペーンファイルが読めません";
  if (form == CAMP_FORM_NEXT) {
    save_roster = save_next.roster;
    // map_hdr is replaced by the save's header before plane_list_build runs.
    map_hdr = save_next.hdr;
  } else {
    save_roster = save_full.roster;
    map_hdr = save_full.game.hdr;
  }
  plane_list_build();
  return nullptr;
}

}  // namespace

void camp_unit_check(int drive, int number) {
  (void)drive;
  step_begin();
  // cu is reset only when the step starts fresh; later calls resume in whatever state was left.
  if (step_enter(ID_camp_unit_check)) cu = screen_state{};
  for (;;) {
    switch (cu.state) {
      case CU_READ:
        cu.message = save_read(number);
        if (cu.message) {
          cu.state = CU_MESSAGE;
          break;
        }
        page_open(PAGE_ARMY);
        cu.state = CU_SELECT;
        break;
      case CU_MESSAGE:
        step_push();
        error_window(cu.message);
        if (!step_pop()) return;
        step_end();
        return;
      case CU_SELECT: {
        step_push();
        const int16_t r = window_menu(cu.lit);
        if (!step_pop()) return;
        cu.lit = r;
        // Closing the army page opens the stock page and returns with the step still open; closing
        // the stock page redraws the map pane and ends the screen.
        if (r < 0) {
          window_level_pop();
          if (cu.page == PAGE_ARMY) {
            page_open(PAGE_STOCK);
            return;
          }
          map_pane_redraw();
          step_end();
          return;
        }
        // Example: 64 units over 17 rows let first run from 0 to 47, and a list of 10 stock types
        // never scrolls.
        const int last_first = cu.total > ROWS ? cu.total - ROWS : 0;
        if (r == ITEM_UP && cu.first > 0) {
          --cu.first;
          rows_draw();
        } else if (r == ITEM_DOWN && cu.first < last_first) {
          ++cu.first;
          rows_draw();
        } else if (r == ITEM_TRACK) {
          cu.state = CU_DRAG;
          break;
        }
        // After each click the step stays open, and the next call comes back to CU_SELECT.
        return;
      }
      case CU_DRAG: {
        step_push();
        const int16_t p = view_area_yroll(cu.first, cu.total, ROWS, window_base + ITEM_TRACK);
        if (!step_pop()) return;
        // A negative or unchanged position leaves the rows as they are drawn.
        if (p >= 0 && p != cu.first) {
          cu.first = p;
          rows_draw();
        }
        cu.state = CU_SELECT;
        return;
      }
      // Any other state starts over by reading the save.
      default: cu.state = CU_READ; break;
    }
  }
}

}  // namespace vk
