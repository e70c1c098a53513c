// Mouse, modifier keys and the (unread) mouse device. The window procedure sets the button
// events; each frame latches them once, and the game reads the latched state.
#pragma once
#include <cstdint>

namespace vk {

struct POINT {
  int x, y;
};

// Button events, set by the window procedure and consumed by the next latch.
extern int btn_left_press;
extern int btn_left_release;
extern int btn_right_press;
extern int btn_right_release;
extern int mouse_left;  // latched states: 1 pressed, 0 released
extern int mouse_right;
extern POINT mouse_pos;  // client position of the last latch; (-1, -1) while inactive
extern int mouse_buttons;
extern int mouse_x;
extern int mouse_y;
extern int di_acquired;  // 1 while the mouse device is acquired

enum key_mod : int16_t { KEY_MOD_SHIFT = 0x01, KEY_MOD_CTRL = 0x10 };

void mouse_latch(POINT& out);  // consumes one pending event per button, then the cursor
void mouse_poll();             // latch the buttons and the cursor into mouse_pos
void mouse_bounds_check();     // buttons read released while the cursor is outside the window
void mouse_buttons_clear();
// The frame's latched mouse: bit 0 left, bit 1 right; (-1, -1) and 0 while inactive.
int16_t mouse_read(int16_t& x, int16_t& y);
int16_t key_mod_get();  // KEY_MOD_CTRL | KEY_MOD_SHIFT as held now

int di_init();  // creates the mouse device; 0 (after its message box) when that fails
void di_error_box(int code, const char* call);
void di_mouse_sync();  // acquire or release the mouse device with the activation
void di_release();

// Clears the input state as at program start.
void input_state_clear();

}  // namespace vk
