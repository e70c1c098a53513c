/*
 * Resets the world tables, step state, view options, player masks and toolbar to start values
 * before each test, with the mouse at the origin and no buttons held, and drives a step routine
 * through the harness one frame at a time.
 */
#include "nav_fixture.h"

#include "engine/input.h"
#include "engine/shell.h"
#include "engine/step.h"
#include "mapview/map_nav.h"
#include "mapview/view_origin.h"
#include "world/search.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace navtest {

void NavTest::SetUp() {
  vk::world_tables_clear();
  vk::step_reset();
  vk::opt_block.view_flags = 0;
  vk::opt_block.player_side = 0;
  vk::opt_block.map_options = 0;
  vk::view_origin_x = vk::view_origin_y = 0;
  vk::blink_on = 0;
  vk::toolbar_item = -1;
  vk::player_mask_seen = vk::player_mask_radar = vk::player_mask_both = 0;
  vk::app_active = 1;
  mouse_set(0, 0, 0);
}

void mouse_set(int x, int y, int buttons) {
  harness::mouse_latch(x, y, buttons);
}

bool step_frame(const std::function<void()>& routine) {
  return harness::step_frame(routine);
}

int step_run(const std::function<void()>& routine, int max_frames) {
  for (int i = 1; i <= max_frames; ++i) {
    // Frames count from 1, so a routine ending on its third frame returns 3; -1 comes only after
    // max_frames frames without an end.
    if (step_frame(routine)) return i;
  }
  return -1;
}

}  // namespace navtest
