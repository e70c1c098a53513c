// The purchase and factory screens on the main map pane: the type list with its status, counts
// and factory tiles, NEXT with its checks, CLR, AUTO, EXIT, the data sheet, the quantity pop-up
// and the factories picked on the map.
#include <cstring>

#include "engine/gamelib.h"
#include "engine/input.h"
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "flow/setup_menus.h"
#include "mapview/common_menus.h"
#include "mapview/map_view.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/hex.h"
#include "world/options.h"
#include "world/plane_summary.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// The rows' count and geometry are shared with the other set-up lists, so every list screen
// scrolls and spaces its rows alike.
constexpr int ROWS = SETUP_ROWS;
constexpr int ROW_TOP = SETUP_ROW_TOP;
constexpr int ROW_STEP = SETUP_ROW_STEP;
// The bar's words and its EXIT, the scroll bar, then the rows' items.
constexpr char BAR_WORDS[] = "NEXT CLR AUTO";
// Window-table order: the bar's three words, EXIT, the about box, the scroll bar's up, down and
// track, then the rows from IT_ROWS on; the static_asserts hold this order to top_bar_words and
// setup_list_items_of.
enum : int { IT_NEXT = 0, IT_CLR, IT_AUTO, IT_EXIT, IT_ABOUT, IT_UP, IT_DOWN, IT_TRACK, IT_ROWS };
static_assert(IT_EXIT == top_bar_words(BAR_WORDS) + BAR_ITEM_EXIT);
constexpr setup_list_items LIST_ITEMS = setup_list_items_of(BAR_WORDS);
static_assert(IT_UP == LIST_ITEMS.up && IT_DOWN == LIST_ITEMS.down);
static_assert(IT_TRACK == LIST_ITEMS.track && IT_ROWS == LIST_ITEMS.rows);
// A row's items: the picture, the quantity (purchase only), the factories, then the whole row,
// which never lights up. Between maps nothing is bought and the row has no quantity item.
enum : int { PART_PICTURE = 0, PART_QUANTITY = 1, PART_FACTORY = 2, PART_ROW = 3 };
// Four items per row when buying; per_row() drops the quantity item between maps, leaving three.
constexpr int ROW_ITEMS = PART_ROW + 1;
// Bits collected in ps.redraw and carried out by redraws() before the menu next waits.
enum : uint8_t { REDRAW_ROWS = 1, REDRAW_SCREEN = 2, REDRAW_PANEL = 4 };

// screen_run's resume points: PS_MENU waits on the window menu, and each other state runs one
// child and mostly returns to PS_MENU; a state without a case, such as PS_OPEN, ends the screen
// with -1.
enum : int {
  PS_OPEN,
  PS_MENU,
  PS_ERROR,
  PS_SURPLUS,
  PS_NEXT,
  PS_EXIT,
  PS_ABOUT,
  PS_TRACK,
  PS_SHEET,
  PS_BYE,
  PS_FACTORY,
};

// The state of one opening of the screen, kept across frames so that a child that is still showing
// resumes at ps.state.
struct screen_state {
  int state;
  bool next_screen;  // between maps: nothing is bought
  buy_rec* list;
  int count;
  int first;
  int32_t materials;
  int free;
  int total;
  int registered;
  uint8_t redraw;
  int16_t highlight;
  int entry;  // the row's entry of the running child
  int item;
  const char* error;
};
// Reset as a whole by screen_open on each entry.
screen_state ps{};

int per_row() {
  return ps.next_screen ? ROW_ITEMS - 1 : ROW_ITEMS;
}
int side() {
  return opt_block.player_side;
}
// The player's factory tiles: the codes step by 8 per side.
uint8_t big_code() {
  return static_cast<uint8_t>(8 * side() + 24 + TOWN_BIG_FACTORY);
}
uint8_t small_code() {
  return static_cast<uint8_t>(8 * side() + 24 + TOWN_FACTORY);
}

// Own big and small factories; both ps.total and ps.free start from this count.
int side_factories() {
  int n = 0;
  for (const town_rec& b : town_table)
    if (is_big_factory(b, side()) || is_factory(b, side())) ++n;
  return n;
}

// One factory tile, "×" and the count; a count under 10 takes a single wide digit.
void factory_count_draw(int col, int y, uint8_t code, int n) {
  tile_icon_draw(col, y + 2, code);
  tile_icon_show();
  text_put(col + 2, y, "×", 0, 15);
  text_last_invert();
  if (n < 10)
    num_draw_wide(col + 4, y, static_cast<uint16_t>(n), 1, 0, 15);
  else
    num_draw(col + 4, y, n, 0, 15);
  text_last_invert();
}

// Entry first + r; setup_row_begin gets its number counted from 1, or 0 past the list, and a type
// with no summary leaves the row blank.
void row_draw(int r) {
  const int e = ps.first + r;
  const int y = setup_row_begin(r, e < BUY_LIST_SIZE ? e + 1 : 0);
  if (e >= BUY_LIST_SIZE) return;
  const buy_rec& b = ps.list[e];
  const plane_list_rec* p = plane_list_get(b.type);
  if (!p) return;
  icon_draw(23, y, p->icon, 0);
  icon_last_invert();
  text_field_put(26, y, p->name, 16, 0, 0, 15);
  text_last_invert();
  text_put(42, y, buy_status_names[b.status & 3], 0, 15);
  text_last_invert();
  if (b.dev != 0) {
    dev_time_draw(46, y, b.dev, 4 * b.big + b.small);
  } else if (!ps.next_screen) {
    // The most the materials can pay for, capped at BUY_COUNT_MAX: 1000 materials at a cost of 30
    // give 33.
    const int max = p->cost ? ps.materials / p->cost : 0;
    template_draw(46, y, "００００/００００機", 0, 15, b.count,
                  max > BUY_COUNT_MAX ? BUY_COUNT_MAX : max, 0, 0);
    text_last_invert();
  } else {
    // Output per day in tenths: a big factory counts 400 and a small one 100, so 1 big and 2 small
    // at cost 150 give 600 * 10 / 150 = 40, shown as 4.0.
    const int rate = p->cost ? (400 * b.big + 100 * b.small) * 10 / p->cost : 0;
    template_draw(46, y, "００００/０００.0機", 0, 15, b.count, rate / 10, rate % 10, 0);
    text_last_invert();
  }
  // Up to six factories fit as tiles, big ones first; more are shown as two counts.
  if (b.big + b.small <= 6) {
    int col = 66;
    for (int i = 0; i < b.big + b.small; ++i, col += 2) {
      tile_icon_draw(col, y + 2, i < b.big ? big_code() : small_code());
      tile_icon_show();
    }
  } else {
    factory_count_draw(66, y, big_code(), b.big);
    factory_count_draw(73, y, small_code(), b.small);
  }
}

void rows_draw() {
  for (int r = 0; r < ROWS; ++r) row_draw(r);
}

// Item numbers match row_item: row r starts at IT_ROWS + per_row() * r; the whole-row rect is
// never lit and has no type, so a click on it does nothing in command.
void screen_build() {
  setup_list_open(BAR_WORDS, IT_UP, !ps.next_screen);
  if (ps.next_screen) {
    text_put(26, 36, "機　体　名", 0, 12);
    text_put(47, 36, "保有数 　納入機数  指定工場数", 0, 12);
  } else {
    text_put(26, 36, "機　体　名", 0, 12);
    text_put(48, 36, "購入機/最大購入数 指定工場数", 0, 12);
  }
  for (int r = 0; r < ROWS; ++r) {
    const int top = ROW_TOP + ROW_STEP * r;
    line_draw(145, top, 630, top, 15);
    int item = window_base + IT_ROWS + per_row() * r;
    window_rect_set(item, 184, top + 3, 199, top + 18);
    item_set_type(item++, ITEM_SWAP, 0);
    if (!ps.next_screen) {
      window_rect_set(item, 369, top + 2, 522, top + 19);
      item_set_type(item++, ITEM_SWAP, 0);
    }
    window_rect_set(item, ps.next_screen ? 523 : 524, top + 2, 630, top + 19);
    item_set_type(item++, ITEM_SWAP, 0);
    window_rect_set(item, 145 + RECT_NO_HILITE, top + 2, 630, top + 19);
    item_set_type(item, ITEM_NONE, 0);
  }
  scroll_bar_v_draw(ps.first, ps.count, ROWS, window_base + IT_TRACK);
}

// An entry counts once it has a type and any quantity or factory; ps.registered keeps the count
// for PS_BYE's panel.
void panel_draw() {
  int registered = 0;
  for (int i = 0; i < BUY_LIST_SIZE; ++i) {
    const buy_rec& e = ps.list[i];
    if (e.type != 0 && (e.count != 0 || e.big != 0 || e.small != 0)) ++registered;
  }
  ps.registered = registered;
  if (ps.next_screen)
    prod_panel_draw(ps.free, ps.total, registered);
  else
    buy_panel_draw(ps.materials, ps.free, ps.total, registered);
}

// The highlight is dropped when the screen is rebuilt, or when the rows are redrawn while it
// stands on a row item.
void redraws() {
  // Rows drawn again show no highlight.
  if ((ps.redraw & REDRAW_SCREEN) || ((ps.redraw & REDRAW_ROWS) && ps.highlight >= IT_ROWS))
    ps.highlight = -1;
  if (ps.redraw & REDRAW_SCREEN) {
    screen_build();
    rows_draw();
  } else if (ps.redraw & REDRAW_ROWS) {
    rows_draw();
  }
  if (ps.redraw & REDRAW_PANEL) panel_draw();
  ps.redraw = 0;
}

// Type 0 clears the slots of every own factory and stops at the first town with code 0; another
// type clears only own factories producing it, scanning the whole table.
void factories_clear(int type) {
  for (town_rec& b : town_table) {
    if (type == 0 && b.code == 0) break;
    if (!(is_big_factory(b, side()) || is_factory(b, side()))) continue;
    if (type != 0 && b.prod_type != type) continue;
    std::memset(b.slots, 0, sizeof(b.slots));
  }
}

// Between maps, or with mode 1, the list comes from buy_list_build; otherwise from the non-zero
// preset types, at most ROSTER_STOCKS of them, each also written into the roster's stock.
void screen_open(bool next_screen, int mode) {
  ps = screen_state{};
  ps.next_screen = next_screen;
  ps.list = next_screen ? next_buy_list : buy_list;
  std::memset(ps.list, 0, sizeof(buy_rec) * BUY_LIST_SIZE);
  ps.highlight = -1;
  if (!next_screen) ps.materials = side() >= 1 ? side_table[side() - 1].materials : 0;
  if (next_screen || mode == 1) {
    ps.count = buy_list_build(ps.list);
  } else {
    int n = 0;
    for (int j = 0; j < PRESET_TYPES && n < ROSTER_STOCKS; ++j) {
      if (preset_types[j] == 0) continue;
      roster_ptr->stock[n] = roster_stock_rec{preset_types[j], 0, 0, 0};
      ps.list[n] = buy_rec{preset_types[j], BUY_NEW, 0, 0, 0, 0};
      ++n;
    }
    ps.count = n;
  }
  ps.total = ps.free = side_factories();
  for (roster_stock_rec& s : roster_ptr->stock) s.factories = 0;
  box_fill_xy(0, 148, 126, 399, 8);
  if (next_screen) {
    text_put(1, 150, "工場の生産指定", 0, 15);
  } else {
    text_put(4, 150, "機体購入", 0, 15);
    text_put(1, 170, "工場の生産指定", 0, 15);
  }
  // The types the army brings along count as registered from the start, as NEXT counts them.
  panel_draw();
  ps.redraw = REDRAW_SCREEN;
  ps.state = PS_MENU;
}

// The row and the part of it an item index names; false outside the rows.
bool row_item(int item, int* entry, int* part) {
  if (item < IT_ROWS || item >= IT_ROWS + ROWS * per_row()) return false;
  const int r = (item - IT_ROWS) / per_row();
  *part = (item - IT_ROWS) % per_row();
  if (ps.next_screen && *part >= 1) ++*part;  // no quantity item between maps
  *entry = ps.first + r;
  return *entry < BUY_LIST_SIZE && ps.list[*entry].type != 0;
}

// The quantity pop-up's y for the quantity item clicked, as the game places it: a row step for
// every three items after the down arrow. A row holds four items, so from the fourth row on the
// pop-up stands lower than its row.
constexpr int BYE_ITEMS_PER_STEP = 3;
constexpr int bye_popup_y(int item) {
  return ROW_STEP * ((item - IT_DOWN) / BYE_ITEMS_PER_STEP);
}
// Counted with ROW_ITEMS, the purchase layout, the only one that has a quantity item.
constexpr int quantity_item(int r) {
  return IT_ROWS + ROW_ITEMS * r + PART_QUANTITY;
}
static_assert(bye_popup_y(quantity_item(0)) == ROW_STEP);
static_assert(bye_popup_y(quantity_item(3)) == 5 * ROW_STEP);

// NEXT asks about surplus materials only when buying; the first check's failure between maps has
// its own message.
void command(int item) {
  int entry = 0, part = 0;
  switch (item) {
    case IT_NEXT: {
      bool surplus = false;
      const int fail = buy_next_check(ps.list, ps.materials, !ps.next_screen, &surplus);
      if (fail >= 0) {
        ps.error = fail == 0 && ps.next_screen ? "機体を登録してください" : buy_next_messages[fail];
        ps.state = PS_ERROR;
      } else {
        ps.state = surplus && !ps.next_screen ? PS_SURPLUS : PS_NEXT;
      }
      return;
    }
    case IT_CLR:
      factories_clear(0);
      ps.free = ps.total;
      for (int i = 0; i < BUY_LIST_SIZE; ++i) ps.list[i].big = ps.list[i].small = 0;
      ps.redraw = REDRAW_ROWS | REDRAW_PANEL;
      return;
    case IT_AUTO:
      ps.free = factory_auto_assign(ps.list);
      ps.redraw = REDRAW_ROWS | REDRAW_PANEL;
      return;
    case IT_EXIT: ps.state = PS_EXIT; return;
    case IT_ABOUT: ps.state = PS_ABOUT; return;
    case IT_UP:
      if (ps.first > 0) {
        --ps.first;
        scroll_bar_v_draw(ps.first, ps.count, ROWS, window_base + IT_TRACK);
        rows_draw();
      }
      return;
    case IT_DOWN:
      // Scrolling stops once the last entry shows in the bottom row.
      if (ps.first < ps.count - ROWS) {
        ++ps.first;
        scroll_bar_v_draw(ps.first, ps.count, ROWS, window_base + IT_TRACK);
        rows_draw();
      }
      return;
    case IT_TRACK: ps.state = PS_TRACK; return;
    default: break;
  }
  if (!row_item(item, &entry, &part)) return;
  ps.entry = entry;
  ps.item = item;
  if (part == PART_PICTURE) {
    ps.state = PS_SHEET;
  } else if (part == PART_QUANTITY) {
    if (ps.list[entry].dev != 0) {
      ps.error = "開発兵器は購入できません";
      ps.state = PS_ERROR;
    } else {
      ps.state = PS_BYE;
    }
  } else if (part == PART_FACTORY) {
    // The list is closed for the map pick, so PS_FACTORY rebuilds the whole screen afterwards;
    // factry_menu sees at most 255 free factories.
    free_factories_mark();
    map_pane_redraw();
    if (!(opt_block.view_flags & VIEW_DETAIL)) sub_map_draw();
    setup_list_close(false);
    free_factory_count = static_cast<uint8_t>(ps.free > 255 ? 255 : ps.free);
    buy_panel_mode = ps.next_screen ? 2 : 1;
    ps.state = PS_FACTORY;
  }
}

// A right click over a factory item releases every factory of the row's type.
void right_click() {
  // Uses the mouse position the menu last saw.
  const int16_t item = window_rect_find(menu_mouse_x, menu_mouse_y);
  int entry = 0, part = 0;
  if (item < 0 || !row_item(item, &entry, &part) || part != PART_FACTORY) return;
  buy_rec& e = ps.list[entry];
  if (e.big + e.small == 0) return;
  ps.free += e.big + e.small;
  e.big = e.small = 0;
  factories_clear(e.type);
  ps.redraw = REDRAW_ROWS | REDRAW_PANEL;
}

// Each child runs between step_push and step_pop; a false pop means it is still showing, so the
// frame returns -1 and the next call resumes in the same state; only NEXT returns 0.
int16_t screen_run() {
  for (;;) {
    switch (ps.state) {
      case PS_MENU: {
        redraws();
        step_push();
        const int16_t r = window_menu(ps.highlight);
        if (!step_pop()) return -1;
        ps.highlight = r;
        if (r < 0)
          right_click();
        else
          command(r);
        break;
      }
      case PS_ERROR:
        step_push();
        error_window(ps.error);
        if (!step_pop()) return -1;
        ps.state = PS_MENU;
        break;
      case PS_SURPLUS: {
        step_push();
        const int16_t r = message("資材が余っています", 10, 6);
        if (!step_pop()) return -1;
        // A reply of 2 goes back to the list; any other reply goes on to the next screen.
        ps.state = r == 2 ? PS_MENU : PS_NEXT;
        break;
      }
      case PS_NEXT: {
        step_push();
        const int16_t r = next_menu();
        if (!step_pop()) return -1;
        // A non-zero reply from next_menu goes back to the list with nothing committed.
        if (r != 0) {
          ps.state = PS_MENU;
          break;
        }
        buy_list_commit(ps.list);
        setup_list_close(true);
        step_end();
        return 0;
      }
      case PS_EXIT: {
        step_push();
        const int16_t r = static_exit_menu();
        if (!step_pop()) return -1;
        // Only a reply of 0 closes the list and ends the screen; any other reply goes back to the
        // list.
        if (r != 0) {
          ps.state = PS_MENU;
          break;
        }
        item_draw(IT_EXIT);
        setup_list_close(false);
        step_end();
        return -1;
      }
      case PS_ABOUT:
        step_push();
        qb_logo();
        if (!step_pop()) return -1;
        ps.state = PS_MENU;
        break;
      case PS_TRACK: {
        step_push();
        const int16_t p = view_area_yroll(ps.first, ps.count, ROWS, window_base + IT_TRACK);
        if (!step_pop()) return -1;
        if (p != -1) {
          ps.first = p;
          rows_draw();
        }
        ps.state = PS_MENU;
        break;
      }
      case PS_SHEET:
        step_push();
        unit_data_window(ps.list[ps.entry].type, 0);
        if (!step_pop()) return -1;
        ps.state = PS_MENU;
        break;
      case PS_BYE: {
        buy_rec& e = ps.list[ps.entry];
        step_push();
        const int16_t r = plane_unit_bye(30, bye_popup_y(ps.item), e.type, e.count, &ps.materials);
        if (!step_pop()) return -1;
        // -1 is a cancel; the quantity pop-up already took the price from ps.materials through its
        // pointer.
        if (r != -1) {
          e.count = static_cast<uint16_t>(r);
          buy_panel_draw(ps.materials, ps.free, ps.total, ps.registered);
          ps.redraw = REDRAW_ROWS | REDRAW_PANEL;
        }
        ps.state = PS_MENU;
        break;
      }
      case PS_FACTORY: {
        step_push();
        const int16_t changes = factry_menu(ps.entry, ps.list);
        if (!step_pop()) return -1;
        // Free factories are counted again from the list only when the map pick changed something.
        if (changes > 0) ps.free = factory_counts_recount(ps.list);
        hex_marks_clear();
        if (!(opt_block.view_flags & VIEW_DETAIL)) sub_map_draw();
        ps.redraw = REDRAW_SCREEN | REDRAW_PANEL;
        ps.state = PS_MENU;
        break;
      }
      default: step_end(); return -1;
    }
  }
}

}  // namespace

void buy_panel_draw(int32_t materials, int free, int total, int registered) {
  box_fill_xy(0, 194, 126, 399, 8);
  text_put(1, 194, "資材", 0, 15);
  long_draw_wide(3, 216, materials, 6, 0, 15);
  text_put(1, 240, "登録機体", 0, 15);
  num_draw_wide(9, 240, static_cast<uint16_t>(registered), 3, 0, 15);
  text_put(5, 262, "工場数", 0, 15);
  template_draw(1, 282, "０００／０００", 0, 15, free, total, 0, 0);
}

void prod_panel_draw(int free, int total, int registered) {
  box_fill_xy(0, 194, 126, 399, 8);
  text_put(5, 194, "工場数", 0, 15);
  template_draw(1, 214, "０００／０００", 0, 15, free, total, 0, 0);
  text_put(1, 236, "登録機体", 0, 15);
  num_draw_wide(9, 236, static_cast<uint16_t>(registered), 3, 0, 15);
}

void dev_time_draw(int col, int y, int dev, int rate) {
  // Days round up over the rate, which is 4 per big and 1 per small factory: 250 points at rate 6
  // give 42 days; a rate of 0 or 1 shows the points as days.
  const int days = rate > 1 ? (dev + rate - 1) / rate : dev;
  template_draw(col, y, "００００日 ０００pt", 0, 15, days, dev % 1000, 0, 0);
  text_last_invert();
  // Four digits of points start at the space before the three: the thousands digit stands there
  // and the other three move a column on, where nothing is drawn, so no digit covers another.
  if (dev >= 1000) {
    template_draw(col + 10, y, "００００pt", TEXT_FILL, 15, dev % 10000, 0, 0, 0);
    text_last_invert();
  }
}

int16_t plane_set_menu(int mode) {
  step_begin();
  // The screen is set up only when step_enter reports a fresh entry; later frames resume in
  // screen_run.
  if (step_enter(ID_plane_set_menu)) screen_open(false, mode);
  return screen_run();
}

int16_t plane_next_menu() {
  step_begin();
  // Between maps the list is always built from the roster, as mode 1 is when buying.
  if (step_enter(ID_plane_next_menu)) screen_open(true, 1);
  return screen_run();
}

}  // namespace vk
