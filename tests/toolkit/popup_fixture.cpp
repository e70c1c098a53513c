/*
 * Gives each pop-up test a fresh temporary directory, a headless backend, running video, an empty
 * window table and an empty save-under stack; TearDown undoes this and deletes the directory. The
 * backend's configuration stores the directory under its "dstpath" value, and the same directory
 * goes into vk::data_dir. The pixel helpers read and write vk::draw_target. The input helpers
 * latch a mouse state with mouse() and then run one step of a routine with frame(), so a test
 * always sets the mouse before the frame that should see it.
 */
#include "popup_fixture.h"

#include <cstdio>

#include "engine/input.h"
#include "engine/shell.h"
#include "engine/step.h"
#include "engine/video.h"
#include "engine/video_setup.h"
#include "harness/harness.h"
#include "toolkit/popup.h"
#include "toolkit/window_table.h"

namespace poptest {

void PopTest::SetUp() {
  harness::game_state_clear();
  dir = harness::temp_dir("ui");
  backend.config().set("SOFTWARE\\Quellbrook\\Velkora\\1.0", "dstpath", dir);
  vk::platform::backend_set(&backend);
  std::snprintf(vk::data_dir, sizeof(vk::data_dir), "%s", dir.c_str());
  // Set before video starts; the save-under tests read it back as 1 to show no draw reset it.
  vk::dd_error_shown = 1;
  vk::color_tables_init();
  // A fatal failure here returns from SetUp, and gtest then skips the test body but still calls
  // TearDown.
  ASSERT_EQ(vk::video_init(), 1);
  vk::app_active = 1;
  // Every entry starts as RECT_END, so table lookups find no live rectangle.
  for (vk::window_rect_rec& r : vk::window_table) r = vk::window_rect_rec{vk::RECT_END, 0, 0, 0};
  vk::window_base = 0;
  vk::menu_mouse_x = vk::menu_mouse_y = 0;
  vk::save_under_reset();
  // The first frame of a test sees a released mouse at the origin unless the test latches another.
  mouse(0, 0, 0);
}

void PopTest::TearDown() {
  vk::video_release();
  vk::dd_surfaces_release(1);
  vk::platform::backend_set(nullptr);
  vk::app_active = 0;
  vk::input_state_clear();
  vk::step_reset();
  vk::quit_flag = 0;
  harness::remove_tree(dir);
}

// Callers keep x within 0..639 and y within 0..399, the area page_pattern fills.
uint32_t PopTest::page(int x, int y) {
  return vk::draw_target->row(y)[x];
}

// Each pixel gets y * 640 + x + 1, so (300, 200) holds 128301 and no two pixels share a value.
void PopTest::page_pattern() {
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 640; ++x) vk::draw_target->row(y)[x] = pattern(x, y);
}

// An empty rectangle, where x1 >= x2 or y1 >= y2, checks no pixel and returns true.
bool PopTest::pattern_kept(int x1, int y1, int x2, int y2) {
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x)
      if (page(x, y) != pattern(x, y)) return false;
  return true;
}

void PopTest::mouse(int x, int y, int buttons) {
  harness::mouse_latch(x, y, buttons);
}

bool PopTest::frame(const std::function<void()>& routine) {
  return harness::step_frame(routine);
}

// Returns the 1-based frame on which the routine ended; a routine still running after max frames
// also returns max.
int PopTest::run(const std::function<void()>& routine, int max) {
  for (int i = 1; i <= max; ++i)
    if (frame(routine)) return i;
  return max;
}

// Each of the three frames can end the routine, and later frames are then not run.
bool PopTest::click(const std::function<void()>& routine, int x, int y, int buttons) {
  mouse(x, y, 0);
  if (frame(routine)) return true;
  mouse(x, y, buttons);
  if (frame(routine)) return true;
  mouse(x, y, 0);
  return frame(routine);
}

// An x1 of 1024 or more is taken as carrying RECT_NO_HILITE, which is removed before averaging;
// entry (102, 102, 118, 128) gives (110, 115).
void PopTest::centre(int entry, int& x, int& y) {
  const vk::window_rect_rec& r = vk::window_table[entry];
  int x1 = r.x1 >= 1024 ? r.x1 - vk::RECT_NO_HILITE : r.x1;
  x = (x1 + r.x2) / 2;
  y = (r.y1 + r.y2) / 2;
}

}  // namespace poptest
