#include <cstdint>

#include "world/presentation.h"

namespace vk {

// The map view's redraws of the real-time phase come with the map view; until then the world's
// changes are simply not drawn.
void map_move_refresh(int, int, int, int, int, int) {}
void map_clouds_refresh() {}
void view_origin_save() {}

}  // namespace vk
