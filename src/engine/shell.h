// The application shell: start-up, the main window, the 40 ms tick, the message loop with its
// frame protocol, pause and shutdown. Everything runs on the main thread.
#pragma once
#include <cstdint>

#include "engine/app_state.h"

namespace vk {

constexpr int TICK_MS = 40;

extern int tick_timer_id;
extern int tick_flag;
extern int tick_countdown;
extern int run_again;
extern int video_ready;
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

// Clears the shell's state as at program start (tests and restarts of the harness).
void shell_state_clear();

}  // namespace vk
