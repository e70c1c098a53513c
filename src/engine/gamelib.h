// The few game-library drawing wrappers the sprite layer itself uses.
#pragma once

namespace vk {

// Filled box from (column * 8, y) to ((column + width) * 8, y + height) on draw_target, right
// and bottom exclusive.
void box_fill(int column, int y, int width, int height, int colour);
// Rectangle outline from (x1, y1) to (x2, y2), both corners included, on composite_surface.
void composite_rect(int x1, int y1, int x2, int y2, int colour);

}  // namespace vk
