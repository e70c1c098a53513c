// The generated glyph table of the game's font (built from unifont by tools/fontgen).
#pragma once
#include <cstdint>

#include "platform/font.h"

namespace vk::platform {

extern const int font_glyph_count;
extern const uint16_t font_codes[];  // ascending
extern const Glyph font_glyphs[];    // font_glyphs[i] is the glyph of font_codes[i]

}  // namespace vk::platform
