// Stand-ins for the game routines the engine calls, so the engine's tests can script the top
// routine of every step.
#pragma once
#include <functional>

#include "platform/headless.h"

namespace fakes {

// What shell_main does in the running test; empty does nothing.
extern std::function<void()> top_routine;
extern int game_quit_calls;
extern int hr_dat_load_calls;

// Installs a headless backend with a registry value naming dir (or none when dir is empty),
// and clears the engine's globals.
void engine_reset(vk::platform::HeadlessBackend& backend, const char* dir);

}  // namespace fakes
