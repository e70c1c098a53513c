// The panels of the quick battle windows: who the party is, what it fires, and a grid of its
// elements with their strengths. Everything is read from the handed records and the tables.
#include "battle/quick_windows.h"
#include "engine/gamelib.h"
#include "toolkit/emblem.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "world/world.h"

namespace vk {

namespace {

// Emblem of the side's nation and the side's name.
void party_head(int column, int top, int side) {
  if (side < 1 || side > SIDE_COUNT) return;
  const side_rec& s = side_table[side - 1];
  emblem_put(s.nation, column, top);
  text_field_put(column, top + 18, s.name, 16, 0, 0, 15);
}

// The class pictures start at sprite 14, as on the troop panel.
constexpr int WCLASS_SPRITE = 14;

void slot_line(int column, int y, const fight_slot& s) {
  sprite_col_put(column + 1, y, WCLASS_SPRITE + s.wclass);
  template_draw(column + 3, y, "000(000%)x00", 0, 15, s.power, s.hit, s.shots, 0);
}

}  // namespace

void rest_line_redraw(int column, int grid_top, const fight_side& rec) {
  template_draw(column + 1, grid_top + 174, "残り００機", TEXT_FILL, 15 | (1 << 8), rest_alive(rec),
                0, 0, 0);
}

int party_elements(const fight_side& rec) {
  return rec.count > FIGHT_ELEMENTS ? FIGHT_ELEMENTS : rec.count;
}

int rest_alive(const fight_side& rec) {
  int n = 0;
  for (int i = GRID_SHOWN; i < party_elements(rec); ++i)
    if (rec.hp[i] != 0) ++n;
  return n;
}

void icon_grid_draw(int column, int grid_top, const fight_side& rec, int rest_colour) {
  const int n = party_elements(rec);
  for (int i = 0; i < n && i < GRID_SHOWN; ++i) {
    const int c = column + 1 + 3 * (i % 6);
    const int y = grid_top + 29 * (i / 6);
    icon_draw(c, y, rec.icon, rec.side & 7);
    number8_print(8 * (c - 1), y + 19, rec.hp[i], 3, 15);
  }
  if (rec.count > GRID_SHOWN) {
    template_draw(column + 1, grid_top + 174, "残り００機", 0, rest_colour, rec.count - GRID_SHOWN,
                  0, 0, 0);
  }
}

int troop_panel(int column, int top, const fight_side& rec, int with_gaps) {
  party_head(column + 1, top, rec.side);
  if (rec.index < TROOP_COUNT) {
    const troop_rec& t = troop_table[rec.index];
    template_draw(column + 1, top + 36, "X00,Y00 練０ 疲０", 0, 15, t.x - 1, t.y - 1, t.level,
                  t.fatigue / 10);
    text_field_put(column + 1, top + 54, t.type_name, 16, 0, 0, 15);
    text_field_put(column + 1, top + 72, t.name, 16, 0, 0, 15);
  }
  int y = top + 90;
  for (const fight_slot& s : rec.slots) {
    if (s.hit != 0) {
      slot_line(column, y, s);
      y += 18;
    } else if (with_gaps) {
      y += 18;
    }
  }
  icon_grid_draw(column, top + 128, rec, 15);
  return top + 128;
}

int base_panel(int column, int top, const fight_side& rec) {
  party_head(column + 1, top, rec.side);
  if (rec.index < BASE_COUNT) {
    const base_rec& b = base_table[rec.index];
    template_draw(column + 1, top + 36, "X00,Y00", 0, 15, b.x - 1, b.y - 1, 0, 0);
    text_field_put(column + 1, top + 54, b.name, 16, 0, 0, 15);
  }
  int grid = top + 90 + 20;
  if (rec.slots[0].hit != 0) {
    slot_line(column, top + 90, rec.slots[0]);
    grid = top + 90 + 38;
  }
  icon_grid_draw(column, grid, rec, 7);
  return grid;
}

int missile_panel(int column, int top, const fight_side& rec) {
  party_head(column + 1, top, rec.side);
  if (rec.index < MISSILE_COUNT) {
    const missile_rec& m = missile_table[rec.index];
    if (m.from_kind == KIND_TROOP && m.from < TROOP_COUNT) {
      const troop_rec& t = troop_table[m.from];
      icon_draw(column + 1, top + 36, t.icon, t.side & 7);
      text_field_put(column + 1, top + 54, t.name, 16, 0, 0, 15);
    } else if (m.from_kind == KIND_BASE && m.from < BASE_COUNT) {
      const base_rec& b = base_table[m.from];
      icon_draw(column + 1, top + 36, b.icon, b.side & 7);
      text_field_put(column + 1, top + 54, b.name, 16, 0, 0, 15);
    }
    template_draw(column + 1, top + 72, "X00,Y00", 0, 15, m.x - 1, m.y - 1, 0, 0);
    text_field_put(column + 1, top + 90, m.name, static_cast<int>(sizeof(m.name)), 0, 0, 15);
  }
  if (rec.slots[0].hit != 0)
    template_draw(column + 3, top + 108, "000(000%)", 0, 15, rec.slots[0].power, rec.slots[0].hit,
                  0, 0);
  icon_grid_draw(column, top + 128, rec, 7);
  return top + 128;
}

int town_panel(int column, int top, int town) {
  const int g = top + 76;
  if (town < 0 || town >= TOWN_COUNT) return g;
  const town_rec& t = town_table[town];
  const int side = t.owner & 7;
  if (side >= 1 && side <= SIDE_COUNT) {
    emblem_put(side_table[side - 1].nation, column, top);
    text_field_put(column, top + 18, side_table[side - 1].name, 16, 0, 0, 15);
  }
  tile_icon_draw(column, top + 39, t.code & 63);
  text_field_put(column + 4, top + 37, town_kind_names[t.code & 7], 16, 0, 0, 15);
  template_draw(column, top + 56, "Ｘ００,Ｙ００", 0, 15, t.x - 1, t.y - 1, 0, 0);
  text_put(column + 4, g + 40, "命中", 0, 15);
  num_draw_wide(column, g + 60, 0, 4, 0, 15);
  const int full = town_strength_max[t.code & 7] * 4 / 5;
  const int now = t.strength * 4 / 5;
  const int x = 8 * column;
  rect_draw(x + 80, top + 86, x + 104, top + 90 + full, 15);
  box_fill_xy(x + 81, top + 87, x + 103, top + 89 + full, 0);
  box_fill_xy(x + 82, top + 88 + full - now, x + 102, top + 88 + full, side_colour[side]);
  return g;
}

}  // namespace vk
