// The save-under stack: placement of the saved areas, the pixels put back in order, the depth
// limit of nine and the full surface.
#include "engine/gamelib.h"
#include "engine/shell.h"
#include "popup_fixture.h"
#include "toolkit/popup.h"

namespace {

using namespace vk;
using poptest::PopTest;

using SaveUnder = PopTest;

bool same(const RECT& r, int l, int t, int rt, int b) {
  return r.left == l && r.top == t && r.right == rt && r.bottom == b;
}

TEST_F(SaveUnder, AreasArePackedFromTheTopLeftCorner) {
  save_under_push(10, 50, 10, 100);  // 80 x 100
  EXPECT_TRUE(same(save_under_store[0], 0, 0, 80, 100));
  save_under_push(30, 60, 10, 100);  // the same size goes below the first
  EXPECT_TRUE(same(save_under_store[1], 0, 100, 80, 200));
  EXPECT_TRUE(same(save_under_screen[1], 240, 60, 320, 160));
  save_under_reset();

  save_under_push(0, 0, 10, 300);  // too tall to go below: to the right
  save_under_push(20, 10, 10, 300);
  EXPECT_TRUE(same(save_under_store[1], 80, 0, 160, 300));
  // A third of that size: below the first does not fit, to its right is taken, so it goes to
  // the right edge of the surface.
  save_under_push(40, 10, 10, 300);
  EXPECT_TRUE(same(save_under_store[2], 560, 0, 640, 300));
  EXPECT_EQ(save_under_depth, 3);
}

TEST_F(SaveUnder, NestedPopupsRestoreInReverseOrder) {
  page_pattern();
  save_under_push(10, 100, 20, 80);  // (80, 100)-(240, 180)
  box_fill_xy(80, 100, 239, 179, 1);
  save_under_push(20, 150, 20, 80);  // (160, 150)-(320, 230), over the first
  box_fill_xy(160, 150, 319, 229, 2);

  save_under_pop();
  // The inner area is back as the outer pop-up left it: its own blue, the pattern beside it.
  EXPECT_EQ(page(170, 160), colour(1));
  EXPECT_EQ(page(300, 200), pattern(300, 200));
  EXPECT_TRUE(pattern_kept(240, 180, 320, 230));
  save_under_pop();
  EXPECT_TRUE(pattern_kept(0, 0, 640, 400));
  EXPECT_EQ(save_under_depth, 0);
  save_under_pop();  // nothing saved: nothing happens
  EXPECT_TRUE(pattern_kept(0, 0, 640, 400));
}

TEST_F(SaveUnder, TheTenthSaveIsSkipped) {
  page_pattern();
  // Eight empty areas take no room; the ninth is a real one.
  for (int i = 0; i < 8; ++i) save_under_push(i, i, 0, 10);
  save_under_push(10, 100, 10, 50);  // (80, 100)-(160, 150)
  box_fill_xy(80, 100, 159, 149, 1);
  save_under_push(12, 110, 10, 50);  // the tenth: skipped
  EXPECT_EQ(save_under_depth, SAVE_UNDER_MAX);
  box_fill_xy(96, 110, 175, 159, 2);
  // The tenth pop-up's restore brings back the ninth area: the pattern under the ninth, the
  // tenth's drawing beside it.
  save_under_pop();
  EXPECT_TRUE(pattern_kept(80, 100, 160, 150));
  EXPECT_EQ(page(170, 155), colour(2));
  for (int i = 0; i < 9; ++i) save_under_pop();
  EXPECT_EQ(save_under_depth, 0);
  EXPECT_EQ(quit_flag, 0);
}

TEST_F(SaveUnder, SmallAreasFillTheCornersThenTheProgramEnds) {
  // Only the corners of the surface and of the blocking place are tried: seven areas of
  // 32 x 20 fit, the eighth finds no corner free.
  for (int i = 0; i < 7; ++i) save_under_push(0, 0, 4, 20);
  EXPECT_EQ(save_under_depth, 7);
  EXPECT_EQ(save_under_store[3].top, 380);
  EXPECT_EQ(save_under_store[4].left, 608);
  EXPECT_EQ(quit_flag, 0);
  save_under_push(0, 0, 4, 20);
  EXPECT_EQ(quit_flag, 1);
}

TEST_F(SaveUnder, AWindowPastThePageEdgeSavesWhatIsOnThePage) {
  page_pattern();
  save_under_push(76, 380, 10, 40);  // (608, 380)-(688, 420)
  EXPECT_TRUE(same(save_under_screen[0], 608, 380, 640, 400));
  box_fill_xy(608, 380, 639, 399, 3);
  save_under_pop();
  EXPECT_TRUE(pattern_kept(600, 370, 640, 400));
  EXPECT_EQ(dd_error_shown, 1);  // no blit was refused
}

TEST_F(SaveUnder, NoRoomLeftEndsTheProgram) {
  save_under_push(0, 0, 80, 400);
  EXPECT_EQ(quit_flag, 0);
  save_under_push(10, 10, 10, 10);
  EXPECT_EQ(quit_flag, 1);
  ASSERT_FALSE(backend.boxes().empty());
  EXPECT_EQ(backend.boxes().back().text, "sub error");
}

}  // namespace
