// The window of one of the player's ground positions: owner, name, strength, radar and the two
// weapon mounts, the weapon table behind the icon, and the fire order of a missile site given
// on the map within its launcher's range.
#include "engine/engine_seam.h"
#include "engine/gamelib.h"
#include "engine/screen_numbers.h"
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "mapview/map_bars.h"
#include "screens/object_windows.h"
#include "screens/orders.h"
#include "toolkit/emblem.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/base.h"
#include "world/hex.h"
#include "world/options.h"
#include "world/target_pos.h"
#include "world/town.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// Indices into the window_base rectangle table that window_menu returns: the icon, and the target
// row that only missile sites get.
enum : int { BM_ITEM_ICON = 0, BM_ITEM_TARGET = 1 };

// Sites of these two classes get a taller window (146 px instead of 126) with a target row.
bool site_class(int bclass) {
  return bclass == BASE_CRUISE || bclass == BASE_MISSILE;
}

}  // namespace

// The second mount's range, but only while it has ammo. A bad index or an empty mount gives 0,
// which base_menu treats as "no fire order possible".
int base_launcher_range(int index) {
  if (index < 0 || index >= BASE_COUNT) return 0;
  const base_mount_rec& m = base_table[index].mounts[1];
  return m.ammo > 0 ? m.range : 0;
}

// Draws an order target at text column col: a terrain tile or a unit icon, then its hex as
// "X00,Y00". Dashes are shown when the target cannot be resolved. An a of 255 is the stored form
// of -1 (see the order written in base_menu).
void target_label_draw(int col, int y, int kind, int a, int b) {
  if (kind == KIND_NONE) return;
  int hx = a == 255 ? -1 : a, hy = b;
  const bool found = target_pos_get(kind, &hx, &hy) >= 0;
  int icon = -1, side = 0;
  bool tile = false;
  switch (kind) {
    case KIND_POINT: tile = true; break;
    case KIND_TROOP:
      if (b >= 0 && b < TROOP_COUNT) {
        const troop_rec& t = troop_table[b];
        // An enemy troop's icon is drawn only if the player has seen it or map search is off;
        // otherwise only coordinates show.
        if ((opt_block.map_options & MAP_SEARCH_OFF) || (t.seen & player_mask_seen)) {
          icon = t.icon;
          side = t.side;
        }
      }
      break;
    case KIND_BASE:
      if (b >= 0 && b < BASE_COUNT) {
        icon = base_table[b].icon;
        side = base_table[b].side;
      }
      break;
    case KIND_MISSILE:
      if (b >= 0 && b < MISSILE_COUNT) {
        icon = missile_table[b].icon;
        side = missile_table[b].side;
      }
      break;
    case KIND_TOWN: tile = true; break;
    default: break;
  }
  // Point and town targets show the terrain tile of their hex inside a frame. Troops, bases and
  // missiles show their icon only when they have a side.
  if (tile && found && hex_on_map(hx, hy)) {
    // Only the low 6 bits of the terrain byte select the tile.
    tile_icon_draw(col, y + 2, terrain_map[map_index(hx, hy)] & 0x3f);
    tile_icon_show();
    // col × 8 turns the text column into pixels; the frame wraps the 16 px tile with 1 px to
    // spare.
    rect_draw(col * 8 - 1, y + 1, col * 8 + 16, y + 14, 15);
  } else if (icon >= 0 && side != 0) {
    icon_draw(col, y, icon, side);
  }
  // Coordinates are shown one lower than stored, so hex (5, 3) reads X04,Y02.
  if (found && hx >= 0 && hy >= 0)
    template_draw(col + 3, y, "X00,Y00", TEXT_MENU, COLOUR_WHITE, hx - 1, hy - 1, 0, 0);
  else
    text_put(col + 3, y, "X--,Y--", TEXT_MENU, COLOUR_WHITE);
}

namespace {

enum : int { BM_DRAW, BM_MENU, BM_DATA, BM_PICK, BM_MESSAGE };

// The base menu's own state, set when it starts.
struct menu_state {
  int state = BM_DRAW;
  int index = 0;
  int target = 0;
  int col = 0, y = 0;
};
menu_state bm{};

void base_menu_draw() {
  const base_rec& b = base_table[bm.index];
  const bool site = site_class(b.bclass);
  // map_window_open starts from the base's hex and writes back where the window actually opened;
  // bm keeps that place for later drawing.
  int col = b.x, y = b.y, save_col = 0, save_y = 0, w = 20, h = site ? 146 : 126;
  map_window_open(&col, &y, &save_col, &save_y, &w, &h, 1);
  bm.col = col;
  bm.y = y;
  const int c = col + 2;
  // A side outside 1..SIDE_COUNT gets nation 0 and no side name.
  const int nation = b.side >= 1 && b.side <= SIDE_COUNT ? side_table[b.side - 1].nation : 0;
  emblem_draw(c, y + 10, nation);
  text_put(c + 4, y + 10, nation_names[nation <= NATION_COUNT ? nation : 0], TEXT_MENU,
           COLOUR_WHITE);
  if (b.side >= 1 && b.side <= SIDE_COUNT)
    text_field_put(c, y + 29, side_table[b.side - 1].name, 16, 0, TEXT_MENU, COLOUR_WHITE);
  icon_draw(c, y + 49, b.icon, b.side);
  // Rectangles are cleared on every redraw, so the target row is clickable only while the
  // condition below holds.
  window_rects_clear(window_base);
  window_rect_set(window_base + BM_ITEM_ICON, c * 8, y + 49, c * 8 + 15, y + 64);
  text_field_put(c + 3, y + 49, b.name, 16, 0, TEXT_MENU, COLOUR_WHITE);
  template_draw(c, y + 69, "00u X00,Y00 ﾚｰﾀﾞｰ00", TEXT_MENU, COLOUR_WHITE, b.count, b.x - 1,
                b.y - 1, b.radar);
  for (int m = 0; m < 2; ++m) {
    const base_mount_rec& mt = b.mounts[m];
    // A weapon kind of 0 is an empty mount. Kinds of 10 or more are not shown, since wkind_names
    // is indexed directly.
    if (mt.wkind == 0 || mt.wkind >= 10) continue;
    text_put(c, y + 89 + 20 * m, wkind_names[mt.wkind], TEXT_MENU, COLOUR_WHITE);
    template_draw(c + 10, y + 89 + 20 * m, "00H 00", TEXT_MENU, COLOUR_WHITE, mt.range, mt.ammo, 0,
                  0);
  }
  if (site) {
    // The target row answers clicks only when the caller allowed targeting and the launcher still
    // has range.
    if (bm.target && base_launcher_range(bm.index) > 0)
      window_rect_set(window_base + BM_ITEM_TARGET, col * 8 + 10, y + 129, col * 8 + 162, y + 147);
    // The current order is shown whenever one is set, even when targeting is not allowed.
    if (b.order_state != 0) target_label_draw(c, y + 131, b.order_kind, b.order_a, b.order_b);
  }
}

}  // namespace

// Runs as a resumable state machine. It draws, then waits in the menu. The icon opens the data
// window and comes back to the menu. The target row picks a hex and redraws, going through an
// out-of-range message when the hex is too far. Any other result from window_menu closes the menu.
// A bad index or an unowned base ends at once.
void base_menu(int index, int target) {
  step_begin();
  if (step_enter(ID_base_menu)) {
    bm = menu_state{};
    if (index < 0 || index >= BASE_COUNT || base_table[index].side == 0) {
      step_end();
      return;
    }
    bm.index = index;
    bm.target = target;
    // Paired with window_level_pop on the menu's close path only.
    window_level_push();
  }
  for (;;) {
    switch (bm.state) {
      case BM_DRAW:
        base_menu_draw();
        bm.state = BM_MENU;
        break;
      case BM_MENU: {
        step_push();
        const int16_t r = window_menu(-1);
        // While the menu is still waiting, the function returns and keeps bm.state, so the next
        // call resumes here.
        if (!step_pop()) return;
        if (r < 0) {
          popup_restore();
          window_level_pop();
          step_end();
          return;
        }
        if (r == BM_ITEM_ICON) {
          bm.state = BM_DATA;
        } else if (r == BM_ITEM_TARGET && base_launcher_range(bm.index) > 0) {
          popup_restore();
          bm.state = BM_PICK;
        }
        break;
      }
      case BM_DATA:
        step_push();
        base_data_window(20, 300, bm.index);
        if (!step_pop()) return;
        bm.state = BM_MENU;
        break;
      case BM_PICK: {
        int a = 0, b = 0;
        step_push();
        const int16_t kind = point_sel(&a, &b, PICK_BASES | PICK_TOWN);
        if (!step_pop()) return;
        // Every pick outcome redraws the window, a cancelled pick included.
        bm.state = BM_DRAW;
        if (kind < 0) break;
        int hx = a, hy = b;
        base_rec& site = base_table[bm.index];
        // A target that cannot be resolved to a hex in play sets no order.
        if (target_pos_get(kind, &hx, &hy) < 0 || !hex_in_play(hx, hy)) break;
        const int d =
            hex_distance(site.x, site.y, static_cast<int16_t>(hx), static_cast<int16_t>(hy));
        // Example: range 12 with the target 13 hexes away shows the out-of-range message, and the
        // window is redrawn after it.
        if (d > base_launcher_range(bm.index)) {
          bm.state = BM_MESSAGE;
          break;
        }
        site.order_state = FIRE_ORDERED;
        site.order_kind = static_cast<uint8_t>(kind);
        // A negative a is stored as 255, which target_label_draw reads back as -1.
        site.order_a = static_cast<uint8_t>(a < 0 ? 255 : a);
        site.order_b = static_cast<uint8_t>(b);
        break;
      }
      case BM_MESSAGE:
        step_push();
        error_window("射程外です");
        if (!step_pop()) return;
        bm.state = BM_DRAW;
        break;
      default: step_end(); return;
    }
  }
}

namespace {

// The data window's own state, set when it starts.
struct data_window_state {
  window_step state = WINDOW_DRAW;
  int col = 0, y = 0;
};
data_window_state dw{};
constexpr int DATA_W = 41, DATA_H = 52;

}  // namespace

// Shows the base's mounts with hit chances, power, range and ammo. It waits for a key or click,
// then closes. The window is drawn only once, in WINDOW_DRAW, so resumed calls go straight to
// waiting.
void base_data_window(int col, int y, int index) {
  step_begin();
  if (step_enter(ID_base_data_window)) {
    dw = data_window_state{};
    dw.col = col;
    dw.y = y;
    // The position is stored before the index check, but a bad index ends without opening
    // anything.
    if (index < 0 || index >= BASE_COUNT) {
      step_end();
      return;
    }
  }
  if (dw.state == WINDOW_DRAW) {
    data_window_open(&dw.col, &dw.y, DATA_W, DATA_H, 0x101);
    text_put(dw.col + 1, dw.y + 8, "兵器名    対地, 低, 中, 高, 力,射程,弾数", TEXT_MENU,
             COLOUR_WHITE);
    int row = dw.y + 26;
    for (const base_mount_rec& m : base_table[index].mounts) {
      if (m.wkind == 0 || m.wkind >= 10) continue;
      text_put(dw.col + 1, row, wkind_names[m.wkind], TEXT_MENU, COLOUR_WHITE);
      // The order matches the template: four hit chances, then power, range and ammo.
      const int16_t v[7] = {m.hit[0], m.hit[1], m.hit[2], m.hit[3], m.power, m.range, m.ammo};
      template_draw_array(dw.col + 12, row, "000%000%000%000%000 000  00", v, TEXT_MENU,
                          COLOUR_WHITE);
      row += 18;
    }
    dw.state = WINDOW_WAIT;
  }
  step_push();
  def_time_mouse_key(0);
  if (!step_pop()) return;
  // Closes at the place data_window_open wrote back, not at the place the caller asked for.
  data_window_close(dw.col, dw.y, DATA_W, DATA_H);
  step_end();
}

}  // namespace vk
