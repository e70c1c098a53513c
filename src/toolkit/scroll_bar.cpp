// Scroll bars: the track with its yellow thumb, and the drags that move the thumb while a
// button is held.
#include <algorithm>

#include "engine/gamelib.h"
#include "engine/hooks.h"
#include "engine/input.h"
#include "engine/step.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"

namespace vk {

namespace {

// The track of an entry with the hit-only flag taken off x1; false for no entry.
bool track_of(int entry, int& x1, int& y1, int& x2, int& y2) {
  // An entry number outside the table, or one whose x1 is the end marker, yields no track, and
  // callers then draw or drag nothing.
  if (entry < 0 || entry >= WINDOW_ENTRIES) return false;
  const window_rect_rec& r = window_table[entry];
  if (r.x1 == RECT_END) return false;
  x1 = r.x1 >= 1024 ? r.x1 - RECT_NO_HILITE : r.x1;
  y1 = r.y1;
  x2 = r.x2;
  y2 = r.y2;
  return true;
}

void bar_draw(int pos, int total, int visible, int entry, bool vertical) {
  // A position of -1 draws nothing, and a total below 1 would make the divisions below divide by
  // zero.
  if (pos == -1 || total < 1) return;
  int x1, y1, x2, y2;
  if (!track_of(entry, x1, y1, x2, y2)) return;
  box_fill_xy(x1, y1, x2, y2, 0);
  // The thumb covers only the part of the visible span that still lies inside the total. For
  // example, total 10, visible 4 and pos 8 give an extent of 2.
  int extent = std::max(0, std::min(visible, total - pos));
  if (vertical) {
    int h = y2 - y1;
    // Both ends of the thumb are scaled into the track cleared just above. For example, h 100,
    // total 10, pos 2 and extent 4 fill from y1+20 to y1+60.
    box_fill_xy(x1, y1 + pos * h / total, x2, y1 + h * (pos + extent) / total, 14);
  } else {
    int w = x2 - x1;
    box_fill_xy(x1 + pos * w / total, y1, x1 + w * (pos + extent) / total, y2, 14);
  }
}

// One drag at a time: the two routines share its state.
struct roll_state {
  int start, current;
  int total, visible, entry;
  int x1, y1, x2, y2;
  int last_x, last_y;
};
roll_state roll{};

// This is called again every frame while the drag lasts. Only the first call, for which step_enter
// holds, records the start and confines the cursor to the track.
int16_t roll_step(int id, int pos, int total, int visible, int entry, bool vertical) {
  step_begin();
  if (step_enter(id)) {
    roll = roll_state{};
    roll.start = roll.current = pos;
    roll.total = total;
    roll.visible = visible;
    roll.entry = entry;
    roll.last_x = menu_mouse_x;
    roll.last_y = menu_mouse_y;
    // A total of 0 would divide in the position formula below, so such a drag ends at once with
    // -1.
    if (!track_of(entry, roll.x1, roll.y1, roll.x2, roll.y2) || total == 0) {
      step_end();
      return -1;
    }
    cursor_range_hook(roll.x1, roll.y1, roll.x2, roll.y2);
    cursor_show_hook();
  }
  int16_t mx, my;
  int16_t buttons = mouse_read(mx, my);
  menu_mouse_x = mx;
  menu_mouse_y = my;
  if (buttons == 0) {
    // Releasing where the drag began returns -1, so the caller can tell that nothing moved. The
    // cursor is then given back the whole 640 x 400 screen.
    if (roll.current == roll.start) roll.current = -1;
    cursor_range_hook(0, 0, 639, 399);
    step_end();
    return static_cast<int16_t>(roll.current);
  }
  if (mx != roll.last_x || my != roll.last_y) {
    roll.last_x = mx;
    roll.last_y = my;
    int span = vertical ? roll.y2 - roll.y1 : roll.x2 - roll.x1;
    int at = vertical ? my - roll.y1 : mx - roll.x1;
    // The pointer's offset is divided by the per-item pixel width (both times 100, with +1 so the
    // divisor is never 0), then half the visible count is subtracted to centre the thumb on the
    // pointer. For example, span 100, total 10, visible 4 and at 50 give 5000 / 1001 - 2 = 2.
    int p = (at * 100) / ((span * 100) / roll.total + 1) - roll.visible / 2;
    // These clamps keep the thumb's end inside the total. When visible is at least total, the
    // position comes out as 0.
    if (p + roll.visible >= roll.total) p = roll.total - roll.visible;
    if (p < 0) p = 0;
    if (p != roll.current) {
      bar_draw(p, roll.total, roll.visible, roll.entry, vertical);
      roll.current = p;
    }
  }
  return static_cast<int16_t>(roll.current);
}

}  // namespace

void scroll_bar_v_draw(int pos, int total, int visible, int entry) {
  bar_draw(pos, total, visible, entry, true);
}

void scroll_bar_h_draw(int pos, int total, int visible, int entry) {
  bar_draw(pos, total, visible, entry, false);
}

int16_t view_area_yroll(int pos, int total, int visible, int entry) {
  return roll_step(ID_view_area_yroll, pos, total, visible, entry, true);
}

int16_t view_area_xroll(int pos, int total, int visible, int entry) {
  return roll_step(ID_view_area_xroll, pos, total, visible, entry, false);
}

}  // namespace vk
