// The after-image trail marks of the line map (SPRITE_TRAIL_MARKS, 12 on the hexchar sheet): drawn
// at the hex a troop left, mark d (0-5: W, NW, NE, E, SE, SW) points back to the hex before it and
// mark d + 6 on to the troop's present hex with an arrowhead, so that the two together show the
// way it flies. They are stencils: the key pixels take the side's colour, a dark edge keeps
// them apart from the map, and everything else is a hole through which the map shows.
#include <cmath>

#include "engine/screen_numbers.h"
#include "sheets_canvas.h"

namespace datakit {

namespace {

const uint32_t EDGE = col(12, 12, 16);

void spot(Canvas& c, int x, int y, bool ink) {
  if (ink)
    c.ink(x, y);
  else if (c.get(x, y) == HOLE)
    c.set(x, y, EDGE);
}

void trail_mark(Canvas& c, int x0, int y0, int d, bool head) {
  const int w = 16, h = 12, cx = 7, cy = 5;
  int ex, ey;
  dir_end(w, h, d, ex, ey);
  const int n = std::max(std::abs(ex - cx), std::abs(ey - cy));
  for (int pass = 0; pass < 2; ++pass)  // the dark edge first, then the ink over it
    for (int i = 0; i <= n; ++i) {
      if (!head && i % 3 == 2) continue;  // the way back is dashed
      const int x = cx + (ex - cx) * i / n, y = cy + (ey - cy) * i / n;
      for (int j = -1; j <= 1; ++j)
        for (int k = -1; k <= 1; ++k) {
          const bool core = (j == 0 && k == 0) || (head && j == 0 && k == 1);
          if (pass == 1 && core) spot(c, x0 + x + k, y0 + y + j, true);
          if (pass == 0 && !core) spot(c, x0 + x + k, y0 + y + j, false);
        }
    }
  if (!head) return;
  // The arrowhead at the edge, pointing out of the cell.
  const double ux = (ex - cx) / std::hypot(ex - cx, ey - cy),
               uy = (ey - cy) / std::hypot(ex - cx, ey - cy);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const double px = i - ex, py = j - ey;
      const double along = -(px * ux + py * uy), across = std::fabs(px * uy - py * ux);
      if (along >= 0 && along <= 4.5 && across <= along * 0.75 + 0.3) spot(c, x0 + i, y0 + j, true);
    }
}

}  // namespace

void trail_marks_draw(Canvas& c) {
  for (int k = 0; k < 12; ++k) {
    const vk::sprite_cell e = cell_of(vk::SPRITE_TRAIL_MARKS + k);
    c.raw_rect(e.x, e.y, e.width, e.height, HOLE);
  }
  for (int k = 0; k < 12; ++k) {
    const vk::sprite_cell e = cell_of(vk::SPRITE_TRAIL_MARKS + k);
    trail_mark(c, e.x, e.y, k % 6, k >= 6);
  }
}

}  // namespace datakit
