// The main screen of both phases: the map panes, the command bar across the top with the
// toolbar and EXIT, and the status panel; and the windows the bars open for a picked object.
#include "engine/input.h"
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "flow/mode_loop.h"
#include "flow/phases.h"
#include "mapview/map_bars.h"
#include "mapview/map_view.h"
#include "mapview/mapview_seam.h"
#include "mapview/panel.h"
#include "mapview/tile_map.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

namespace {

// The words of the two phases' bars; the last word of the planning bar is a full-width space
// that holds its place and never lights up.
constexpr char SETUP_WORDS[] = "GO LIST OPTION1 OPTION2 UNIT SAVE 　";
constexpr char MAIN_WORDS[] = "GO LIST OPTION1 OPTION2";
static_assert(top_bar_words(SETUP_WORDS) == SETUP_BAR_WORDS);
static_assert(top_bar_words(MAIN_WORDS) == MAIN_BAR_WORDS);

void phase_screen_build(const char* words) {
  window_base = 0;
  window_rects_clear(0);
  const int entry = map_screen_rects_set(0);
  map_hscroll_item = MAP_ITEM_HSCROLL;
  map_vscroll_item = MAP_ITEM_VSCROLL;
  top_bar_build(entry, BAR_EXIT | BAR_TOOLS, words);
  status_panel_draw();
}

}  // namespace

void setup_screen_init() {
  phase_screen_build(SETUP_WORDS);
}

void main_screen_init() {
  phase_screen_build(MAIN_WORDS);
  // The day's losses and kills count from the morning.
  if (map_hdr.hour == 6)
    for (int s = 0; s < SIDE_COUNT; ++s) side_table[s].lost = side_table[s].kills = 0;
}

void top_bar_draw(int active) {
  const int colour = active ? 15 : 8;
  text_put(18, 0, "GO LIST OPTION1 OPTION2", 12, colour);
  text_put(64, 1, "EXIT", TEXT_MENU, colour);
}

bool pick_valid(int kind, int index) {
  switch (kind) {
    case KIND_TROOP:
    case KIND_UFO: return index >= 0 && index < TROOP_COUNT;
    case KIND_BASE: return index >= 0 && index < BASE_COUNT;
    case KIND_MISSILE: return index >= 0 && index < MISSILE_COUNT;
    case KIND_TOWN: return index >= 0 && index < TOWN_COUNT;
    default: return false;
  }
}

int16_t bar_item_clicked(int16_t* highlight) {
  blink_update();
  int16_t x = 0, y = 0;
  const int16_t buttons = mouse_read(x, y);
  if (x != menu_mouse_x || y != menu_mouse_y) {
    menu_mouse_x = x;
    menu_mouse_y = y;
    *highlight = item_highlight_move(*highlight);
  }
  return buttons == 1 ? window_rect_find(x, y) : int16_t{-1};
}

void picked_window_open(int kind, int index, int realtime, int base_target) {
  switch (kind) {
    case 1:
      if (troop_table[index].side == opt_block.player_side) {
        if (realtime)
          troop_menu(index, 1);
        else
          troop_menuS(index, 1);
      } else {
        troop_window(index);
      }
      break;
    case 2:
      if (base_table[index].side == opt_block.player_side)
        base_menu(index, base_target);
      else
        base_window(index);
      break;
    case 3: missail_window(index); break;
    case 4: town_window(index); break;
    default: ufo_window(index); break;
  }
}

bool picked_windows_serve(picked_chain& chain, int realtime) {
  for (;;) {
    if (!chain.open) {
      if (!pick_valid(picked_kind, picked_index)) {
        picked_kind = PICKED_NONE;
        return true;
      }
      chain.kind = picked_kind;
      chain.index = picked_index;
      picked_kind = PICKED_NONE;
      chain.open = true;
    }
    step_push();
    picked_window_open(chain.kind, chain.index, realtime, 0);
    if (!step_pop()) return false;
    chain.open = false;
  }
}

bar_command bar_command_run(int16_t& state, int16_t release_state, void (*menu)(int),
                            int16_t item) {
  if (state != release_state) {
    step_push();
    menu(item);
    if (!step_pop()) return bar_command::running;
    if (next_mode != 0) return bar_command::mode_chosen;
    window_base = 0;
    state = release_state;
  }
  step_push();
  mouse_key_off();
  if (!step_pop()) return bar_command::running;
  // The next frame finds the mouse moved and lights the item under it again.
  ++menu_mouse_y;
  return bar_command::done;
}

}  // namespace vk
