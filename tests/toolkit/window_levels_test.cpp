// The window table's rectangles, levels and hit test.
#include <gtest/gtest.h>

#include <string>

#include "engine/video.h"
#include "platform/sjis.h"
#include "toolkit/window_table.h"
#include "ui_fixture.h"

namespace {

using uitest::UiTest;
using vk::window_base;
using vk::window_rect_find;
using vk::window_rect_set;

class WindowLevels : public UiTest {};

TEST_F(WindowLevels, HitTestIsInclusiveFirstEntryWinsAndStopsAtTheEnd) {
  vk::window_rects_clear(0);
  window_rect_set(0, 10, 20, 30, 40);
  window_rect_set(1, 25, 35, 60, 70);  // overlaps entry 0 at (25-30, 35-40)
  window_rect_set(2, vk::RECT_NO_HILITE + 100, 100, 120, 110);
  // entry 3 is the end; entry 4 lies beyond it and cannot be hit
  window_rect_set(4, 200, 200, 210, 210);
  struct Case {
    int x, y, want;
  };
  const Case cases[] = {
      {10, 20, 0},
      {30, 40, 0},
      {31, 40, 1},
      {30, 41, 1},
      {9, 20, -1},
      {27, 37, 0},
      {60, 70, 1},
      {61, 70, -1},
      {100, 100, 2},
      {120, 110, 2},
      {99, 105, -1},
      {205, 205, -1},
      // the flag's own coordinates are not a rectangle
      {vk::RECT_NO_HILITE + 110, 105, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(window_rect_find(c.x, c.y), c.want) << c.x << "," << c.y;

  int x = -5, y = -5;
  vk::window_rect_pos_get(2, &x, &y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 100);
  vk::window_rect_pos_get(3, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST_F(WindowLevels, EntryOneHundredTwentyEightIsRefusedWithItsMessage) {
  vk::window_rects_clear(0);
  for (int i = 0; i < vk::WINDOW_ENTRIES; ++i) window_rect_set(i, i, 0, i, 5);
  testing::internal::CaptureStdout();
  window_rect_set(128, 0, 0, 639, 399);
  window_rect_set(-1, 0, 0, 639, 399);
  std::string out = testing::internal::GetCapturedStdout();
  // One line in the terminal's UTF-8 for each refused entry.
  const std::string line = vk::platform::sjis_to_utf8("ウインドウテーブルオーバー\n");
  EXPECT_EQ(out, line + line);
  // A full table has no end entry: the hit test stops at its last entry.
  EXPECT_EQ(window_rect_find(127, 3), 127);
  EXPECT_EQ(window_rect_find(300, 3), -1);
  EXPECT_EQ(vk::window_table[127].x1, 127);
}

TEST_F(WindowLevels, LevelsOpenAboveTheTerminatorAndCloseBackToTheLevelBelow) {
  vk::window_rects_clear(0);
  for (int i = 0; i < 5; ++i) window_rect_set(i, 0, 10 * i, 639, 10 * i + 9);
  vk::item_set_text(7, "old", 0, 0, 15, 0);
  vk::item_table[7].lit = 1;

  vk::window_level_push();
  EXPECT_EQ(window_base, 6);
  EXPECT_EQ(vk::item_table[7].type, vk::ITEM_NONE);
  EXPECT_EQ(vk::item_table[7].lit, 0);
  EXPECT_EQ(window_rect_find(5, 15), -1);  // the screen's own entries do not answer
  window_rect_set(window_base + 0, 100, 100, 200, 120);
  window_rect_set(window_base + 1, 100, 121, 200, 140);
  EXPECT_EQ(window_rect_find(150, 130), 1);

  vk::window_level_push();
  EXPECT_EQ(window_base, 9);
  window_rect_set(window_base, 300, 300, 320, 320);
  EXPECT_EQ(window_rect_find(310, 310), 0);
  EXPECT_EQ(window_rect_find(150, 130), -1);

  vk::window_level_pop();
  EXPECT_EQ(window_base, 6);
  EXPECT_EQ(window_rect_find(150, 130), 1);
  // The closed level is still in the table but beyond the terminator.
  EXPECT_EQ(vk::window_table[9].x1, 300);
  EXPECT_EQ(window_rect_find(310, 310), -1);

  vk::window_level_pop();
  EXPECT_EQ(window_base, 0);
  EXPECT_EQ(window_rect_find(5, 15), 1);
  vk::window_level_pop();  // nothing open above the screen
  EXPECT_EQ(window_base, 0);
}

TEST_F(WindowLevels, AnEmptyLevelClosesTogetherWithTheLevelOpenedOnIt) {
  vk::window_rects_clear(0);
  window_rect_set(0, 0, 0, 9, 9);
  vk::window_level_push();  // base 2
  window_rect_set(window_base, 20, 20, 29, 29);
  vk::window_level_push();  // base 4, left empty
  EXPECT_EQ(window_base, 4);
  vk::window_level_pop();  // closes alone
  EXPECT_EQ(window_base, 2);
  vk::window_level_push();  // base 4 again, left empty
  vk::window_level_push();  // base 5
  EXPECT_EQ(window_base, 5);
  window_rect_set(window_base, 40, 40, 49, 49);
  vk::window_level_pop();  // over both terminators: the empty level goes with it
  EXPECT_EQ(window_base, 2);
  EXPECT_EQ(window_rect_find(25, 25), 0);
}

TEST_F(WindowLevels, RectangleBoxesFillBothCorners) {
  vk::window_rects_clear(0);
  window_rect_set(0, 40, 50, 60, 70);
  window_rect_set(1, vk::RECT_NO_HILITE + 100, 50, 110, 60);
  vk::window_rect_box(0, 4, 0);
  EXPECT_EQ(page(40, 50), colour(4));
  EXPECT_EQ(page(60, 70), colour(4));
  EXPECT_NE(page(61, 70), colour(4));
  EXPECT_NE(page(60, 71), colour(4));
  vk::item_box(1, 2);  // the flag is masked off
  EXPECT_EQ(page(100, 50), colour(2));
  EXPECT_EQ(page(110, 60), colour(2));
  vk::window_rect_box(-1, 9, 0);  // nothing
  vk::window_rect_box(2, 9, 0);   // the end entry: nothing
  EXPECT_NE(page(0, 0), colour(9));
}

}  // namespace
