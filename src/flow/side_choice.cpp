// The new-game sequence of a single map: the side overview, the side choice, the clearing of what
// the scenario prepared for the chosen side, and the set-up screens in their fixed order.
#include <cstring>

#include "engine/input.h"
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "flow/game_files.h"
#include "flow/setup_menus.h"
#include "flow/title.h"
#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"

namespace vk {

uint8_t preset_types[STOCK_COUNT];

namespace {

enum init_step : int16_t {
  SI_OVERVIEW,  // union_list running
  SI_SIDE,      // player_sel_menu running
  SI_PURCHASE,  // plane_set_menu running
  SI_ORGANISE,  // troop_set_menu running
  SI_TROOPS,    // unit_sel_menu(1) running
  SI_BASES,     // unit_sel_menu(0) running
};
// The side choice and set-up of a single map: where it stands.
struct side_init_run {
  init_step state = SI_OVERVIEW;
};
side_init_run init{};

enum : int16_t { PS_BUILD, PS_SELECT };
// The side choice pop-up's own state, set when it opens.
struct player_sel_popup {
  int16_t state = PS_BUILD;
  int16_t col = 0;
  int16_t y = 0;
  int16_t result = 0;
  int16_t last = -1;  // the row chosen last, still lit
};
player_sel_popup sel{};
constexpr int SEL_WIDTH = 32;
constexpr int CONTROL_COMPUTER = 0;
constexpr int CONTROL_PLAYER = 1;

bool side_choosable(const side_rec& s) {
  return s.nation != 0 && s.control == CONTROL_COMPUTER;
}

void side_rows_draw() {
  for (int i = 1; i <= SIDE_COUNT; ++i) {
    const side_rec& s = side_table[i - 1];
    const int y = sel.y + 29 + 19 * (i - 1);
    const int colour = side_choosable(s) ? 15 : TEXT_GREYED;
    const int nation = s.nation <= NATION_COUNT ? s.nation : 0;
    text_put(sel.col + 1, y, nation_names[nation], TEXT_MENU, colour);
    text_line_start(last_text);
    // An empty name draws nothing and so adds nothing to the line.
    text_field_put(sel.col + 16, y, s.name, sizeof(s.name), 0, TEXT_MENU, colour);
    text_line_add(last_text);
    item_set_text(window_base + i - 1, text_line, text_line_col, y, colour, 1);
  }
}

// The result of one child of the sequence: true when the sequence goes on.
bool step_ok(int16_t r) {
  if (r != -1) return true;
  step_end();
  return false;
}

}  // namespace

void step_init() {
  step_begin();
  if (step_enter(ID_step_init)) {
    roster_ptr = &roster_solo;
    std::memset(&roster_solo, 0, sizeof(roster_solo));
    map_pane_redraw();
    sub_map_draw();
    map_frame_draw(FRAME_TOP_CLEAR | FRAME_LEFT_CLEAR, 0);
    init = side_init_run{};
  }
  switch (init.state) {
    case SI_OVERVIEW:
      step_push();
      union_list();
      if (!step_pop()) return;
      init.state = SI_SIDE;
      [[fallthrough]];
    case SI_SIDE: {
      step_push();
      const int16_t r = player_sel_menu(30, 150);
      if (!step_pop()) return;
      if (!step_ok(r)) return;
      opt_block.view_flags &= static_cast<uint8_t>(~VIEW_LINE_MAP);
      if (opt_block.view_flags & VIEW_DETAIL) view_detail_toggle();
      init.state = SI_PURCHASE;
      [[fallthrough]];
    }
    case SI_PURCHASE: {
      step_push();
      const int16_t r = plane_set_menu(0);
      if (!step_pop()) return;
      if (!step_ok(r)) return;
      init.state = SI_ORGANISE;
      [[fallthrough]];
    }
    case SI_ORGANISE: {
      const int side = opt_block.player_side;
      const int n = side >= 1 && side <= SIDE_COUNT ? side_table[side - 1].troop_max : 0;
      step_push();
      const int16_t r = troop_set_menu(n);
      if (!step_pop()) return;
      if (!step_ok(r)) return;
      init.state = SI_TROOPS;
      [[fallthrough]];
    }
    case SI_TROOPS: {
      step_push();
      const int16_t r = unit_sel_menu(1);
      if (!step_pop()) return;
      if (!step_ok(r)) return;
      init.state = SI_BASES;
      [[fallthrough]];
    }
    default:
      step_push();
      unit_sel_menu(0);
      if (!step_pop()) return;
      step_end();
      return;
  }
}

int16_t player_sel_menu(int col, int y) {
  step_begin();
  if (step_enter(ID_player_sel_menu)) {
    sel.col = static_cast<int16_t>(col);
    sel.y = static_cast<int16_t>(y);
    sel.state = PS_BUILD;
  }
  if (sel.state == PS_BUILD) {
    sel.result = 0;
    sel.last = -1;
    choice_box_open(sel.col, sel.y, SEL_WIDTH, SIDE_COUNT, "陣営を選択してください");
    side_rows_draw();
    sel.state = PS_SELECT;
  }
  step_push();
  const int16_t r = window_menu(sel.last);
  if (!step_pop()) return 0;
  sel.last = r;
  if (r >= 0 && r < SIDE_COUNT) {
    side_rec& s = side_table[r];
    if (!side_choosable(s)) {
      // A side not in play or kept for the computer cannot be taken.
      beep(1);
      return 0;
    }
    s.control = CONTROL_PLAYER;
    opt_block.player_side = static_cast<int8_t>(r + 1);
    player_masks_update();
    ui_flags = UI_BREAK | UI_GO;
    if (key_mod_get() & KEY_MOD_SHIFT) {
      // The side keeps what the scenario and the automatic deployment gave it.
      ui_flags |= UI_REDRAW_MAP;
      sel.result = -1;
    } else {
      side_clear();
      side_bases_remove(opt_block.player_side);
    }
  } else {
    opt_block.player_side = 0;
    sel.result = -1;
  }
  choice_box_close(sel.col, sel.y, SEL_WIDTH, SIDE_COUNT);
  step_end();
  return sel.result;
}

void side_clear() {
  const int side = opt_block.player_side;
  if (side < 1 || side > SIDE_COUNT) return;
  side_rec& s = side_table[side - 1];
  for (int j = 0; j < STOCK_COUNT; ++j) {
    preset_types[j] = s.stock[j].type;
    s.stock[j].type = 0;
    s.stock[j].dev = 0;
    s.stock[j].count = 0;
  }
  for (int i = s.troop_first; i < s.troop_first + s.troop_max && i < TROOP_COUNT; ++i)
    std::memset(&troop_table[i], 0, sizeof(troop_rec));
  for (town_rec& t : town_table) {
    if (t.code == 0) break;
    // The airports lose their stationed troops, the factories their production.
    if ((t.owner & 7) == side) std::memset(t.slots, 0, sizeof(t.slots));
  }
}

void side_bases_remove(int side) {
  int removed = 0;
  for (base_rec& b : base_table) {
    if (b.side != side || b.x == -1) continue;
    if (hex_on_map(b.x, b.y)) hex_flags[map_index(b.x, b.y)] &= static_cast<uint8_t>(~HEX_BASE);
    b.x = b.y = -1;
    b.seen = 0;
    ++removed;
  }
  if (removed > 0) main_map_draw();
}

}  // namespace vk
