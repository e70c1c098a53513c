/*
 * Loads a kit map, gives the player the first side with a nation and no controller, empties that
 * side, and then drives one set-up screen frame by frame. open stores the screen and runs its
 * first frame. frame wraps each call in step_push and step_pop, and the pop tells whether the
 * screen finished. rest, click and dismiss latch the mouse and call frame.
 */
#include "setup_fixture.h"

#include <cstdlib>
#include <cstring>

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "engine/surface.h"
#include "engine/video.h"
#include "flow/base_data.h"
#include "flow/game_files.h"
#include "flow/map_init.h"
#include "flow/mode_loop.h"
#include "flow/save_files.h"
#include "flow/setup_menus.h"
#include "flow/title.h"
#include "harness/harness.h"
#include "mapview/map_view.h"
#include "toolkit/window_table.h"
#include "world/hex.h"
#include "world/options.h"
#include "world/plane_summary.h"
#include "world/world.h"

namespace setuptest {

using flowtest::run_step;

void SetupTest::SetUp() {
  WorldTest::SetUp();
  flowtest::kit_map_load();
  if (HasFatalFailure()) return;
  // Takes the lowest-numbered side with a nation and control 0. If no side qualifies, side_ stays
  // 0 and the assertion below stops the test.
  for (int s = 1; s <= vk::SIDE_COUNT && side_ == 0; ++s)
    if (vk::side_table[s - 1].nation != 0 && vk::side_table[s - 1].control == 0) side_ = s;
  ASSERT_NE(side_, 0);
  vk::side_table[side_ - 1].control = 1;
  vk::opt_block.player_side = static_cast<int8_t>(side_);
  vk::player_masks_update();
  vk::opt_block.view_flags &= static_cast<uint8_t>(~vk::VIEW_DETAIL);
  vk::app_active = 1;
  std::memset(&vk::roster_solo, 0, sizeof(vk::roster_solo));
  vk::roster_ptr = &vk::roster_solo;
  side_empty(side_);
  // The set-up main screen below: its map entries make the lowest level.
  vk::window_base = 0;
  vk::map_screen_rects_set(0);
  vk::map_pane_redraw();
  vk::sub_map_draw();
  harness::mouse_latch(300, 200, 0);
}

void SetupTest::TearDown() {
  vk::step_reset();
  vk::hex_marks_clear();
  WorldTest::TearDown();
}

void SetupTest::side_empty(int side) {
  vk::opt_block.player_side = static_cast<int8_t>(side);
  vk::side_clear();
  vk::side_bases_remove(side);
}

int SetupTest::kit_type(int n) {
  const int nation = vk::side_table[vk::opt_block.player_side - 1].nation;
  for (int t = 1; t <= vk::PLANE_TYPES; ++t) {
    const vk::plane_list_rec& p = vk::plane_list[t - 1];
    // n counts down only on this nation's types that have planes, so kit_type(1) gives the second
    // such type. The result is 0 when there are fewer than n + 1 such types.
    if (p.nation == nation && p.planes != 0 && n-- == 0) return t;
  }
  return 0;
}

void SetupTest::open(const std::function<int16_t()>& screen) {
  screen_ = screen;
  ended_ = false;
  frame();
}

bool SetupTest::frame() {
  if (ended_) return true;
  vk::run_again = 0;
  vk::step_push();
  result_ = screen_();
  // A nonzero pop means the screen finished. ended_ then makes any later frame return true at once
  // without running the screen.
  ended_ = vk::step_pop() != 0;
  return ended_;
}

bool SetupTest::rest(int x, int y, int frames) {
  harness::mouse_latch(x, y, 0);
  for (int i = 0; i < frames; ++i)
    if (frame()) return true;
  return false;
}

bool SetupTest::click(int x, int y, int buttons, int frames) {
  // Two frames of rest come before the press, and rest latches no buttons, so the press lasts
  // exactly one frame.
  if (rest(x, y, 2)) return true;
  harness::mouse_latch(x, y, buttons);
  if (frame()) return true;
  return rest(x, y, frames);
}

bool SetupTest::dismiss() {
  return click(320, 200, 2, 3);
}

int SetupTest::pixels(int x1, int y1, int x2, int y2, int colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (vk::draw_target->row(y)[x] == vk::BASE_COLOR_VALUES[colour & 15]) ++n;
  return n;
}

std::string SetupTest::last_text() {
  return vk::last_text;
}

void SetupTest::shot(const char* name) {
  vk::compose_and_present();
  const char* dir = std::getenv("VK_SETUP_SHOTS");
  if (!dir) return;
  const std::string path = std::string(dir) + "/" + name + ".png";
  game().backend().dump_frame(path.c_str());
}

}  // namespace setuptest
