// Framed buttons: a white outline around the picture, the hot rectangle 2 px inside it.
#include "engine/gamelib.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"

namespace vk {

namespace {
int hilite_flag(int x1) {
  return x1 >= 1024 ? RECT_NO_HILITE : 0;
}
}  // namespace

void button_frame_set(int entry, int x1, int y1, int x2, int y2) {
  int flag = hilite_flag(x1);
  int x = x1 - flag;
  rect_draw(x, y1, x2, y2, 15);
  window_rect_set(entry, x + 2 + flag, y1 + 2, x2 - 2, y2 - 2);
}

void button_box_set(int entry, int x1, int y1, int x2, int y2) {
  int flag = hilite_flag(x1);
  int x = x1 - flag;
  if (entry != -1) window_rect_set(entry, x + 2 + flag, y1 + 2, x2 - 2, y2 - 2);
  box_fill_xy(x, y1, x2, y2, 0);
  rect_draw(x, y1, x2, y2, 15);
}

}  // namespace vk
