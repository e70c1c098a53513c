/*
 * Defines the counters and the top routine declared in game_fakes.h, and supplies the game
 * routines the engine calls. engine_reset clears the engine's state and these fakes before it
 * installs the backend. shell_main opens a step for the shell and then runs whatever top_routine
 * the test has set. game_quit and hr_dat_load only count their calls: game_quit also sets
 * quit_flag, and hr_dat_load always reports success.
 */
#include "game_fakes.h"

#include "engine/engine_seam.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "engine/step.h"
#include "engine/utility.h"

namespace fakes {

std::function<void()> top_routine;
int game_quit_calls = 0;
int hr_dat_load_calls = 0;

void engine_reset(vk::platform::HeadlessBackend& backend, const char* dir) {
  vk::shell_state_clear();
  vk::step_reset();
  vk::input_state_clear();
  vk::sound_state_clear();
  vk::music_state_clear();
  vk::rand_seed = 0;
  top_routine = nullptr;
  game_quit_calls = 0;
  hr_dat_load_calls = 0;
  backend.config().clear();
  if (dir && *dir) backend.config().set("SOFTWARE\\Quellbrook\\Velkora\\1.0", "dstpath", dir);
  vk::platform::backend_set(&backend);
}

}  // namespace fakes

namespace vk {

void shell_main() {
  step_begin();
  step_enter(ID_shell_main);
  if (fakes::top_routine) fakes::top_routine();
}

void game_quit() {
  ++fakes::game_quit_calls;
  quit_flag = 1;
}

int hr_dat_load() {
  ++fakes::hr_dat_load_calls;
  return 1;
}

}  // namespace vk
