// Declared ahead of its owner.
#pragma once

namespace vk {

// A 16 x 16 icon of `sprite` over a square of `colour` at (col * 8, y) with its frame, in the
// highlighted look when `highlighted` is non-zero.
void icon_item_draw(int col, int y, int sprite, int colour, int highlighted);

}  // namespace vk
