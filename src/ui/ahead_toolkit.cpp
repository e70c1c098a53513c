#include <cstdint>

#include "ui/map_nav.h"
#include "ui/popup.h"

namespace vk {

void icon_item_draw(int, int, int, int, int) {}

int16_t toolbar_code_sprite(int code) {
  return static_cast<int16_t>(code);
}

}  // namespace vk
