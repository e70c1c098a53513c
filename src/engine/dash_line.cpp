/*
 * Draws a dotted line point by point with one-pixel colour sprites, keeping the walk state in one
 * file-local record that dash_plot reads. dash_line_clipped orders the ends top to bottom, then
 * walks a Bresenham line, stepping along y for steep lines and along x otherwise. Each point is
 * tested against the clip box and gated by one bit of the 8-bit pattern.
 */
#include "engine/dash_line.h"

#include <cstdlib>
#include <utility>

#include "engine/screen_numbers.h"
#include "engine/sprite.h"

namespace vk {

void dash_line(int x1, int y1, int x2, int y2, int pattern, int colour) {
  // The page box with inclusive bounds, since dash_plot rejects only points beyond right and
  // bottom.
  dash_line_clipped(x1, y1, x2, y2, 0, 0, 639, 399, pattern, colour);
}

namespace {
struct DashState {
  int x, y, err, inc_a, inc_b;
  int left, top, right, bottom;
  int pattern, colour, step;
};
DashState dash;

void dash_plot() {
  if (dash.x < dash.left || dash.x > dash.right || dash.y < dash.top || dash.y > dash.bottom)
    return;
  // Step 0 tests bit 7 (0x80), so a pattern of 0xF0 gives four points drawn and then four skipped.
  if (dash.pattern & (0x80 >> dash.step))
    sprite_draw(SPRITE_DOTS + (dash.colour & 15), dash.x, dash.y);
  // Points outside the box return early, so the pattern advances only on points inside the box.
  dash.step = (dash.step + 1) & 7;
}
}  // namespace

void dash_line_clipped(int x1, int y1, int x2, int y2, int left, int top, int right, int bottom,
                       int pattern, int colour) {
  // With the ends ordered, y only ever increases, and xs alone carries the horizontal direction.
  if (y2 < y1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  dash = DashState{x1, y1, 0, 0, 0, left, top, right, bottom, pattern & 255, colour, 0};
  int dy = y2 - y1;
  int dx = std::abs(x2 - x1);
  int xs = x2 < x1 ? -1 : 1;
  if (dx == 0) {
    for (dash.y = y1; dash.y <= y2; ++dash.y) dash_plot();
    return;
  }
  // In a steep line, y steps on every point and x steps only when err is not negative.
  if (dx < dy) {
    dash.err = 2 * dx - dy;
    dash.inc_a = 2 * dx;
    dash.inc_b = 2 * (dx - dy);
    for (;;) {
      dash_plot();
      if (dash.y == y2) break;
      ++dash.y;
      if (dash.err < 0) {
        dash.err += dash.inc_a;
      } else {
        dash.x += xs;
        dash.err += dash.inc_b;
      }
    }
  } else {
    dash.err = 2 * dy - dx;
    dash.inc_a = 2 * dy;
    dash.inc_b = 2 * (dy - dx);
    for (;;) {
      dash_plot();
      if (dash.x == x2) break;
      dash.x += xs;
      if (dash.err < 0) {
        dash.err += dash.inc_a;
      } else {
        ++dash.y;
        dash.err += dash.inc_b;
      }
    }
  }
}

}  // namespace vk
