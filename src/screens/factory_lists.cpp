// The player's factories with what each makes, and the production list: the reserve of every
// stock type with the daily output of the factories that make it or the days its development
// still takes.
#include "engine/gamelib.h"
#include "engine/step.h"
#include "mapview/mapview_seam.h"
#include "screens/list_pane.h"
#include "screens/lists.h"
#include "toolkit/emblem.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"
#include "world/plane_summary.h"
#include "world/world.h"

namespace vk {

namespace {

// Rows per page of both lists; with the row height it sets the page band: row i's text sits at y =
// 37 + 21·i, so the 17th row (i = 16) starts at 373.
constexpr int ROWS = 17;
constexpr int ROW_HEIGHT = 21;
// In a factory's work_left this value makes the row show "開発中" instead of its output; in a stock
// entry's dev it adds "新型機" after the reserve and output, while any other non-zero dev shows the
// days left instead.
constexpr uint16_t DEV_DONE = 0xFFFF;

// The factory list's own state, set when it starts.
struct factory_screen {
  // One-based indices into town_table, in table order, of the player's factories; zero means
  // unused, so each read subtracts one.
  uint8_t factories[TOWN_LIST_MAX] = {};
  list_pane_ctl pane;
};
factory_screen fl{};

// The production list's own state, set when it starts.
struct stock_screen {
  list_pane_ctl pane;
  // Per stock entry: tenths of an aircraft a day and development points a day.
  int16_t output[STOCK_COUNT] = {};
  uint8_t points[STOCK_COUNT] = {};
};
stock_screen sl{};

// Zero for type 0 or any type past PLANE_TYPES, which both callers read as "makes nothing": no
// output and no development points.
int type_cost(int type) {
  return type >= 1 && type <= PLANE_TYPES ? plane_list[type - 1].cost : 0;
}

// The cleared band starts three pixels above the row's text line.
void row_clear(int i) {
  const int top = 34 + ROW_HEIGHT * i;
  list_pane_row_clear(top, ROW_HEIGHT);
}

void factory_rows_draw() {
  for (int i = 0; i < ROWS; ++i) {
    const int y = 37 + ROW_HEIGHT * i;
    row_clear(i);
    const int n = fl.pane.first + i;
    // Rows past the last factory stay cleared, without a number.
    if (n >= fl.pane.count) continue;
    num_draw_right(18, y + 1, n + 1, 3, TEXT_MENU, 15);
    text_last_invert();
    const town_rec& f = town_table[fl.factories[n] - 1];
    tile_icon_draw(23, y + 2, f.code);
    tile_icon_show();
    template_draw(26, y, "000 X00,Y00", TEXT_MENU, 15, f.strength, f.x - 1, f.y - 1, 0);
    text_last_invert();
    // A factory making nothing, or an out-of-range type, shows only its number, tile, strength and
    // position.
    if (f.prod_type == 0 || f.prod_type > PLANE_TYPES) continue;
    const plane_list_rec& p = plane_list[f.prod_type - 1];
    icon_draw(51, y, p.icon, 0);
    icon_last_invert();
    text_field_put(54, y, p.name, 16, 0, TEXT_MENU, 15);
    text_last_invert();
    if (f.work_left == DEV_DONE) {
      text_put(42, y, "開発中", TEXT_MENU, 15);
    } else {
      // Output is in tenths of an aircraft a day: 15 is drawn as 1.5 after the count already made.
      const int out = factory_output(f);
      template_draw(38, y, "００機(00.0)", TEXT_MENU, 15, f.made, out / 10, out % 10, 0);
    }
    text_last_invert();
  }
  list_pane_bar_draw(fl.pane);
}

// The stock list is packed from the front, so the count stops at the first entry of type 0; the
// caller has made sure a player side is set.
int stock_count() {
  const side_rec& s = side_table[opt_block.player_side - 1];
  int n = 0;
  while (n < STOCK_COUNT && s.stock[n].type != 0) ++n;
  return n;
}

// Each factory of the player's side adds its output and points to the first stock entry of its
// type only; a type not in the stock, or with cost 0, adds nothing, and the town walk stops at the
// first empty town.
void stock_figures_build() {
  const int side = opt_block.player_side;
  for (int k = 0; k < STOCK_COUNT; ++k) {
    sl.output[k] = 0;
    sl.points[k] = 0;
  }
  side_rec& s = side_table[side - 1];
  for (const town_rec& f : town_table) {
    if (f.code == 0) break;
    if (!is_factory_of(f.code, side) || f.prod_type == 0) continue;
    for (int k = 0; k < STOCK_COUNT && s.stock[k].type != 0; ++k) {
      if (s.stock[k].type != f.prod_type) continue;
      if (type_cost(f.prod_type) != 0) {
        sl.output[k] = static_cast<int16_t>(sl.output[k] + factory_output(f));
        sl.points[k] = static_cast<uint8_t>(sl.points[k] + factory_dev_points(f));
      }
      break;
    }
  }
}

void stock_rows_draw() {
  const side_rec& s = side_table[opt_block.player_side - 1];
  for (int i = 0; i < ROWS; ++i) {
    const int y = 37 + ROW_HEIGHT * i;
    row_clear(i);
    const int n = sl.pane.first + i;
    // Unlike the factory list, every row of the page gets its number, even past the last entry.
    num_draw_right(18, y + 1, n + 1, 3, TEXT_MENU, 15);
    text_last_invert();
    if (n >= sl.pane.count) continue;
    const stock_rec& e = s.stock[n];
    if (e.type == 0 || e.type > PLANE_TYPES) continue;
    const plane_list_rec& p = plane_list[e.type - 1];
    icon_draw(23, y, p.icon, opt_block.player_side);
    icon_last_invert();
    emblem_draw(26, y, s.nation);
    emblem_redraw();
    text_field_put(30, y, p.name, 16, 0, TEXT_MENU, 15);
    text_last_invert();
    if (e.dev != 0 && e.dev != DEV_DONE) {
      const int points = sl.points[n];
      // Days are the remaining points divided by the daily points, rounded up: 10 points at 4 a
      // day take (10 + 3) / 4 = 3 days; with fewer than 2 points a day the days equal the points
      // left.
      const int days = points < 2 ? e.dev : (e.dev + points - 1) / points;
      template_draw(48, y, "開発 残００００日００００pt", TEXT_MENU, 15, days, e.dev, 0, 0);
      text_last_invert();
    } else {
      const int out = sl.output[n];
      // A negative reserve is shown as 0.
      template_draw(46, y, "０００００機 +000.0機", TEXT_MENU, 15, e.count < 0 ? 0 : e.count,
                    out / 10, out % 10, 0);
      text_last_invert();
      if (e.dev == DEV_DONE) {
        text_put(68, y, "新型機", TEXT_MENU, 15);
        text_last_invert();
      }
    }
  }
  list_pane_bar_draw(sl.pane);
}

}  // namespace

bool is_factory_of(uint8_t code, int side) {
  // Two town codes per side, 8 apart from one side to the next: side 1 owns codes 35 and 36; any
  // side outside 1..SIDE_COUNT owns none.
  return side >= 1 && side <= SIDE_COUNT && (code == side * 8 + 27 || code == side * 8 + 28);
}

int factory_output(const town_rec& f) {
  const int cost = type_cost(f.prod_type);
  if (cost == 0) return 0;
  // A big factory makes twice as much; the result is in tenths and truncates: strength 30 at cost
  // 40 gives 30·20/40 = 15 in a big factory, 7 in a small one.
  return f.strength * (town_kind(f.code) == TOWN_BIG_FACTORY ? 20 : 10) / cost;
}

int factory_dev_points(const town_rec& f) {
  return town_kind(f.code) == TOWN_BIG_FACTORY ? 4 : 1;
}

void factory_list() {
  step_begin();
  if (step_enter(ID_factory_list)) {
    fl = factory_screen{};
    const int side = opt_block.player_side;
    int count = 0;
    // With no player side the list stays empty and the routine ends at once.
    for (int i = 0; i < TOWN_COUNT && side != 0; ++i) {
      if (town_table[i].code == 0) break;
      if (is_factory_of(town_table[i].code, side))
        fl.factories[count++] = static_cast<uint8_t>(i + 1);
    }
    if (count == 0) {
      step_end();
      return;
    }
    list_pane_start(fl.pane, count, ROWS, ROW_HEIGHT);
    factory_rows_draw();
  }
  // The list waits while the result is pending; a non-negative result is the picked row, which
  // becomes the town's 0-based index in picked_index before the pane closes and UI_BREAK is
  // raised.
  const int n = list_pane_select(fl.pane, factory_rows_draw);
  if (n == LIST_PANE_PENDING) return;
  if (n >= 0) {
    picked_kind = KIND_TOWN;
    picked_index = static_cast<int16_t>(fl.factories[n] - 1);
    list_pane_close();
    ui_flags |= UI_BREAK;
  }
  step_end();
}

void store_unit_list() {
  step_begin();
  if (step_enter(ID_store_unit_list)) {
    sl = stock_screen{};
    // Both an unset player side and an empty stock end the routine before anything is drawn.
    const int count = opt_block.player_side == 0 ? 0 : stock_count();
    if (count == 0) {
      step_end();
      return;
    }
    stock_figures_build();
    list_pane_start(sl.pane, count, ROWS, ROW_HEIGHT);
    stock_rows_draw();
  }
  // A row only keeps the selection going.
  if (list_pane_select(sl.pane, stock_rows_draw) != LIST_PANE_CLOSED) return;
  step_end();
}

}  // namespace vk
