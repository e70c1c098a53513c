// The information windows of the objects on the map. Each opens beside its object's hex, draws
// once on its first frame and then waits: for any button, or, where the window holds something
// to click (a troop's type, an airport's stationed troops), in the selection loop.
#include "screens/object_windows.h"

#include "engine/engine_seam.h"
#include "engine/gamelib.h"
#include "engine/screen_numbers.h"
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "mapview/map_bars.h"
#include "mapview/mapview_seam.h"
#include "screens/data_sheets.h"
#include "toolkit/emblem.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/base.h"
#include "world/options.h"
#include "world/plane.h"
#include "world/target_pos.h"
#include "world/town.h"
#include "world/troop.h"

namespace vk {

// Each window opens beside its object's hex through map_window_open and is drawn once on its first
// frame. It then waits for a button, or, when it holds clickable items, runs window_menu as a
// child step. Windows with items push a window level that must be popped before popup_restore. A
// troop window opens the type's data sheet and comes back. An own airport's window lets a grounded
// stationed troop be picked into picked_kind, picked_index and return_town for the caller. Every
// routine first validates its index and ends at once on a bad one.
int16_t picked_kind = PICKED_NONE;
int16_t picked_index = 0;
// Stored as table index + 1.
int16_t return_town = 0;

namespace {

constexpr int WINDOW_COLOUR = COLOUR_DARK_BLUE;

enum : int { WIN_DRAW, WIN_WAIT, WIN_SHEET };

// Where the window of the object now on screen lies: its column and top.
struct window_place {
  int col = 0;
  int y = 0;
};

// map_window_open may move the corner to fit the screen; the returned column and top are where it
// ended up, and the saved position is not kept.
window_place open_beside(int hx, int hy, int width, int height) {
  int c = hx, y = hy, save_col = 0, save_y = 0, w = width, h = height;
  map_window_open(&c, &y, &save_col, &save_y, &w, &h, WINDOW_COLOUR);
  return {c, y};
}

// Any side outside 1..SIDE_COUNT gives nation 0, and side_name gives an empty name.
int nation_of(int side) {
  return side >= 1 && side <= SIDE_COUNT ? side_table[side - 1].nation : 0;
}

const char* side_name(int side) {
  return side >= 1 && side <= SIDE_COUNT ? side_table[side - 1].name : "";
}

// Bands outside 0..4 show band 0's name.
const char* band_name(int band) {
  return alt_names[band >= 0 && band <= 4 ? band : 0];
}

// The emblem of the side's nation and the nation's name.
void nation_line(int col, int name_col, int y, int side) {
  const int nation = nation_of(side);
  emblem_draw(col, y, nation);
  // A nation above NATION_COUNT shows entry 0's name.
  text_put(name_col, y, nation_names[nation <= NATION_COUNT ? nation : 0], TEXT_MENU, COLOUR_WHITE);
}

// Waits for any button (or the long time-out), then takes the window away. True when done.
bool wait_and_close() {
  step_push();
  def_time_mouse_key(0);
  if (!step_pop()) return false;
  popup_restore();
  step_end();
  return true;
}

// Each window's own state, set when it opens.
struct troop_window_state {
  int state = WIN_DRAW;
  int index = 0;
};
troop_window_state troop_win{};
// The base's, the salvo's and the unknown troop's windows are drawn once and then waited on.
struct plain_window_state {
  int state = WIN_DRAW;
};
plain_window_state base_win{}, salvo_win{}, ufo_win{};
struct town_window_state {
  int state = WIN_DRAW;
  int index = 0;
  bool is_airport = false;
};
town_window_state town_win{};

void troop_window_draw(int index) {
  const troop_rec& t = troop_table[index];
  int hx = 0, hy = 0;
  // A troop with no hex places its window from hex (0,0).
  if (!troop_hex_of(t, &hx, &hy)) hx = hy = 0;
  const window_place w = open_beside(hx, hy, 22, 90);
  const int c = w.col, y = w.y;
  nation_line(c + 1, c + 5, y + 8, t.side);
  icon_draw(c + 2, y + 28, t.icon, t.side);
  // The new level's item 0 is the icon's 16 by 16 pixel box, so a click there gives window_menu a
  // non-negative result.
  window_level_push();
  window_rect_set(window_base, (c + 2) * 8, y + 28, (c + 2) * 8 + 15, y + 28 + 15);
  text_field_put(c + 5, y + 28, t.type_name, 16, 0, TEXT_MENU, COLOUR_WHITE);
  text_field_put(c + 5, y + 47, t.name, 16, 0, TEXT_MENU, COLOUR_WHITE);
  template_draw(c + 5, y + 65, "00u Lv00 00R ", TEXT_MENU, COLOUR_WHITE, t.planes, t.level, t.radar,
                0);
  // A troop on the map shows its hex and altitude band. A landed troop shows its airport's hex.
  // With neither, it is shown as wiped out.
  if (t.x >= 0) {
    // Hexes are shown one less than stored, so hex 1 reads 00.
    template_draw(c + 5, y + 83, "X00,Y00", TEXT_MENU, COLOUR_WHITE, t.x - 1, t.y - 1, 0, 0);
    text_put(c + 13, y + 83, band_name(t.alt), TEXT_MENU, COLOUR_WHITE);
  } else if (t.airport >= 0 && t.airport < TOWN_COUNT) {
    const town_rec& a = town_table[t.airport];
    template_draw(c + 5, y + 83, "X00,Y00 着陸", TEXT_MENU, COLOUR_WHITE, a.x - 1, a.y - 1, 0, 0);
  } else {
    text_put(c + 5, y + 83, "X--,Y-- 壊滅", TEXT_MENU, COLOUR_WHITE);
  }
}

}  // namespace

void troop_window(int index) {
  step_begin();
  if (step_enter(ID_troop_window)) {
    troop_win = troop_window_state{};
    troop_win.index = index;
    // A bad index ends the step before anything is drawn or pushed.
    if (index < 0 || index >= TROOP_COUNT) {
      step_end();
      return;
    }
  }
  for (;;) {
    switch (troop_win.state) {
      case WIN_DRAW:
        troop_window_draw(troop_win.index);
        troop_win.state = WIN_WAIT;
        [[fallthrough]];
      case WIN_WAIT: {
        step_push();
        const int16_t r = window_menu(-1);
        if (!step_pop()) return;
        // A right click pops the level pushed by the draw before restoring the screen under the
        // window.
        if (r < 0) {
          window_level_pop();
          popup_restore();
          step_end();
          return;
        }
        troop_win.state = WIN_SHEET;
        [[fallthrough]];
      }
      case WIN_SHEET:
        step_push();
        unit_data_window(troop_table[troop_win.index].type, 1);
        if (!step_pop()) return;
        // After the data sheet the window is waited on again without being redrawn.
        troop_win.state = WIN_WAIT;
        break;
      default: step_end(); return;
    }
  }
}

void base_window(int index) {
  step_begin();
  if (step_enter(ID_base_window)) {
    base_win = plain_window_state{};
    // A base whose side is 0 has no window.
    if (index < 0 || index >= BASE_COUNT || base_table[index].side == 0) {
      step_end();
      return;
    }
  }
  if (base_win.state == WIN_DRAW) {
    const base_rec& b = base_table[index];
    const window_place w = open_beside(b.x, b.y, 20, 80);
    const int c = w.col, y = w.y;
    nation_line(c + 1, c + 5, y + 10, b.side);
    text_field_put(c + 1, y + 29, side_name(b.side), 16, 0, TEXT_MENU, COLOUR_WHITE);
    icon_draw(c + 1, y + 49, b.icon, b.side);
    text_field_put(c + 4, y + 49, b.name, 16, 0, TEXT_MENU, COLOUR_WHITE);
    template_draw(c + 1, y + 69, "00u X00,Y00 ﾚｰﾀﾞｰ00", TEXT_MENU, COLOUR_WHITE, b.count, b.x - 1,
                  b.y - 1, b.radar);
    base_win.state = WIN_WAIT;
  }
  // Whether the wait ended or not, the routine returns; it comes back next frame while waiting.
  wait_and_close();
}

void missail_window(int index) {
  step_begin();
  if (step_enter(ID_missail_window)) {
    salvo_win = plain_window_state{};
    if (index < 0 || index >= MISSILE_COUNT || missile_table[index].side == 0) {
      step_end();
      return;
    }
  }
  if (salvo_win.state == WIN_DRAW) {
    const missile_rec& m = missile_table[index];
    const window_place w = open_beside(m.x, m.y, 20, 110);
    const int c = w.col;
    int y = w.y;
    nation_line(c + 1, c + 5, y + 8, m.side);
    text_field_put(c + 1, y + 26, side_name(m.side), 16, 0, TEXT_MENU, COLOUR_WHITE);
    icon_draw(c + 1, y + 45, m.icon, 0);
    text_field_put(c + 4, y + 45, m.name, 8, 0, TEXT_MENU, COLOUR_WHITE);
    // The launcher, while its slot is still in use, takes a row of its own.
    const char* from_name = nullptr;
    int from_icon = 0, from_side = 0;
    // The launcher is shown only while its index fits its table and that slot still has a side.
    if (m.from_kind == KIND_TROOP && m.from < TROOP_COUNT && troop_table[m.from].side > 0) {
      from_name = troop_table[m.from].type_name;
      from_icon = troop_table[m.from].icon;
      from_side = troop_table[m.from].side;
    } else if (m.from_kind == KIND_BASE && m.from < BASE_COUNT && base_table[m.from].side > 0) {
      from_name = base_table[m.from].name;
      from_icon = base_table[m.from].icon;
      from_side = base_table[m.from].side;
    } else if (m.from_kind == KIND_MISSILE && m.from < MISSILE_COUNT &&
               missile_table[m.from].side > 0) {
      from_name = missile_table[m.from].name;
      from_icon = missile_table[m.from].icon;
      from_side = missile_table[m.from].side;
    }
    if (from_name) {
      icon_draw(c + 1, y + 65, from_icon, from_side);
      text_field_put(c + 4, y + 65, from_name, m.from_kind == KIND_MISSILE ? 8 : 16, 0, TEXT_MENU,
                     COLOUR_WHITE);
      // The launcher row pushes the rest of the window down by one row.
      y += 19;
    }
    template_draw(c + 1, y + 65, "00u X00,Y00", TEXT_MENU, COLOUR_WHITE, m.count, m.x - 1, m.y - 1,
                  0);
    text_put(c + 13, y + 65, band_name(m.alt), TEXT_MENU, COLOUR_WHITE);
    // A salvo without a pace has no hexes to show rather than a division by zero.
    template_draw(c + 1, y + 83, "fuel00000 hex000", TEXT_MENU, COLOUR_WHITE, m.steps,
                  m.ticks ? m.steps / m.ticks : 0, 0, 0);
    salvo_win.state = WIN_WAIT;
  }
  wait_and_close();
}

void ufo_window(int index) {
  step_begin();
  if (step_enter(ID_ufo_window)) {
    ufo_win = plain_window_state{};
    if (index < 0 || index >= TROOP_COUNT) {
      step_end();
      return;
    }
  }
  if (ufo_win.state == WIN_DRAW) {
    const troop_rec& t = troop_table[index];
    const window_place w = open_beside(t.x, t.y, 18, 64);
    const int c = w.col, y = w.y;
    text_put_centred(c + 1, y + 8, "未確認機", 18, TEXT_MENU, COLOUR_WHITE);
    template_draw(c + 3, y + 28, "Ｘ００,Ｙ００", TEXT_MENU, COLOUR_WHITE, t.x - 1, t.y - 1, 0, 0);
    text_put(c + 1, y + 48, band_name(t.alt), TEXT_MENU, COLOUR_WHITE);
    // 25 or more planes read as many and 10 or fewer as few. Between those, no size is shown.
    if (t.planes > 24)
      text_put(c + 9, y + 48, "機影 多数", TEXT_MENU, COLOUR_WHITE);
    else if (t.planes <= 10)
      text_put(c + 9, y + 48, "機影 小数", TEXT_MENU, COLOUR_WHITE);
    ufo_win.state = WIN_WAIT;
  }
  wait_and_close();
}

namespace {

// The four slot rows of an own airport, each a window item 30 columns wide: an occupied slot's
// item is the troop's icon with its texts as labels, an empty slot's item its one text, so the
// row lights up under the mouse like any menu row.
void airport_rows_draw(const town_rec& a, int c, int y) {
  // The rows start one column left of c and run 30 columns, 240 pixels.
  const int x1 = c * 8 - 8, x2 = x1 + 30 * 8;
  for (int r = 0; r < 4; ++r) {
    const int ry = y + 57 + 20 * r;
    line_draw(x1, ry, x2, ry, 0);
    const int item = window_base + r;
    window_rect_set(item, x1, ry + 2, x2 - 1, ry + 2 + 15);
    const int slot = a.slots[r];
    // A slot holds troop index + 1. It shows a troop only when that troop's slot still has a side.
    if (slot >= 1 && slot <= TROOP_COUNT && troop_table[slot - 1].side > 0) {
      const troop_rec& t = troop_table[slot - 1];
      icon_draw(c, ry + 2, t.icon, t.side);
      icon_last_item_set(item);
      item_table[item].box_colour = WINDOW_COLOUR;
      // A troop off the ground has its type greyed and shows a sortie label instead of its mission
      // and order.
      const bool flying = t.alt != 0;
      text_field_put(c + 3, ry + 2, t.type_name, 16, 0, TEXT_MENU,
                     flying ? TEXT_GREYED : COLOUR_WHITE);
      text_last_label_add(item);
      if (flying) {
        text_put(c + 20, ry + 2, "出撃中", TEXT_MENU, COLOUR_WHITE);
        text_last_label_add(item);
      } else {
        text_put(c + 20, ry + 2, mission_info(mission_of(t)).name, TEXT_MENU, COLOUR_WHITE);
        text_last_label_add(item);
        // The top two bits of order pick its letter.
        text_put(c + 29, ry + 2, order_letters[t.order >> 6], TEXT_MENU, 14);
        text_last_label_add(item);
      }
    } else {
      text_put(c + 8, ry + 2, "配属部隊 なし", TEXT_MENU, COLOUR_WHITE);
      text_last_item_set(item, WINDOW_COLOUR);
    }
  }
  line_draw(x1, y + 57 + 80, x2, y + 57 + 80, 0);
}

void town_window_draw(int index) {
  const town_rec& a = town_table[index];
  const int kind = town_kind(a.code);
  const int owner = town_code_owner(a.code);
  // The window counts as own when the code has an owner and the town's owner is the player's side.
  const bool own = owner != 0 && a.owner == opt_block.player_side;
  const bool own_works = own && (kind == TOWN_BIG_CITY || kind == TOWN_CITY ||
                                 kind == TOWN_BIG_FACTORY || kind == TOWN_FACTORY);
  town_win.is_airport = own && kind == TOWN_AIRPORT;
  // The airport needs room for four slot rows, and own cities and factories need room for their
  // production line.
  const int height = town_win.is_airport ? 142 : own_works ? 82 : 60;
  const window_place w = open_beside(a.x, a.y, 30, height);
  const int c = w.col + 1, y = w.y + 10;
  if (owner != 0) {
    nation_line(c, c + 4, y, owner);
    text_field_put(c + 14, y, side_name(owner), 16, 0, TEXT_MENU, COLOUR_WHITE);
  }
  // Only the low six bits of the code pick the tile.
  tile_icon_draw(c, y + 19 + 2, a.code & 0x3f);
  rect_draw(c * 8 - 1, y + 19 + 1, c * 8 + 16, y + 19 + 14, 0);
  text_put(c + 3, y + 19, town_kind_names[kind], 13, COLOUR_WHITE);
  template_draw(c + 16, y + 19, "Ｘ００,Ｙ００", TEXT_MENU, COLOUR_WHITE, a.x - 1, a.y - 1, 0, 0);
  // The window shows the current strength, the kind's maximum and its weight times ten.
  template_draw(c, y + 38, "耐久度 ０００/０００/０００点", TEXT_MENU, COLOUR_WHITE, a.strength,
                town_strength_max[kind], town_weight[kind] * 10, 0);
  // The product line appears only when plane_load succeeds into plane_slot[2]. The count made is
  // shown only for factories.
  if (own_works && a.prod_type != 0 && plane_load(2, a.prod_type) == 0) {
    const plane_rec& p = plane_slot[2];
    icon_draw(c + 1, y + 59, p.icon, owner);
    text_field_put(c + 4, y + 59, p.name, 16, 0, 9, COLOUR_WHITE);
    if (kind == TOWN_BIG_FACTORY || kind == TOWN_FACTORY)
      template_draw(c + 19, y + 59, "００機", TEXT_MENU, COLOUR_WHITE, a.made, 0, 0, 0);
  }
  if (town_win.is_airport) {
    window_level_push();
    airport_rows_draw(a, c, y);
  }
}

}  // namespace

void town_window(int index) {
  step_begin();
  if (step_enter(ID_town_window)) {
    town_win = town_window_state{};
    town_win.index = index;
    // Codes below TOWN_CODE_OWNED get no window.
    if (index < 0 || index >= TOWN_COUNT || town_table[index].code < TOWN_CODE_OWNED) {
      step_end();
      return;
    }
  }
  if (town_win.state == WIN_DRAW) {
    town_window_draw(town_win.index);
    town_win.state = WIN_WAIT;
  }
  // Only an own airport has items to click. Every other window closes on any button.
  if (!town_win.is_airport) {
    wait_and_close();
    return;
  }
  for (;;) {
    step_push();
    const int16_t r = window_menu(-1);
    if (!step_pop()) return;
    if (r >= 0 && r < 4) {
      const int slot = town_table[town_win.index].slots[r];
      const bool grounded = slot >= 1 && slot <= TROOP_COUNT && troop_table[slot - 1].side > 0 &&
                            troop_table[slot - 1].alt == 0;
      // An empty slot or a flying troop cannot be picked: a beep, and the window waits again.
      if (!grounded) {
        beep(1);
        continue;
      }
      picked_kind = KIND_TROOP;
      picked_index = static_cast<int16_t>(slot - 1);
      // The picked troop and its airport, as index + 1, are left for the caller.
      return_town = static_cast<int16_t>(town_win.index + 1);
    }
    // A pick, a right click or any other item all close the window, popping the level pushed for
    // the slot rows.
    window_level_pop();
    popup_restore();
    step_end();
    return;
  }
}

}  // namespace vk
