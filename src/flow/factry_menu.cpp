// Factories picked on the map for one aircraft type: the free factories of the side are marked,
// a click on a marked one assigns it, a click on an assigned one offers its release.
#include <cstring>

#include "engine/engine_seam.h"
#include "engine/gamelib.h"
#include "engine/step.h"
#include "flow/map_pick.h"
#include "flow/setup_menus.h"
#include "mapview/map_bars.h"
#include "mapview/map_view.h"
#include "mapview/tile_map.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/hex.h"
#include "world/options.h"
#include "world/plane_summary.h"
#include "world/search.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// Assigning a type still in development stores the marker on work_left, which
// remaining_production_add clears; a type with no cost gets 100 as its work.
constexpr uint16_t WORK_IN_DEVELOPMENT = 0xffff;
constexpr uint16_t WORK_WITHOUT_PRICE = 100;
enum : int { FM_OPEN, FM_MENU, FM_PICK };

// Kept across step re-entries. changes counts the assignments and releases made, and is returned
// when the menu closes.
struct factry_rec {
  int state;
  int entry;
  buy_rec* list;
  int16_t changes;
  map_pick_rec pick;
};
factry_rec fm{};

enum : int { SP_FIND, SP_CONFIRM };
// The factory's point pick, set when it starts.
struct point_sel_state {
  int state = SP_FIND;
  int building = -1;
  int kind = 0;
};
point_sel_state sp{};

enum : int { SO_OPEN, SO_MENU };
// The order pop-up's place, set when it opens.
struct order_popup {
  int state = SO_OPEN;
  int col = 0;
  int y = 0;
};
order_popup so{};

int side() {
  return opt_block.player_side;
}

// rate4 weights a big factory 4 and a small one 1, the same as the development days taken per day.
// Days round up: dev 10 with one big and one small gives rate4 5, so 2 days.
void info_line_draw() {
  const buy_rec& e = fm.list[fm.entry];
  const int rate4 = 4 * e.big + e.small;
  if (e.dev != 0) {
    const int days = rate4 > 1 ? (e.dev + rate4 - 1) / rate4 : e.dev;
    template_draw(1, 350, "開発００００日", TEXT_FILL, 0x80F, days, 0, 0, 0);
  } else {
    const plane_list_rec* p = plane_list_get(e.type);
    const int cost = p ? p->cost : 0;
    // The rate is in tenths of an aircraft per day, with big factories counted at twice their
    // maximum strength as in production. If the big maximum were 50, the small 20 and the cost 40,
    // one of each would give (100+20)*10/40 = 30, shown as "3.0".
    const int rate = cost ? (2 * town_strength_max[TOWN_BIG_FACTORY] * e.big +
                             town_strength_max[TOWN_FACTORY] * e.small) *
                                10 / cost
                          : 0;
    template_draw(1, 350, "生産０００.0機", TEXT_FILL, 0x80F, rate / 10, rate % 10, 0, 0);
  }
}

int16_t point_sel(int hx, int hy) {
  return factry_point_sel(hx, hy, fm.entry, fm.list);
}

// Only a change (r == 0) redraws the info line and counts. The sub-map hex is redrawn unless the
// click came from the sub-map or the detail view flag is set.
void point_told(int16_t r, int hx, int hy, bool sub) {
  if (r != 0) return;
  info_line_draw();
  ++fm.changes;
  if (!sub && !(opt_block.view_flags & VIEW_DETAIL)) sub_map_hex_draw(hx, hy);
}

// The first building at the hex that passes the test, scanning up to the first code 0; -1.
template <typename F>
int building_at(int hx, int hy, F pass) {
  for (int i = 0; i < TOWN_COUNT; ++i) {
    const town_rec& b = town_table[i];
    if (b.code == 0) break;
    if (b.x == hx && b.y == hy && pass(b)) return i;
  }
  return -1;
}

}  // namespace

// The count sits at y 214 in buy panel mode 2 and at y 282 otherwise.
void free_count_draw() {
  const int y = buy_panel_mode == 2 ? 214 : 282;
  num_draw_wide(1, y, free_factory_count, 3, TEXT_FILL, 0x80F);
}

// Returns 0 while a nested step is still pending, and the caller re-enters. It returns the change
// count once window_menu gives a negative result. Results at or above MAP_SCREEN_ITEMS are
// ignored.
int16_t factry_menu(int entry, buy_rec* list) {
  step_begin();
  if (step_enter(ID_factry_menu)) {
    fm = factry_rec{};
    fm.entry = entry;
    fm.list = list;
    fm.state = FM_OPEN;
  }
  for (;;) {
    switch (fm.state) {
      case FM_OPEN:
        blink_set(BLINK_SETTING);
        window_level_push();
        map_screen_rects_set(window_base);
        info_line_draw();
        fm.state = FM_MENU;
        break;
      case FM_MENU: {
        blink_update();
        step_push();
        const int16_t r = window_menu(-1);
        if (!step_pop()) return 0;
        if (r < 0) {
          blink_set(BLINK_OFF);
          window_level_pop();
          // Clears the info line drawn at y 350.
          box_fill(1, 350, 14, 22, 8);
          step_end();
          return fm.changes;
        }
        if (r < MAP_SCREEN_ITEMS) {
          map_pick_start(fm.pick, r);
          fm.state = FM_PICK;
        }
        break;
      }
      case FM_PICK:
        if (!map_pick_run(fm.pick, point_sel, point_told)) return 0;
        fm.state = FM_MENU;
        break;
      default: step_end(); return fm.changes;
    }
  }
}

// A marked hex holds a free factory of the side and is assigned at once. An unmarked hex with a
// producing building of the side offers its release. The result is 0 on a change and -1 otherwise.
int16_t factry_point_sel(int hx, int hy, int entry, buy_rec* list) {
  step_begin();
  if (step_enter(ID_factry_point_sel)) sp.state = SP_FIND;
  if (!hex_on_map(hx, hy) || entry < 0 || entry >= BUY_LIST_SIZE) {
    step_end();
    return -1;
  }
  buy_rec& e = list[entry];
  const int s = side();
  const int cell = map_index(hx, hy);
  switch (sp.state) {
    case SP_FIND: {
      if (hex_flags[cell] & HEX_MARK) {
        const int i = building_at(
            hx, hy, [s](const town_rec& b) { return is_big_factory(b, s) || is_factory(b, s); });
        if (i < 0) {
          step_end();
          return -1;
        }
        town_rec& b = town_table[i];
        // These counts feed info_line_draw's rates and the matching decrement on release.
        if (is_big_factory(b, s))
          ++e.big;
        else
          ++e.small;
        const plane_list_rec* p = plane_list_get(e.type);
        b.prod_type = e.type;
        b.work_left = e.dev != 0     ? WORK_IN_DEVELOPMENT
                      : p && p->cost ? p->cost
                                     : WORK_WITHOUT_PRICE;
        // Unmarking the hex means the next click there offers the release instead.
        hex_flags[cell] &= static_cast<uint8_t>(~HEX_MARK);
        main_map_hex_draw(hx, hy);
        if (free_factory_count > 0) --free_factory_count;
        free_count_draw();
        step_end();
        return 0;
      }
      // Only the low three bits of owner are compared with the side.
      sp.building = building_at(hx, hy, [s](const town_rec& b) { return (b.owner & 7) == s; });
      if (sp.building < 0 || town_table[sp.building].prod_type == 0) {
        step_end();
        return -1;
      }
      const town_rec& b = town_table[sp.building];
      // kind is 1 for a big factory and 2 for a small one. It is -1 when the building makes
      // another type or is neither kind; the building is still released, but neither of this
      // entry's counters drops.
      sp.kind = b.prod_type != e.type ? -1 : is_big_factory(b, s) ? 1 : is_factory(b, s) ? 2 : -1;
      sp.state = SP_CONFIRM;
      // Falling through opens the confirmation at once; a re-entry after a pending step resumes
      // here.
      [[fallthrough]];
    }
    case SP_CONFIRM: {
      step_push();
      const int16_t r = factry_set_off(sp.building);
      if (!step_pop()) return -1;
      if (r != 0) {
        step_end();
        return -1;
      }
      town_rec& b = town_table[sp.building];
      b.prod_type = 0;
      b.work_left = 0;
      hex_flags[cell] |= HEX_MARK;
      main_map_hex_draw(hx, hy);
      if (sp.kind == 1 && e.big > 0) --e.big;
      if (sp.kind == 2 && e.small > 0) --e.small;
      // The free count rises on every release, whatever kind was found.
      ++free_factory_count;
      free_count_draw();
      step_end();
      return 0;
    }
    default: step_end(); return -1;
  }
}

// Returns 0 only when the product line, item 0, is clicked. It returns -1 for any other choice, a
// bad index, or a building of another side.
int16_t factry_set_off(int building) {
  step_begin();
  if (step_enter(ID_factry_set_off)) so.state = SO_OPEN;
  if (building < 0 || building >= TOWN_COUNT ||
      (town_table[building].owner & 7) != opt_block.player_side) {
    step_end();
    return -1;
  }
  const town_rec& b = town_table[building];
  switch (so.state) {
    case SO_OPEN: {
      window_level_push();
      // map_window_open moves c and y in place to where the 20-column, 42-high window actually
      // opened.
      int c = b.x, y = b.y, save_col = 0, save_y = 0, w = 20, h = 42;
      map_window_open(&c, &y, &save_col, &save_y, &w, &h, 1);
      so.col = c;
      so.y = y;
      const int x = (c + 2) * 8;
      const int ty = y + 10;
      rect_draw(x - 1, ty + 1, x + 16, ty + 14, 0);
      tile_icon_draw(c + 2, ty + 12 - 10, b.code);
      text_put(c + 3 + 2, ty, town_kind_names[town_kind(b.code)], 0, 15);
      text_put(c + 12, ty, "中止？", 0, 14);
      window_rect_set(window_base, (c + 1) * 8, y + 31, (c + 1) * 8 + 160, y + 31 + 18);
      box_fill_xy((c + 1) * 8, y + 31, (c + 1) * 8 + 160, y + 31 + 18, 1);
      if (const plane_list_rec* p = plane_list_get(b.prod_type)) {
        icon_draw(c + 2, y + 32, p->icon, 0);
        icon_last_label_add(window_base);
        text_field_put(c + 5, y + 32, p->name, 16, 0, 0, 15);
        text_last_item_set_keep(window_base, 1);
      } else {
        item_set_type(window_base, ITEM_TEXT, 1);
      }
      so.state = SO_MENU;
      [[fallthrough]];
    }
    case SO_MENU: {
      step_push();
      const int16_t r = window_menu(-1);
      if (!step_pop()) return -1;
      // The saved screen under the pop-up is put back before its window level is dropped.
      popup_restore();
      window_level_pop();
      step_end();
      return r == 0 ? 0 : -1;
    }
    default: step_end(); return -1;
  }
}

}  // namespace vk
