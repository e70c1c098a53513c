// The pictures of the map toolbar's buttons: each button code stands for a pair of pictures, and
// the view flags say which of the two the button shows now. The codes '<'..'E' are the pictures
// themselves: button b's off picture PICTURE_TOOLS + 2 b, its on picture the one after.
#include "engine/screen_numbers.h"
#include "toolkit/window_table.h"
#include "world/options.h"

namespace vk {

namespace {
constexpr int tool_picture(toolbar_button b, bool on) {
  return PICTURE_TOOLS + 2 * b + (on ? 1 : 0);
}
static_assert(tool_picture(TOOL_LINE_MAP, false) == '<' &&
              tool_picture(TOOL_ALL_PLANS, true) == 'E');
}  // namespace

int toolbar_code_sprite(int code) {
  const uint8_t f = opt_block.view_flags;
  switch (code) {
    case '<':
    case '=': return tool_picture(TOOL_LINE_MAP, f & VIEW_LINE_MAP);
    case '>':
    case '?': return tool_picture(TOOL_SCALE, f & VIEW_DETAIL);
    case '@':
    case 'A': return tool_picture(TOOL_RADAR_RINGS, f & VIEW_RADAR_RINGS);
    case 'B':
    case 'C': return tool_picture(TOOL_SIGHT_RINGS, f & VIEW_SIGHT_RINGS);
    case 'D':
    case 'E': return tool_picture(TOOL_ALL_PLANS, f & VIEW_ALL_PLANS);
    default: return code;
  }
}

}  // namespace vk
