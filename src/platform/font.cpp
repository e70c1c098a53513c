#include "platform/font.h"

namespace vk::platform {

// The glyph table is generated from unifont with the drawing layer.
const Glyph* font_glyph(uint16_t) {
  return nullptr;
}

}  // namespace vk::platform
