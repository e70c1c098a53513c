// The real-time bar's commands (the map entries and toolbar, GO, the lists, options, EXIT and
// the about box) and the hex pick that opens the window of an object on the map.
#include "engine/input.h"
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "flow/phases.h"
#include "mapview/common_menus.h"
#include "mapview/map_bars.h"
#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "mapview/mapview_seam.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

namespace {

// Real-time bar items by window-table entry.
enum : int {
  ML_TOOLS = MAP_SCREEN_ITEMS,
  ML_GO = ML_TOOLS + BAR_TOOL_ITEMS,
  ML_LIST,
  ML_OPTION1,
  ML_OPTION2,
  ML_EXIT,
  ML_CAPTION,
};
static_assert(ML_EXIT == ML_GO + MAIN_BAR_WORDS + BAR_ITEM_EXIT);
static_assert(ML_CAPTION == ML_GO + MAIN_BAR_WORDS + BAR_ITEM_CAPTION);
constexpr int POPUP_Y = 16;

enum : int16_t { ONE_RUN, ONE_WINDOWS };
// The real-time bar's command, set when it starts.
struct one_command {
  int16_t state = ONE_RUN;
  int16_t item = -1;
  int16_t col = 0;
};
one_command one{};
picked_chain one_windows{};

enum : int16_t { SEL_PICK, SEL_WINDOW };
// The pick of a troop on a hex, set when it starts.
struct units_pick {
  int16_t state = SEL_PICK;
  int16_t x = 0;
  int16_t y = 0;
  int16_t kind = 0;
  int16_t index = -1;
};
units_pick sel{};

// The command of an item that runs a screen, as the current child.
void menu1_command(int item, int col) {
  if (item < ML_TOOLS) {
    map_select2(item);
    return;
  }
  if (item < ML_GO) {
    map_select(item - ML_TOOLS);
    return;
  }
  switch (item) {
    case ML_LIST: list_menu(col, POPUP_Y); break;
    case ML_OPTION1: option_menu(col, POPUP_Y); break;
    case ML_OPTION2: game_option_menu(col, POPUP_Y); break;
    case ML_EXIT: exit_menu(); break;
    default: qb_logo(); break;
  }
}

// The window of the object picked on a hex, as the current child.
void sel_window_open(int kind, int index) {
  if (kind != 1) {
    picked_window_open(kind, index, 1, 1);
    return;
  }
  // The developer may command any side's troop with Shift held.
  const bool own = troop_table[index].side == opt_block.player_side ||
                   ((key_mod_get() & KEY_MOD_SHIFT) && (opt_block.sound_flags & DEV_MODE));
  if (own)
    troop_menu(index, 0);
  else
    troop_window(index);
}

}  // namespace

void menu1(int item) {
  step_begin();
  if (step_enter(ID_menu1)) {
    one = one_command{};
    one.item = static_cast<int16_t>(item);
    int x = 0;
    window_rect_pos_get(window_base + item, &x, nullptr);
    one.col = static_cast<int16_t>(x / 8);
    ui_flags = 0;
  }
  switch (one.state) {
    case ONE_RUN:
      if (one.item == ML_GO) {
        ui_flags = UI_GO;
        item_draw(ML_GO);
      } else if (one.item >= 0 && one.item <= ML_CAPTION) {
        step_push();
        menu1_command(one.item, one.col);
        if (!step_pop()) return;
      }
      if (ui_flags & UI_REDRAW_MAP) map_pane_redraw();
      if (ui_flags & UI_REDRAW_SUB) sub_map_draw();
      one_windows.open = false;
      one.state = ONE_WINDOWS;
      [[fallthrough]];
    case ONE_WINDOWS:
      if (!picked_windows_serve(one_windows, 1)) return;
      step_end();
      return;
    default: step_end(); return;
  }
}

int16_t units_sel(int hx, int hy) {
  step_begin();
  if (step_enter(ID_units_sel)) {
    sel = units_pick{};
    sel.x = static_cast<int16_t>(hx);
    sel.y = static_cast<int16_t>(hy);
  }
  switch (sel.state) {
    case SEL_PICK: {
      step_push();
      const int16_t r = point_menu(sel.x, sel.y, PICK_ALL);
      if (!step_pop()) return -1;
      // A table index of 128 or more packs to a negative value: only PICK_NOTHING is nothing.
      sel.kind = static_cast<int16_t>(r == PICK_NOTHING ? PICKED_NONE : pick_kind_of(r));
      sel.index = static_cast<int16_t>(r == PICK_NOTHING ? -1 : pick_index_of(r));
      if (!pick_valid(sel.kind, sel.index)) {
        step_end();
        return -1;
      }
      sel.state = SEL_WINDOW;
      [[fallthrough]];
    }
    case SEL_WINDOW:
      step_push();
      sel_window_open(sel.kind, sel.index);
      if (!step_pop()) return -1;
      step_end();
      return sel.index;
    default: step_end(); return -1;
  }
}

}  // namespace vk
