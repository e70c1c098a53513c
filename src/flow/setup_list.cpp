// What the list screens of the set-up share: the command bar over a blank main pane with its
// scroll bar, the row boxes with their numbers, and the way back to the map.
#include "engine/gamelib.h"
#include "flow/setup_menus.h"
#include "mapview/map_bars.h"
#include "mapview/map_view.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"

namespace vk {

void setup_list_open(const char* words, int up_item, bool lit_page) {
  window_level_push();
  top_bar_build(window_base, BAR_EXIT, words);
  box_fill_xy(MAIN_PANE_X1, MAIN_PANE_Y1, MAIN_PANE_X2, MAIN_PANE_Y2, 0);
  if (lit_page) box_last_invert();
  map_frame_draw(FRAME_TOP_CLEAR | FRAME_LEFT_CLEAR | FRAME_VBAR, window_base + up_item);
}

void setup_list_close(bool pane) {
  window_level_pop();
  if (pane) map_pane_redraw();
  map_frame_draw(FRAME_TOP_CLEAR | FRAME_LEFT_CLEAR | FRAME_OUTLINES, 0);
  map_scroll_thumbs_draw();
}

int setup_row_begin(int r, int number) {
  const int top = SETUP_ROW_TOP + SETUP_ROW_STEP * r;
  box_fill_xy(145, top + 2, 630, top + 19, 0);
  box_last_invert();
  const int y = top + 3;
  if (number > 0) {
    num_draw_right(18, y, number, 3, 0, 15);
    text_last_invert();
  }
  return y;
}

}  // namespace vk
