/*
 * Defines icon_item_draw with an empty body, so its calls draw nothing.
 */
#include <cstdint>

#include "ui/popup.h"

namespace vk {

void icon_item_draw(int, int, int, int, int) {}

}  // namespace vk
