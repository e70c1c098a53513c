// The selection loop and the timed waits, driven frame by frame with the latched mouse.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "engine/step.h"
#include "toolkit/window_table.h"
#include "ui_fixture.h"
#include "world/game_loop.h"
#include "world/options.h"

namespace {

using uitest::UiTest;
using vk::item_table;

class WindowMenu : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    vk::window_rects_clear(0);
    vk::window_rect_set(0, 10, 10, 50, 30);
    vk::window_rect_set(1, 60, 10, 100, 30);
    vk::window_rect_set(2, vk::RECT_NO_HILITE + 10, 40, 100, 60);
    vk::item_set_text(0, "A", 2, 12, 15, 0);
    vk::item_set_text(1, "B", 8, 12, 15, 0);
  }
  // One frame of window_menu(-1) with the mouse at (x, y); true when it ended.
  bool menu(int x, int y, int buttons) {
    mouse(x, y, buttons);
    return frame([&] { result = vk::window_menu(-1); });
  }
  bool wait(int n, int x, int y, int buttons) {
    mouse(x, y, buttons);
    return frame([&] { result = vk::def_time_mouse_key(n); });
  }
  int clicks_heard() const { return backend.sound_call_count("voice_play", vk::sound_slots[1]); }
  int16_t result = -99;
};

TEST_F(WindowMenu, LeftClickOnAStillMouseChoosesTheHighlightedItem) {
  EXPECT_FALSE(menu(20, 20, 0));  // the mouse arrived: highlighted, buttons not looked at
  EXPECT_EQ(vk::menu_highlight, 0);
  EXPECT_EQ(item_table[0].lit, 1);
  EXPECT_FALSE(menu(70, 20, 1));  // moving: the click waits
  EXPECT_EQ(item_table[0].lit, 0);
  EXPECT_EQ(item_table[1].lit, 1);
  EXPECT_TRUE(menu(70, 20, 1));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(item_table[1].lit, 1);  // stays highlighted for the caller
  EXPECT_EQ(clicks_heard(), 1);
  EXPECT_EQ(vk::step_depth, 0);
}

TEST_F(WindowMenu, LeftClickOnEmptySpaceDoesNothing) {
  EXPECT_FALSE(menu(300, 300, 0));
  EXPECT_FALSE(menu(300, 300, 1));
  EXPECT_FALSE(menu(300, 300, 0));
  EXPECT_EQ(clicks_heard(), 0);
  EXPECT_FALSE(menu(30, 50, 0));  // the hit-only entry: answers, draws nothing
  EXPECT_EQ(item_table[2].lit, 0);
  EXPECT_TRUE(menu(30, 50, 1));
  EXPECT_EQ(result, 2);
}

TEST_F(WindowMenu, RightButtonCancelsAndBothButtonsAlsoBreak) {
  EXPECT_FALSE(menu(20, 20, 0));
  EXPECT_TRUE(menu(20, 20, 2));
  EXPECT_EQ(result, -1);
  EXPECT_EQ(item_table[0].lit, 0);  // drawn back
  EXPECT_EQ(vk::ui_flags & vk::UI_BREAK, 0);

  EXPECT_FALSE(menu(21, 20, 0));
  EXPECT_EQ(item_table[0].lit, 1);
  EXPECT_TRUE(menu(21, 20, 3));
  EXPECT_EQ(result, -1);
  EXPECT_EQ(item_table[0].lit, 0);
  EXPECT_NE(vk::ui_flags & vk::UI_BREAK, 0);

  // A right click anywhere, with nothing highlighted, cancels too.
  EXPECT_FALSE(menu(400, 300, 0));
  EXPECT_TRUE(menu(400, 300, 2));
  EXPECT_EQ(result, -1);
  EXPECT_EQ(clicks_heard(), 0);
}

TEST_F(WindowMenu, TheButtonThatOpenedTheMenuIsNotAChoice) {
  vk::menu_mouse_x = 20;
  vk::menu_mouse_y = 20;
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(menu(20, 20, 1));
  EXPECT_EQ(item_table[0].lit, 0);  // nothing highlighted while waiting
  EXPECT_FALSE(menu(20, 20, 0));    // released: highlight where the loop last saw the mouse
  EXPECT_EQ(item_table[0].lit, 1);
  EXPECT_TRUE(menu(20, 20, 1));
  EXPECT_EQ(result, 0);
}

TEST_F(WindowMenu, TheItemAlreadyHighlightedIsTakenOver) {
  vk::item_draw(1);
  vk::menu_mouse_x = 70;
  vk::menu_mouse_y = 20;
  mouse(70, 20, 1);
  EXPECT_FALSE(frame([&] { result = vk::window_menu(1); }));
  mouse(70, 20, 0);
  EXPECT_FALSE(frame([&] { result = vk::window_menu(1); }));
  EXPECT_EQ(item_table[1].lit, 1);  // not drawn twice
  mouse(70, 20, 1);
  EXPECT_TRUE(frame([&] { result = vk::window_menu(1); }));
  EXPECT_EQ(result, 1);
}

TEST_F(WindowMenu, AQuickClickCountsOnlyWhereTheMouseAlreadyRests) {
  // Press and release arriving between two frames, latched as the frame loop latches them.
  auto polled = [&](int x, int y, bool click) {
    backend.set_cursor(x, y);
    if (click) vk::btn_left_press = vk::btn_left_release = 1;
    vk::mouse_poll();
    return frame([&] { result = vk::window_menu(-1); });
  };
  EXPECT_FALSE(polled(20, 20, true));   // moved with the click: the press is seen moving
  EXPECT_FALSE(polled(20, 20, false));  // the release: nothing chosen
  EXPECT_EQ(vk::menu_highlight, 0);
  EXPECT_TRUE(polled(20, 20, true));  // a click on the still mouse
  EXPECT_EQ(result, 0);
}

TEST_F(WindowMenu, NoClickSoundWhenEffectsAreOff) {
  vk::opt_block.sound_flags = vk::SOUND_SE_OFF;
  EXPECT_FALSE(menu(20, 20, 0));
  EXPECT_TRUE(menu(20, 20, 1));
  EXPECT_EQ(clicks_heard(), 0);
  vk::opt_block.sound_flags = 0;
  vk::beep(1);  // the buzzer patterns make no sound
  vk::beep(3);
  EXPECT_EQ(clicks_heard(), 0);
}

TEST_F(WindowMenu, TimedWaitRunsOutAfterTenFramesPerUnit) {
  int frames = 0;
  while (!wait(10, 5, 5, 0)) ASSERT_LT(++frames, 1000);
  EXPECT_EQ(frames + 1, 100);
  EXPECT_EQ(result, 0);

  frames = 0;
  while (!wait(0, 5, 5, 0)) ASSERT_LT(++frames, 20000);
  EXPECT_EQ(frames + 1, 16384);
}

TEST_F(WindowMenu, TimedWaitAnswersOnTheReleaseWithTheButtonsPressed) {
  for (int buttons : {1, 2, 3}) {
    EXPECT_FALSE(wait(10, 5, 5, buttons));  // held from before: released first
    EXPECT_FALSE(wait(10, 5, 5, 0));
    EXPECT_FALSE(wait(10, 5, 5, buttons));                                // the press
    for (int i = 0; i < 300; ++i) ASSERT_FALSE(wait(10, 5, 5, buttons));  // held past the limit
    EXPECT_TRUE(wait(10, 5, 5, 0));
    EXPECT_EQ(result, buttons);
  }
}

TEST_F(WindowMenu, MouseKeyOffEndsInTheFirstFrameWithoutButtons) {
  mouse(0, 0, 2);
  EXPECT_FALSE(frame([] { vk::mouse_key_off(); }));
  mouse(0, 0, 0);
  EXPECT_TRUE(frame([] { vk::mouse_key_off(); }));
  // An inactive window reads no buttons.
  vk::app_active = 0;
  mouse(0, 0, 1);
  EXPECT_TRUE(frame([] { vk::mouse_key_off(); }));
}

}  // namespace
