/*
 * Finds a glyph by binary search of the ascending code table; the found index also indexes the
 * glyph array.
 */
#include "platform/font.h"

#include <algorithm>

#include "platform/font_table.h"

namespace vk::platform {

const Glyph* font_glyph(uint16_t code) {
  const uint16_t* end = font_codes + font_glyph_count;
  const uint16_t* it = std::lower_bound(font_codes, end, code);
  if (it == end || *it != code) return nullptr;
  return &font_glyphs[it - font_codes];
}

}  // namespace vk::platform
