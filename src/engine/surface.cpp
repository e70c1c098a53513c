#include "engine/surface.h"

#include <cstring>

#include "engine/app_state.h"
#include "platform/backend.h"

namespace vk {

Surface* draw_target = nullptr;

int dd_error_shown = 1;

Surface* surface_new(int width, int height, bool sysmem) {
  if (width <= 0 || height <= 0 || width > SURFACE_MAX_DIM || height > SURFACE_MAX_DIM)
    return nullptr;
  Surface* s = new Surface;
  s->width = width;
  s->height = height;
  s->pixels.assign(static_cast<size_t>(width) * height, 0);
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

int surface_blt(Surface* dst, int x, int y, const Surface* src, const RECT& sr, int flags) {
  if (!dst || !src) return DDERR_INVALIDOBJECT;
  if (dst->lost || src->lost) return DDERR_SURFACELOST;
  if (!rect_inside(sr, src->width, src->height)) return DDERR_INVALIDRECT;
  int w = sr.right - sr.left;
  int h = sr.bottom - sr.top;
  RECT dr{x, y, x + w, y + h};
  if (!rect_inside(dr, dst->width, dst->height)) return DDERR_INVALIDRECT;
  bool keyed = (flags & BLT_KEY) && src->has_key;
  uint32_t key = src->key;
  // Source and destination may be the same surface (a rectangle moved on one page): rows and
  // pixels are then walked from the far end so that none is read after it was written.
  bool same = dst == src;
  bool rows_back = same && y > sr.top;
  bool pixels_back = same && y == sr.top && x > sr.left;
  for (int j0 = 0; j0 < h; ++j0) {
    int j = rows_back ? h - 1 - j0 : j0;
    const uint32_t* s = src->row(sr.top + j) + sr.left;
    uint32_t* d = dst->row(y + j) + x;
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
  return DD_OK;
}

int surface_fill(Surface* dst, const RECT& r, uint32_t pixel) {
  if (!dst) return DDERR_INVALIDOBJECT;
  if (dst->lost) return DDERR_SURFACELOST;
  int l = r.left < 0 ? 0 : r.left, t = r.top < 0 ? 0 : r.top;
  int rr = r.right > dst->width ? dst->width : r.right;
  int b = r.bottom > dst->height ? dst->height : r.bottom;
  for (int y = t; y < b; ++y) {
    uint32_t* row = dst->row(y);
    for (int x = l; x < rr; ++x) row[x] = pixel;
  }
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
