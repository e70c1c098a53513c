// Declared ahead of its owner.
#pragma once
#include <cstdint>

namespace vk {

// A number between min and max chosen with the mouse (step routine); -1 on a right click.
int16_t def_suji_input(int col, int y, uint16_t initial, uint16_t max, uint16_t min,
                       const char* title);

}  // namespace vk
