// The pictures of the map toolbar's buttons: each button code stands for a pair of pictures, and
// the view flags say which of the two the button shows now.
#include "toolkit/window_table.h"
#include "world/options.h"

namespace vk {

int toolbar_code_sprite(int code) {
  const uint8_t f = opt_block.view_flags;
  switch (code) {
    case '<':
    case '=': return (f & VIEW_LINE_MAP) ? 61 : 60;
    case '>':
    case '?': return 62 + (f & VIEW_DETAIL);
    case '@':
    case 'A': return (f & VIEW_RADAR_RINGS) ? 65 : 64;
    case 'B':
    case 'C': return (f & VIEW_SIGHT_RINGS) ? 67 : 66;
    case 'D':
    case 'E': return (f & VIEW_ALL_PLANS) ? 69 : 68;
    default: return code;
  }
}

}  // namespace vk
