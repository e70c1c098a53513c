// The deployment screen: the player's troops (mode 1) or ground positions (mode 0) in a grid of
// cells on the left panel, placed by picking a cell and clicking a marked hex.
#include <cstring>

#include "engine/gamelib.h"
#include "engine/screen_numbers.h"
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "flow/map_pick.h"
#include "flow/setup_menus.h"
#include "mapview/common_menus.h"
#include "mapview/map_bars.h"
#include "mapview/map_view.h"
#include "mapview/mapview_seam.h"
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

// A unit on the map shows in its side's colour in the grid, one not yet placed in white.
constexpr int16_t placed_colours[SIDE_COUNT + 1] = {15, 1, 2, 4, 6};
constexpr int16_t UNPLACED_COLOUR = 15;
// The map screen's entries, the bar's words and its EXIT, then the cells.
constexpr char BAR_WORDS[] = "NEXT CLR AUTO";
// Item numbers continue after the map screen's own items, so window_menu results below
// MAP_SCREEN_ITEMS are map clicks.
enum : int {
  IT_NEXT = MAP_SCREEN_ITEMS,
  IT_CLR,
  IT_AUTO,
  IT_EXIT,
  IT_ABOUT,
  IT_CELLS,
};
static_assert(IT_EXIT == IT_NEXT + top_bar_words(BAR_WORDS) + BAR_ITEM_EXIT);
static_assert(IT_ABOUT == IT_NEXT + top_bar_words(BAR_WORDS) + BAR_ITEM_CAPTION);
static_assert(IT_CELLS == IT_NEXT + top_bar_items(BAR_EXIT, BAR_WORDS));
enum : int {
  US_OPEN,
  US_MENU,
  US_PICK,
  US_ERROR,
  US_CONFIRM,
  US_NEXT,
  US_EXIT,
  US_ABOUT,
  US_AUTO,
};

// selected stores a cell index plus one, so 0 means no selection. remaining is the count of slots
// or positions still to place, which remaining_draw shows. confirm and confirm_colour feed
// US_CONFIRM's message.
struct deploy_rec_state {
  int state;
  int mode;
  int selected;  // cell + 1; 0 none
  int remaining;
  map_pick_rec pick;
  const char* error;
  const char* confirm;
  int16_t confirm_colour;
  int16_t highlight;
};
deploy_rec_state us{};

// Where unit_pount_sel stands: the click taken, a troop being stationed, or the pick of what is
// on the hex.
enum pount_step : int { PS_START, PS_TROOP, PS_PICK };

// unit_pount_sel: where it stands and the roster entry it stations.
struct pount_run {
  pount_step state = PS_START;
  int entry = 0;
};
// Kept at file scope so its state lasts between calls while a nested step is pending. step_enter's
// fresh entry resets it.
pount_run pount{};

int player() {
  return opt_block.player_side;
}
const side_rec* side() {
  // Null when the player side is out of range; callers then use 0 for the troop limit.
  return player() >= 1 && player() <= SIDE_COUNT ? &side_table[player() - 1] : nullptr;
}
// Five cells to a line. Cell 7 lands in column (7 % 5) * 3 + 1 = 7, which is pixel x 56, at y (7 /
// 5) * 19 + 170 = 189. This is the same box screen_open gives item IT_CELLS + 7, with x = 2 * 24 +
// 8 = 56.
void cell_pos(int cell, int* col, int* y) {
  *col = (cell % 5) * 3 + 1;
  *y = (cell / 5) * 19 + 170;
}

void cell_draw(int cell, int icon, bool on_map) {
  int col = 0, y = 0;
  cell_pos(cell, &col, &y);
  box_fill_xy(col * 8, y, col * 8 + 15, y + 15, 8);
  // A negative icon leaves an empty framed cell.
  if (icon >= 0) {
    // An out-of-range side uses colour slot 0.
    const int side = player() >= 1 && player() <= SIDE_COUNT ? player() : 0;
    const int colour = on_map ? placed_colours[side] : UNPLACED_COLOUR;
    sprite_box_draw(col, y, SPRITE_UNIT_ICONS + icon, colour);
  }
  rect_draw(col * 8 - 1, y, col * 8 + 16, y + 16, 15);
}

void remaining_draw() {
  box_fill_xy(0, 148, 126, 168, 8);
  text_put(1, 149, us.mode == DEPLOY_TROOPS ? "残り部隊枠" : "残り陣地", 0, 15);
  // A negative count is shown as 0.
  num_draw_wide(11, 149, static_cast<uint16_t>(us.remaining < 0 ? 0 : us.remaining), 2, 0, 15);
  line_draw(127, 148, 127, 168, 0);
}

// Uses the same strip as remaining_draw, so the selected unit's type or position name replaces the
// count until the selection ends. It needs us.selected above 0.
void selected_name_draw() {
  box_fill_xy(0, 148, 126, 168, 8);
  const int c = deploy_cells[us.selected - 1];
  if (us.mode == DEPLOY_TROOPS) {
    const plane_list_rec* p = plane_list_get(roster_ptr->units[c - 1].type);
    if (p) text_field_put(0, 149, p->name, 16, 15, 0, 15);
  } else {
    text_field_put(0, 149, base_table[c - 1].name, 16, 15, 0, 15);
  }
  line_draw(127, 148, 127, 168, 0);
}

void maps_draw() {
  main_map_draw();
  if (!detail_scale()) sub_map_draw();
}

// A unit of the cell that is not on the map; false for an empty cell or a placed unit.
bool cell_unplaced(const uint8_t* cells, int cell, int mode) {
  // Cells hold an entry or position index plus one; 0 is an empty cell.
  const int c = cells[cell];
  if (c == 0) return false;
  if (mode == DEPLOY_TROOPS) {
    if (c > ROSTER_UNITS) return false;
    const roster_unit_rec& u = roster_ptr->units[c - 1];
    // A troop_no of 0 means the troop has no place on the map yet.
    return u.type != 0 && u.troop_no == 0;
  }
  // A position whose x is -1 is off the map.
  return c <= BASE_COUNT && base_table[c - 1].x == -1;
}

void cells_fill() {
  // Cells are rebuilt from scratch in table order, at most DEPLOY_CELLS_SHOWN of them; later
  // entries get no cell.
  std::memset(deploy_cells, 0, sizeof(deploy_cells));
  int n = 0;
  if (us.mode == DEPLOY_BASES) {
    for (int i = 0; i < BASE_COUNT && n < DEPLOY_CELLS_SHOWN; ++i)
      if (base_table[i].side == player()) deploy_cells[n++] = static_cast<uint8_t>(i + 1);
  } else {
    for (int e = 0; e < ROSTER_UNITS && n < DEPLOY_CELLS_SHOWN; ++e)
      if (roster_ptr->units[e].type != 0) deploy_cells[n++] = static_cast<uint8_t>(e + 1);
  }
  for (int c = 0; c < DEPLOY_CELLS_SHOWN; ++c) {
    if (us.mode == DEPLOY_BASES)
      base_cell_redraw(c);
    else
      troop_cell_redraw(c);
  }
  // In position mode remaining starts at every listed position, placed or not. In troop mode it
  // starts at the side's troop limit.
  us.remaining = us.mode == DEPLOY_BASES ? n : side() ? side()->troop_max : 0;
}

void screen_open(int mode) {
  us = deploy_rec_state{};
  us.mode = mode;
  us.highlight = -1;
  window_level_push();
  window_rects_clear(window_base);
  // map_screen_rects_set gives back the count of map items, so the bar starts right after them, at
  // IT_NEXT.
  const int bar = window_base + map_screen_rects_set(window_base);
  top_bar_build(bar, BAR_EXIT, BAR_WORDS);
  for (int k = 0; k < DEPLOY_CELLS_SHOWN; ++k) {
    const int x = (k % 5) * 24 + 8;
    const int y = (k / 5) * 19 + 170;
    window_rect_set(window_base + IT_CELLS + k, x - 1, y, x + 16, y + 16);
    item_set_type(window_base + IT_CELLS + k, ITEM_SWAP, 0);
  }
  box_fill_xy(0, 147, 126, 399, 8);
  box_last_invert();
  cells_fill();
  // The hexes a unit may go to are marked before the maps are drawn.
  if (mode == DEPLOY_BASES)
    base_cells_mark(player());
  else
    airports_mark(player());
  remaining_draw();
  blink_set(BLINK_SETTING);
  maps_draw();
  us.state = US_MENU;
}

void screen_close() {
  blink_set(BLINK_OFF);
  window_level_pop();
  hex_marks_clear();
}

int16_t point_sel(int hx, int hy) {
  // Passed to map_pick_run together with point_told, and forwards the current mode, selection and
  // cells.
  return unit_pount_sel(hx, hy, us.mode, us.selected, deploy_cells);
}

void point_told(int16_t r, int hx, int hy, bool sub) {
  // A removal frees a slot. A placement uses one and ends the selection. POUNT_NONE leaves the
  // panel and the maps alone.
  if (r == POUNT_REMOVED) ++us.remaining;
  if (r == POUNT_PLACED) {
    --us.remaining;
    us.selected = 0;
  }
  if (r == POUNT_NONE) return;
  remaining_draw();
  // The small map's hex is redrawn only when sub is false and the small map is shown.
  if (!sub && !detail_scale()) sub_map_hex_draw(hx, hy);
}

void next_checks() {
  if (us.mode == DEPLOY_BASES) {
    if (bases_unplaced_count() != 0) {
      us.confirm = "未配備陣地がありますがよろしいですか？";
      us.confirm_colour = 2;
      us.state = US_CONFIRM;
    } else {
      us.state = US_NEXT;
    }
    return;
  }
  const int types = side_stock_fill();
  // Only a positive result from side_stock_fill lets the checks go on: below 0 means too many
  // types, 0 means none.
  if (types <= 0) {
    us.error = types < 0 ? "使用機種が多すぎます" : "使用機種がありません";
    us.state = US_ERROR;
    return;
  }
  int deployed = 0, waiting = 0;
  for (int e = 0; e < ROSTER_DEPLOYABLE; ++e) {
    const roster_unit_rec& u = roster_ptr->units[e];
    if (u.type == 0) continue;
    if (u.troop_no != 0)
      ++deployed;
    else
      ++waiting;
  }
  // Example with a limit of 5: 3 placed and 2 waiting asks for confirmation, 5 placed and 1
  // waiting goes straight on, and 0 placed is an error.
  if (deployed == 0) {
    us.error = "部隊を配備してください";
    us.state = US_ERROR;
  } else if (waiting > 0 && side() && deployed < side()->troop_max) {
    us.confirm = "未配備部隊がありますがよろしいですか？";
    us.confirm_colour = 6;
    us.state = US_CONFIRM;
  } else {
    us.state = US_NEXT;
  }
}

void command(int16_t r) {
  // A click on nothing ends any selection and puts the count back in the strip.
  if (r < 0) {
    remaining_draw();
    us.selected = 0;
    return;
  }
  // Results below MAP_SCREEN_ITEMS are the map's own items, handled by the pick loop in US_PICK.
  if (r < MAP_SCREEN_ITEMS) {
    map_pick_start(us.pick, r);
    us.state = US_PICK;
    return;
  }
  switch (r) {
    case IT_NEXT: next_checks(); return;
    case IT_CLR:
      if (us.mode == DEPLOY_BASES) {
        bases_clear();
        int n = 0;
        for (int c = 0; c < DEPLOY_CELLS_SHOWN; ++c)
          if (deploy_cells[c] != 0) ++n;
        // After clearing, every listed position is left to place.
        us.remaining = n;
      } else {
        troops_clear();
        us.remaining = side() ? side()->troop_max : 0;
      }
      maps_draw();
      // With a unit selected the strip holds its name, so the count is not drawn over it.
      if (us.selected == 0) remaining_draw();
      return;
    case IT_AUTO:
      if (us.mode == DEPLOY_BASES) {
        // remaining falls by base_auto_place's result; the cells, the hex marks and the maps are
        // then redrawn and any selection ends.
        us.remaining -= base_auto_place(player() - 1);
        for (int c = 0; c < DEPLOY_CELLS_SHOWN; ++c)
          if (deploy_cells[c] != 0) base_cell_redraw(c);
        base_cells_mark(player());
        maps_draw();
        us.selected = 0;
        remaining_draw();
      } else {
        // Troop auto placement runs as its own nested step in US_AUTO.
        us.state = US_AUTO;
      }
      return;
    case IT_EXIT: us.state = US_EXIT; return;
    case IT_ABOUT: us.state = US_ABOUT; return;
    default: break;
  }
  const int cell = r - IT_CELLS;
  // Only a cell whose unit is still off the map can be selected; other cells are ignored without a
  // beep.
  if (cell >= 0 && cell < DEPLOY_CELLS_SHOWN && cell_unplaced(deploy_cells, cell, us.mode)) {
    us.selected = cell + 1;
    selected_name_draw();
    beep(0);
  }
}

// Position mode without a selection: the player's position at the hex comes off the map.
int16_t base_remove_at(int hx, int hy, const uint8_t* cells) {
  const int f = map_index(hx, hy);
  // Only a hex flagged HEX_BASE can hold a position to remove.
  if (!(hex_flags[f] & HEX_BASE)) return POUNT_NONE;
  for (int c = 0; c < DEPLOY_CELLS_SHOWN; ++c) {
    const int i = cells[c] - 1;
    if (i < 0 || i >= BASE_COUNT) continue;
    base_rec& b = base_table[i];
    if (b.side != player() || b.x != hx || b.y != hy) continue;
    // The hex gets its mark back so a position can be placed there again, and x = y = -1 is what
    // cell_unplaced reads as off the map.
    hex_flags[f] = static_cast<uint8_t>((hex_flags[f] & ~HEX_BASE) | HEX_MARK);
    b.x = b.y = -1;
    main_map_hex_draw(hx, hy);
    base_cell_redraw(c);
    return POUNT_REMOVED;
  }
  return POUNT_NONE;
}

}  // namespace

void troop_cell_redraw(int cell) {
  if (cell < 0 || cell >= DEPLOY_CELLS_SHOWN) return;
  const int c = deploy_cells[cell];
  // Empty or out-of-range cells are drawn blank.
  if (c == 0 || c > ROSTER_UNITS) {
    cell_draw(cell, -1, false);
    return;
  }
  const roster_unit_rec& u = roster_ptr->units[c - 1];
  cell_draw(cell, u.icon, u.troop_no != 0);
}

void base_cell_redraw(int cell) {
  if (cell < 0 || cell >= DEPLOY_CELLS_SHOWN) return;
  const int c = deploy_cells[cell];
  if (c == 0 || c > BASE_COUNT) {
    cell_draw(cell, -1, false);
    return;
  }
  const base_rec& b = base_table[c - 1];
  cell_draw(cell, b.icon, b.x != -1);
}

int16_t unit_pount_sel(int hx, int hy, int mode, int selected, uint8_t* cells) {
  step_begin();
  // A fresh entry restarts at PS_START; otherwise the state left by the pending step carries on.
  if (step_enter(ID_unit_pount_sel)) pount = pount_run{};
  if (!hex_on_map(hx, hy)) {
    step_end();
    return POUNT_NONE;
  }
  const int f = map_index(hx, hy);
  switch (pount.state) {
    case PS_START: {
      if (selected > 0 && selected <= DEPLOY_CELLS_SHOWN) {
        const int c = cells[selected - 1];
        // A unit already on the map is never placed a second time.
        if (!(hex_flags[f] & HEX_MARK) || !cell_unplaced(cells, selected - 1, mode)) {
          step_end();
          return POUNT_NONE;
        }
        if (mode == DEPLOY_TROOPS) {
          pount.entry = c - 1;
          pount.state = PS_TROOP;
          break;
        }
        base_rec& b = base_table[c - 1];
        // A position is placed at once: its hex trades HEX_MARK for HEX_BASE, the reverse of
        // base_remove_at.
        b.x = static_cast<int8_t>(hx);
        b.y = static_cast<int8_t>(hy);
        b.seen = player_mask_seen;
        hex_flags[f] = static_cast<uint8_t>((hex_flags[f] & ~HEX_MARK) | HEX_BASE);
        main_map_hex_draw(hx, hy);
        base_cell_redraw(selected - 1);
        step_end();
        return POUNT_PLACED;
      }
      // Without a selection, a click in position mode removes the player's position at that hex.
      if (mode == DEPLOY_BASES) {
        step_end();
        return base_remove_at(hx, hy, cells);
      }
      // In troop mode picked_kind is cleared first, so only a pick made by units_sel counts.
      picked_kind = PICKED_NONE;
      pount.state = PS_PICK;
      break;
    }
    default: break;
  }
  if (pount.state == PS_TROOP) {
    step_push();
    const int16_t r = troop_map_set(pount.entry, hx, hy);
    if (!step_pop()) return POUNT_NONE;
    step_end();
    // A nonzero answer from troop_map_set leaves the troop unplaced and the cell unchanged.
    if (r != 0) return POUNT_NONE;
    troop_cell_redraw(selected - 1);
    return POUNT_PLACED;
  }
  step_push();
  units_sel(hx, hy);
  if (!step_pop()) return POUNT_NONE;
  step_end();
  int16_t result = POUNT_NONE;
  // Only a picked troop that troop_remove takes off counts as a removal; picked_kind is cleared
  // either way.
  if (picked_kind == KIND_TROOP && troop_remove(picked_index)) result = POUNT_REMOVED;
  picked_kind = PICKED_NONE;
  return result;
}

int16_t unit_sel_menu(int mode) {
  step_begin();
  if (step_enter(ID_unit_sel_menu)) {
    us = deploy_rec_state{};
    // Any mode other than DEPLOY_TROOPS is treated as position mode.
    us.mode = mode == DEPLOY_TROOPS ? DEPLOY_TROOPS : DEPLOY_BASES;
    us.state = US_OPEN;
  }
  for (;;) {
    switch (us.state) {
      case US_OPEN: screen_open(us.mode); break;
      case US_MENU: {
        blink_update();
        step_push();
        const int16_t r = window_menu(us.highlight);
        if (!step_pop()) return -1;
        // Map clicks are not kept as the highlight, since those items belong to the map.
        us.highlight = r >= MAP_SCREEN_ITEMS ? r : int16_t{-1};
        command(r);
        // When the choice leaves the state at US_MENU, the call returns -1 without step_end; only
        // a change of state keeps the loop running.
        if (us.state == US_MENU) return -1;
        break;
      }
      case US_PICK:
        if (!map_pick_run(us.pick, point_sel, point_told)) return -1;
        us.state = US_MENU;
        break;
      case US_ERROR:
        step_push();
        error_window(us.error);
        if (!step_pop()) return -1;
        us.state = US_MENU;
        break;
      case US_CONFIRM: {
        step_push();
        const int16_t r = message(us.confirm, 10, us.confirm_colour);
        if (!step_pop()) return -1;
        // An answer of 2 goes back to the screen; any other answer goes on to next_menu.
        us.state = r == 2 ? US_MENU : US_NEXT;
        break;
      }
      case US_NEXT: {
        step_push();
        const int16_t r = next_menu();
        if (!step_pop()) return -1;
        if (r != 0) {
          us.state = US_MENU;
          break;
        }
        screen_close();
        maps_draw();
        step_end();
        return 0;
      }
      case US_EXIT: {
        step_push();
        const int16_t r = static_exit_menu();
        if (!step_pop()) return -1;
        if (r != 0) {
          us.state = US_MENU;
          break;
        }
        item_draw(IT_EXIT);
        screen_close();
        // Leaving by EXIT redraws only the small map, whereas NEXT redraws both maps.
        if (!detail_scale()) sub_map_draw();
        step_end();
        return -1;
      }
      case US_ABOUT:
        step_push();
        qb_logo();
        if (!step_pop()) return -1;
        us.state = US_MENU;
        break;
      case US_AUTO: {
        step_push();
        const int16_t n = troop_auto_station(deploy_cells);
        if (!step_pop()) return -1;
        us.remaining -= n;
        // The troop picked before AUTO may have been stationed by it: the pick ends here.
        us.selected = 0;
        if (!detail_scale()) sub_map_draw();
        remaining_draw();
        us.state = US_MENU;
        break;
      }
      default: step_end(); return -1;
    }
  }
}

}  // namespace vk
