// The save-under stack: the areas that open pop-ups cover, packed side by side on the hidden
// save surface and put back last in, first out.
#include <algorithm>

#include "engine/engine_seam.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "engine/video.h"
#include "toolkit/popup.h"

namespace vk {

RECT save_under_screen[10];
RECT save_under_store[10];
uint8_t save_under_depth = 0;

namespace {

bool inside_page(const RECT& r) {
  return r.left >= 0 && r.top >= 0 && r.right <= PAGE_W && r.bottom <= PAGE_H;
}

// Rectangles that only touch do not intersect, nor does an empty one.
bool intersects(const RECT& a, const RECT& b) {
  if (a.left >= a.right || a.top >= a.bottom || b.left >= b.right || b.top >= b.bottom)
    return false;
  return std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// The first saved place that the rectangle would overlap, or -1.
int blocker(const RECT& r, int depth) {
  for (int i = 0; i < depth; ++i)
    if (intersects(save_under_store[i], r)) return i;
  return -1;
}

// Finds a free place for a w x h area among the corners of the surface and of the place that
// blocked the previous try; false when none is free.
bool place(RECT& out, int depth) {
  int w = out.right - out.left;
  int h = out.bottom - out.top;
  int k = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const RECT& b = save_under_store[k];
    int x = 0, y = 0;
    switch (corner) {
      case 0: x = 0, y = 0; break;
      case 1: x = 0, y = b.bottom; break;
      case 2: x = b.right, y = 0; break;
      case 3: x = 0, y = PAGE_H - h; break;
      case 4: x = PAGE_W - w, y = 0; break;
      case 5: x = PAGE_W - w, y = b.bottom; break;
      case 6: x = b.right - w, y = 0; break;
      default: x = PAGE_W - w, y = PAGE_H - h; break;
    }
    RECT r{x, y, x + w, y + h};
    if (!inside_page(r)) continue;
    int hit = blocker(r, depth);
    if (hit < 0) {
      out = r;
      return true;
    }
    k = hit;
  }
  return false;
}

// Without a drawing page (a run with no video) the stack still pairs saves with restores.
bool pages_ready() {
  return draw_target != nullptr && lpBackBufferP != nullptr;
}

}  // namespace

void save_under_reset() {
  save_under_depth = 0;
}

void save_under_push(int col, int y, int cols, int height) {
  if (save_under_depth > 8) return;
  // Only the part on the page can be saved; a window reaching past the edge keeps the rest.
  RECT s{std::clamp(col * 8, 0, PAGE_W), std::clamp(y, 0, PAGE_H),
         std::clamp((col + cols) * 8, 0, PAGE_W), std::clamp(y + height, 0, PAGE_H)};
  if (s.right < s.left) s.right = s.left;
  if (s.bottom < s.top) s.bottom = s.top;
  int d = save_under_depth;
  save_under_screen[d] = s;
  save_under_store[d] = s;
  if (!place(save_under_store[d], d)) {
    step_error();
    return;
  }
  if (pages_ready() && s.right > s.left && s.bottom > s.top)
    region_save(save_under_store[d].left, save_under_store[d].top, s);
  save_under_depth = static_cast<uint8_t>(d + 1);
}

void save_under_pop() {
  if (save_under_depth == 0) return;
  int d = --save_under_depth;
  const RECT& st = save_under_store[d];
  if (pages_ready() && st.right > st.left && st.bottom > st.top)
    region_load(save_under_screen[d].left, save_under_screen[d].top, st);
}

void popup_save(int column, int y, int width, int height) {
  save_under_push(column, y, width, height);
}

void popup_restore() {
  save_under_pop();
}

void window_save_under(int col, int y, int cols, int height) {
  popup_save(col, y, cols, height);
}

}  // namespace vk
