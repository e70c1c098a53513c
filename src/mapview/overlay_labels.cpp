// The labels of the detail line map: names of bases, missile salvos and troops and the
// durability of buildings, each on a leader pointing away from the nearer pane edges, and the
// after-image trails of moving troops.
#include <cstring>

#include "engine/dash_line.h"
#include "engine/draw.h"
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "mapview/overlays.h"
#include "mapview/view_origin.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "world/hex.h"
#include "world/options.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// Any other mode makes line_map_labels_draw return before drawing anything.
constexpr int LABEL_MODE_DETAIL = 3;
// Names are copied as exactly this many bytes into a buffer one byte longer that starts zeroed, so
// a name filling all 8 bytes still ends in a NUL.
constexpr int NAME_LEN = 8;

// The visible block of hexes: (col, y) is the screen column (8-pixel units, as trail_mark_draw
// multiplies by 8) and pixel row of hex (hx0, hy0). holds is half-open, e.g. hx0 10 with ncols 30
// accepts x 10 to 39.
struct area {
  int col, y, hx0, hy0, ncols, nrows;
  bool holds(int x, int yy) const {
    return x >= hx0 && x < hx0 + ncols && yy >= hy0 && yy < hy0 + nrows;
  }
};

bool search_off() {
  return (opt_block.map_options & MAP_SEARCH_OFF) != 0;
}

bool seen_by_player(uint8_t seen, uint8_t mask) {
  return search_off() || (seen & mask) != 0;
}

// Turns a world hex into view-relative column and row with the same origin-and-2 offset that
// hex_centre_get uses at detail scale.
void object_label_at(int x, int y, int kind, int index) {
  object_label_draw(x - view_origin_x - 2, y - view_origin_y - 2, kind, index);
}

// Draws trails only for troops on the map that the player has seen, that have a recorded previous
// hex other than their current one, and whose previous hex lies in the area. Each trail is two
// marks on the previous hex.
void trails_draw(const area& a) {
  for (const troop_rec& t : troop_table) {
    if (t.side == 0 || t.alt == ALT_NONE || t.x < 0) continue;
    if (!seen_by_player(t.seen, player_mask_seen)) continue;
    if (t.prev_x == COORD_NONE) continue;
    // prev_x and prev_y are bytes, so the current coordinates are cast the same way before
    // comparing.
    if (t.prev_x == static_cast<uint8_t>(t.x) && t.prev_y == static_cast<uint8_t>(t.y)) continue;
    if (!a.holds(t.prev_x, t.prev_y)) continue;
    // Hexes are two columns wide and odd rows sit one column to the right. Example: prev_x = hx0 +
    // 3 on an odd row gives col a.col + 7.
    const int col = a.col + 2 * (t.prev_x - a.hx0) + (t.prev_y & 1);
    const int y = a.y + 12 * (t.prev_y - a.hy0);
    // Masking with 7 keeps the index within eight colours.
    const int colour = side_colour[t.side & 7];
    for (int k = 0; k < 6; ++k) {
      // The neighbour offsets depend on the row parity of the hex they start from.
      const int8_t* d = hex_neighbour[t.prev_y & 1][k];
      const int nx = t.prev_x + d[0], ny = t.prev_y + d[1];
      // The mark toward the hex before uses sprites 0-5 and the mark toward the current hex uses
      // sprites 6-11.
      if (nx == t.prev2_x && ny == t.prev2_y) trail_mark_draw(col, y, k, colour);
      if (nx == t.x && ny == t.y) trail_mark_draw(col, y, k + 6, colour);
    }
  }
}

}  // namespace

void trail_mark_draw(int col, int y, int n, int colour) {
  icon_on_colour_draw(col * 8, y, SPRITE_TRAIL_MARKS + n, colour);
}

void object_label_draw(int c, int r, int kind, int index) {
  char text[NAME_LEN + 1] = {};
  // Colour 7 is kept for bases and missile salvos. An unknown kind or an out-of-range index
  // returns before anything is drawn.
  int colour = 7;
  int parity = 0;
  switch (kind) {
    case KIND_TROOP:
      if (index < 0 || index >= TROOP_COUNT) return;
      std::memcpy(text, troop_table[index].label, NAME_LEN);
      parity = troop_table[index].y & 1;
      colour = 15;
      break;
    case KIND_MISSILE:
      if (index < 0 || index >= MISSILE_COUNT) return;
      std::memcpy(text, missile_table[index].name, NAME_LEN);
      parity = missile_table[index].y & 1;
      break;
    case KIND_BASE:
      if (index < 0 || index >= BASE_COUNT) return;
      std::memcpy(text, base_table[index].label, NAME_LEN);
      parity = base_table[index].y & 1;
      break;
    case KIND_TOWN: {
      if (index < 0 || index >= TOWN_COUNT) return;
      const town_rec& t = town_table[index];
      if (t.code < TOWN_CODE_FIRST) return;
      // The strength is written as three digits, and the NUL at index 3 cuts whatever the template
      // wrote after them.
      template_digits(text, 3, t.strength, 0);
      text[3] = 0;
      parity = t.y & 1;
      colour = 5;
      break;
    }
    default: return;
  }
  const int len = static_cast<int>(std::strlen(text));
  const int w = 8 * len + 4;
  // (h, l) is the hex centre as computed by hex_centre_get at detail scale. Example: c 5 on an odd
  // row gives 152 + 80 + 8 = 240.
  const int h = 16 * c + 8 * parity + 152;
  const int l = 12 * r + 40;
  // Hexes beyond column 20 or row 20 lean their leader left or up. Example: c 25 with a
  // 4-character name (w 36) gives a horizontal line from h - 16 to h - 52.
  const bool left = c > 20, above = r > 20;
  const int dy = above ? -16 : 20;
  const int near_x = left ? h - 16 : h + 16;
  const int far_x = left ? h - 16 - w : h + 16 + w;
  // A 16-pixel diagonal to near_x, then a horizontal line of the label's width, both clipped to
  // the pane.
  dash_line_clipped(h, l, near_x, l + dy, PANE_LEFT, PANE_TOP, PANE_RIGHT, PANE_BOTTOM, DASH_SOLID,
                    colour);
  dash_line_clipped(near_x, l + dy, far_x, l + dy, PANE_LEFT, PANE_TOP, PANE_RIGHT, PANE_BOTTOM,
                    DASH_SOLID, colour);
  // In both directions the text starts 2 pixels inside the horizontal line's outer end, and ty
  // works out to l + dy - 8.
  const int tx = left ? h - w - 14 : h + 18;
  const int ty = l + (above ? -24 : 12);
  text8_draw(text, tx, ty, colour);
}

// Trails go down first, then base, missile, troop and town labels, so later labels overdraw
// earlier ones.
void line_map_labels_draw(int col, int y, int hx0, int hy0, int ncols, int nrows, int mode) {
  if (mode != LABEL_MODE_DETAIL) return;
  const area a{col, y, hx0, hy0, ncols, nrows};
  const uint8_t show = opt_block.line_map_labels;
  if (show & SHOW_TRAILS) trails_draw(a);
  if (show & SHOW_BASE_NAMES) {
    for (int i = 0; i < BASE_COUNT; ++i) {
      const base_rec& b = base_table[i];
      if (b.side == 0 || b.count == 0 || !a.holds(b.x, b.y)) continue;
      if (seen_by_player(b.seen, player_mask_seen)) object_label_at(b.x, b.y, KIND_BASE, i);
    }
  }
  if (show & SHOW_MISSILE_NAMES) {
    for (int i = 0; i < MISSILE_COUNT; ++i) {
      const missile_rec& m = missile_table[i];
      if (m.side == 0 || m.count == 0 || !a.holds(m.x, m.y)) continue;
      // Salvos are tested against player_mask_both rather than player_mask_seen.
      if (seen_by_player(m.seen, player_mask_both)) object_label_at(m.x, m.y, KIND_MISSILE, i);
    }
  }
  if (show & SHOW_TROOP_NAMES) {
    for (int i = 0; i < TROOP_COUNT; ++i) {
      const troop_rec& t = troop_table[i];
      if (t.side == 0 || t.alt == ALT_NONE || t.planes == 0 || !a.holds(t.x, t.y)) continue;
      if (seen_by_player(t.seen, player_mask_seen)) object_label_at(t.x, t.y, KIND_TROOP, i);
    }
  }
  if (show & SHOW_TOWNS) {
    // The town scan stops at the first entry with code 0. Towns are not filtered by what the
    // player has seen.
    for (int i = 0; i < TOWN_COUNT && town_table[i].code != 0; ++i) {
      const town_rec& t = town_table[i];
      if (t.code < TOWN_CODE_OWNED || !a.holds(t.x, t.y)) continue;
      object_label_at(t.x, t.y, KIND_TOWN, i);
    }
  }
}

}  // namespace vk
