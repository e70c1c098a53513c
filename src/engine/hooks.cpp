/*
 * Empty platform hooks: each void hook returns at once and ignores its arguments, and each int
 * hook returns 0 whatever it is given.
 */
#include "engine/hooks.h"

namespace vk {

void cursor_show_hook() {}
void cursor_hide_hook() {}
void cursor_move_hook(int, int) {}
void cursor_range_hook(int, int, int, int) {}
void mouse_speed_hook(int, int) {}
void key_flush_hook() {}
void beep_on_hook() {}
void beep_off_hook() {}
void palette_set_hook(const void*, int) {}
void palette_entry_hook(int, int, int, int) {}
void font_glyph_hook(int, void*, int) {}
void text_clear_hook() {}
void music_stop_hook() {}

int music_absent_hook() {
  return 0;
}

int buffer_base_hook(void*, int, int) {
  return 0;
}

int drive_empty_hook(int) {
  return 0;
}

int current_drive_hook() {
  return 0;
}

// Returns at once whatever the delay, so no wait happens.
void wait_delay(int) {}
void view_save_hook() {}

}  // namespace vk
