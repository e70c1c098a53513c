// The application shell: start-up, the main window, the 40 ms tick, the message loop with its
// frame protocol, pause and shutdown. Everything runs on the main thread.
#pragma once
#include <cstdint>

namespace vk {

struct RECT {
  int32_t left, top, right, bottom;
};

constexpr int DATA_DIR_LEN = 1024;
constexpr int TICK_MS = 40;

extern uintptr_t main_hwnd;          // non-zero while the main window exists
extern uintptr_t app_instance;       // the program itself; its resources are built in
extern char data_dir[DATA_DIR_LEN];  // installation directory, always ending in a separator
extern int app_active;
extern int app_inactive;
extern int app_paused;
extern int tick_timer_id;
extern int tick_flag;
extern int tick_countdown;
extern int run_again;
extern int video_ready;
extern int quit_flag;
extern RECT client_rect;
// Game steps run since start-up; tools that drive the loop count frames by it.
extern int steps_run;

// The whole program: start-up, message loop, shutdown. Returns the exit code.
int WinMain();
// The three parts of WinMain, for drivers that run the loop themselves.
int shell_startup();  // 1 when the message loop may start
enum LoopPass { LOOP_QUIT = 0, LOOP_MESSAGE, LOOP_WAITED, LOOP_FRAME };
int message_loop_pass();  // one turn of the message loop
int shell_shutdown();     // what follows the loop; returns the exit code

int install_path_read();
int main_window_create(int show_command);
void window_centre();
void main_window_destroy();
int main_wnd_proc(uint32_t message, intptr_t wparam, intptr_t lparam);
void tick_timer_proc(int timer_id);
// Turns the steady clock into 40 ms ticks on the main thread.
void tick_timer_poll();
int idle_frame();
void frame_tick();
void game_step();
int present_if_ready();
void app_pause();
void app_unpause();
void error_box(const char* text);
// The error box when the program has a window system to show it on: 1 when shown, 0 for a tool
// that runs without one (the data kit, the lists), which then reports the error its own way.
int error_box_shown(const char* text);
void debug_trace(const char* format, ...);
void restore_trace(const char* text);

// Clears the shell's state as at program start (tests and restarts of the harness).
void shell_state_clear();

}  // namespace vk
