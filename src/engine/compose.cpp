// The per-frame overlays, frame composition, the framed windows and the copies between pages.
#include "engine/draw.h"
#include "engine/gamelib.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "engine/tile_memo.h"
#include "engine/video.h"

namespace vk {

int overlay_count = OVERLAY_FIRST;
int frame_colour = 0;
int compose_scroll = 0, scroll_left_y = 0, scroll_right_y = 0;
int16_t last_cell_x = 0, last_cell_y = 0;

namespace {
void blit_or_report(Surface* dst, int x, int y, const Surface* src, const RECT& r) {
  dc_release();
  int err = surface_blt(dst, x, y, src, r, 0);
  if (err) dd_error_box(err);
}

void overlay_add(int x1, int y1, int x2, int y2, int colour, int32_t kind) {
  disp_rec& d = disp_list[overlay_count];
  d = disp_rec{};
  d.active = 1;
  d.x = static_cast<int16_t>(x1);
  d.y = static_cast<int16_t>(y1);
  d.x2 = static_cast<int16_t>(x2);
  d.y2 = static_cast<int16_t>(y2);
  d.colour = static_cast<int16_t>(colour & 15);
  d.kind = kind;
  d.info = &spriteInfo[0];
  if (overlay_count + 1 >= DISP_COUNT) {
    overlay_count = DISP_COUNT - 1;
    step_error();
    return;
  }
  ++overlay_count;
}
}  // namespace

void overlay_reset() {
  overlay_count = OVERLAY_FIRST;
}

void overlay_box(int x1, int y1, int x2, int y2, int colour) {
  overlay_add(x1, y1, x2, y2, colour, DISP_BOX);
}

void overlay_line(int x1, int y1, int x2, int y2, int colour) {
  overlay_add(x1, y1, x2, y2, colour, DISP_DOT_LINE);
}

void overlays_draw() {
  tile_memo_settle();
  for (int i = OVERLAY_FIRST; i < DISP_COUNT; ++i) {
    disp_rec& d = disp_list[i];
    if (!d.active) continue;
    d.active = 0;
    switch (d.kind) {
      case DISP_BOX: composite_rect(d.x, d.y, d.x2, d.y2, d.colour); break;
      case DISP_DOT_LINE:
      case DISP_DOT_LINE2:
        surface_line_styled(composite_surface, d.x, d.y, d.x2, d.y2, d.colour, PS_DOT);
        break;
      default: disp_draw_on(composite_surface, d); break;
    }
  }
}

void frame_compose() {
  tile_memo_settle();
  if (!composite_surface || !show_page) return;
  if (!compose_scroll) {
    blit_or_report(composite_surface, 0, 0, show_page, RECT{0, 0, PAGE_W, PAGE_H});
    if (overlay_count != OVERLAY_FIRST) overlays_draw();
    overlay_reset();
    return;
  }
  // The staff roll: a strip of 800 rows, page 0 above the work page.
  auto strip_row = [](int row, int x0, int x1, int dst_y) {
    row = ((row % 800) + 800) % 800;
    Surface* src = row < PAGE_H ? lpBackBufferP0 : work_surface;
    int sy = row < PAGE_H ? row : row - PAGE_H;
    blit_or_report(composite_surface, x0, dst_y, src, RECT{x0, sy, x1, sy + 1});
  };
  int right = scroll_right_y < 0 ? 0 : scroll_right_y > 400 ? 400 : scroll_right_y;
  for (int j = 0; j < PAGE_H; ++j) {
    strip_row(scroll_left_y + j, 0, 160, j);
    strip_row(right + j, 160, PAGE_W, j);
  }
}

void region_save(int x, int y, const RECT& r) {
  blit_or_report(lpBackBufferP, x, y, draw_target, r);
}

void region_load(int x, int y, const RECT& r) {
  blit_or_report(draw_target, x, y, lpBackBufferP, r);
}

void surface_page_copy(int direction) {
  RECT all{0, 0, PAGE_W, PAGE_H};
  if (direction == 0)
    blit_or_report(lpBackBufferP1, 0, 0, lpBackBufferP0, all);
  else
    blit_or_report(lpBackBufferP0, 0, 0, lpBackBufferP1, all);
}

void page_rect_copy(int column, int y, int width, int height) {
  RECT r{column * 8, y, (column + width) * 8, y + height};
  blit_or_report(lpBackBufferP0, r.left, r.top, lpBackBufferP1, r);
}

void window_frame_draw(int column, int y, int width, int height, int colour) {
  int X = column * 8, R = X + width * 8 + 8, B = y + height + 13;
  box_fill(column + 1, y + 8, width, height + 8, colour);
  frame_colour = colour;
  sprite_on_colour(123, X, y);
  sprite_on_colour(125, R, y);
  sprite_on_colour(124, X, B);
  sprite_on_colour(126, R, B);
  for (int j = column + 1; j <= column + width; ++j) {
    sprite_on_colour(127, j * 8, y);
    sprite_on_colour(130, j * 8, B);
  }
  int q = (height + 5) / 8, r = (height + 5) % 8;
  for (int k = 0; k < q; ++k) {
    sprite_on_colour(128, X, y + 8 + 8 * k);
    sprite_on_colour(129, R, y + 8 + 8 * k);
  }
  if (r) {
    sprite_on_colour(128, X, y + r + 8 * q);
    sprite_on_colour(129, R, y + r + 8 * q);
  }
}

void compose_and_present() {
  frame_compose();
  present_blit();
}

}  // namespace vk
