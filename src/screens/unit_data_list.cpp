// The list of every aircraft type of the era, sortable by nation, era or production cost; a row
// opens the type's data sheet.
#include "engine/gamelib.h"
#include "engine/step.h"
#include "mapview/map_bars.h"
#include "mapview/map_view.h"
#include "screens/data_sheets.h"
#include "screens/list_pane.h"
#include "toolkit/emblem.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/plane_summary.h"
#include "world/troop.h"

namespace vk {

// These sit outside the anonymous namespace and are not reset on open, so the sort key and the
// scroll position carry over between visits.
int16_t type_list_key = 0;
int16_t type_list_first = 0;

namespace {

constexpr int ROWS = 17;
constexpr int ROW_HEIGHT = 21;
// The bar's words, then the list pane's scroll bar and rows.
constexpr char BAR_WORDS[] = "国別 年代 生産";
// The bar's three words take items 0 to 2. That is why a result below ITEM_UP is read as a sort
// key: 0 nation, 1 era, 2 cost.
constexpr int ITEM_UP = top_bar_items(0, BAR_WORDS);
constexpr int ITEM_DOWN = ITEM_UP + FRAME_BAR_ON, ITEM_TRACK = ITEM_UP + FRAME_BAR_TRACK;
constexpr int ITEM_ROW = ITEM_UP + LIST_PANE_ROWS;
static_assert(ITEM_UP == 3 && ITEM_ROW == 6);

enum : int { LIST_BUILD = 0, LIST_SELECT = 1, LIST_SHEET = 2, LIST_DRAG = 3, LIST_AGAIN = 99 };

// The type list's own state, cleared when it opens.
struct type_list_screen {
  int state = LIST_BUILD;
  uint8_t type_rows[PLANE_TYPES]{};
  int type_count = 0;
  int sheet_type = 0;
  int16_t lit_row = -1;  // the item clicked last, still in its lit look
};
type_list_screen tl{};

// True when type a goes before type b under the key; ties go by type id.
bool sorts_before(int a, int b, int key) {
  const plane_list_rec& pa = plane_list[a - 1];
  const plane_list_rec& pb = plane_list[b - 1];
  int ka = 0, kb = 0;
  switch (key) {
    case 1:
      ka = pa.year * 16 + pa.month;
      kb = pb.year * 16 + pb.month;
      break;
    case 2:
      ka = pa.cost;
      kb = pb.cost;
      break;
    default:
      ka = pa.nation;
      kb = pb.nation;
      break;
  }
  return ka != kb ? ka < kb : a < b;
}

// All 17 rows are always cleared and numbered. Past the list's end only the number is drawn, then
// the row is skipped.
void rows_draw() {
  for (int i = 0; i < ROWS; ++i) {
    const int top = 34 + i * ROW_HEIGHT;
    const int y = 37 + i * ROW_HEIGHT;
    list_pane_row_clear(top, ROW_HEIGHT);
    const int n = type_list_first + i;
    num_draw_right(19, y + 1, n + 1, 3, TEXT_MENU, 15);
    text_last_invert();
    if (n >= tl.type_count) continue;
    const int type = tl.type_rows[n];
    const plane_list_rec& p = plane_list[type - 1];
    emblem_draw(23, y, p.nation);
    emblem_redraw();
    icon_draw(28, y, p.icon, 0);
    icon_last_invert();
    const int last = text_field_put(31, y, p.name, 16, 0, TEXT_MENU, 15);
    text_last_invert();
    plane_class_draw(31 + last + 3, y, p.roles, p.class_flags, 28, 15, TEXT_MENU);
    text_last_invert();
  }
  scroll_bar_v_draw(type_list_first, tl.type_count, ROWS, window_base + ITEM_TRACK);
}

}  // namespace

// Zeroes the list and keeps the types that have a nation and no PLANE_SPECIAL flag. It then
// selection-sorts them by type_list_key and returns how many were kept; the entries after them
// stay 0.
int plane_list_sort(uint8_t* list) {
  for (int i = 0; i < PLANE_TYPES; ++i) list[i] = 0;
  int count = 0;
  for (int type = 1; type <= PLANE_TYPES; ++type) {
    const plane_list_rec& p = plane_list[type - 1];
    if (p.nation != 0 && !(p.class_flags & PLANE_SPECIAL))
      list[count++] = static_cast<uint8_t>(type);
  }
  for (int i = 0; i < count; ++i) {
    int best = i;
    for (int j = i + 1; j < count; ++j)
      if (sorts_before(list[j], list[best], type_list_key)) best = j;
    const uint8_t t = list[i];
    list[i] = list[best];
    list[best] = t;
  }
  return count;
}

void unit_data_list() {
  step_begin();
  if (step_enter(ID_unit_data_list)) tl = type_list_screen{};
  for (;;) {
    switch (tl.state) {
      case LIST_BUILD:
        tl.type_count = plane_list_sort(tl.type_rows);
        // The scroll goes back to the top when the list cannot fill a page from the stored first
        // row. For example, 30 types with first at 15 would need 32.
        if (tl.type_count < type_list_first + ROWS) type_list_first = 0;
        list_header_open();
        window_level_push();
        top_bar_build(window_base, 0, BAR_WORDS);
        list_pane_set(window_base + ITEM_UP, ROWS, ROW_HEIGHT);
        rows_draw();
        tl.lit_row = -1;
        tl.state = LIST_SELECT;
        break;
      case LIST_SELECT: {
        step_push();
        const int16_t r = window_menu(tl.lit_row);
        if (!step_pop()) return;
        // The clicked item keeps its lit look (nothing below redraws it), so the next loop
        // starts from it.
        tl.lit_row = r;
        if (r < 0) {
          window_level_pop();
          map_frame_draw(FRAME_TOP_CLEAR | FRAME_LEFT_CLEAR | FRAME_OUTLINES, window_base);
          map_pane_redraw();
          list_header_close();
          step_end();
          return;
        }
        if (r < ITEM_UP) {
          // Clicking the current key beeps instead of sorting again.
          if (r == type_list_key) {
            beep(1);
          } else {
            type_list_key = r;
            tl.type_count = plane_list_sort(tl.type_rows);
            rows_draw();
          }
        } else if (r == ITEM_UP) {
          if (type_list_first > 0) {
            --type_list_first;
            rows_draw();
          }
        } else if (r == ITEM_DOWN) {
          // Scrolling stops once the last type is on screen. With fewer types than ROWS the bound
          // is negative, so the list never scrolls.
          if (type_list_first < tl.type_count - ROWS) {
            ++type_list_first;
            rows_draw();
          }
        } else if (r == ITEM_TRACK) {
          tl.state = LIST_DRAG;
        } else if (r >= ITEM_ROW && r < ITEM_ROW + ROWS &&
                   type_list_first + r - ITEM_ROW < tl.type_count) {
          tl.sheet_type = tl.type_rows[type_list_first + r - ITEM_ROW];
          tl.state = LIST_SHEET;
        }
        break;
      }
      case LIST_SHEET:
        step_push();
        unit_data_window(tl.sheet_type, 1);
        if (!step_pop()) return;
        tl.state = LIST_AGAIN;
        break;
      case LIST_DRAG: {
        step_push();
        const int16_t p =
            view_area_yroll(type_list_first, tl.type_count, ROWS, window_base + ITEM_TRACK);
        if (!step_pop()) return;
        // A negative result or an unchanged position leaves the rows as they are.
        if (p >= 0 && p != type_list_first) {
          type_list_first = p;
          rows_draw();
        }
        tl.state = LIST_SELECT;
        break;
      }
      default:
        // The data sheet left page 0 as it was, so nothing needs drawing again.
        tl.state = LIST_SELECT;
        break;
    }
  }
}

}  // namespace vk
