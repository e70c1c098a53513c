// Declared ahead of its owner.
// The map frame's parts and the screen point of a hex, which the list pane and the window
// beside a hex use.
#pragma once
#include <cstdint>

namespace vk {

int16_t map_frame_draw(int parts, int first);
int16_t hex_to_screen(int hx, int hy, int* x, int* y);

}  // namespace vk
