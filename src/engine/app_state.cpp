/*
 * Holds the engine-wide globals with their start values and sends errors and text out. Error boxes
 * go through the platform backend, terminal lines are changed from Shift-JIS to UTF-8 on standard
 * output, and both traces do nothing.
 */
#include "engine/app_state.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/backend.h"
#include "platform/sjis.h"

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

void terminal_line(const char* format, ...) {
  char line[1200];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof(line), format, args);
  va_end(args);
  // Every trailing newline is stripped so the one printf adds is the only one: "a\n\n" prints as
  // "a" and a single newline.
  size_t n = std::strlen(line);
  while (n > 0 && line[n - 1] == '\n') line[--n] = 0;
  std::printf("%s\n", platform::sjis_to_utf8(line).c_str());
  std::fflush(stdout);
}

void debug_trace(const char*, ...) {}
void restore_trace(const char*) {}

}  // namespace vk
