// The terrain thumbnail of the map and save lists.
#pragma once
#include <cstdint>

namespace vk {

// A 64 x 64 picture of the terrain grid, one pixel a hex, at (col * 8, y), framed twice in grey.
void map_thumbnail_draw(int col, int y, const uint8_t* terrain);

}  // namespace vk
