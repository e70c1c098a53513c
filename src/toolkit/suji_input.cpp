// The number input: a value between a minimum and a maximum, set on a slider, with buttons of
// one step and of a step a frame while held, confirmed with OK.
#include <algorithm>

#include "engine/gamelib.h"
#include "engine/hooks.h"
#include "engine/input.h"
#include "engine/screen_numbers.h"
#include "engine/step.h"
#include "toolkit/number_input.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"

namespace vk {

namespace {

// suji.state keeps the current state between frames. The routine returns after most frames and
// resumes in that state on the next call.
enum : int { SUJI_BUILD, SUJI_MENU, SUJI_DRAG, SUJI_RELEASE, SUJI_HOLD_DOWN, SUJI_HOLD_UP };
// Entries of the window, relative to its level.
enum : int { E_SLIDER, E_RUN_DOWN, E_DOWN, E_OK, E_UP, E_RUN_UP, E_FIELD };

// This is one shared record, so only one number input can be open at a time.
struct suji_rec {
  int state;
  int col, y, yp;  // the window, and the top of its controls below the title
  int base;        // the window's first entry
  uint16_t value, drawn, max, min;
  int16_t hilite;
  int x1, width;  // the slider while it is dragged
  int last_x;
};
suji_rec suji;

void value_show() {
  slider_draw(suji.value, suji.max, suji.base + E_SLIDER);
  // The background colour 1 in bits 8-11, together with TEXT_FILL, covers the old digits. drawn
  // records what is now on screen, so SUJI_MENU only redraws after a change.
  num_draw_wide(suji.col + 1, suji.yp + 9, suji.value, 5, TEXT_FILL, 0x10F);
  suji.drawn = suji.value;
}

void suji_build(int col, int y, uint16_t initial, uint16_t max, uint16_t min, const char* title) {
  // The initial value is clamped into min..max, and min wins if it exceeds max. For example,
  // initial 500, max 300 and min 10 give 300.
  suji.value = std::max(std::min(initial, max), min);
  suji.max = max;
  suji.min = min;
  suji.hilite = -1;
  bool titled = title && *title;
  int height = titled ? 80 : 60;
  // These tests keep the window on the page: a column past 67 becomes 68, and the box's bottom is
  // kept above y 384.
  if (col + 10 > 77)
    col = 68;
  else if (col < 0)
    col = 0;
  if (y + height >= 384)
    y = 384 - height;
  else if (y < 0)
    y = 0;
  suji.col = col;
  suji.y = y;
  window_level_push();
  suji.base = window_base;
  // The covered area is saved before anything is drawn, because number_window_close restores it
  // when the window closes.
  window_save_under(col, y, 12, height + 16);
  frame_draw(col, y, 10, height - 7, 1);
  int yp = y;
  if (titled) {
    text_put_centred(col + 1, y + 8, title, 10, TEXT_MENU, 15);
    line_draw(col * 8 + 4, y + 26, col * 8 + 91, y + 26, 0);
    yp = y + 20;
  }
  suji.yp = yp;
  int x = col * 8;
  int b = suji.base;
  box_fill_xy(x + 8, yp + 50, x + 88, yp + 66, 0);
  // Adding RECT_NO_HILITE marks the slider, and the field below, as hit-only. slider_draw and
  // slider_grab subtract it again.
  window_rect_set(b + E_SLIDER, x + 9 + RECT_NO_HILITE, yp + 51, x + 87, yp + 65);
  box_fill_xy(x + 8, yp + 28, x + 88, yp + 46, 0);
  // Entries 1-5 are five 16-px squares, in E_RUN_DOWN..E_RUN_UP order. They sit under the buttons
  // and OK drawn at columns 1, 3, 5, 7 and 9.
  for (int i = 0; i < 5; ++i)
    window_rect_set(b + 1 + i, x + 9 + 16 * i, yp + 29, x + 23 + 16 * i, yp + 45);
  sprite_button_draw(col + 1, yp + 29, BUTTON_FAST_BACK, 15);
  sprite_button_item_set(b + E_RUN_DOWN);
  sprite_button_draw(col + 3, yp + 29, BUTTON_BACK, 15);
  sprite_button_item_set(b + E_DOWN);
  text_put(col + 5, yp + 29, "OK", 0, 15);
  text_last_item_set(b + E_OK, 0);
  sprite_button_draw(col + 7, yp + 29, BUTTON_ON, 15);
  sprite_button_item_set(b + E_UP);
  sprite_button_draw(col + 9, yp + 29, BUTTON_FAST_ON, 15);
  sprite_button_item_set(b + E_RUN_UP);
  window_rect_set(b + E_FIELD, x + 9 + RECT_NO_HILITE, yp + 9, x + 87, yp + 25);
  num_draw_wide(col + 1, yp + 9, suji.value, 5, 0, 15);
  slider_draw(suji.value, suji.max, b + E_SLIDER);
  suji.drawn = suji.value;
}

}  // namespace

int16_t def_suji_input(int col, int y, uint16_t initial, uint16_t max, uint16_t min,
                       const char* title) {
  step_begin();
  // Only the first call of the step starts at SUJI_BUILD. Later calls resume the stored state, and
  // their position and range arguments are not used again.
  if (step_enter(ID_def_suji_input)) suji.state = SUJI_BUILD;
  int16_t mx, my, buttons;
  // Each continue moves to another state in the same frame. Each return 0 ends the frame, with the
  // routine still running.
  for (;;) {
    switch (suji.state) {
      case SUJI_BUILD:
        suji_build(col, y, initial, max, min, title);
        suji.state = SUJI_MENU;
        continue;
      case SUJI_MENU: {
        if (suji.value != suji.drawn) value_show();
        step_push();
        int16_t r = window_menu(suji.hilite);
        // window_menu runs as a child step. While it is unfinished, this returns and re-enters
        // here on the next frame.
        if (!step_pop()) return 0;
        if (r >= 0) suji.hilite = r;
        switch (r) {
          case E_SLIDER:
            slider_grab(suji.base + E_SLIDER, &suji.x1, &suji.width);
            // -1 matches no mouse x, so the first drag frame always sets the value from where the
            // click landed.
            suji.last_x = -1;  // the click itself sets the value
            suji.state = SUJI_DRAG;
            continue;
          case E_RUN_DOWN: suji.state = SUJI_HOLD_DOWN; continue;
          case E_DOWN:
            // A single step stops at the limit. The new value is drawn when the SUJI_MENU case
            // runs again.
            if (suji.value > suji.min) --suji.value;
            continue;
          case E_OK: return number_window_close(static_cast<int16_t>(suji.value));
          case E_UP:
            if (suji.value < suji.max) ++suji.value;
            continue;
          case E_RUN_UP: suji.state = SUJI_HOLD_UP; continue;
          case -1: return number_window_close(-1);
          default: continue;
        }
      }
      case SUJI_DRAG:
        buttons = mouse_read(mx, my);
        if (buttons == 0) {
          suji.state = SUJI_RELEASE;
          continue;
        }
        if (mx != suji.last_x) {
          suji.last_x = mx;
          int at = slider_offset(mx, suji.x1, suji.width);
          // The value is max * at / width + 1, then clamped to min..max. For example, max 100,
          // width 78 and at 39 give 51. At the right end the result is max + 1, which is clamped
          // to max.
          int v = suji.width > 0 ? suji.max * at / suji.width + 1 : suji.max;
          v = std::min<int>(std::max<int>(v, suji.min), suji.max);
          if (v != suji.value) {
            suji.value = static_cast<uint16_t>(v);
            value_show();
          }
        }
        // While the button is held, each frame reads the mouse once and then yields.
        return 0;
      case SUJI_RELEASE:
        if (!slider_release()) return 0;
        suji.state = SUJI_MENU;
        continue;
      default: {  // a button held: one step a frame
        bool down = suji.state == SUJI_HOLD_DOWN;
        buttons = mouse_read(mx, my);
        bool room = down ? suji.value > suji.min : suji.value < suji.max;
        // Only the left button alone (1) keeps the run going. Any other button state, or reaching
        // min or max, goes back to the menu.
        if (buttons != 1 || !room) {
          suji.state = SUJI_MENU;
          continue;
        }
        suji.value = static_cast<uint16_t>(down ? suji.value - 1 : suji.value + 1);
        value_show();
        return 0;
      }
    }
  }
}

}  // namespace vk
