// The view origin of the map panes: the first visible hex is (view_origin_x + 2, view_origin_y +
// 2). It is kept in the option block across phases and runs.
#pragma once
#include <cstdint>

namespace vk {

extern int16_t view_origin_x;  // detail scale 0-30; whole-map scale 0-53
extern int16_t view_origin_y;  // detail scale 0-30; whole-map scale 0-50

// The origin back from the option block (saved_view_x, saved_view_y). Its save into the block
// is the world's call: view_origin_save, world/world_seam.h.
void view_origin_restore();

}  // namespace vk
