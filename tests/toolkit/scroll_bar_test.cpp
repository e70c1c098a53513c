// Scroll bars: the thumb's extent and place, and the drags of the thumb.
#include "popup_fixture.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"

namespace {

using namespace vk;
using poptest::PopTest;

using ScrollBar = PopTest;

TEST_F(ScrollBar, ThumbRunsFromPosToPosPlusExtent) {
  // Track of entry 3: x 100 to 110, y 50 to 350.
  window_rect_set(3, 100, 50, 110, 350);  // h 300
  struct Case {
    int pos, total, visible;
    int top, bottom;  // thumb rows, inclusive
  };
  // The thumb's top is 50 + pos * 300 / total: pos 10 of 30 gives 150, and ten visible rows give a
  // 100-row thumb ending at 250.
  const Case cases[] = {
      {0, 30, 10, 50, 150},
      {25, 30, 10, 300, 350},  // extent 5: to the end of the track
      {10, 30, 10, 150, 250},
      {0, 5, 10, 50, 350},  // fewer rows than the view: all of it
  };
  for (const Case& c : cases) {
    scroll_bar_v_draw(c.pos, c.total, c.visible, 3);
    // Column 105 lies inside the track; the thumb is colour 14 and the empty track colour 0.
    EXPECT_EQ(page(105, c.top), colour(14)) << c.pos;
    EXPECT_EQ(page(105, c.bottom), colour(14)) << c.pos;
    // The row just past the thumb is only checked while it still lies inside the track.
    if (c.top > 50) {
      EXPECT_EQ(page(105, c.top - 1), colour(0)) << c.pos;
    }
    if (c.bottom < 350) {
      EXPECT_EQ(page(105, c.bottom + 1), colour(0)) << c.pos;
    }
  }
}

TEST_F(ScrollBar, HorizontalThumbAndNothingForNoPosition) {
  // Width 200 with pos 2 of 4 and one visible puts the thumb at x 300 to 350.
  window_rect_set(4, 200 + RECT_NO_HILITE, 20, 400, 30);  // w 200, hit-only
  scroll_bar_h_draw(2, 4, 1, 4);
  EXPECT_EQ(page(299, 25), colour(0));
  EXPECT_EQ(page(300, 25), colour(14));
  EXPECT_EQ(page(350, 25), colour(14));
  EXPECT_EQ(page(351, 25), colour(0));
  // The pattern shows that a negative position and a zero total both leave the whole area around
  // the bar untouched.
  page_pattern();
  scroll_bar_h_draw(-1, 4, 1, 4);
  scroll_bar_h_draw(0, 0, 1, 4);
  EXPECT_TRUE(pattern_kept(190, 15, 410, 35));
}

TEST_F(ScrollBar, DragMovesTheThumbAndReleaseReportsThePosition) {
  window_rect_set(0, 100, 50, 110, 350);
  int16_t result = -9;
  // The routine runs once per frame as a child step; result changes only on the frame that ends
  // it.
  auto roll = [&] { result = view_area_yroll(0, 100, 10, 0); };
  menu_mouse_x = 105, menu_mouse_y = 60;
  mouse(105, 60, 1);
  EXPECT_FALSE(frame(roll));
  mouse(105, 200, 1);
  EXPECT_FALSE(frame(roll));
  // (150 * 100) / (30000 / 100 + 1) - 10 / 2 = 49 - 5
  EXPECT_EQ(page(105, 50 + 44 * 300 / 100), colour(14));
  // Past the track the position clamps to the last page, 100 - 10 = 90, which the release frame
  // returns; menu_mouse_y follows the mouse.
  mouse(105, 400, 1);  // past the end: the last page
  EXPECT_FALSE(frame(roll));
  mouse(105, 400, 0);
  EXPECT_TRUE(frame(roll));
  EXPECT_EQ(result, 90);
  EXPECT_EQ(menu_mouse_y, 400);
}

TEST_F(ScrollBar, ReleaseWhereTheDragStartedIsNoChange) {
  window_rect_set(0, 100 + RECT_NO_HILITE, 20, 400, 30);
  int16_t result = -9;
  auto roll = [&] { result = view_area_xroll(0, 50, 10, 0); };
  mouse(100, 25, 1);
  EXPECT_FALSE(frame(roll));
  mouse(300, 25, 1);
  EXPECT_FALSE(frame(roll));
  // Released where the drag began, the roll reports -1 rather than a position.
  mouse(100, 25, 1);  // back to the start
  EXPECT_FALSE(frame(roll));
  mouse(100, 25, 0);
  EXPECT_TRUE(frame(roll));
  EXPECT_EQ(result, -1);

  result = -9;
  // An unset entry ends on the first frame with -1; so does a total of zero.
  auto none = [&] { result = view_area_yroll(0, 50, 10, 7); };  // no such entry
  EXPECT_TRUE(frame(none));
  EXPECT_EQ(result, -1);
  auto empty = [&] { result = view_area_yroll(0, 0, 10, 0); };
  EXPECT_TRUE(frame(empty));
  EXPECT_EQ(result, -1);
}

}  // namespace
