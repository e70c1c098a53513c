// The program's state that every part of the engine reads: the main window, the installation
// directory, activation, pause and quit; with the error box and the traces. The shell sets it.
#pragma once
#include <cstdint>

#include "engine/rect.h"

namespace vk {

constexpr int DATA_DIR_LEN = 1024;

extern uintptr_t main_hwnd;          // non-zero while the main window exists
extern uintptr_t app_instance;       // the program itself; its resources are built in
extern char data_dir[DATA_DIR_LEN];  // installation directory, always ending in a separator
extern int app_active;
extern int app_inactive;
extern int app_paused;
extern int quit_flag;
extern RECT client_rect;

void error_box(const char* text);
// The error box when the program has a window system to show it on: 1 when shown, 0 for a tool
// that runs without one (the data kit, the lists), which then reports the error its own way.
int error_box_shown(const char* text);
// One line of the game's own text (Shift-JIS, printf-formatted) on the standard output, in the
// UTF-8 the host's terminal reads; a newline at the end of the format is not doubled.
void terminal_line(const char* format, ...) __attribute__((format(printf, 1, 2)));
void debug_trace(const char* format, ...);
void restore_trace(const char* text);

}  // namespace vk
