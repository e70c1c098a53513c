// Sheets of the line map: per hex, railway and road pieces joined to the neighbours that carry
// them (by neighbour mask), the outline where a terrain feature ends, and the building symbols,
// at 8 x 6 and 16 x 12. The renderer starts every hex black and lays its pieces over it, the
// first over a square of its feature's colour: so the outlines are drawn in the key (they take
// the colour of the mountains, hills, green belt or coast they bound), railways and roads in
// their own colours (they often come after an outline), buildings as a key block in a light
// rim, and everything else is a hole through which the black shows. Piece 0 of every set is
// empty (all key): it is also the blank cell.
#include <algorithm>
#include <cstdlib>

#include "engine/draw.h"
#include "engine/screen_numbers.h"
#include "sheets_canvas.h"

namespace datakit {

namespace {

// The colour a piece's strokes are drawn in; the key stands for the feature's colour.
uint32_t STROKE = 0;

void dot(Canvas& c, int x, int y) {
  c.raw(x, y, STROKE);
}

void stroke(Canvas& c, int x0, int y0, int x1, int y1, bool thick) {
  int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= n; ++i) {
    int x = n ? x0 + (x1 - x0) * i / n : x0, y = n ? y0 + (y1 - y0) * i / n : y0;
    dot(c, x, y);
    if (thick) dot(c, x + 1, y), dot(c, x, y + 1);
  }
}

// The hex's own sides for each bit of the mask (bit 5 W ... bit 0 SW); the west and east sides
// are the two short slants meeting at the middle of the cell's side.
void edges(Canvas& c, int x, int y, int w, int h, int mask) {
  int q = w / 4, r = w - 1 - q, m = h / 2, b = h - 1, ql = q / 2, qr = (r + w - 1) / 2;
  int mu = m / 2, md = (m + b) / 2;
  const int seg[6][2][4] = {{{0, m, ql, mu}, {0, m, ql, md}},          // W
                            {{ql, mu, q, 0}, {q, 0, w / 2, 0}},        // NW
                            {{w / 2, 0, r, 0}, {r, 0, qr, mu}},        // NE
                            {{w - 1, m, qr, mu}, {w - 1, m, qr, md}},  // E
                            {{qr, md, r, b}, {r, b, w / 2, b}},        // SE
                            {{w / 2, b, q, b}, {q, b, ql, md}}};       // SW
  for (int d = 0; d < 6; ++d) {
    if (!(mask & (32 >> d))) continue;
    for (const auto& s : seg[d]) stroke(c, x + s[0], y + s[1], x + s[2], y + s[3], w > 8);
  }
}

// Lines from the centre towards the neighbours of the mask: rails with sleepers, or roads.
void joins(Canvas& c, int x, int y, int w, int h, int mask, bool rail) {
  int cx = x + w / 2 - (w > 8 ? 1 : 0), cy = y + h / 2 - (h > 6 ? 1 : 0);
  bool big = w > 8;
  dot(c, cx, cy);
  if (!rail || big) dot(c, cx + 1, cy), dot(c, cx, cy + 1), dot(c, cx + 1, cy + 1);
  for (int d = 0; d < 6; ++d) {
    if (!(mask & (32 >> d))) continue;
    int ex, ey;
    dir_end(w, h, d, ex, ey);
    stroke(c, cx, cy, x + ex, y + ey, !rail && big);
    if (rail && big) {  // sleepers across the line
      int n = std::max(std::abs(x + ex - cx), std::abs(y + ey - cy));
      for (int i = 2; i < n; i += 3) {
        int px = cx + (x + ex - cx) * i / n, py = cy + (y + ey - cy) * i / n;
        if (d == 0 || d == 3)
          dot(c, px, py - 1), dot(c, px, py + 1);
        else
          dot(c, px - 1, py), dot(c, px + 1, py);
      }
    }
  }
}

// Building symbols: piece kind + 1 for big city, city, town, big factory, factory, refinery,
// airport and port; the pieces after them repeat a plain block.
void building(Canvas& c, int x, int y, int w, int h, int piece) {
  if (piece == 0) return;
  int s = w > 8 ? 2 : 1, cx = x + w / 2, by = y + h - 1;
  auto block = [&](int bx, int bw, int bh) {
    const int top = by - bh + 1;
    if (s > 1) c.frame(bx - 1, top - 1, bw + 2, bh + 1, col(200, 200, 200));
    c.raw_rect(bx, top, bw, bh, c.key);
  };
  switch (piece) {
    case 1:
      block(cx - 3 * s, 2 * s, 4 * s), block(cx - s, 2 * s, 5 * s), block(cx + s, 2 * s, 3 * s);
      break;
    case 2: block(cx - 2 * s, 2 * s, 3 * s), block(cx, 2 * s, 4 * s); break;
    case 3: block(cx - s, 2 * s, 2 * s), dot(c, cx, by - 2 * s); break;
    case 4:
      block(cx - 3 * s, 6 * s, 2 * s);
      block(cx + 2 * s, s, 4 * s), block(cx - 2 * s, s, 4 * s);
      break;
    case 5: block(cx - 2 * s, 4 * s, 2 * s), block(cx + s, s, 4 * s); break;
    case 6: block(cx - 2 * s, 2 * s, 2 * s), block(cx + s / 2, 2 * s, s + 1); break;
    case 7:
      stroke(c, x + 1, by - s, x + w - 2, by - h / 2, s > 1);
      dot(c, cx, by - h / 2 - 1);
      break;
    case 8:
      stroke(c, cx, y + 1, cx, by - 1, s > 1);
      stroke(c, cx - 2 * s, by - s, cx + 2 * s, by - s, false);
      stroke(c, cx - 2 * s, by - 2 * s, cx - 2 * s, by - s, false);
      stroke(c, cx + 2 * s, by - 2 * s, cx + 2 * s, by - s, false);
      break;
    default: block(cx - s, 2 * s, 2 * s); break;
  }
}

// The pieces of one set at one scale (first, SPRITE_LINES8 or SPRITE_LINES16, + the set's).
void draw_set(Canvas& c, int first, int count, vk::line_piece_set set) {
  // Railways grey and roads blue, as the map's own colours 7 and 9; outlines and buildings ink.
  STROKE = set == vk::LINE_SET_RAILWAYS ? vk::BASE_COLOR_VALUES[7]
           : set == vk::LINE_SET_ROADS  ? vk::BASE_COLOR_VALUES[9]
                                        : c.key;
  for (int k = 1; k < count; ++k) {
    const vk::sprite_cell e = cell_of(first + k);
    const int x = e.x, y = e.y, w = e.width, h = e.height;
    c.raw_rect(x, y, w, h, HOLE);
    switch (set) {
      case vk::LINE_SET_RAILWAYS: joins(c, x, y, w, h, k, true); break;
      case vk::LINE_SET_ROADS: joins(c, x, y, w, h, k, false); break;
      case vk::LINE_SET_OUTLINES: edges(c, x, y, w, h, k); break;
      default: building(c, x, y, w, h, k); break;
    }
  }
}

}  // namespace

bool write_line_sheets(Kit& kit) {
  // Each set has a sheet of its own at each scale.
  for (int scale : {vk::SPRITE_LINES8, vk::SPRITE_LINES16})
    for (int k = 0; k < vk::LINE_SETS; ++k) {
      const auto set = static_cast<vk::line_piece_set>(k);
      const int first = scale + vk::LINE_SET * set;
      const int slot = cell_of(first).slot;
      Canvas c = sheet_canvas(slot);
      draw_set(c, first, set == vk::LINE_SET_BUILDINGS ? vk::LINE_BUILDING_PIECES : vk::LINE_SET,
               set);
      if (!sheet_write(kit, slot, c)) return false;
    }
  return true;
}

}  // namespace datakit
