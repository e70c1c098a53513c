// The list pane that turns the main map pane into full-width rows between white lines.
#include "engine/gamelib.h"
#include "mapview/map_bars.h"
#include "mapview/map_view.h"
#include "toolkit/window_table.h"

namespace vk {

namespace {

void map_pane_clear() {
  const window_rect_rec& pane = window_table[0];
  if (pane.x1 == RECT_END) return;
  int x1 = pane.x1 >= 1024 ? pane.x1 - RECT_NO_HILITE : pane.x1;
  box_fill_xy(x1, pane.y1, pane.x2, pane.y2, 0);
}

// The top and left bar strips cleared and the vertical bar registered (up, down, track), then
// the rows between white lines; the entry of the track.
int16_t pane_rows_build(int first, int count, int row_height) {
  const int next = map_frame_draw(FRAME_TOP_CLEAR | FRAME_LEFT_CLEAR | FRAME_VBAR, first);
  for (int i = 0; i < count; ++i) {
    int y = 34 + i * row_height;
    if (i > 0) line_draw(145, y, 630, y, 15);
    item_set_type(next + i, ITEM_SWAP, 0);
    window_rect_set(next + i, 145, y + 2, 630, y + row_height - 2);
  }
  int end = 34 + count * row_height;
  line_draw(145, end, 630, end, 15);
  return static_cast<int16_t>(first + FRAME_BAR_TRACK);
}

}  // namespace

int16_t list_pane_open(int count, int row_height) {
  map_pane_clear();
  window_level_push();
  return pane_rows_build(window_base, count, row_height);
}

int16_t list_pane_set(int first, int count, int row_height) {
  map_pane_clear();
  return pane_rows_build(first, count, row_height);
}

}  // namespace vk
