// The horizontal slider of the number and time input, and the time read-out.
#include <algorithm>
#include <cstdio>

#include "engine/gamelib.h"
#include "engine/hooks.h"
#include "engine/step.h"
#include "toolkit/number_input.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"

namespace vk {

int16_t slider_end_x = 0;

void slider_draw(int value, int max, int entry) {
  // A max of 0 would divide below. A bad entry or the end marker draws nothing.
  if (max == 0 || entry < 0 || entry >= WINDOW_ENTRIES) return;
  const window_rect_rec& r = window_table[entry];
  if (r.x1 == RECT_END) return;
  int x1 = r.x1 >= 1024 ? r.x1 - RECT_NO_HILITE : r.x1;
  box_fill_xy(x1, r.y1, r.x2, r.y2, 0);
  // Counted in 32 bits: a large value times the slider's width does not fit 16.
  int32_t end = x1 + static_cast<int32_t>(static_cast<uint16_t>(value)) * (r.x2 - x1) /
                         static_cast<uint16_t>(max);
  // The fill grows from the left edge of the cleared track. For example, value 50, max 100 and
  // width 78 end it at x1+39.
  box_fill_xy(x1, r.y1, end, r.y2, 14);
  slider_end_x = static_cast<int16_t>(end);
}

void slider_grab(int entry, int* x1, int* width) {
  const window_rect_rec& s = window_table[entry];
  *x1 = s.x1 >= 1024 ? s.x1 - RECT_NO_HILITE : s.x1;
  *width = s.x2 - *x1;
  cursor_range_hook(*x1, s.y1, s.x2, s.y2);
  cursor_show_hook();
}

int slider_offset(int mouse_x, int x1, int width) {
  return std::clamp(mouse_x, x1, x1 + width) - x1;
}

bool slider_release() {
  // mouse_key_off runs as a child step. While step_pop reports it unfinished, this returns false
  // and must be called again on the next frame.
  step_push();
  mouse_key_off();
  if (!step_pop()) return false;
  cursor_range_hook(0, 0, 639, 399);
  return true;
}

int16_t number_window_close(int16_t result) {
  // The window level, its save-under area and the step are undone in the reverse of the order in
  // which they were built.
  window_level_pop();
  popup_restore();
  step_end();
  return result;
}

void time_ampm_format(char* out, int hour, int minute) {
  // For example, hour 25 becomes 1 and gives "AM 1:..". Hour 18 with minute 5 gives "PM 6:05",
  // which is 7 characters plus the NUL.
  if (hour > 23) hour -= 24;
  const char* half = "AM";
  if (hour >= 12) {
    half = "PM";
    hour -= 12;
  }
  std::snprintf(out, 8, "%s%2u:%02u", half, static_cast<unsigned>(hour) % 100u,
                static_cast<unsigned>(minute) % 100u);
}

void time_ampm_draw(int col, int y, int hour, int minute) {
  char text[8];
  time_ampm_format(text, hour, minute);
  // TEXT_FILL takes its background from bits 8-11 of the colour, which are 0 here.
  text_put(col, y, text, TEXT_FILL, 15);
}

}  // namespace vk
