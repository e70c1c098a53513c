#include "engine/draw.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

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
  // The outlines of boxes and frames are straight: their points are a span, the end excluded.
  if (y1 == y2 && x1 != x2) {
    const int lo = std::max(x2 > x1 ? x1 : x2 + 1, 0);
    const int hi = std::min(x2 > x1 ? x2 - 1 : x1, s->width - 1);
    if (y1 >= 0 && y1 < s->height && lo <= hi) std::fill(s->row(y1) + lo, s->row(y1) + hi + 1, c);
    return DD_OK;
  }
  if (x1 == x2 && y1 != y2) {
    const int lo = std::max(y2 > y1 ? y1 : y2 + 1, 0);
    const int hi = std::min(y2 > y1 ? y2 - 1 : y1, s->height - 1);
    if (x1 >= 0 && x1 < s->width)
      for (int y = lo; y <= hi; ++y) s->row(y)[x1] = c;
    return DD_OK;
  }
  // The walk stays within the box of its two ends: with both on the surface (the clock's hands,
  // the panels' slants) no point needs a test of its own.
  const auto on = [s](int x, int y) { return x >= 0 && y >= 0 && x < s->width && y < s->height; };
  if (on(x1, y1) && on(x2, y2)) {
    uint32_t* const pixels = s->pixels.data();
    const size_t step = static_cast<size_t>(s->width);
    line_walk(x1, y1, x2, y2,
              [&](int x, int y, int) { pixels[static_cast<size_t>(y) * step + x] = c; });
    return DD_OK;
  }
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

}  // namespace vk
