// Minimal definitions of the pop-ups', map view's and planning phase's routines that the battle
// presentation calls, until their owners' versions come.
#include "engine/ui_calls.h"
#include "flow/phases.h"
#include "ui/map_view.h"
#include "ui/popup.h"
#include "world/options.h"
#include "world/town.h"

namespace vk {

const int16_t side_colour[8] = {15, 9, 10, 12, 14, 15, 15, 0};

void window_save_under(int col, int y, int cols, int height) {
  popup_save(col, y, cols, height);
}
void icon_draw_colour(int, int, int, int) {}

// Without re-centring: a hex outside the detail view cannot be shown.
int16_t hex_to_screen(int hx, int hy, int* x, int* y) {
  if (!hex_in_play(hx, hy)) return -1;
  if (opt_block.view_flags & VIEW_DETAIL) {
    int c = hx - view_origin_x - 2, r = hy - view_origin_y - 2;
    if (c < 0 || c >= 30 || r < 0 || r >= 30) return -1;
    *x = c * 16 + 152 + ((hy & 1) ? 8 : 0);
    *y = r * 12 + 38;
    return 0;
  }
  *x = hx * 8 + 132 + ((hy & 1) ? 4 : 0);
  *y = hy * 6 + 24;
  return 0;
}

void hit_sound_play() {}

}  // namespace vk
