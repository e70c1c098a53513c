// Lines, rings and time labels between hex centres of the main pane, in the scale in use.
#include <cstring>

#include "engine/dash_line.h"
#include "engine/draw.h"
#include "engine/sprite.h"
#include "mapview/overlays.h"
#include "mapview/view_origin.h"
#include "toolkit/text_draw.h"
#include "world/hex.h"
#include "world/options.h"

namespace vk {

namespace {

// Every overlay line goes through here to be clipped to the main pane rectangle.
void pane_line(int x1, int y1, int x2, int y2, int pattern, int colour) {
  dash_line_clipped(x1, y1, x2, y2, PANE_LEFT, PANE_TOP, PANE_RIGHT, PANE_BOTTOM, pattern, colour);
}

// "hh:mm" of a time in ticks, the hour taken within the day.
void time_text(char* out, int32_t t) {
  if (t < 0) t = 0;
  // A tick is a tenth of a minute: 360 per hour, 6 per minute. Example: t 5000 gives hour 13 and
  // minute 320 / 6 = 53.
  template_fill(out, "00:@@", static_cast<int>((t / 360) % 24), static_cast<int>((t % 360) / 6), 0,
                0);
}

// Cuts a label that starts at x so that no character starts right of x 624.
void label_cut(char* text, int x) {
  const int n = static_cast<int>(std::strlen(text));
  for (int i = 0; i < n; ++i) {
    // Example: a label at x 600 keeps characters 0-3 (the last starting at 624) and is cut at
    // index 4, which would start at 632.
    if (x + 8 * i > 624) {
      text[i] = 0;
      return;
    }
  }
}

}  // namespace

// Detail scale uses 16-pixel hexes in 12-pixel rows, with odd rows shifted 8 pixels. Whole-map
// scale halves that to 8 pixels across, 6-pixel rows and a 4-pixel shift. Example at whole-map
// scale: hex (10, 5) gives x 80 + 132 + 4 = 216, y 55.
void hex_centre_get(int hx, int hy, int* x, int* y) {
  if (detail_scale()) {
    const int c = hx - view_origin_x - 2, r = hy - view_origin_y - 2;
    *x = 152 + 16 * c + ((hy & 1) ? 8 : 0);
    *y = 40 + 12 * r;
  } else {
    *x = 8 * hx + 132 + ((hy & 1) ? 4 : 0);
    *y = 6 * hy + 25;
  }
}

// Both ends are given as hexes; only their centres are computed here.
void hex_line_draw(int x1, int y1, int x2, int y2, int pattern, int colour) {
  int ax, ay, bx, by;
  hex_centre_get(x1, y1, &ax, &ay);
  hex_centre_get(x2, y2, &bx, &by);
  if (!detail_scale()) pattern = DASH_HOME;
  pane_line(ax, ay, bx, by, pattern, colour);
}

void hex_ring_draw(int hx, int hy, int r, int pattern, int colour) {
  // Radius 0 ignores the pattern argument and always draws the six edges in DASH_HOME, at a size
  // chosen by the scale.
  if (r <= 0) {
    // The small hexagon: its corners around the centre, a closed path.
    static const int detail_pts[7][2] = {{0, -7}, {7, -5},  {7, 4}, {0, 6},
                                         {-8, 4}, {-8, -5}, {0, -7}};
    static const int whole_pts[7][2] = {{0, -4}, {3, -3},  {3, 2}, {0, 3},
                                        {-4, 2}, {-4, -3}, {0, -4}};
    // Each table repeats its first point at the end, so six segments close the hexagon.
    const int(*pts)[2] = detail_scale() ? detail_pts : whole_pts;
    int cx, cy;
    hex_centre_get(hx, hy, &cx, &cy);
    for (int i = 0; i < 6; ++i)
      pane_line(cx + pts[i][0], cy + pts[i][1], cx + pts[i + 1][0], cy + pts[i + 1][1], DASH_HOME,
                colour);
    return;
  }
  int corner[6][2];
  // Each corner is reached by r single steps in one direction, taking the neighbour offset from
  // the parity of the row reached so far.
  for (int d = 0; d < 6; ++d) {
    int x = hx, y = hy;
    for (int i = 0; i < r; ++i) {
      const int8_t* step = hex_neighbour[y & 1][d];
      x += step[0];
      y += step[1];
    }
    corner[d][0] = x;
    corner[d][1] = y;
  }
  for (int d = 0; d < 6; ++d) {
    const int e = (d + 1) % 6;
    // Corners are joined as hex lines, so the whole-map pattern override applies to the edges too.
    hex_line_draw(corner[d][0], corner[d][1], corner[e][0], corner[e][1], pattern, colour);
  }
}

void waypoint_time_draw(int hx, int hy, int32_t t) {
  int col, row, bottom, right;
  if (detail_scale()) {
    col = hx - view_origin_x - 2;
    row = hy - view_origin_y - 2;
    // Detail scale accepts 30 view-relative hexes each way, while the whole map accepts hexes 2 to
    // 61. Beyond bottom or right the leader turns up or left.
    if (col < 0 || col > 29 || row < 0 || row > 29) return;
    bottom = 26;
    right = 26;
  } else {
    col = hx;
    row = hy;
    if (col < 2 || col > 61 || row < 2 || row > 61) return;
    bottom = 56;
    right = 54;
  }
  int h, g;
  hex_centre_get(hx, hy, &h, &g);
  const int dy = row > bottom ? -8 : 12;
  const int text_dy = row > bottom ? -16 : 4;
  const bool left = col > right;
  const int near_x = left ? h - 16 : h + 16;
  // The leader is a 16-pixel diagonal and then a 40-pixel horizontal line. The text starts at the
  // line's outer end on the left and at its inner end on the right.
  const int far_x = left ? h - 56 : h + 56;
  pane_line(h, g, near_x, g + dy, DASH_SOLID, 15);
  pane_line(near_x, g + dy, far_x, g + dy, DASH_SOLID, 15);
  const int tx = left ? h - 56 : h + 16;
  const int ty = g + text_dy;
  // A start point outside these bounds skips only the text; the leader is already drawn.
  if (tx <= 144 || tx >= 630 || ty < 35 || ty >= 384) return;
  char text[TEMPLATE_LEN];
  time_text(text, t);
  if (tx > 584) label_cut(text, tx);
  text8_draw(text, tx, ty, 15);
}

void hex_time_draw(int hx, int hy, int32_t t) {
  int h, g;
  hex_centre_get(hx, hy, &h, &g);
  // The small label sits at the hex centre, moved 12 left and 2 up.
  const int tx = h - 12, ty = g - 2;
  if (!(tx > 144 && tx < 610 && ty > 34 && ty < 384)) return;
  char text[TEMPLATE_LEN];
  time_text(text, t);
  label_cut(text, tx);
  digits5_draw(text, tx, ty, 15);
}

}  // namespace vk
