#include "engine/pages.h"

#include "engine/draw.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/tile_memo.h"
#include "engine/video.h"

namespace vk {

int page_shown_no = 0;
int page_drawn_no = 0;
Surface* draw_target_saved = nullptr;

namespace {
Surface* page_surface(int page) {
  return page ? lpBackBufferP1 : lpBackBufferP0;
}

// The surfaces a drawing page can be. A remembered page that is none of them was released when
// the video was set up again, and drawing goes back to page 0.
bool surface_live(const Surface* s) {
  return s && (s == lpBackBufferP0 || s == lpBackBufferP1 || s == lpBackBufferP ||
               s == work_surface || s == composite_surface || s == cache_surface);
}

void copy_or_report(Surface* dst, const Surface* src, const RECT& r) {
  int err = surface_blt(dst, r.left, r.top, src, r, 0);
  if (err) dd_error_box(err);
}
}  // namespace

void page_select(int show, int draw) {
  // What was drawn so far on the shown page reaches the frame before the pages change.
  frame_compose();
  dc_release();
  if (show != -1) {
    page_shown_no = show;
    show_page = page_surface(show);
  }
  if (draw != -1) {
    page_drawn_no = draw;
    draw_target = page_surface(draw);
  }
}

void page_select_call(int show, int draw) {
  page_select(show, draw);
}

void draw_page_set(int page) {
  page_select(-1, page);
}

void show_page_set(int page) {
  page_select(page, -1);
}

void pages_set(int page) {
  page_select(page, page);
}

void pages_reset() {
  page_select(0, 0);
}

void page_copy(int direction) {
  surface_page_copy(direction);
}

void draw_page_scroll(int to_work) {
  dc_release();
  draw_target = to_work ? work_surface : lpBackBufferP0;
}

void draw_page_work(int on) {
  text_dc_release();
  if (on) {
    // A second call while already on the work page keeps the page to come back to.
    if (draw_target != work_surface) draw_target_saved = draw_target;
    draw_target = work_surface;
  } else {
    draw_target = surface_live(draw_target_saved) ? draw_target_saved : lpBackBufferP0;
  }
}

void work_rect_swap(int x1, int y1, int x2, int y2) {
  // Only the part on the page is exchanged.
  RECT r{x1 < 0 ? 0 : x1, y1 < 0 ? 0 : y1, x2 > PAGE_W ? PAGE_W : x2, y2 > PAGE_H ? PAGE_H : y2};
  if (r.left >= r.right || r.top >= r.bottom) return;
  tile_memo_settle();
  dc_release();
  copy_or_report(composite_surface, draw_target, r);
  copy_or_report(draw_target, work_surface, r);
  copy_or_report(work_surface, composite_surface, r);
}

}  // namespace vk
