// Declared ahead of its owner.
#pragma once

namespace vk {

// The line map of ncols x nrows hexes from (hx, hy) with its first cell at (col, y).
void line_map_render(int col, int y, int hx, int hy, int ncols, int nrows, int features, int mode);

}  // namespace vk
