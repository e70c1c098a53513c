#include "mapview/view_origin.h"

#include "mapview/map_view.h"
#include "world/options.h"
#include "world/world_seam.h"

namespace vk {

int16_t view_origin_x = 0;
int16_t view_origin_y = 0;

void view_origin_save() {
  opt_block.saved_view_x = static_cast<uint8_t>(view_origin_x & 0xFF);
  opt_block.saved_view_y = static_cast<uint8_t>(view_origin_y & 0xFF);
}

// The bytes come from the option file, which may be damaged: an origin beyond the scale's range
// would put hexes off the grid in the panes, so it is held to the range.
void view_origin_restore() {
  const bool detail = opt_block.view_flags & VIEW_DETAIL;
  const int max_x = detail ? DETAIL_ORIGIN_MAX : SUB_ORIGIN_X_MAX;
  const int max_y = detail ? DETAIL_ORIGIN_MAX : SUB_ORIGIN_Y_MAX;
  view_origin_x =
      static_cast<int16_t>(opt_block.saved_view_x > max_x ? max_x : opt_block.saved_view_x);
  view_origin_y =
      static_cast<int16_t>(opt_block.saved_view_y > max_y ? max_y : opt_block.saved_view_y);
}

}  // namespace vk
