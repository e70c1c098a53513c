// The selection loop over the top level of the window table, and the waits for the mouse that
// follow messages and reports.
#include "engine/hooks.h"
#include "engine/input.h"
#include "engine/step.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"

namespace vk {

namespace {

// Where window_menu stands.
enum menu_step : int16_t {
  MENU_RELEASE = 0,  // waiting for the buttons that opened it to be released
  MENU_FOLLOW = 1,   // the highlight follows the mouse until a click
};
menu_step menu_state = MENU_RELEASE;

// Where def_time_mouse_key stands.
enum wait_step : int16_t {
  WAIT_RELEASE = 0,  // waiting for the buttons held to be released
  WAIT_PRESS = 1,    // waiting for a press, or for its time to run out
  WAIT_UP = 2,       // waiting for the press to be released
};
// The wait: where it stands, the frames it waits at most and has waited, and the buttons of the
// press it ends with.
struct mouse_wait {
  wait_step state = WAIT_RELEASE;
  int limit = 0;
  int count = 0;
  int16_t buttons = 0;
};
mouse_wait mw{};

}  // namespace

void mouse_key_off() {
  step_begin();
  step_enter(ID_mouse_key_off);
  int16_t x, y;
  if (mouse_read(x, y) != 0) return;
  step_end();
  key_flush_hook();
}

int16_t window_menu(int first) {
  step_begin();
  if (step_enter(ID_window_menu)) {
    menu_highlight = static_cast<int16_t>(first);
    menu_state = MENU_RELEASE;
  }
  int16_t x, y;
  if (menu_state == MENU_RELEASE) {
    step_push();
    mouse_key_off();
    if (!step_pop()) return -1;
    mouse_read(x, y);
    // The highlight first goes where the loop last saw the mouse.
    menu_highlight = item_highlight_move(menu_highlight);
    key_flush_hook();
    cursor_show_hook();
    menu_state = MENU_FOLLOW;
  }
  int16_t buttons = mouse_read(x, y);
  if (x != menu_mouse_x || y != menu_mouse_y) {
    // A click is taken only once the mouse is still.
    menu_mouse_x = x;
    menu_mouse_y = y;
    menu_highlight = item_highlight_move(menu_highlight);
    return -1;
  }
  switch (buttons & 3) {
    case 1:
      if (menu_highlight == -1) return -1;
      cursor_hide_hook();
      beep(0);
      step_end();
      return menu_highlight;
    case 3: ui_flags |= UI_BREAK; [[fallthrough]];
    case 2:
      cursor_hide_hook();
      beep(1);
      if (menu_highlight != -1) item_draw(menu_highlight);
      menu_highlight = -1;
      step_end();
      return -1;
    default: return -1;
  }
}

int16_t def_time_mouse_key(int n) {
  step_begin();
  if (step_enter(ID_def_time_mouse_key)) {
    mw = mouse_wait{};
    mw.limit = n == 0 ? 16384 : n * 10;
  }
  int16_t x, y;
  if (mw.state == WAIT_RELEASE) {
    step_push();
    mouse_key_off();
    if (!step_pop()) return 0;
    mw.state = WAIT_PRESS;
  }
  int16_t buttons = mouse_read(x, y);
  if (mw.state == WAIT_PRESS) {
    if (buttons != 0) {
      mw.buttons = buttons;
      mw.state = WAIT_UP;
      return 0;
    }
    wait_delay(50);
    if (++mw.count >= mw.limit) {
      step_end();
      return 0;
    }
    return 0;
  }
  if (buttons != 0) return 0;
  step_end();
  return mw.buttons;
}

}  // namespace vk
