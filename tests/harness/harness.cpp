/*
 * Game's constructor clears the globals, installs the kit into a temporary folder, points the
 * registry's dstpath at it and installs the backend; the destructor undoes this in reverse.
 */
#include "harness/harness.h"

#include <gtest/gtest.h>

#include "datakit.h"
#include "engine/input.h"
#include "engine/step.h"
#include "harness/kit_install.h"

namespace harness {

Game::Game() {
  game_state_clear();
  dir_ = temp_dir("install");
  datakit::Kit kit;
  kit.dir = dir_;
  if (!kit_install(kit)) ADD_FAILURE() << "datakit: " << kit.error;
  backend_.config().set(drive::REGISTRY_KEY, "dstpath", dir_);
  vk::platform::backend_set(&backend_);
}

// A program still running gets up to 10000 passes to end before its backend is detached.
Game::~Game() {
  if (runner_.started() && !runner_.ended()) runner_.run_to_exit(10000);
  vk::platform::backend_set(nullptr);
  game_state_clear();
  remove_tree(dir_);
}

void mouse_latch(int x, int y, int buttons) {
  vk::mouse_pos = vk::POINT{x, y};
  vk::mouse_left = buttons & 1;
  vk::mouse_right = (buttons >> 1) & 1;
}

bool step_frame(const std::function<void()>& routine) {
  vk::step_push();
  routine();
  return vk::step_pop() != 0;
}

}  // namespace harness
