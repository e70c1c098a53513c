// Text, numbers and templates on the drawing page: the one text routine of the game, number
// formatting (right-aligned, full-width), name fields and centring, the number templates of
// every figure on every screen, and the button sprite and map-tile icon that remember where
// they were drawn.
//
// Positions are a text column of 8 pixels (x = col * 8) and a pixel row. A colour word holds the
// text colour in bits 0-3 and the fill colour of TEXT_FILL in bits 8-11.
#pragma once
#include <cstdint>

#include "engine/screen_numbers.h"

namespace vk {

enum text_flag : int16_t {
  TEXT_FILL = 0x10,         // fill the text's box before drawing
  TEXT_SMALL_FONT = 0x100,  // templates only: the 8 x 8 glyph font
};

// The text colour of a row that is listed but cannot be chosen, or of a switch that is off, on
// the blue of the menu boxes: a grey that still reads there (and, lit, on the yellow).
constexpr int TEXT_GREYED = COLOUR_GREY;

constexpr int NUM_BUF_DIGITS = 12;  // the number buffer: 12 characters and a NUL
constexpr int TEMPLATE_LEN = 80;    // a template or its expansion, NUL included
constexpr int TEXT_FIELD_MAX = 80;  // longest name field

// The ten full-width digits, two bytes and a NUL each.
extern const char wide_digits[10][3];

// The last button sprite and the last tile icon drawn.
extern int16_t sprite_button_x, sprite_button_y, sprite_button_n, sprite_button_colour;
extern int16_t tile_icon_x, tile_icon_y, tile_icon_code;

// Shift-JIS text at pixel (col * 8, y) on the drawing page, remembered as the last text and
// handed to the text log; colour word: bits 0-3 the text colour, bits 8-11 the fill colour of
// TEXT_FILL.
void text_put(int col, int y, const char* text, int flags, int colour);

// The decimal digits right-aligned in a buffer of 12 spaces and a NUL (13 bytes); returns the
// index of the first digit.
int num_to_text(char* buffer, int32_t value);
int num16_to_text(char* buffer, uint16_t value);
// The value right-aligned in `width` columns (1-12); leading digits that do not fit are lost.
void num_draw_right(int col, int y, int32_t value, int width, int flags, int colour);
void num16_draw_right(int col, int y, uint16_t value, int width, int flags, int colour);
// The digits alone.
void num_draw(int col, int y, int32_t value, int flags, int colour);
// The value in exactly `digits` full-width characters, right-aligned (at most 6, resp. 10).
void num_draw_wide(int col, int y, uint16_t value, int digits, int flags, int colour);
void long_draw_wide(int col, int y, int32_t value, int digits, int flags, int colour);

// A fixed-length name field of at most maxlen bytes, centred in `width` columns when width > 0;
// returns the index of its last non-blank byte, 0 when nothing was drawn.
int16_t text_field_put(int col, int y, const char* text, int maxlen, int width, int flags,
                       int colour);
int16_t text_field_put2(int col, int y, const char* text, int maxlen, int width, int flags,
                        int colour);
// How many bytes of text (at most maxlen, up to its NUL) fit in `room` columns without splitting
// a two-byte character.
int text_fit_len(const char* text, int maxlen, int room);
// A text centred in `width` columns by leading spaces; nothing for an empty text.
void text_put_centred(int col, int y, const char* text, int width, int flags, int colour);

// n fill characters ('0' with zero_fill bit 0, else ' ') with the value right-aligned in them.
void template_digits(char* buffer, int n, uint16_t value, int zero_fill);
// A template with up to four values expanded into destination (80 bytes): runs of '0' take a
// space-padded value, runs of '@' a zero-padded one, runs of "０" a full-width one.
void template_fill(char* destination, const char* tmpl, int v1, int v2, int v3, int v4);
// The expansion drawn with text_put, or with the 8 x 8 font under TEXT_SMALL_FONT (colour then
// is its background).
void template_draw(int col, int y, const char* tmpl, int flags, int colour, int v1, int v2, int v3,
                   int v4);
// The same with the values taken one after another from an array, without a limit of four.
void template_draw_array(int col, int y, const char* tmpl, const int16_t* values, int flags,
                         int colour);

// Button sprite SPRITE_BUTTONS + n at (col * 8, y) on the colour, remembered; and made an item.
void sprite_button_draw(int col, int y, int n, int colour);
void sprite_button_item_set(int index);
// The 16 x 12 map cell `code` at (col * 8, y), remembered; made a label; drawn again at its
// place on the work page (the highlighted look of an ITEM_SWAP row).
void tile_icon_draw(int col, int y, int code);
void tile_icon_label_add(int index);
void tile_icon_show();

}  // namespace vk
