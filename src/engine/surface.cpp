#include "engine/surface.h"

#include <algorithm>
#include <cstring>

#include "engine/app_state.h"
#include "engine/vector_clones.h"
#include "platform/backend.h"
#include "platform/file_image.h"

namespace vk {

Surface* draw_target = nullptr;

int dd_error_shown = 1;

Surface* surface_new(int width, int height, bool sysmem) {
  if (width <= 0 || height <= 0 || width > SURFACE_MAX_DIM || height > SURFACE_MAX_DIM)
    return nullptr;
  Surface* s = new Surface;
  s->width = width;
  s->height = height;
  const size_t count = static_cast<size_t>(width) * height;
  // A page-sized surface is many pages of new memory: they are made resident in one go.
  s->pixels.reserve(count);
  platform::pages_populate(s->pixels.data(), count * sizeof(uint32_t));
  s->pixels.assign(count, 0);
  s->sysmem = sysmem;
  return s;
}

void surface_free(Surface*& s) {
  delete s;
  s = nullptr;
}

namespace {
bool rect_inside(const RECT& r, int w, int h) {
  return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= w &&
         r.bottom <= h;
}

}  // namespace

namespace {

// Rows of two different surfaces never overlap, so these loops may take whole groups of pixels
// at a time. A keyed pixel writes the destination's own value back, which leaves it unchanged.
// Wider vector units are used where the processor has them.
VK_VECTOR_CLONES
void rows_keyed(uint32_t* __restrict d, size_t d_step, const uint32_t* __restrict s, size_t s_step,
                int w, int h, uint32_t key) {
  for (int j = 0; j < h; ++j, s += s_step, d += d_step)
    for (int i = 0; i < w; ++i) {
      const uint32_t v = s[i];
      d[i] = v == key ? d[i] : v;
    }
}

// The map's cells and their halves are 4, 8 and 16 pixels wide, the overview map's dots 1 and 2:
// rows of a width known here are a few wide moves and compares, without the set-up of a loop of
// any width.
template <int W>
VK_VECTOR_CLONES void rows_keyed_fixed(uint32_t* __restrict d, size_t d_step,
                                       const uint32_t* __restrict s, size_t s_step, int h,
                                       uint32_t key) {
  for (int j = 0; j < h; ++j, s += s_step, d += d_step)
    for (int i = 0; i < W; ++i) {
      const uint32_t v = s[i];
      d[i] = v == key ? d[i] : v;
    }
}

template <int W>
void rows_copy_fixed(uint32_t* __restrict d, size_t d_step, const uint32_t* __restrict s,
                     size_t s_step, int h) {
  for (int j = 0; j < h; ++j, s += s_step, d += d_step) std::memcpy(d, s, W * sizeof(uint32_t));
}

void row_copy(uint32_t* __restrict d, const uint32_t* __restrict s, int w) {
  // The map's cells are a few pixels wide: a plain loop beats the library call there.
  if (w <= 32) {
    for (int i = 0; i < w; ++i) d[i] = s[i];
  } else {
    std::memcpy(d, s, static_cast<size_t>(w) * sizeof(uint32_t));
  }
}

// A rectangle moved on one page: rows and pixels are walked from the far end so that none is
// read after it was written.
void blt_same(Surface* page, int x, int y, const RECT& sr, int w, int h, bool keyed) {
  const uint32_t key = page->key;
  const bool rows_back = y > sr.top;
  const bool pixels_back = y == sr.top && x > sr.left;
  for (int j0 = 0; j0 < h; ++j0) {
    const int j = rows_back ? h - 1 - j0 : j0;
    const uint32_t* s = page->row(sr.top + j) + sr.left;
    uint32_t* d = page->row(y + j) + x;
    if (!keyed) {
      std::memmove(d, s, static_cast<size_t>(w) * sizeof(uint32_t));
    } else if (pixels_back) {
      for (int i = w - 1; i >= 0; --i)
        if (s[i] != key) d[i] = s[i];
    } else {
      for (int i = 0; i < w; ++i)
        if (s[i] != key) d[i] = s[i];
    }
  }
}

// Eight pixels in one store (one wide move, or two halves where the processor has no wider unit).
typedef uint32_t pixels8 __attribute__((vector_size(32)));
typedef uint32_t pixels4 __attribute__((vector_size(16)));

// A row of one pixel value: groups of eight, and the last group laid over the end so that no
// pixel is left to a loop of single stores (the pixels stored twice get the same value). The
// game's fills are whole windows and outlines one row high, where the single stores of a plain
// loop were most of the work.
VK_VECTOR_CLONES
void rows_fill(uint32_t* d, size_t d_step, int w, int h, uint32_t pixel) {
  // A column (the sides of outlines and frames) is a walk down its rows.
  if (w == 1) {
    int j = 0;
    for (; j + 4 <= h; j += 4, d += 4 * d_step) {
      d[0] = pixel;
      d[d_step] = pixel;
      d[2 * d_step] = pixel;
      d[3 * d_step] = pixel;
    }
    for (; j < h; ++j, d += d_step) *d = pixel;
    return;
  }
  const pixels8 v8 = {pixel, pixel, pixel, pixel, pixel, pixel, pixel, pixel};
  const pixels4 v4 = {pixel, pixel, pixel, pixel};
  for (int j = 0; j < h; ++j, d += d_step) {
    if (w >= 8) {
      int i = 0;
      for (; i + 32 < w; i += 32) {
        std::memcpy(d + i, &v8, sizeof v8);
        std::memcpy(d + i + 8, &v8, sizeof v8);
        std::memcpy(d + i + 16, &v8, sizeof v8);
        std::memcpy(d + i + 24, &v8, sizeof v8);
      }
      for (; i + 8 < w; i += 8) std::memcpy(d + i, &v8, sizeof v8);
      std::memcpy(d + w - 8, &v8, sizeof v8);
    } else if (w >= 4) {
      std::memcpy(d, &v4, sizeof v4);
      std::memcpy(d + w - 4, &v4, sizeof v4);
    } else {
      d[0] = pixel;
      d[1] = pixel;
      if (w == 3) d[2] = pixel;
    }
  }
}

}  // namespace

bool surface_holds_pixels(const Surface& s) {
  return s.pixels.size() >= static_cast<size_t>(s.width) * static_cast<size_t>(s.height);
}

int surface_blt(Surface* dst, int x, int y, const Surface* src, const RECT& sr, int flags) {
  if (!dst || !src || !surface_holds_pixels(*dst) || !surface_holds_pixels(*src))
    return DDERR_INVALIDOBJECT;
  if (dst->lost || src->lost) return DDERR_SURFACELOST;
  if (!rect_inside(sr, src->width, src->height)) return DDERR_INVALIDRECT;
  const int w = sr.right - sr.left;
  const int h = sr.bottom - sr.top;
  const RECT dr{x, y, x + w, y + h};
  if (!rect_inside(dr, dst->width, dst->height)) return DDERR_INVALIDRECT;
  const bool keyed = (flags & BLT_KEY) && src->has_key;
  if (dst == src) {
    blt_same(dst, x, y, sr, w, h, keyed);
    return DD_OK;
  }
  const uint32_t* s = src->row(sr.top) + sr.left;
  uint32_t* d = dst->row(y) + x;
  const size_t s_step = static_cast<size_t>(src->width), d_step = static_cast<size_t>(dst->width);
  if (keyed) {
    switch (w) {
      case 4: rows_keyed_fixed<4>(d, d_step, s, s_step, h, src->key); break;
      case 8: rows_keyed_fixed<8>(d, d_step, s, s_step, h, src->key); break;
      case 16: rows_keyed_fixed<16>(d, d_step, s, s_step, h, src->key); break;
      default: rows_keyed(d, d_step, s, s_step, w, h, src->key); break;
    }
  } else {
    switch (w) {
      case 1: rows_copy_fixed<1>(d, d_step, s, s_step, h); break;
      case 2: rows_copy_fixed<2>(d, d_step, s, s_step, h); break;
      case 4: rows_copy_fixed<4>(d, d_step, s, s_step, h); break;
      case 8: rows_copy_fixed<8>(d, d_step, s, s_step, h); break;
      case 16: rows_copy_fixed<16>(d, d_step, s, s_step, h); break;
      default:
        for (int j = 0; j < h; ++j, s += s_step, d += d_step) row_copy(d, s, w);
        break;
    }
  }
  return DD_OK;
}

int surface_fill(Surface* dst, const RECT& r, uint32_t pixel) {
  if (!dst || !surface_holds_pixels(*dst)) return DDERR_INVALIDOBJECT;
  if (dst->lost) return DDERR_SURFACELOST;
  const int l = r.left < 0 ? 0 : r.left, t = r.top < 0 ? 0 : r.top;
  const int rr = r.right > dst->width ? dst->width : r.right;
  const int b = r.bottom > dst->height ? dst->height : r.bottom;
  if (l >= rr || t >= b) return DD_OK;
  rows_fill(dst->row(t) + l, static_cast<size_t>(dst->width), rr - l, b - t, pixel);
  return DD_OK;
}

int surface_restore(Surface* s) {
  if (!s) return DDERR_INVALIDOBJECT;
  if (!platform::backend().surfaces_restorable()) return DDERR_SURFACELOST;
  if (s->lost) {
    s->pixels.assign(s->pixels.size(), 0);
    s->lost = false;
  }
  return DD_OK;
}

const char* dd_error_name(int code) {
  static const char* const names[DDERR_CODE_END] = {
      "",
      "DDERR_GENERIC",
      "DDERR_INVALIDPARAMS",
      "DDERR_INVALIDRECT",
      "DDERR_SURFACELOST",
      "DDERR_SURFACEBUSY",
      "DDERR_WASSTILLDRAWING",
      "DDERR_OUTOFMEMORY",
      "DDERR_OUTOFVIDEOMEMORY",
      "DDERR_NOCOLORKEY",
      "DDERR_INVALIDOBJECT",
      "DDERR_UNSUPPORTED",
  };
  if (code <= 0 || code >= DDERR_CODE_END) return "";
  return names[code];
}

void dd_error_box(int code) {
  // Without a platform (the world's own tests, the tools) there is nobody to show the box to.
  if (dd_error_shown != 1 || !platform::backend_present()) return;
  dd_error_shown = 0;
  platform::backend().message_box(dd_error_name(code), "DDERR", platform::BOX_OK, main_hwnd != 0);
}

}  // namespace vk
