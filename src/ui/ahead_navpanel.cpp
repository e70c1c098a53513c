// Minimal definitions of the map view's routines that the map navigation, the panels and the
// common menus call, until their owner's versions come; they draw nothing.
#include "ui/map_view.h"
#include "ui/tile_map.h"
#include "ui/window_table.h"

namespace vk {

int16_t map_hscroll_item = 3;
int16_t map_vscroll_item = 4;

int mouse_to_hex(int*, int*) {
  return -1;
}
int sub_mouse_to_hex(int*, int*) {
  return -1;
}
void main_map_draw() {}
void sub_map_draw() {}
void map_pane_redraw() {}

void blink_lists_clear() {}

}  // namespace vk
