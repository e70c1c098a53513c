// The view origin of the map panes: the first visible hex is (view_origin_x + 2, view_origin_y +
// 2).
#pragma once
#include <cstdint>

namespace vk {

extern int16_t view_origin_x;  // detail scale 0-30; whole-map scale 0-53
extern int16_t view_origin_y;  // detail scale 0-30; whole-map scale 0-50

}  // namespace vk
