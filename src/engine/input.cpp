#include "engine/input.h"

#include "engine/app_state.h"
#include "platform/backend.h"

namespace vk {

int btn_left_press = 0;
int btn_left_release = 0;
int btn_right_press = 0;
int btn_right_release = 0;
int mouse_left = 0;
int mouse_right = 0;
POINT mouse_pos = {-1, -1};
int mouse_buttons = 0;
int mouse_x = 0;
int mouse_y = 0;
int di_acquired = 0;

namespace {

int di_created = 0;

// A press is consumed before a release, so a click whose press and release both arrive
// between two frames reads pressed on one latch and released on the next.
void latch_button(int& press, int& release, int& state) {
  if (press) {
    press = 0;
    state = 1;
  } else if (release) {
    release = 0;
    state = 0;
  }
}

}  // namespace

void input_state_clear() {
  btn_left_press = btn_left_release = btn_right_press = btn_right_release = 0;
  mouse_left = mouse_right = 0;
  mouse_pos = POINT{-1, -1};
  mouse_buttons = mouse_x = mouse_y = 0;
  di_acquired = 0;
  di_created = 0;
}

void mouse_latch(POINT& out) {
  latch_button(btn_left_press, btn_left_release, mouse_left);
  latch_button(btn_right_press, btn_right_release, mouse_right);
  platform::backend().cursor_pos(out.x, out.y);
}

void mouse_poll() {
  mouse_latch(mouse_pos);
}

// The bottom edge is 428, below the 400-pixel page, as the game has it.
void mouse_bounds_check() {
  if (mouse_pos.x < 0 || mouse_pos.y < 0 || mouse_pos.x > 640 || mouse_pos.y > 428)
    mouse_left = mouse_right = 0;
}

void mouse_buttons_clear() {
  mouse_left = mouse_right = 0;
}

// Reads what this frame latched rather than latching again: a second latch inside the frame
// would consume the release of a quick click together with its press and lose the click.
int16_t mouse_read(int16_t& x, int16_t& y) {
  if (!app_active) {
    x = y = -1;
    mouse_x = mouse_y = -1;
    return 0;
  }
  x = static_cast<int16_t>(mouse_pos.x);
  y = static_cast<int16_t>(mouse_pos.y);
  mouse_x = mouse_pos.x;
  mouse_y = mouse_pos.y;
  mouse_buttons = (mouse_left ? 1 : 0) | (mouse_right ? 2 : 0);
  return static_cast<int16_t>(mouse_buttons);
}

int16_t key_mod_get() {
  platform::Backend& b = platform::backend();
  int16_t r = 0;
  if (b.key_ctrl()) r |= KEY_MOD_CTRL;
  if (b.key_shift()) r |= KEY_MOD_SHIFT;
  return r;
}

int di_init() {
  static const char* const CALLS[] = {"DirectInputCreate", "CreateDevice", "SetDataFormat",
                                      "SetCooperativeLevel"};
  int failed = platform::backend().input_device_create();
  if (failed >= 1 && failed <= 4) {
    di_error_box(failed, CALLS[failed - 1]);
    return 0;
  }
  di_created = 1;
  di_acquired = 0;
  return 1;
}

void di_error_box(int, const char* call) {
  platform::backend().message_box(call, "DirectInput Sample", platform::BOX_OK, main_hwnd != 0);
}

void di_mouse_sync() {
  if (!di_created) return;
  if (!app_inactive && !di_acquired)
    di_acquired = 1;
  else if (app_inactive && di_acquired)
    di_acquired = 0;
}

void di_release() {
  di_created = 0;
  di_acquired = 0;
}

}  // namespace vk
