/*
 * Draws lines, outlines, filled boxes, framed windows and 8 x 8 text by handing each request to
 * the surface and text routines, mostly onto draw_target, with colours masked to 0-15 and column
 * arguments multiplied by 8 into pixels. rect_draw and box_fill_xy record their last shape in
 * last_rect and last_box. rect_redraw_inverse and box_refill_inverse read those records back, so
 * an inverse call repeats only the most recent shape. Routines that draw on composite_surface call
 * tile_memo_settle first.
 */
#include "engine/gamelib.h"

#include <cstring>

#include "engine/draw.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/tile_memo.h"
#include "engine/video.h"

namespace vk {

// Both records hold the colour unmasked, and the inverse routines mask its complement, so colour 3
// is redrawn in ~3 & 15 = 12.
last_rect_rec last_rect = {};
last_rect_rec last_box = {};

namespace {
// The four sides of an outline. The end point of a line is not drawn, so the bottom line runs
// one further to close its corner.
void outline(Surface* s, int x1, int y1, int x2, int y2, int colour) {
  surface_line(s, x1, y1, x1, y2, colour);
  surface_line(s, x2, y1, x2, y2, colour);
  surface_line(s, x1, y1, x2, y1, colour);
  surface_line(s, x1, y2, x2 + 1, y2, colour);
}

// Keeps the low 16 bits as a signed value: 70000 becomes 4464, and 40000 becomes -25536.
int16_t word(int v) {
  return static_cast<int16_t>(v);
}
}  // namespace

void line_put(int x1, int y1, int x2, int y2, int colour) {
  surface_line(draw_target, x1, y1, x2, y2, colour);
}

void line_draw(int x1, int y1, int x2, int y2, int colour) {
  line_put(word(x1), word(y1), word(x2), word(y2), colour & 15);
}

void composite_line(int x1, int y1, int x2, int y2, int colour) {
  tile_memo_settle();
  surface_line(composite_surface, x1, y1, x2, y2, colour);
}

void rect_draw(int x1, int y1, int x2, int y2, int colour) {
  last_rect = last_rect_rec{word(x1), word(y1), word(x2), word(y2), word(colour)};
  outline(draw_target, last_rect.x1, last_rect.y1, last_rect.x2, last_rect.y2, colour & 15);
}

void rect_redraw_inverse() {
  outline(draw_target, last_rect.x1, last_rect.y1, last_rect.x2, last_rect.y2,
          ~last_rect.colour & 15);
}

void composite_rect(int x1, int y1, int x2, int y2, int colour) {
  tile_memo_settle();
  outline(composite_surface, x1, y1, x2, y2, colour & 15);
}

void pixels_draw(int x, int y, const uint8_t* data, int width, int height) {
  surface_pixels(draw_target, x, y, data, width, height);
}

void box_fill(int column, int y, int width, int height, int colour) {
  surface_box_fill(draw_target, column * 8, y, (column + width) * 8, y + height, colour & 15);
}

void box_fill_xy(int x1, int y1, int x2, int y2, int colour) {
  // Stored one past the given corner because surface_box_fill leaves the right and bottom edges
  // out, so box_fill_xy(0, 0, 9, 9) fills 10 x 10 pixels.
  last_box = last_rect_rec{word(x1), word(y1), word(x2 + 1), word(y2 + 1), word(colour)};
  surface_box_fill(draw_target, last_box.x1, last_box.y1, last_box.x2, last_box.y2, colour & 15);
}

void box_refill_inverse() {
  surface_box_fill(draw_target, last_box.x1, last_box.y1, last_box.x2, last_box.y2,
                   ~last_box.colour & 15);
}

void page_clear() {
  // 80 columns of 8 pixels and 400 rows: the 640 x 400 page.
  box_fill(0, 0, 80, 400, 0);
}

void frame_draw(int column, int y, int width, int height, int colour) {
  window_frame_draw(column, y, width, height, colour & 15);
}

void frame_draw_unmasked(int column, int y, int width, int height, int colour) {
  window_frame_draw(column, y, width, height, colour);
}

void text_out_col(int column, int y, int colour, const char* text, int) {
  text_out(text, column * 8, y, colour);
}

void text8_print(int x, int y, const char* text, int back) {
  text8_draw(text, x, y, back);
}

const char* number8_text(int value, int digits, char (&buf)[16]) {
  // As "%6d" formats it, by hand: the panels print numbers every tick.
  char* p = buf + sizeof(buf) - 1;
  *p = 0;
  // Widened before negating so that the most negative int still has a positive magnitude.
  long long v = value < 0 ? -static_cast<long long>(value) : value;
  do {
    *--p = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v);
  if (value < 0) *--p = '-';
  while (buf + sizeof(buf) - 1 - p < 6) *--p = ' ';
  int len = static_cast<int>(buf + sizeof(buf) - 1 - p);
  // A count beyond the formatted text draws all of it, never what lies before the buffer.
  if (digits < 0) digits = 0;
  if (digits > len) digits = len;
  return p + len - digits;
}

void number8_print(int x, int y, int value, int digits, int back) {
  char buf[16];
  text8_draw(number8_text(value, digits, buf), x, y, back);
}

void char8_print(int x, int y, int character, int back) {
  // A one-character string with its terminator, for text8_draw.
  const char one[2] = {static_cast<char>(character), 0};
  text8_draw(one, x, y, back);
}

}  // namespace vk
