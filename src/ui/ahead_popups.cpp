// Minimal stand-ins for the map view's routines that the pop-ups and widgets call; their owner
// brings the real ones.
#include "ui/map_view.h"
#include "ui/view_origin.h"
#include "ui/widgets.h"
#include "ui/window_table.h"

namespace vk {

// The vertical bar of the map frame with its two arrow buttons and the track.
int16_t map_frame_draw(int parts, int first) {
  if (parts & 0x08) {
    button_frame_set(first++, 130, 33, 141, 65);
    button_frame_set(first++, 130, 362, 141, 394);
    window_rect_set(first++, 132 + RECT_NO_HILITE, 70, 139, 357);
  }
  return static_cast<int16_t>(first);
}

// The detail scale's point of a hex in view; no re-centring.
int16_t hex_to_screen(int hx, int hy, int* x, int* y) {
  int c = hx - view_origin_x - 2, r = hy - view_origin_y - 2;
  if (hx < 2 || hx > 61 || hy < 2 || hy > 61 || c < 0 || c >= 30 || r < 0 || r >= 30) return -1;
  *x = c * 16 + 152 + (hy & 1 ? 8 : 0);
  *y = r * 12 + 38;
  return 0;
}

}  // namespace vk
