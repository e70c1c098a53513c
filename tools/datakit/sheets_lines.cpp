// Sheets of the line map: hex edge pieces, thin and thick joining lines by neighbour mask, and
// small symbols, at 8 x 6 and 16 x 12. All are stencils: the ink takes the colour square's
// colour, everything else is a hole.
#include <algorithm>
#include <cstdlib>

#include "sheets_canvas.h"

namespace datakit {

namespace {

void ink_line(Canvas& c, int x0, int y0, int x1, int y1, bool thick) {
  int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= n; ++i) {
    int x = n ? x0 + (x1 - x0) * i / n : x0, y = n ? y0 + (y1 - y0) * i / n : y0;
    c.ink(x, y);
    if (thick) c.ink(x + 1, y), c.ink(x, y + 1);
  }
}

// The hex's own edges for each side in the mask (bit 5 W ... bit 0 SW); the west and east
// sides are the two short slants meeting at the middle of the cell's side.
void edges(Canvas& c, int x, int y, int w, int h, int mask) {
  int q = w / 4, r = w - 1 - q, m = h / 2, b = h - 1;
  for (int d = 0; d < 6; ++d) {
    if (!(mask & (32 >> d))) continue;
    switch (d) {
      case 0:
        ink_line(c, x, y + m, x + q / 2, y + m / 2, false),
            ink_line(c, x, y + m, x + q / 2, y + (m + b) / 2, false);
        break;
      case 1:
        ink_line(c, x + q / 2, y + m / 2, x + q, y, false),
            ink_line(c, x + q, y, x + w / 2, y, false);
        break;
      case 2:
        ink_line(c, x + w / 2, y, x + r, y, false),
            ink_line(c, x + r, y, x + (r + w - 1) / 2, y + m / 2, false);
        break;
      case 3:
        ink_line(c, x + w - 1, y + m, x + (r + w - 1) / 2, y + m / 2, false),
            ink_line(c, x + w - 1, y + m, x + (r + w - 1) / 2, y + (m + b) / 2, false);
        break;
      case 4:
        ink_line(c, x + (r + w - 1) / 2, y + (m + b) / 2, x + r, y + b, false),
            ink_line(c, x + r, y + b, x + w / 2, y + b, false);
        break;
      default:
        ink_line(c, x + w / 2, y + b, x + q, y + b, false),
            ink_line(c, x + q, y + b, x + q / 2, y + (m + b) / 2, false);
        break;
    }
  }
}

void joins(Canvas& c, int x, int y, int w, int h, int mask, bool thick) {
  int cx = x + w / 2 - (w > 8 ? 1 : 0), cy = y + h / 2 - (h > 6 ? 1 : 0);
  c.ink(cx, cy);
  if (thick) c.ink(cx + 1, cy), c.ink(cx, cy + 1), c.ink(cx + 1, cy + 1);
  for (int d = 0; d < 6; ++d) {
    if (!(mask & (32 >> d))) continue;
    int ex, ey;
    dir_end(w, h, d, ex, ey);
    ink_line(c, cx, cy, x + ex, y + ey, thick);
  }
}

// Sixteen small symbols: dot, ring, cross, square, triangles, diamonds, bars and stars.
void symbol(Canvas& c, int x, int y, int w, int h, int k) {
  int cx = x + w / 2, cy = y + h / 2, r = h / 3;
  switch (k) {
    case 0: c.ink(cx, cy), c.ink(cx - 1, cy), c.ink(cx, cy - 1), c.ink(cx - 1, cy - 1); break;
    case 1:
      for (int a = -r; a <= r; ++a)
        c.ink(cx + a, cy - r), c.ink(cx + a, cy + r), c.ink(cx - r, cy + a), c.ink(cx + r, cy + a);
      break;
    case 2:
      ink_line(c, cx - r, cy, cx + r, cy, false), ink_line(c, cx, cy - r, cx, cy + r, false);
      break;
    case 3:
      for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i) c.ink(cx + i, cy + j);
      break;
    case 4:
      ink_line(c, cx, cy - r, cx - r, cy + r, false),
          ink_line(c, cx, cy - r, cx + r, cy + r, false),
          ink_line(c, cx - r, cy + r, cx + r, cy + r, false);
      break;
    case 5:
      ink_line(c, cx, cy + r, cx - r, cy - r, false),
          ink_line(c, cx, cy + r, cx + r, cy - r, false),
          ink_line(c, cx - r, cy - r, cx + r, cy - r, false);
      break;
    case 6:
      ink_line(c, cx, cy - r, cx + r, cy, false), ink_line(c, cx + r, cy, cx, cy + r, false),
          ink_line(c, cx, cy + r, cx - r, cy, false), ink_line(c, cx - r, cy, cx, cy - r, false);
      break;
    case 7:
      ink_line(c, cx - r, cy - r, cx + r, cy + r, false),
          ink_line(c, cx + r, cy - r, cx - r, cy + r, false);
      break;
    case 8: ink_line(c, x, cy, x + w - 1, cy, false); break;
    case 9: ink_line(c, cx, y, cx, y + h - 1, false); break;
    case 10: ink_line(c, x, y + h - 1, x + w - 1, y, false); break;
    case 11: ink_line(c, x, y, x + w - 1, y + h - 1, false); break;
    case 12: ink_line(c, x, cy, x + w - 1, cy, true); break;
    case 13: ink_line(c, cx, y, cx, y + h - 1, true); break;
    case 14:
      for (int i = 0; i < w; i += 2) c.ink(x + i, cy);
      break;
    default:
      ink_line(c, cx - r, cy, cx + r, cy, false), ink_line(c, cx, cy - r, cx, cy + r, false);
      ink_line(c, cx - r, cy - r, cx + r, cy + r, false),
          ink_line(c, cx + r, cy - r, cx - r, cy + r, false);
      break;
  }
}

void grid(Canvas& c, int w, int h, int count, int style) {
  c.raw_rect(0, 0, c.w, c.h, HOLE);
  for (int k = 0; k < count; ++k) {
    int x = (k % 16) * w, y = (k / 16) * h;
    switch (style) {
      case 0: edges(c, x, y, w, h, k); break;
      case 1: joins(c, x, y, w, h, k, false); break;
      case 2: joins(c, x, y, w, h, k, true); break;
      default: symbol(c, x, y, w, h, k); break;
    }
  }
}

}  // namespace

bool write_line_sheets(Kit& kit) {
  const struct {
    int slot, w, h, count, style;
  } sheets[] = {{18, 8, 6, 64, 0},   {19, 8, 6, 64, 1},   {20, 8, 6, 64, 2},   {21, 8, 6, 16, 3},
                {22, 16, 12, 64, 0}, {23, 16, 12, 64, 1}, {24, 16, 12, 64, 2}, {25, 16, 12, 16, 3}};
  for (const auto& s : sheets) {
    Canvas c = sheet_canvas(s.slot);
    grid(c, s.w, s.h, s.count, s.style);
    if (!sheet_write(kit, s.slot, c)) return false;
  }
  return true;
}

}  // namespace datakit
