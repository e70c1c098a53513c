#include "engine/draw.h"

#include <cstdlib>
#include <utility>

#include "engine/sprite.h"
#include "engine/video.h"

namespace vk {

uint32_t base_colors[16];
uint32_t pen_colors[16];
uint32_t text_colors[16];
int held_dc = 0;

namespace {

void plot(Surface* s, int x, int y, uint32_t c) {
  if (x >= 0 && y >= 0 && x < s->width && y < s->height) s->row(y)[x] = c;
}

// Walks the line from (x1, y1) towards (x2, y2), the end point excluded, as GDI draws it; the
// visitor gets each point and its index along the line.
template <typename F>
void line_walk(int x1, int y1, int x2, int y2, F&& visit) {
  int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  int sx = x2 < x1 ? -1 : 1, sy = y2 < y1 ? -1 : 1;
  int n = dx > dy ? dx : dy;
  int x = x1, y = y1;
  if (dx >= dy) {
    int err = 2 * dy - dx;
    for (int i = 0; i < n; ++i) {
      visit(x, y, i);
      if (err >= 0 && dx) {
        y += sy;
        err -= 2 * dx;
      }
      err += 2 * dy;
      x += sx;
    }
  } else {
    int err = 2 * dx - dy;
    for (int i = 0; i < n; ++i) {
      visit(x, y, i);
      if (err >= 0) {
        x += sx;
        err -= 2 * dy;
      }
      err += 2 * dx;
      y += sy;
    }
  }
}

}  // namespace

void color_tables_init() {
  for (int i = 0; i < 16; ++i) {
    base_colors[i] = BASE_COLOR_VALUES[i];
    pen_colors[i] = base_colors[i];
    text_colors[i] = base_colors[i];
  }
}

// Pens, brushes and the font are plain colour values and the glyph table here; nothing to make.
void pens_create() {}
void pens_delete() {}
void fonts_delete() {}

void surface_dc_release(Surface*) {
  held_dc = 0;
}

void dc_release() {
  surface_dc_release(draw_target);
}

int surface_line(Surface* s, int x1, int y1, int x2, int y2, int colour) {
  if (!s) return DDERR_GENERIC;
  if (s->lost) return DDERR_SURFACELOST;
  uint32_t c = pen_colors[colour & 15];
  line_walk(x1, y1, x2, y2, [&](int x, int y, int) { plot(s, x, y, c); });
  return DD_OK;
}

int surface_line_styled(Surface* s, int x1, int y1, int x2, int y2, int colour, int style) {
  if (!s) return DDERR_GENERIC;
  if (s->lost) return DDERR_SURFACELOST;
  uint32_t c = pen_colors[colour & 15];
  // The context's default background (opaque white) fills the gaps of a styled pen.
  uint32_t gap = rgb(255, 255, 255);
  int on = style == PS_DASH ? 18 : 3, period = style == PS_DASH ? 24 : 6;
  line_walk(x1, y1, x2, y2, [&](int x, int y, int i) {
    plot(s, x, y, style == PS_SOLID || i % period < on ? c : gap);
  });
  return DD_OK;
}

int surface_box_fill(Surface* s, int x1, int y1, int x2, int y2, int colour) {
  if (!s) return DDERR_GENERIC;
  return surface_fill(s, RECT{x1, y1, x2, y2}, pen_colors[colour & 15]);
}

int surface_pixels(Surface* s, int x, int y, const uint8_t* data, int width, int height) {
  if (!s) return DDERR_GENERIC;
  if (s->lost) return DDERR_SURFACELOST;
  if (!data) return DDERR_INVALIDPARAMS;
  for (int j = 0; j < height; ++j)
    for (int k = 0; k < width; ++k)
      plot(s, x + k, y + j, pen_colors[data[static_cast<size_t>(j) * width + k] & 15]);
  return DD_OK;
}

void dash_line(int x1, int y1, int x2, int y2, int pattern, int colour) {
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
  if (dash.pattern & (0x80 >> dash.step)) sprite_draw(185 + (dash.colour & 15), dash.x, dash.y);
  dash.step = (dash.step + 1) & 7;
}
}  // namespace

void dash_line_clipped(int x1, int y1, int x2, int y2, int left, int top, int right, int bottom,
                       int pattern, int colour) {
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
