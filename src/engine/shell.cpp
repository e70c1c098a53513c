#include "engine/shell.h"

#include <cstring>
#include <string>

#include "engine/draw.h"
#include "engine/engine_seam.h"
#include "engine/input.h"
#include "engine/sheet_preload.h"
#include "engine/sound.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "engine/video.h"
#include "engine/video_setup.h"
#include "platform/backend.h"
#include "platform/paths.h"
#include "platform/startup_trace.h"

namespace vk {

int tick_timer_id = 0;
int tick_flag = 0;
int tick_countdown = 0;
int run_again = 0;
int video_ready = 0;
int steps_run = 0;

namespace {

constexpr const char* REGISTRY_KEY = "SOFTWARE\\Quellbrook\\Velkora\\1.0";
constexpr const char* PROGRAM_FILE = "Velkora.exe";
constexpr int TIMER_ID = 1;

uint64_t next_tick_ms = 0;
intptr_t quit_code = 0;

}  // namespace

void shell_state_clear() {
  main_hwnd = 0;
  std::memset(data_dir, 0, sizeof(data_dir));
  app_active = 0;
  app_inactive = 1;
  app_paused = 0;
  tick_timer_id = 0;
  tick_flag = 0;
  tick_countdown = 0;
  run_again = 0;
  video_ready = 0;
  quit_flag = 0;
  client_rect = RECT{0, 0, 0, 0};
  steps_run = 0;
  next_tick_ms = 0;
  quit_code = 0;
}

int install_path_read() {
  std::string value;
  platform::ConfigIni& cfg = platform::backend().config();
  bool ok = cfg.get(REGISTRY_KEY, "dstpath", value) && !value.empty() && value.size() < 260;
  if (ok) {
    if (value.back() != '/' && value.back() != '\\') value.push_back('/');
    std::memset(data_dir, 0, sizeof(data_dir));
    std::memcpy(data_dir, value.data(), value.size());
    char program[DATA_DIR_LEN + 64];
    ok = platform::path_resolve(data_dir, PROGRAM_FILE, program, sizeof(program)) &&
         platform::file_exists(program);
  }
  if (!ok) {
    platform::backend().message_box("レジストリ情報が不正です。\nインストールし直してください。",
                                    "", platform::BOX_OK, false);
    return 0;
  }
  return 1;
}

namespace {
// Set when start-up stopped because the game is already running: not a failure.
bool handed_to_other_instance = false;
}  // namespace

int main_window_create(int) {
  if (platform::backend().activate_existing_instance()) {
    handed_to_other_instance = true;
    return 0;
  }
  if (!platform::backend().window_create("Velkora")) return 0;
  main_hwnd = 1;
  window_centre();
  return 1;
}

// The sdl backend opens its window centred; the logical client area is the whole 640 x 400.
void window_centre() {
  client_rect = RECT{0, 0, platform::SCREEN_W, platform::SCREEN_H};
}

void main_window_destroy() {
  if (!main_hwnd) return;
  main_wnd_proc(platform::WM_DESTROY, 0, 0);
  platform::backend().window_destroy();
}

void tick_timer_proc(int timer_id) {
  if (timer_id != tick_timer_id) return;
  tick_flag = 1;
  if (tick_countdown > 0) --tick_countdown;
}

void tick_timer_poll() {
  if (!tick_timer_id) return;
  uint64_t now = platform::backend().now_ms();
  // A long stall (a modal box, a pause) does not make the countdown race through many ticks.
  if (now >= next_tick_ms + 1000) next_tick_ms = now - (now - next_tick_ms) % TICK_MS;
  while (now >= next_tick_ms) {
    tick_timer_proc(TIMER_ID);
    next_tick_ms += TICK_MS;
  }
}

int present_if_ready() {
  if (!video_ready) return 1;
  present();
  return 0;
}

void app_pause() {
  screen_images_save();
  app_paused = 1;
  debug_trace("**** PAUSE");
  platform::backend().window_invalidate();
}

void app_unpause() {
  if (!platform::backend().window_is_foreground()) return;
  app_paused = 0;
  debug_trace("**** UNPAUSE");
}

void game_step() {
  if (surfaces_lost()) return;
  overlay_reset();
  step_push();
  shell_main();
  if (!run_again) frame_compose();
  video_ready = 1;
  step_pop();
  ++steps_run;
}

void frame_tick() {
  if (!run_again && !tick_flag) return;
  tick_flag = 0;
  if (app_active) {
    mouse_poll();
    mouse_bounds_check();
  } else {
    mouse_pos = POINT{-1, -1};
  }
  run_again = 0;
  game_step();
  if (!run_again) present_if_ready();
}

int idle_frame() {
  if (surfaces_lost()) {
    if (!surfaces_restore()) {
      app_pause();
      return 0;
    }
  }
  frame_tick();
  return 1;
}

int shell_startup() {
  platform::startup_trace("main");
  if (!install_path_read()) return 0;
  // The sounds and the sheets are made while the window opens.
  sound_prepare();
  sheets_preload_begin();
  dd_devices_enum();
  if (!main_window_create(1)) return 0;
  platform::startup_trace("window");
  if (!video_init()) return 0;
  screen_images_create();
  tick_timer_id = TIMER_ID;
  next_tick_ms = platform::backend().now_ms() + TICK_MS;
  // The first frame is drawn at once rather than after a whole idle tick.
  tick_flag = 1;
  di_mouse_sync();
  color_tables_init();
  pens_create();
  hr_dat_load();
  platform::startup_trace("engine ready");
  return 1;
}

int message_loop_pass() {
  platform::Msg msg;
  platform::Backend& b = platform::backend();
  if (b.peek_message(msg)) {
    if (msg.message == platform::WM_QUIT) {
      quit_code = msg.wparam;
      return LOOP_QUIT;
    }
    main_wnd_proc(msg.message, msg.wparam, msg.lparam);
    return LOOP_MESSAGE;
  }
  if (app_paused) {
    b.wait_message(-1);
    return LOOP_WAITED;
  }
  tick_timer_poll();
  if (!run_again && !tick_flag) {
    // Nothing is due: give the processor back until the next tick or a message.
    uint64_t now = b.now_ms();
    b.wait_message(next_tick_ms > now ? static_cast<int>(next_tick_ms - now) : 0);
    return LOOP_WAITED;
  }
  idle_frame();
  if (quit_flag) main_window_destroy();
  return LOOP_FRAME;
}

int shell_shutdown() {
  screen_images_delete();
  if (tick_timer_id) tick_timer_id = 0;
  pens_delete();
  fonts_delete();
  return static_cast<int>(quit_code);
}

int WinMain() {
  handed_to_other_instance = false;
  if (!shell_startup()) {
    // Sheets decoded ahead for a start that did not get so far are given up.
    sheets_preload_end();
    // A window that was opened before a later step failed still goes away cleanly.
    if (main_hwnd) {
      main_hwnd = 0;
      platform::backend().window_destroy();
    }
    // A second start that raised the first window has done its job; any other stop is a failure
    // the caller of the program should see.
    return handed_to_other_instance ? 0 : 1;
  }
  while (message_loop_pass() != LOOP_QUIT) {
  }
  return shell_shutdown();
}

}  // namespace vk
