// Mouse, modifier keys, random numbers, paths and small utilities.
#pragma once

namespace vk {

struct POINT {
  int x, y;
};

// Button events, set by the window procedure and consumed by the next latch.
extern int btn_left_press;
extern int btn_left_release;
extern int btn_right_press;
extern int btn_right_release;
extern POINT mouse_pos;

void mouse_poll();          // latch the buttons and the cursor into mouse_pos
void mouse_bounds_check();  // buttons read released while the cursor is outside the window
void di_mouse_sync();       // acquire or release the mouse device with the activation

}  // namespace vk
