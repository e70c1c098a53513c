// The pick list of a hex: what the player can see there, in a fixed order, and the chooser that
// opens when more than one thing lies on the hex.
#include "engine/step.h"
#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "mapview/mapview_seam.h"
#include "mapview/view_origin.h"
#include "screens/object_windows.h"
#include "toolkit/emblem.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/base.h"
#include "world/mission.h"
#include "world/options.h"
#include "world/town.h"
#include "world/troop.h"
#include "world/world_seam.h"

namespace vk {

// The last list built, in build order: entry i is kind pick_kinds[i] at table index
// pick_indices[i].
int8_t pick_kinds[PICK_LIST_MAX];
uint8_t pick_indices[PICK_LIST_MAX];
int16_t pick_count = 0;

namespace {

constexpr int MENU_COL = 25;
constexpr int MENU_WIDTH = 30;
// Column where a row's name starts, after the emblem at 26, the band letter at 30 and the picture
// at 33.
constexpr int NAME_COL = 36;
// The first column past the rows' right edge.
constexpr int ROW_END_COL = MENU_COL + MENU_WIDTH + 1;
// Indexed by a stored altitude band 0..4.
const char* const band_letters[5] = {"無", "地", "低", "中", "高"};

// The point menu's own state, set when it opens.
struct point_menu_state {
  window_step state = WINDOW_DRAW;
  // Top of the chooser box, set when it is drawn from the list's length.
  int y = 0;
  int hx = 0;
  int hy = 0;
};
point_menu_state menu{};

// Entries past PICK_LIST_MAX are dropped without notice.
void pick_add(int kind, int index) {
  if (pick_count >= PICK_LIST_MAX) return;
  pick_kinds[pick_count] = static_cast<int8_t>(kind);
  pick_indices[pick_count] = static_cast<uint8_t>(index);
  ++pick_count;
}

// The building and the stationed troops take the last place of a full list.
void pick_add_last(int kind, int index) {
  // With 20 entries already listed, the count is cut to 19 so the new entry replaces the 20th.
  // Several such adds to a full list keep replacing that same last place.
  if (pick_count >= PICK_LIST_MAX) pick_count = PICK_LIST_MAX - 1;
  pick_add(kind, index);
}

// Side 0 or any side outside 1..SIDE_COUNT has no nation, so its row gets no emblem.
int nation_of(int side) {
  return side >= 1 && side <= SIDE_COUNT ? side_table[side - 1].nation : 0;
}

// A band letter's index; a stored band out of range shows as the first.
int band_letter_of(int band) {
  return band >= 0 && band <= 4 ? band : 0;
}

// One row of the chooser: the emblem, the band letter and the picture as labels of the row's
// item, and the name as its text.
void pick_row_draw(int i, int hx, int hy) {
  const int kind = pick_kinds[i];
  const int index = pick_indices[i];
  const int item = window_base + i;
  // Row i's text y: 9 px below the box top plus 19 px per row, e.g. row 3 is at menu.y + 66.
  const int y = menu.y + 9 + 19 * i;
  // Terrain code of the hex, low six bits, used for a point's picture and owner.
  const uint8_t hex_code = terrain_map[map_index(hx, hy)] & 0x3f;
  int side = 0, band = ALT_GROUND;
  switch (kind) {
    case KIND_TROOP:
    case KIND_UFO:
      // An unidentified contact still reads the troop's altitude band but is given side 0, so it
      // shows no emblem and a neutral picture.
      side = kind == KIND_TROOP ? troop_table[index].side : 0;
      band = troop_table[index].alt;
      break;
    case KIND_BASE:
      side = base_table[index].side;
      band = base_table[index].alt;
      break;
    case KIND_MISSILE:
      side = missile_table[index].side;
      band = missile_table[index].alt;
      break;
    case KIND_TOWN: side = town_code_owner(town_table[index].code); break;
    default: side = town_code_owner(hex_code); break;
  }
  item_labels_clear(item);
  const int nation = nation_of(side);
  if (nation != 0) {
    emblem_draw(26, y, nation);
    emblem_label_add(item);
  }
  text_put(30, y, band_letters[band_letter_of(band)], TEXT_MENU, 15);
  text_last_label_add(item);
  switch (kind) {
    case KIND_TROOP: icon_draw(33, y, troop_table[index].icon, side); break;
    case KIND_UFO: icon_draw(33, y, 0, 0); break;
    case KIND_BASE: icon_draw(33, y, base_table[index].icon, side); break;
    case KIND_MISSILE: icon_draw(33, y, missile_table[index].icon, side); break;
    default: break;
  }
  // Buildings and points are shown by their terrain tile, 2 px lower; the others by the icon drawn
  // above.
  if (kind == KIND_TOWN || kind == KIND_POINT) {
    tile_icon_draw(33, y + 2, kind == KIND_TOWN ? town_table[index].code & 0x3f : hex_code);
    tile_icon_label_add(item);
  } else {
    icon_last_label_add(item);
  }
  // Width the troop's type name took, so its name can follow; it stays 0 for other kinds, which
  // return before it is used.
  int last = 0;
  switch (kind) {
    case KIND_TROOP:
      last = text_field_put(NAME_COL, y, troop_table[index].type_name, 16, 0, 9, 15);
      break;
    case KIND_UFO: text_put(NAME_COL, y, "未確認機", 9, 15); break;
    case KIND_BASE: text_field_put(NAME_COL, y, base_table[index].name, 16, 0, 9, 15); break;
    case KIND_MISSILE: text_put(NAME_COL, y, "ミサイル", 9, 15); break;
    case KIND_TOWN:
      text_put(NAME_COL, y, town_kind_names[town_kind(town_table[index].code)], 9, 15);
      break;
    default: template_draw(NAME_COL, y, "X00,Y00", 9, 15, hx - 1, hy - 1, 0, 0); break;
  }
  text_last_item_set_keep(item, 1);
  if (kind != KIND_TROOP) return;
  // Troops of one type are told apart by their names, as much of each as the row leaves room
  // for after the type.
  const char* name = troop_table[index].name;
  // Two columns after the type. For a 10-column type the name starts at column 48, leaving room up
  // to ROW_END_COL, 56; a name that does not fit at all is left out.
  const int col = NAME_COL + last + 2;
  const int fit = text_fit_len(name, 16, ROW_END_COL - col);
  if (fit == 0) return;
  text_field_put(col, y, name, fit, 0, 9, 15);
  text_last_label_add(item);
}

int16_t pick_result(int i) {
  return pick_pack(pick_kinds[i], pick_indices[i]);
}

}  // namespace

// The list is filled in a fixed order: troops and contacts, bases, missile salvos, the building,
// the point, then troops stationed at the building. Each table is scanned only when the hex's
// flags say it holds something of that kind.
int pick_list_build(int hx, int hy, int mask) {
  pick_count = 0;
  if (!hex_in_play(hx, hy)) return 0;
  const int cell = map_index(hx, hy);
  // With search off every object is listed as identified.
  const bool all_seen = (opt_block.map_options & MAP_SEARCH_OFF) != 0;
  if ((mask & PICK_TROOPS) && (hex_flags[cell] & HEX_TROOP)) {
    for (int i = 0; i < TROOP_COUNT && pick_count < PICK_LIST_MAX; ++i) {
      const troop_rec& t = troop_table[i];
      if (t.side <= 0 || t.planes == 0 || t.x != hx || t.y != hy) continue;
      // A troop the player sees is listed as itself, one only on radar as an unidentified contact,
      // and any other is not listed.
      if (all_seen || (t.seen & player_mask_seen))
        pick_add(KIND_TROOP, i);
      else if (t.seen & player_mask_radar)
        pick_add(KIND_UFO, i);
    }
  }
  if ((mask & PICK_BASES) && (hex_flags[cell] & HEX_BASE)) {
    for (int i = 0; i < BASE_COUNT && pick_count < PICK_LIST_MAX; ++i) {
      const base_rec& b = base_table[i];
      // Bases need a side and a non-zero count, and are listed only when seen or with search off.
      if (b.side == 0 || b.count == 0 || b.x != hx || b.y != hy) continue;
      if (all_seen || (b.seen & player_mask_seen)) pick_add(KIND_BASE, i);
    }
  }
  if ((mask & PICK_MISSILES) && (hex_flags[cell] & HEX_MISSILE)) {
    for (int i = 0; i < MISSILE_COUNT && pick_count < PICK_LIST_MAX; ++i) {
      const missile_rec& m = missile_table[i];
      // Missile salvos are listed whenever they have a side and stand on the hex, whatever their
      // seen bits.
      if (m.side != 0 && m.x == hx && m.y == hy) pick_add(KIND_MISSILE, i);
    }
  }
  const bool building = is_building(terrain_map[cell]);
  // A building's town is looked up only when the terrain is a building, and -1 stands for none.
  const int town = building ? town_at(hx, hy) : -1;
  // Towns whose owner has TOWN_OUT set are not offered.
  if ((mask & PICK_TOWN) && town >= 0 && !(town_table[town].owner & TOWN_OUT))
    pick_add_last(KIND_TOWN, town);
  // The point goes through pick_add, so on a full list it is dropped, while the building and
  // stationed troops force their way in.
  if (mask & PICK_POINT) pick_add(KIND_POINT, 0);
  if ((mask & PICK_STATIONED) && town >= 0) {
    const town_rec& a = town_table[town];
    // Only the player's own airports list their stationed troops. Slots hold troop numbers from 1,
    // and a troop counts only while its alt is 0.
    if (town_kind(a.code) == TOWN_AIRPORT && a.owner == opt_block.player_side) {
      for (int s = 0; s < 4; ++s) {
        const int slot = a.slots[s];
        if (slot < 1 || slot > TROOP_COUNT) continue;
        const troop_rec& t = troop_table[slot - 1];
        if (t.side > 0 && t.alt == 0) pick_add_last(KIND_TROOP, slot - 1);
      }
    }
  }
  return pick_count;
}

int16_t point_menu(int hx, int hy, int mask) {
  step_begin();
  if (step_enter(ID_point_menu)) {
    menu = point_menu_state{};
    menu.hx = hx;
    menu.hy = hy;
    // An empty list returns PICK_NOTHING and a single entry returns its result at once; in both
    // cases no box is drawn.
    const int n = pick_list_build(hx, hy, mask);
    if (n == 0) {
      step_end();
      return PICK_NOTHING;
    }
    if (n == 1) {
      step_end();
      return pick_result(0);
    }
  }
  if (menu.state == WINDOW_DRAW) {
    // The box is centred on y 200: 20 px per row, so 3 rows open at y 170.
    menu.y = 200 - 10 * pick_count;
    menu_box_open(MENU_COL, menu.y, MENU_WIDTH, pick_count);
    for (int i = 0; i < pick_count; ++i) pick_row_draw(i, menu.hx, menu.hy);
    menu.state = WINDOW_WAIT;
  }
  step_push();
  const int16_t r = window_menu(-1);
  // -1 while the chooser is still waiting.
  if (!step_pop()) return -1;
  menu_box_close(MENU_COL, menu.y, MENU_WIDTH, pick_count);
  step_end();
  // Closing the box without choosing a row returns PICK_NOTHING.
  return r >= 0 && r < pick_count ? pick_result(r) : PICK_NOTHING;
}

namespace {

enum : int {
  SEL_OPEN,
  SEL_MENU,
  SEL_PICK,
  SEL_MAIN_DRAG,
  SEL_SUB_DRAG,
  SEL_XROLL,
  SEL_YROLL,
};

// The point pick's own state, set when it starts.
struct point_sel_state {
  int state = SEL_OPEN;
  int mask = 0;
  int hx = 0;
  int hy = 0;
};
point_sel_state sel{};

// After the view moved: the main map with the troop's route in detail scale, the sub map's
// window in whole-map scale.
void view_moved() {
  // In detail scale the main map is redrawn with the route. In whole-map scale only the sub map is
  // redrawn, to move its view window.
  if (detail_scale())
    main_map_route_draw();
  else
    sub_map_draw();
}

}  // namespace

// Step routine; sel keeps its state between calls, and every routine it calls runs between
// step_push and step_pop.
int16_t point_sel(int* a, int* b, int mask) {
  step_begin();
  if (step_enter(ID_point_sel)) {
    sel = point_sel_state{};
    sel.mask = mask;
  }
  for (;;) {
    switch (sel.state) {
      case SEL_OPEN:
        // A new window level holds the map's screen areas as items from window_base. Each
        // finishing return pops it again.
        window_level_push();
        map_screen_rects_set(window_base);
        sel.state = SEL_MENU;
        break;
      case SEL_MENU: {
        step_push();
        const int16_t r = window_menu(-1);
        if (!step_pop()) return -1;
        if (r < 0) {
          window_level_pop();
          step_end();
          return -1;
        }
        if (r == MAP_ITEM_MAIN) {
          // Only a click that falls on a hex (mouse_to_hex returns 0) opens the pick list; other
          // clicks wait again.
          if (mouse_to_hex(&sel.hx, &sel.hy) == 0) sel.state = SEL_PICK;
        } else if (r == MAP_ITEM_SUB) {
          // The sub map can be dragged only in detail scale; otherwise the click is ignored.
          if (detail_scale()) sel.state = SEL_SUB_DRAG;
        } else if (r == MAP_ITEM_SCALE) {
          view_detail_toggle();
          main_map_route_draw();
        } else if (r == MAP_ITEM_HSCROLL) {
          sel.state = SEL_XROLL;
        } else if (r == MAP_ITEM_VSCROLL) {
          sel.state = SEL_YROLL;
        }
        break;
      }
      case SEL_PICK: {
        step_push();
        const int16_t r = point_menu(sel.hx, sel.hy, sel.mask);
        if (!step_pop()) return -1;
        // A point returns its hex in a and b; an object returns a = -1 and its table index in b.
        if (r != PICK_NOTHING) {
          const int kind = pick_kind_of(r);
          if (kind == KIND_POINT) {
            *a = sel.hx;
            *b = sel.hy;
          } else {
            *a = -1;
            *b = pick_index_of(r);
          }
          window_level_pop();
          step_end();
          return static_cast<int16_t>(kind);
        }
        // With nothing picked, whole-map scale moves on to dragging the main map, and detail scale
        // goes straight back to waiting.
        sel.state = detail_scale() ? SEL_MENU : SEL_MAIN_DRAG;
        break;
      }
      case SEL_MAIN_DRAG:
        step_push();
        main_map_menu();
        if (!step_pop()) return -1;
        main_map_route_draw();
        sel.state = SEL_MENU;
        break;
      case SEL_SUB_DRAG:
        step_push();
        sub_map_menu();
        if (!step_pop()) return -1;
        main_map_route_draw();
        sel.state = SEL_MENU;
        break;
      case SEL_XROLL: {
        step_push();
        const int16_t p = view_area_xroll(view_origin_x, 60, detail_scale() ? 30 : 7,
                                          window_base + MAP_ITEM_HSCROLL);
        if (!step_pop()) return -1;
        // Only a real move, to a new position that is not negative, changes the origin and
        // redraws.
        if (p >= 0 && p != view_origin_x) {
          view_origin_x = p;
          view_moved();
        }
        sel.state = SEL_MENU;
        break;
      }
      case SEL_YROLL: {
        step_push();
        const int16_t p = view_area_yroll(view_origin_y, 60, detail_scale() ? 30 : 10,
                                          window_base + MAP_ITEM_VSCROLL);
        if (!step_pop()) return -1;
        if (p >= 0 && p != view_origin_y) {
          view_origin_y = p;
          view_moved();
        }
        sel.state = SEL_MENU;
        break;
      }
      // An unknown state ends the routine with -1.
      default: step_end(); return -1;
    }
  }
}

}  // namespace vk
