// The game library's drawing wrappers: lines, outlines and boxes in the 16 colours, boxes and
// framed windows placed by 8-pixel text columns, the base text draw and the 8 x 8 font. Unless a
// routine says otherwise it draws on draw_target; colours are indices 0-15.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vk {

// The last outline of rect_draw and the last box of box_fill_xy, for their inverse redraws.
#pragma pack(push, 1)
struct last_rect_rec {
  int16_t x1, y1, x2, y2;
  int16_t colour;
};
#pragma pack(pop)
static_assert(sizeof(last_rect_rec) == 10);
static_assert(offsetof(last_rect_rec, x1) == 0);
static_assert(offsetof(last_rect_rec, y1) == 2);
static_assert(offsetof(last_rect_rec, x2) == 4);
static_assert(offsetof(last_rect_rec, y2) == 6);
static_assert(offsetof(last_rect_rec, colour) == 8);

extern last_rect_rec last_rect;  // x1, y1, x2, y2 as drawn
extern last_rect_rec last_box;   // x1, y1, x2 + 1, y2 + 1: right and bottom exclusive

// A line from (x1, y1) towards (x2, y2); the end point is not drawn.
void line_put(int x1, int y1, int x2, int y2, int colour);
// The game's line: line_put with the coordinates taken as 16-bit values and colour AND 15.
void line_draw(int x1, int y1, int x2, int y2, int colour);
// A line on composite_surface (this frame's image only).
void composite_line(int x1, int y1, int x2, int y2, int colour);
// Rectangle outline from (x1, y1) to (x2, y2), all four corners set; remembered in last_rect.
void rect_draw(int x1, int y1, int x2, int y2, int colour);
// The last rect_draw outline again in colour (NOT colour) AND 15.
void rect_redraw_inverse();
// Rectangle outline from (x1, y1) to (x2, y2), both corners included, on composite_surface.
void composite_rect(int x1, int y1, int x2, int y2, int colour);
// A small image of colour indices, width x height, row by row, at (x, y).
void pixels_draw(int x, int y, const uint8_t* data, int width, int height);

// Filled box from (column * 8, y) to ((column + width) * 8, y + height), right and bottom
// exclusive.
void box_fill(int column, int y, int width, int height, int colour);
// Filled box in pixels from (x1, y1) to (x2, y2), both included; remembered in last_box.
void box_fill_xy(int x1, int y1, int x2, int y2, int colour);
// The last box_fill_xy box again in colour (NOT colour) AND 15.
void box_refill_inverse();
// The whole drawing page black.
void page_clear();

// The framed window of menus and pop-ups, colour AND 15.
void frame_draw(int column, int y, int width, int height, int colour);
// The framed window with the colour as given (error and message windows).
void frame_draw_unmasked(int column, int y, int width, int height, int colour);
// The pieces along a frame's sides are copied from each side's first piece where that gives the
// same pixels; frame_runs_plain draws every piece (the tests compare the two).
extern bool frame_runs_plain;
extern long frame_piece_copies;  // pieces copied so (for the tests)

// Shift-JIS text at (column * 8, y). The game always passes mode 1, the horizontal font, which
// is the only font there is; the mode is not looked at.
void text_out_col(int column, int y, int colour, const char* text, int mode);
// The 8 x 8 font: a text, a number and one character on squares of the back colour.
void text8_print(int x, int y, const char* text, int back);
// The last `digits` characters of value as "%6d" formats it, in buf.
const char* number8_text(int value, int digits, char (&buf)[16]);
// The value right-aligned in six characters ("%6d"), of which the last `digits` are drawn.
void number8_print(int x, int y, int value, int digits, int back);
void char8_print(int x, int y, int character, int back);

}  // namespace vk
