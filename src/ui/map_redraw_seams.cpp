// The hex redraw of the main pane belongs to the map view; until it comes, the world's calls
// draw nothing.
#include "world/presentation.h"

namespace vk {

void main_map_hex_draw(int, int) {}

}  // namespace vk
