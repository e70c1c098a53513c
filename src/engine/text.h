// Shift-JIS text on a fixed grid: half-width characters 8 pixels apart, full-width ones 16,
// 16 pixels high, from the game's bitmap font.
#pragma once

#include "engine/surface.h"

namespace vk {

extern int font_height;  // the height the text font is made at
// Off: each set pixel of a glyph is put on its own (the tests compare the two ways).
extern bool text_glyphs_plain;

int sjis_lead_byte(int byte);  // 1 for the first byte of a two-byte character
// Draws text on draw_target at (x, y) in colour index colour (masked to 0-15); transparent
// background.
void text_out(const char* text, int x, int y, int colour);
// The same on any surface.
void text_out_on(Surface* s, const char* text, int x, int y, int colour);
void text_dc_release();

}  // namespace vk
