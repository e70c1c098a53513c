#include "engine/input.h"

namespace vk {

int btn_left_press = 0;
int btn_left_release = 0;
int btn_right_press = 0;
int btn_right_release = 0;
POINT mouse_pos = {-1, -1};

// Latching and the mouse device arrive with the input layer.
void mouse_poll() {}
void mouse_bounds_check() {}
void di_mouse_sync() {}

}  // namespace vk
