// The choice of an aircraft type from the army record's stock for a new or converted troop, and
// the history window of a troop entry.
#include "engine/gamelib.h"
#include "engine/step.h"
#include "flow/setup_menus.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/plane_summary.h"
#include "world/world_seam.h"

namespace vk {

namespace {

constexpr int LIST_COL = 20, LIST_Y = 100, LIST_WIDTH = 43, LIST_ROWS = 10;
enum : int { E_TRACK = 0, E_UP = 1, E_PAGE_UP = 2, E_PAGE_DOWN = 3, E_DOWN = 4, E_ROW = 5 };
enum : int { SPARE_OPEN, SPARE_EMPTY, SPARE_MENU, SPARE_DRAG };

struct spare_choice {
  uint8_t type;
  uint8_t factories;
  int16_t count;
  int16_t stock;
};

// The spare-stock menu's own state; its first row is kept from call to call.
struct spare_screen {
  int state = SPARE_OPEN;
  int first = 0;  // kept from call to call
  int count = 0;
};
spare_screen menu{};
spare_choice spare[ROSTER_STOCKS];

enum : int { HIST_OPEN, HIST_WAIT };
// The history window's own state, set when it opens.
struct history_window {
  int state = HIST_OPEN;
  int col = 0;
  int y = 0;
};
history_window hist{};

// The count of a type in the side's own reserve, or -1 when the reserve does not hold it.
int side_reserve_count(int side_index, uint8_t type) {
  if (side_index < 0 || side_index >= SIDE_COUNT) return -1;
  for (const stock_rec& r : side_table[side_index].stock)
    if (r.type == type) return r.count;
  return -1;
}

void choices_build(int side_index) {
  menu.count = 0;
  for (int k = 0; k < ROSTER_STOCKS && menu.count < ROSTER_STOCKS; ++k) {
    const roster_stock_rec& s = roster_ptr->stock[k];
    if (s.type == 0 || s.dev != 0 || (s.count <= 0 && s.factories == 0)) continue;
    // Where the side's reserve already holds the type, its count is the one that is shown.
    int count = side_reserve_count(side_index, s.type);
    if (count < 0) count = s.count > 0 ? s.count : 0;
    spare[menu.count++] =
        spare_choice{s.type, s.factories, static_cast<int16_t>(count), static_cast<int16_t>(k)};
  }
}

void rows_draw() {
  scroll_bar_v_draw(menu.first, menu.count, LIST_ROWS, window_base + E_TRACK);
  for (int i = 0; i < LIST_ROWS; ++i) {
    const int y = 109 + 19 * i;
    const int row = window_base + E_ROW + i;
    window_rect_box(row, 1, 0);
    item_labels_clear(row);
    item_set_type(row, ITEM_NONE, 1);
    const int c = menu.first + i;
    if (c >= menu.count) continue;
    const plane_list_rec* p = plane_list_get(spare[c].type);
    if (!p) continue;
    // A type with no aircraft at hand is greyed: red would turn pale teal on the lit yellow.
    const int colour = spare[c].count == 0 ? TEXT_GREYED : 15;
    icon_draw(24, y, p->icon, 0);
    icon_last_item_set(row);
    // The texts go with the row's lit look, so the type under the mouse stays readable.
    text_field_put(27, y, p->name, 16, 0, 0, colour);
    text_last_label_add(row);
    template_draw(44, y, "00u/0000u 工00", 0, colour, p->planes, spare[c].count, spare[c].factories,
                  0);
    text_last_label_add(row);
    template_draw(59, y, "0000/00", 0, colour, 1900 + p->year, p->month, 0, 0);
    text_last_label_add(row);
  }
}

int clamp_first(int first) {
  if (first > menu.count - LIST_ROWS) first = menu.count - LIST_ROWS;
  return first < 0 ? 0 : first;
}

}  // namespace

int16_t unit_spare_menu(int side_index, int* stock_index) {
  step_begin();
  if (step_enter(ID_unit_spare_menu)) {
    choices_build(side_index);
    menu.state = menu.count == 0 ? SPARE_EMPTY : SPARE_OPEN;
  }
  for (;;) {
    switch (menu.state) {
      case SPARE_EMPTY:
        step_push();
        error_window("選択する機種がありません");
        if (!step_pop()) return -1;
        step_end();
        return -1;
      case SPARE_OPEN:
        spare_list_open(LIST_COL, LIST_Y, LIST_WIDTH, LIST_ROWS);
        if (menu.first >= menu.count) menu.first = 0;
        rows_draw();
        menu.state = SPARE_MENU;
        break;
      case SPARE_MENU: {
        step_push();
        const int16_t r = window_menu(-1);
        if (!step_pop()) return -1;
        int first = menu.first;
        if (r < 0) {
          spare_list_close(LIST_COL, LIST_Y, LIST_WIDTH, LIST_ROWS);
          step_end();
          return -1;
        }
        if (r == E_TRACK) {
          menu.state = SPARE_DRAG;
          break;
        }
        if (r == E_UP) first -= 1;
        if (r == E_PAGE_UP) first -= LIST_ROWS;
        if (r == E_PAGE_DOWN) first += LIST_ROWS;
        if (r == E_DOWN) first += 1;
        if (r >= E_ROW && r < E_ROW + LIST_ROWS) {
          const int c = menu.first + r - E_ROW;
          if (c < menu.count && spare[c].count > 0) {
            spare_list_close(LIST_COL, LIST_Y, LIST_WIDTH, LIST_ROWS);
            *stock_index = spare[c].stock;
            step_end();
            return spare[c].type;
          }
          beep(1);
          break;
        }
        first = clamp_first(first);
        if (first != menu.first) {
          menu.first = first;
          rows_draw();
        }
        break;
      }
      case SPARE_DRAG: {
        step_push();
        const int16_t p = view_area_yroll(menu.first, menu.count, LIST_ROWS, window_base + E_TRACK);
        if (!step_pop()) return -1;
        if (p != -1 && p != menu.first) {
          menu.first = clamp_first(p);
          rows_draw();
        }
        menu.state = SPARE_MENU;
        break;
      }
      default: step_end(); return -1;
    }
  }
}

void troop_data_window2(int entry) {
  step_begin();
  if (step_enter(ID_troop_data_window2)) hist.state = HIST_OPEN;
  if (entry < 0 || entry >= ROSTER_UNITS) {
    step_end();
    return;
  }
  const roster_unit_rec& u = roster_ptr->units[entry];
  switch (hist.state) {
    case HIST_OPEN:
      hist.col = 25;
      hist.y = 100;
      data_window_open(&hist.col, &hist.y, 30, 105, 0x101);
      text_put(hist.col + 2, hist.y + 8, "部隊経歴表", 0, 15);
      text_field_put(hist.col + 13, hist.y + 8, u.name, 16, 0, 0, 15);
      template_draw(hist.col + 1, hist.y + 28, "経験値 ００  : 作戦参加 ００", 0, 15, u.level,
                    u.maps, 0, 0);
      template_draw(hist.col + 1, hist.y + 46, "出撃回数 000 : 爆撃回数 000", 0, 15, u.sorties,
                    u.strikes, 0, 0);
      template_draw(hist.col + 1, hist.y + 64, "撃墜数 00000 : 墜落数 00000", 0, 15, u.kills,
                    u.losses, 0, 0);
      template_draw(hist.col + 1, hist.y + 82, "補充数 00000 :", 0, 15, u.replaced, 0, 0, 0);
      hist.state = HIST_WAIT;
      [[fallthrough]];
    case HIST_WAIT:
      step_push();
      def_time_mouse_key(0);
      if (!step_pop()) return;
      data_window_close(hist.col, hist.y, 30, 105);
      step_end();
      return;
    default: step_end(); return;
  }
}

}  // namespace vk
