// The per-frame overlays, frame composition, the framed windows and the copies between pages.
#include <cstring>

#include "engine/draw.h"
#include "engine/gamelib.h"
#include "engine/screen_numbers.h"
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

bool frame_runs_plain = false;
long frame_piece_copies = 0;

namespace {

constexpr int FRAME_PIECE = 8;  // the frame's pieces are 8 x 8 cells

// True when every draw of the piece over the frame's colour writes its whole cell with the same
// pixels: the piece and its square are on their sheets, the square covers the piece, and no pixel
// of the composition is the corner's key (which would leave the page's own pixel there).
bool piece_fills_cell(int sprite, int colour) {
  const sprite_info_rec& s = spriteInfo[sprite];
  const sprite_info_rec& q = spriteInfo[SPRITE_SQUARE + (colour & 15)];
  const Surface* corner = composite_surface;
  if (!corner || corner->lost || !sprite_on_sheet(s) || !sprite_on_sheet(q) || !q.opaque ||
      s.width != FRAME_PIECE || s.height != FRAME_PIECE || q.width < s.width || q.height < s.height)
    return false;
  if (s.opaque || !corner->has_key) return true;
  const Surface& sheet = *s.surface;
  for (int j = 0; j < s.height; ++j) {
    const uint32_t* sp = sheet.row(s.top + j) + s.left;
    const uint32_t* qp = q.surface->row(q.top + j) + q.left;
    for (int i = 0; i < s.width; ++i) {
      const uint32_t v = sheet.has_key && sp[i] == sheet.key ? qp[i] : sp[i];
      if (v == corner->key) return false;
    }
  }
  return true;
}

// The pieces along one side of a frame, count of them from (x, y) a cell apart (across or down).
// The first and the last go through the piece draw; when the whole run lies where no clip cuts
// it and each piece fills its cell, the ones between are the first one's pixels copied on, which
// is what their own draws would write. The last draw leaves the display list and the corner as
// the plain run does.
class piece_run {
 public:
  piece_run(int sprite, int x, int y, int count, bool across)
      : sprite_(sprite), x_(x), y_(y), count_(count), across_(across) {
    const int w = across ? count * FRAME_PIECE : FRAME_PIECE;
    const int h = across ? FRAME_PIECE : count * FRAME_PIECE;
    copies_ = !frame_runs_plain && count > 2 && draw_target && !draw_target->lost &&
              draw_target != composite_surface && clip_free(x, y, w, h) &&
              x + w <= draw_target->width && y + h <= draw_target->height &&
              piece_fills_cell(sprite, frame_colour);
  }
  // Piece k of the run.
  void put(int k) const {
    const int x = across_ ? x_ + FRAME_PIECE * k : x_, y = across_ ? y_ : y_ + FRAME_PIECE * k;
    if (!copies_ || k == 0 || k == count_ - 1) {
      sprite_on_colour(sprite_, x, y);
      return;
    }
    ++frame_piece_copies;
    const size_t step = static_cast<size_t>(draw_target->width);
    uint32_t* d = draw_target->row(y) + x;
    const uint32_t* s = draw_target->row(y_) + x_;
    for (int j = 0; j < FRAME_PIECE; ++j, d += step, s += step)
      std::memcpy(d, s, FRAME_PIECE * sizeof(uint32_t));
  }

 private:
  int sprite_, x_, y_, count_;
  bool across_, copies_ = false;
};

}  // namespace

void window_frame_draw(int column, int y, int width, int height, int colour) {
  int X = column * 8, R = X + width * 8 + 8, B = y + height + 13;
  box_fill(column + 1, y + 8, width, height + 8, colour);
  frame_colour = colour;
  sprite_on_colour(SPRITE_FRAME_TOP_LEFT, X, y);
  sprite_on_colour(SPRITE_FRAME_TOP_RIGHT, R, y);
  sprite_on_colour(SPRITE_FRAME_BOTTOM_LEFT, X, B);
  sprite_on_colour(SPRITE_FRAME_BOTTOM_RIGHT, R, B);
  // The top and the bottom side are put in turn, as are the left and the right: where the two
  // sides of a pair meet (a frame too low or too narrow), copies would differ, so they are drawn.
  const bool rows_apart = B - y >= FRAME_PIECE;
  const piece_run top(SPRITE_FRAME_TOP, X + 8, y, rows_apart ? width : 0, true);
  const piece_run bottom(SPRITE_FRAME_BOTTOM, X + 8, B, rows_apart ? width : 0, true);
  for (int j = 0; j < width; ++j) {
    top.put(j);
    bottom.put(j);
  }
  int q = (height + 5) / 8, r = (height + 5) % 8;
  const bool columns_apart = R - X >= FRAME_PIECE;
  const piece_run left(SPRITE_FRAME_LEFT, X, y + 8, columns_apart ? q : 0, false);
  const piece_run right(SPRITE_FRAME_RIGHT, R, y + 8, columns_apart ? q : 0, false);
  for (int k = 0; k < q; ++k) {
    left.put(k);
    right.put(k);
  }
  if (r) {
    sprite_on_colour(SPRITE_FRAME_LEFT, X, y + r + 8 * q);
    sprite_on_colour(SPRITE_FRAME_RIGHT, R, y + r + 8 * q);
  }
}

void compose_and_present() {
  frame_compose();
  present_blit();
}

}  // namespace vk
