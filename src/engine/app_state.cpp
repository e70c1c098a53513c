#include "engine/app_state.h"

#include "platform/backend.h"

namespace vk {

uintptr_t main_hwnd = 0;
uintptr_t app_instance = 1;
char data_dir[DATA_DIR_LEN];
int app_active = 0;
int app_inactive = 1;
int app_paused = 0;
int quit_flag = 0;
RECT client_rect = {0, 0, 0, 0};

void error_box(const char* text) {
  platform::backend().message_box(text, "err", platform::BOX_OK, main_hwnd != 0);
}

int error_box_shown(const char* text) {
  if (!platform::backend_present()) return 0;
  error_box(text);
  return 1;
}

void debug_trace(const char*, ...) {}
void restore_trace(const char*) {}

}  // namespace vk
