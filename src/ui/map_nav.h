// Declared ahead of its owner.
// The map toolbar that the command bar draws and registers.
#pragma once
#include <cstdint>

namespace vk {

extern int16_t toolbar_item;
void toolbar_draw(int mask);

}  // namespace vk
