// The panels of the quick battle windows: who the party is, what it fires, and a grid of its
// elements with their strengths. Everything is read from the handed records and the tables.
#include <algorithm>
#include <cstring>

#include "battle/quick_windows.h"
#include "engine/gamelib.h"
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "engine/video.h"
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

void slot_line(int column, int y, const fight_slot& s) {
  sprite_col_put(column + 1, y, PICTURE_WEAPON_CLASS + s.wclass);
  template_draw(column + 3, y, "000(000%)x00", 0, 15, s.power, s.hit, s.shots, 0);
}

// The 8 x 8 font's sprites start with the space, as text8_draw puts them.
constexpr int NUMBER_BACK = 15;
constexpr int ICON_CELL = 18;               // an icon in its frame, from a pixel above and left
constexpr int NUMBER_W = 24, NUMBER_H = 8;  // a strength: three characters of the 8 x 8 font

// A block of the page that a grid may copy from or onto: no clip cuts what its draw writes.
bool block_copyable(int x, int y, int w, int h) {
  return clip_free(x, y, w, h) && x + w <= draw_target->width && y + h <= draw_target->height;
}

// The cells of a grid lie apart, so a block is copied row by row with no care for overlap.
template <int W, int H>
void block_copy(int from_x, int from_y, int x, int y) {
  for (int j = 0; j < H; ++j)
    std::memcpy(draw_target->row(y + j) + x, draw_target->row(from_y + j) + from_x,
                W * sizeof(uint32_t));
  ++icon_grid_copies;
}

// The page's pixels of a number's block, in and out.
using number_block = uint32_t[NUMBER_H][NUMBER_W];
void block_read(number_block& out, int x, int y) {
  for (int j = 0; j < NUMBER_H; ++j)
    std::memcpy(out[j], draw_target->row(y + j) + x, sizeof(out[j]));
}
bool block_holds(const number_block& b, int x, int y) {
  for (int j = 0; j < NUMBER_H; ++j)
    if (std::memcmp(b[j], draw_target->row(y + j) + x, sizeof(b[j])) != 0) return false;
  return true;
}

// The font's pictures are no larger than their cells, so a number writes nothing outside its
// block; where a picture's pixels are clear the page's own show, so the same number over the same
// pixels gives the same block.
bool number_stays_in_block() {
  for (int c = ' '; c <= '9'; ++c) {
    const sprite_info_rec& s = spriteInfo[SPRITE_FONT8 + (c - ' ')];
    if (!sprite_on_sheet(s) || s.width > 8 || s.height > 8) return false;
  }
  return true;
}

// An icon's fresh box under its picture and its frame around it write every pixel of its cell.
bool icon_stays_in_cell(int sprite) {
  if (sprite <= 0 || sprite >= SPRITE_COUNT) return false;
  const sprite_info_rec& s = spriteInfo[sprite];
  return sprite_on_sheet(s) && s.width <= 16 && s.height <= 16;
}

// The pixels under the first number of each strength, for the copies of it.
number_block number_under[GRID_SHOWN];

// Where cell i of a grid puts its icon (the column) and its top row.
int cell_column(int column, int i) {
  return column + 1 + 3 * (i % 6);
}
int cell_top(int grid_top, int i) {
  return grid_top + 29 * (i / 6);
}

}  // namespace

bool icon_grid_plain = false;
long icon_grid_copies = 0;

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

// Every cell of a grid shows the party's one icon, and many show the same strength: an icon is
// copied from the first cell, and a number from the first cell of its strength when the page
// under it held the same pixels. The cells lie apart, and the last one is always drawn, so that
// what the draws leave behind (the last icon, box, rectangle and text, the display list) is what
// the cell-by-cell grid leaves.
void icon_grid_draw(int column, int grid_top, const fight_side& rec, int rest_colour) {
  const int n = std::min(party_elements(rec), GRID_SHOWN);
  const bool copies = !icon_grid_plain && n > 2 && draw_target && !draw_target->lost &&
                      draw_target != composite_surface;
  bool icon_copies = false;
  const bool number_copies = copies && number_stays_in_block();
  int8_t number_cell[256];  // the cell whose number first showed each strength, or -1
  std::memset(number_cell, -1, sizeof(number_cell));
  for (int i = 0; i < n; ++i) {
    const int c = cell_column(column, i), y = cell_top(grid_top, i);
    const bool last = i == n - 1;
    const int ix = 8 * c - 1, iy = y - 1;
    if (icon_copies && !last && block_copyable(ix, iy, ICON_CELL, ICON_CELL)) {
      block_copy<ICON_CELL, ICON_CELL>(8 * cell_column(column, 0) - 1, cell_top(grid_top, 0) - 1,
                                       ix, iy);
    } else {
      icon_draw(c, y, rec.icon, rec.side & 7);
      if (i == 0 && copies)
        icon_copies =
            icon_stays_in_cell(icon_last_sprite) && block_copyable(ix, iy, ICON_CELL, ICON_CELL);
    }
    const int hp = rec.hp[i];
    const int nx = 8 * (c - 1), ny = y + 19;
    const bool fits = number_copies && block_copyable(nx, ny, NUMBER_W, NUMBER_H);
    const int from = number_cell[hp];
    if (fits && from >= 0 && !last && block_holds(number_under[from], nx, ny)) {
      block_copy<NUMBER_W, NUMBER_H>(8 * (cell_column(column, from) - 1),
                                     cell_top(grid_top, from) + 19, nx, ny);
      continue;
    }
    const bool first = fits && from < 0;
    if (first) block_read(number_under[i], nx, ny);
    number8_print(nx, ny, hp, 3, NUMBER_BACK);
    if (first) number_cell[hp] = static_cast<int8_t>(i);
  }
  // The line stands 30 pixels below the grid's sixth row.
  if (rec.count > GRID_SHOWN) {
    template_draw(column + 1, grid_top + 175, "残り００機", 0, rest_colour, rec.count - GRID_SHOWN,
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
