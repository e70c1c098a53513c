/*
 * Defines the map panes' shared view origin, which starts at (0, 0).
 */
#include "ui/view_origin.h"

namespace vk {

int16_t view_origin_x = 0;
int16_t view_origin_y = 0;

}  // namespace vk
