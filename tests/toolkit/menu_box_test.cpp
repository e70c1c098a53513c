// Menu boxes and data windows: rows, clamping to the screen and the areas they save.
#include "popup_fixture.h"
#include "toolkit/popup.h"
#include "toolkit/window_table.h"

namespace {

using namespace vk;
using poptest::PopTest;

using MenuBox = PopTest;

TEST_F(MenuBox, WindowsAreKeptOnTheScreen) {
  struct Case {
    int col, y, width, height;
    int want_col, want_y;    // data_window_open
    int clamp_col, clamp_y;  // window_pos_clamp
  };
  // For width 10 and height 40, the furthest kept position is column 68 and y 344, so column 70
  // becomes 68 and y 380 becomes 344. Only window_pos_clamp raises negative values to 0.
  const Case cases[] = {
      {70, 100, 10, 40, 68, 100, 68, 100}, {67, 380, 10, 40, 67, 344, 67, 344},
      {67, 343, 10, 40, 67, 343, 67, 343},  // ends at 383: inside
      {68, 344, 10, 40, 68, 344, 68, 344},  // 68 + 10 = 78 is past 77 only by the frame
      {-3, -8, 10, 40, -3, -8, 0, 0},       // the data window does not raise negative values
  };
  for (const Case& c : cases) {
    int col = c.col, y = c.y;
    data_window_open(&col, &y, c.width, c.height, 1);
    EXPECT_EQ(col, c.want_col) << c.col << "," << c.y;
    EXPECT_EQ(y, c.want_y) << c.col << "," << c.y;
    data_window_close(col, y, c.width, c.height);
    col = c.col, y = c.y;
    window_pos_clamp(&col, &y, c.width, c.height);
    EXPECT_EQ(col, c.clamp_col) << c.col << "," << c.y;
    EXPECT_EQ(y, c.clamp_y) << c.col << "," << c.y;
  }
  // Each open was matched by a close, so the save stack is empty again.
  EXPECT_EQ(save_under_depth, 0);
}

TEST_F(MenuBox, DataWindowSavesItsFrameAndFillsIt) {
  page_pattern();
  int col = 10, y = 100;
  // The saved area starts at column 10 × 8 = 80 and reaches 80 + 20 × 8 + 16 = 256 on the right
  // and 100 + 50 + 16 = 166 at the bottom.
  data_window_open(&col, &y, 20, 50, 0x100 | 2);  // unmasked colour 2
  EXPECT_EQ(save_under_screen[0].left, 80);
  EXPECT_EQ(save_under_screen[0].right, 256);
  EXPECT_EQ(save_under_screen[0].bottom, 166);
  EXPECT_EQ(page(150, 130), colour(2));
  EXPECT_EQ(window_base, 0);  // no window level
  data_window_close(col, y, 20, 50);
  EXPECT_TRUE(pattern_kept(0, 0, 640, 400));
}

TEST_F(MenuBox, RowsAreNineteenPixelsApartInANewLevel) {
  window_rect_set(0, 0, 0, 639, 399);
  // The three rows start at x 10 × 8 + 7 = 87. Each is 18 pixels high, 19 apart from y 108, and
  // the rows are followed by RECT_END.
  menu_box_open(10, 100, 14, 3);
  EXPECT_EQ(window_base, 2);
  for (int i = 0; i < 3; ++i) {
    const window_rect_rec& r = window_table[window_base + i];
    EXPECT_EQ(r.x1, 87);
    EXPECT_EQ(r.x2, 10 * 8 + 14 * 8 + 9);
    EXPECT_EQ(r.y1, 108 + 19 * i);
    EXPECT_EQ(r.y2, 108 + 19 * i + 17);
  }
  EXPECT_EQ(window_table[window_base + 3].x1, RECT_END);
  EXPECT_EQ(page(150, 120), colour(1));
  menu_box_close(10, 100, 14, 3);
  EXPECT_EQ(window_base, 0);
  EXPECT_EQ(save_under_depth, 0);
}

TEST_F(MenuBox, PromptBoxGrowsUpwardsByItsLines) {
  // Two non-empty lines give a height of 40, and the saved area runs from 340 to 396.
  prompt_box_open("a", "b", "");
  EXPECT_EQ(prompt_box_height, 40);
  EXPECT_EQ(save_under_screen[0].top, 340);
  EXPECT_EQ(save_under_screen[0].bottom, 396);
  prompt_box_close();
  EXPECT_EQ(save_under_depth, 0);
}

}  // namespace
