// The time input: a time of day in five-minute steps within one half day, set on a slider of
// one pixel a step or with the step buttons, confirmed by clicking the time.
#include <algorithm>

#include "engine/gamelib.h"
#include "engine/hooks.h"
#include "engine/input.h"
#include "engine/screen_numbers.h"
#include "engine/step.h"
#include "toolkit/number_input.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"

namespace vk {

namespace {

// A time picker on a pop-up window. Its value is counted in five-minute units, 288 to a day, and
// is split into a half day (base_hour) and a step from 0 to 143 within it. time_build draws the
// window in the first frame. Later frames run a small state machine. The menu state moves the step
// with the buttons or starts a drag. The drag state maps the mouse x to a step and redraws. The
// release state waits for slider_release before going back to the menu. Whenever step differs from
// drawn, step_show repaints the slider, the ticks and the time.
constexpr int STEPS = 144;  // twelve hours of five minutes
enum : int { TIME_MENU, TIME_DRAG, TIME_RELEASE };
// Relative indices: window_menu returns an index counted from the level opened in time_build, and
// base + E_* is the absolute entry.
enum : int { E_SLIDER, E_SLIDER_BOX, E_BACK, E_ON, E_TIME };

struct time_rec {
  int state;
  int col, x0, r;  // the window's column, the controls' left x and top
  int base;
  int base_hour;  // 6 by day, 18 by night
  // drawn is the step last painted, so the window is repainted only when step changes.
  int step, drawn;
  int16_t hilite;
  int x1, width;
  // -1 forces the first sample of a drag to be handled.
  int last_x;
};
time_rec ti;

void time_item_show() {
  int r2 = ti.r + 26;
  time_ampm_draw(ti.col + 7, r2 + 2, ti.step / 12 + ti.base_hour, ti.step % 12 * 5);
  // Registers the time text just drawn as the E_TIME item, so a click on it confirms.
  text_last_item_set(ti.base + E_TIME, 0);
}

void step_show() {
  slider_draw(ti.step, STEPS, ti.base + E_SLIDER);
  time_ticks_draw();
  time_item_show();
  ti.drawn = ti.step;
}

void time_build(int col, int y) {
  ti.col = col;
  ti.hilite = -1;
  // The pushed level makes ti.base the first entry of this window, matching the relative E_*
  // values.
  window_level_push();
  ti.base = window_base;
  window_save_under(col, y, 21, 62);
  frame_draw(col, y, 19, 39, 1);
  int x0 = col * 8 + 8;
  int r = y + 7;
  ti.x0 = x0;
  ti.r = r;
  int b = ti.base;
  // The slider is 144 px wide (x0 + 2 to x0 + 146), one pixel per step. RECT_NO_HILITE makes it
  // and its box hit-only.
  window_rect_set(b + E_SLIDER, x0 + 2 + RECT_NO_HILITE, r + 13, x0 + 146, r + 20);
  button_box_set(b + E_SLIDER_BOX, x0 + RECT_NO_HILITE, r, x0 + 148, r + 22);
  // One tick every 12 px, which is one hour. Ticks at 0, 6 and 12 hours are drawn from r + 10 and
  // are longer.
  for (int i = 0; i <= 12; ++i) {
    int x = x0 + 2 + 12 * i;
    line_draw(x, i % 6 == 0 ? r + 10 : r + 13, x, r + 20, 15);
  }
  text8_print(x0 + 2, r + 2, "6:00   12:00  5:00", 15);
  int r2 = r + 26;
  button_box_set(b + E_BACK, x0, r2, x0 + 32, r2 + 20);
  sprite_button_draw(col + 2, r2 + 2, BUTTON_BACK, 15);
  sprite_button_item_set(b + E_BACK);
  button_box_set(b + E_ON, x0 + 116, r2, x0 + 148, r2 + 20);
  sprite_button_draw(col + 17, r2 + 2, BUTTON_ON, 15);
  sprite_button_item_set(b + E_ON);
  window_rect_set(b + E_TIME, col * 8 + 48, r2, col * 8 + 118, r2 + 20);
  time_item_show();
  slider_draw(ti.step, STEPS, b + E_SLIDER);
  time_ticks_draw();
  ti.drawn = ti.step;
}

}  // namespace

void time_ticks_draw() {
  for (int i = 0; i <= 12; ++i) {
    int x = ti.x0 + 2 + 12 * i;
    line_draw(x, ti.r + 13, x, ti.r + 20, x <= slider_end_x ? 0 : 15);
  }
}

int16_t time_input(int col, int y, int time) {
  step_begin();
  if (step_enter(ID_time_input)) {
    // Example: 102 (8:30) takes the day branch, step 30. An input of 30 (2:30) becomes 318, step
    // 102, shown as 18 + 8 = 26:30.
    if (time > 288) time %= 288;
    if (time >= 72 && time < 216) {
      ti.base_hour = 6;
      ti.step = time - 72;
    } else {
      ti.base_hour = 18;
      if (time < 72) time += 288;
      ti.step = time - 216;
      if (ti.step > STEPS) ti.step -= STEPS;
    }
    // Only inputs below -72 get here.
    if (ti.step < 0) {
      beep(1);
      step_end();
      return -1;
    }
    time_build(col, y);
    ti.state = TIME_MENU;
  }
  int16_t mx, my;
  for (;;) {
    switch (ti.state) {
      case TIME_MENU: {
        if (ti.step != ti.drawn) step_show();
        step_push();
        int16_t r = window_menu(ti.hilite);
        // The menu has not answered yet, so return 0 and resume here in a later call.
        if (!step_pop()) return 0;
        if (r >= 0) ti.hilite = r;
        switch (r) {
          case E_SLIDER:
          case E_SLIDER_BOX:
            slider_grab(ti.base + E_SLIDER, &ti.x1, &ti.width);
            ti.last_x = -1;
            ti.state = TIME_DRAG;
            continue;
          case E_BACK:
            if (ti.step > 0) --ti.step;
            continue;
          case E_ON:
            if (ti.step + 1 < STEPS) ++ti.step;
            continue;
          case E_TIME:
            // The step is turned back into five-minute units. Step 30 by day gives (2 + 6) * 12 +
            // 6 = 102.
            return number_window_close(
                static_cast<int16_t>((ti.step / 12 + ti.base_hour) * 12 + ti.step % 12));
          case -1: return number_window_close(-1);
          default: continue;
        }
      }
      case TIME_DRAG:
        if (mouse_read(mx, my) == 0) {
          ti.state = TIME_RELEASE;
          continue;
        }
        if (mx != ti.last_x) {
          ti.last_x = mx;
          int at = slider_offset(mx, ti.x1, ti.width);
          // Example: with width 144 and at 72, the step is 72. The result is capped at 143, and a
          // zero width gives step 0.
          int s = ti.width > 0 ? std::min(at * STEPS / ti.width, STEPS - 1) : 0;
          if (s != ti.step) {
            ti.step = s;
            step_show();
          }
        }
        // Returns 0 each frame of the drag, so the caller comes back for the next mouse sample.
        return 0;
      default:
        if (!slider_release()) return 0;
        ti.state = TIME_MENU;
        continue;
    }
  }
}

}  // namespace vk
