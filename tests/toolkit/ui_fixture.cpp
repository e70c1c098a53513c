/*
 * Installs a data kit once per suite into a temporary directory, which all tests share through the
 * static dir and which is removed when the suite ends. Each test then clears shell, step, input,
 * sound and music state, points the backend and vk::data_dir at the kit, resets the night flag,
 * options and interface flags, and starts video. TearDown clears the window table before releasing
 * video and unsets the backend last.
 */
#include "ui_fixture.h"

#include <cstdio>

#include "datakit.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "engine/surface.h"
#include "engine/video.h"
#include "engine/video_setup.h"
#include "harness/harness.h"
#include "harness/kit_install.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"

namespace uitest {

std::string UiTest::dir;

void UiTest::SetUpTestSuite() {
  dir = harness::temp_dir("ui");
  datakit::Kit kit;
  kit.dir = dir;
  // A failed install stops the suite set-up and reports kit.error.
  ASSERT_TRUE(harness::kit_install(kit)) << kit.error;
}

void UiTest::TearDownTestSuite() {
  harness::remove_tree(dir);
}

void UiTest::SetUp() {
  vk::shell_state_clear();
  vk::step_reset();
  vk::input_state_clear();
  vk::sound_state_clear();
  vk::music_state_clear();
  vk::platform::backend_set(&backend);
  // snprintf cuts a directory longer than data_dir and always ends it with a terminator.
  std::snprintf(vk::data_dir, sizeof(vk::data_dir), "%s", dir.c_str());
  vk::dd_error_shown = 1;
  vk::night_flag = 0;
  vk::opt_block = vk::opt_rec{};
  vk::ui_flags = 0;
  vk::color_tables_init();
  ASSERT_EQ(vk::video_init(), 1);
  vk::app_active = 1;
  vk::window_table_state_clear();
}

void UiTest::TearDown() {
  vk::window_table_state_clear();
  vk::video_release();
  vk::dd_surfaces_release(1);
  vk::input_state_clear();
  // The backend is a member of the fixture and is destroyed with it, so the global pointer to it
  // is cleared here.
  vk::platform::backend_set(nullptr);
}

uint32_t UiTest::page(int x, int y) {
  return vk::draw_target->row(y)[x];
}

uint32_t UiTest::work(int x, int y) {
  return vk::work_surface->row(y)[x];
}

// The index is masked to its low four bits: colour(17) equals colour(1).
uint32_t UiTest::colour(int index) {
  return vk::BASE_COLOR_VALUES[index & 15];
}

void UiTest::mouse(int x, int y, int buttons) {
  harness::mouse_latch(x, y, buttons);
}

bool UiTest::frame(const std::function<void()>& routine) {
  return harness::step_frame(routine);
}

}  // namespace uitest
