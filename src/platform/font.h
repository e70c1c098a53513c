// The game's Shift-JIS bitmap font: 8 x 16 half-width and 16 x 16 full-width glyphs built from
// the unifont package, looked up by code page 932 code. The engine's text and the backends'
// own boxes and dialogs both draw with it.
#pragma once
#include <cstdint>

namespace vk::platform {

struct Glyph {
  uint8_t width;      // 8 or 16
  uint16_t rows[16];  // bit 15 is the leftmost pixel
};

// code: a one-byte code (0x20-0x7E, 0xA1-0xDF) or a two-byte code (lead << 8 | trail).
// Null when the font has no glyph for it.
const Glyph* font_glyph(uint16_t code);

}  // namespace vk::platform
