// Mouse latching, the button mask, the modifier keys and the mouse device.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input.h"
#include "engine/shell.h"
#include "engine/step.h"
#include "game_fakes.h"

namespace {

using namespace vk;
using platform::HeadlessBackend;

class InputTest : public ::testing::Test {
 protected:
  // SetUp resets the engine on the headless backend, marks the application active and puts the
  // cursor at (100, 50) before any step runs; tests that move the cursor do so before their own
  // frames.
  void SetUp() override {
    fakes::engine_reset(backend, "");
    app_active = 1;
    app_inactive = 0;
    backend.set_cursor(100, 50);
    // What the game reads inside each step.
    fakes::top_routine = [this] {
      int16_t x, y;
      reads.push_back(mouse_read(x, y));
      // A second read in the same step sees the same frame.
      int16_t x2, y2;
      reads_again.push_back(mouse_read(x2, y2));
      positions.push_back(POINT{x, y});
    };
  }
  // The top routine captures this fixture, so it is cleared before the fixture goes away, and the
  // backend is unset so no later test reaches this one's.
  void TearDown() override {
    fakes::top_routine = nullptr;
    platform::backend_set(nullptr);
  }
  // Setting tick_flag before frame_tick lets one step run, so each call appends exactly one entry
  // to reads, reads_again and positions.
  void frame() {
    tick_flag = 1;
    frame_tick();
  }
  // The window procedure's button messages.
  void send(uint32_t message) { main_wnd_proc(message, 0, 0); }

  HeadlessBackend backend;
  std::vector<int> reads, reads_again;
  std::vector<POINT> positions;
};

TEST_F(InputTest, ClicksBetweenFramesAreSeenOnceThenReleased) {
  struct Case {
    const char* name;
    std::vector<uint32_t> before_first;  // messages before frame 1
    std::vector<int> expect;             // mask read on frames 1-3
  };
  // Left reads as bit 1 and right as bit 2, so both together give 3. A press and release between
  // frames is latched and seen on frame 1 only, a held button stays on every frame, and a lone
  // release never shows.
  const Case cases[] = {
      {"left click within one frame",
       {platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP},
       {1, 0, 0}},
      {"right click within one frame",
       {platform::WM_RBUTTONDOWN, platform::WM_RBUTTONUP},
       {2, 0, 0}},
      {"double click counts as press",
       {platform::WM_LBUTTONDBLCLK, platform::WM_LBUTTONUP},
       {1, 0, 0}},
      {"both buttons clicked",
       {platform::WM_LBUTTONDOWN, platform::WM_RBUTTONDOWN, platform::WM_LBUTTONUP,
        platform::WM_RBUTTONUP},
       {3, 0, 0}},
      {"held left", {platform::WM_LBUTTONDOWN}, {1, 1, 1}},
      {"release alone", {platform::WM_LBUTTONUP}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared per case so a button latched or held by the previous case does not carry into this
    // one.
    input_state_clear();
    reads.clear();
    reads_again.clear();
    for (uint32_t m : c.before_first) send(m);
    for (int f = 0; f < 3; ++f) frame();
    EXPECT_EQ(reads, c.expect);
    // Equal to reads: a second read in the same step does not consume the latched press.
    EXPECT_EQ(reads_again, c.expect);
  }
}

TEST_F(InputTest, PositionAndInactiveWindow) {
  send(platform::WM_LBUTTONDOWN);
  frame();
  ASSERT_EQ(reads.size(), 1u);
  EXPECT_EQ(positions[0].x, 100);
  EXPECT_EQ(positions[0].y, 50);
  EXPECT_EQ(mouse_x, 100);
  EXPECT_EQ(mouse_buttons, 1);

  // Inactive: no position and no buttons, and the pending events are kept for later.
  main_wnd_proc(platform::WM_ACTIVATEAPP, 0, 0);
  send(platform::WM_RBUTTONDOWN);
  frame();
  EXPECT_EQ(reads[1], 0);
  EXPECT_EQ(positions[1].x, -1);
  EXPECT_EQ(positions[1].y, -1);
  EXPECT_EQ(mouse_pos.x, -1);
}

TEST_F(InputTest, PointerOutsideTheWindowReadsReleased) {
  struct Case {
    int x, y, expect;
  };
  // The pointer counts as inside for x from 0 to 640 and y from 0 to 428, both ends included:
  // (640, 428) reads 1, while (641, 10) and (10, 429) read 0.
  const Case cases[] = {{-1, 10, 0},   {10, -1, 0}, {641, 10, 0}, {10, 429, 0},
                        {640, 428, 1}, {0, 0, 1},   {10, 410, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    input_state_clear();
    reads.clear();
    backend.set_cursor(c.x, c.y);
    send(platform::WM_LBUTTONDOWN);
    frame();
    EXPECT_EQ(reads[0], c.expect);
  }
}

TEST_F(InputTest, ButtonsClearForgetsTheLatchedState) {
  send(platform::WM_LBUTTONDOWN);
  send(platform::WM_RBUTTONDOWN);
  // The poll latches both presses; the clear then drops them even though no button-up message ever
  // arrived.
  mouse_poll();
  mouse_buttons_clear();
  int16_t x, y;
  EXPECT_EQ(mouse_read(x, y), 0);
}

TEST_F(InputTest, ModifierKeys) {
  struct Case {
    bool ctrl, shift;
    int16_t expect;
  };
  const Case cases[] = {
      {false, false, 0}, {true, false, 0x10}, {false, true, 0x01}, {true, true, 0x11}};
  for (const Case& c : cases) {
    backend.set_keys(c.ctrl, c.shift);
    EXPECT_EQ(key_mod_get(), c.expect);
  }
}

TEST_F(InputTest, MouseDeviceFailuresNameTheCall) {
  const char* const calls[] = {"DirectInputCreate", "CreateDevice", "SetDataFormat",
                               "SetCooperativeLevel"};
  // Step n makes the nth of the four device calls fail: di_init returns 0 and shows exactly one
  // box naming that call, so step 3 gives "SetDataFormat".
  for (int step = 1; step <= 4; ++step) {
    backend.clear_boxes();
    backend.set_input_device_failure(step);
    EXPECT_EQ(di_init(), 0);
    ASSERT_EQ(backend.boxes().size(), 1u);
    EXPECT_EQ(backend.boxes()[0].text, calls[step - 1]);
    EXPECT_EQ(backend.boxes()[0].caption, "DirectInput Sample");
  }
}

TEST_F(InputTest, MouseDeviceFollowsActivation) {
  // A failure step of 0 fails none of the device calls, so di_init succeeds without a box.
  backend.set_input_device_failure(0);
  ASSERT_EQ(di_init(), 1);
  EXPECT_TRUE(backend.boxes().empty());
  di_mouse_sync();
  EXPECT_EQ(di_acquired, 1);
  // Deactivation releases the acquired mouse device, and wparam 1 acquires it again.
  main_wnd_proc(platform::WM_ACTIVATEAPP, 0, 0);
  EXPECT_EQ(di_acquired, 0);
  main_wnd_proc(platform::WM_ACTIVATEAPP, 1, 0);
  EXPECT_EQ(di_acquired, 1);
  di_release();
}

}  // namespace
