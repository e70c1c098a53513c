// The information window beside a map hex, joined to the hex by a leader line.
#include <algorithm>

#include "engine/gamelib.h"
#include "mapview/map_bars.h"
#include "mapview/map_view.h"
#include "toolkit/popup.h"
#include "toolkit/widgets.h"

namespace vk {

void map_window_open(int* hx, int* hy, int* save_col, int* save_y, int* width, int* height,
                     int colour) {
  int w = *width;
  int h = *height;
  int sx = 0, sy = 0;
  if (hex_to_screen(*hx, *hy, &sx, &sy) != 0) {
    // A hex that cannot be shown gets its window in the middle of the map.
    window_save_under(30, 150, w + 2, h + 16);
    frame_draw(30, 150, w, h - 7, colour);
    *hx = 30;
    *hy = 150;
    *save_col = 30;
    *save_y = 150;
    *width = w + 2;
    *height = h + 16;
    return;
  }
  int t = sy - (h + 16) / 2;
  if (t < 20)
    t = 20;
  else if (t + h >= 384)
    t = 384 - h;
  int c, e;
  if (sx >= 300) {
    c = sx / 8 - w - 5;
    if (c < 2) c = 2;
    e = (c + w) * 8 + 8;
  } else {
    c = sx / 8 + w > 73 ? 78 - w : sx / 8 + 4;
    e = c * 8 + 8;
  }
  // The saved area spans the hex's column and the window. Beside a hex with room this is the
  // window's side of the hex; a window pushed back from the screen's edge over its hex is
  // covered whole, so that closing it leaves nothing of its frame behind.
  int s_col = std::min(sx / 8, c);
  int s_width = std::max(sx / 8 + 1, c + w + 2) - s_col;
  window_save_under(s_col, t, s_width, h + 15);
  // Two three-pixel leaders, black with a white middle, to the window's near corners.
  static const int LEADER[3] = {0, 15, 0};
  for (int i = 0; i < 3; ++i) {
    line_draw(sx + i, sy, e + i, t + 1, LEADER[i]);
    line_draw(sx + i, sy, e + i, t + h + 14, LEADER[i]);
  }
  frame_draw(c, t, w, h - 7, colour);
  *hx = c;
  *hy = t;
  *save_col = s_col;
  *save_y = t;
  *width = s_width;
  *height = h + 15;
}

}  // namespace vk
