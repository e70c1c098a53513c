// Clicks on the map entries and the drags that move the view: the view box over the sub pane
// and the main pane, and the map's scroll bars.
#include <gtest/gtest.h>

#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "mapview/view_origin.h"
#include "nav_fixture.h"
#include "toolkit/window_table.h"
#include "world/options.h"

namespace {

using navtest::mouse_set;
using navtest::step_frame;
using navtest::step_run;

// The entries are the main pane, the sub pane, the scale button, the horizontal and the vertical
// scroll bar, then the end marker; the scroll item numbers name entries 3 and 4 as the bars.
class ViewDrag : public navtest::NavTest {
 protected:
  void SetUp() override {
    NavTest::SetUp();
    // The five entries of a map screen.
    vk::window_base = 0;
    vk::window_rect_set(0, 144 + vk::RECT_NO_HILITE, 34, 631, 393);
    vk::window_rect_set(1, 3 + vk::RECT_NO_HILITE, 22, 124, 141);
    vk::window_rect_set(2, 132, 22, 139, 29);
    vk::window_rect_set(3, 145 + vk::RECT_NO_HILITE, 22, 630, 29);
    vk::window_rect_set(4, 132 + vk::RECT_NO_HILITE, 35, 139, 392);
    vk::window_rect_set(5, vk::RECT_END, 0, 0, 0);
    vk::map_hscroll_item = 3;
    vk::map_vscroll_item = 4;
  }
  static void origin_is(int x, int y) {
    EXPECT_EQ(vk::view_origin_x, x);
    EXPECT_EQ(vk::view_origin_y, y);
  }
};

TEST_F(ViewDrag, SubPaneDragInDetailScaleClampsTheOriginToTheLastView) {
  vk::opt_block.view_flags = vk::VIEW_DETAIL;
  mouse_set(30, 50, 1);
  auto click = [] { vk::map_select2(1); };
  // step_frame runs one frame and reports whether the routine finished; with the button held the
  // drag goes on.
  EXPECT_FALSE(step_frame(click));
  // The numbers fit two sub pane pixels per hex: (30 - 3) / 2 = 13 and (50 - 22) / 2 = 14, and the
  // box's corner sits at 4 + 2 * 13, 22 + 2 * 14.
  origin_is(13, 14);
  EXPECT_EQ(vk::view_box.x, 4 + 26);
  EXPECT_EQ(vk::view_box.y, 22 + 28);
  // To the lower right corner and beyond: the origin stops at (30, 30).
  mouse_set(124, 141, 1);
  EXPECT_FALSE(step_frame(click));
  origin_is(30, 30);
  mouse_set(200, 300, 1);
  EXPECT_FALSE(step_frame(click));
  // A point past the pane still clamps to 30, and (0, 0) clamps to the first hex.
  origin_is(30, 30);
  mouse_set(0, 0, 1);
  EXPECT_FALSE(step_frame(click));
  origin_is(0, 0);
  mouse_set(0, 0, 0);
  // Releasing the button ends the drag and keeps the last origin.
  EXPECT_TRUE(step_frame(click));
  origin_is(0, 0);
}

TEST_F(ViewDrag, MainPaneDragInWholeMapScaleMovesTheSubWindow) {
  mouse_set(631, 393, 1);
  auto drag = [] { vk::main_map_menu(); };
  EXPECT_FALSE(step_frame(drag));
  // At eight by six pixels per hex, (631, 393) lies on hex (60, 59), and the origin is held at
  // (53, 50).
  origin_is(53, 50);
  EXPECT_EQ(vk::view_box.x, 144 + 8 * 53);
  EXPECT_EQ(vk::view_box.y, 34 + 6 * 50);
  // Row 3 is odd: its hexes sit 4 pixels further right.
  mouse_set(144 + 8 * 10 + 3, 34 + 6 * 3, 1);
  EXPECT_FALSE(step_frame(drag));
  origin_is(9, 3);
  mouse_set(144 + 8 * 10 + 4, 34 + 6 * 3, 1);
  EXPECT_FALSE(step_frame(drag));
  origin_is(10, 3);
  mouse_set(144 + 8 * 10 + 4, 34 + 6 * 3, 0);
  EXPECT_TRUE(step_frame(drag));
  origin_is(10, 3);
}

TEST_F(ViewDrag, ScrollBarDragFollowsTheMouseWithinTheBarsRange) {
  auto xroll = [] { vk::map_select2(3); };
  // Detail scale: 30 hexes visible, so the origin runs 0-30.
  vk::opt_block.view_flags = vk::VIEW_DETAIL;
  mouse_set(145, 25, 1);
  EXPECT_FALSE(step_frame(xroll));
  mouse_set(630, 25, 1);
  EXPECT_FALSE(step_frame(xroll));
  // The bar's end stops the origin at 30, the last origin of a 30-hex detail view.
  origin_is(30, 0);
  mouse_set(145 + 200, 25, 1);
  EXPECT_FALSE(step_frame(xroll));
  origin_is(24, 0);
  mouse_set(145 + 200, 25, 0);
  EXPECT_TRUE(step_frame(xroll));
  origin_is(24, 0);

  // Whole-map scale: the sub window's 7 columns and 10 rows.
  vk::opt_block.view_flags = 0;
  auto yroll = [] { vk::map_select2(4); };
  mouse_set(135, 40, 1);
  EXPECT_FALSE(step_frame(yroll));
  mouse_set(135, 392, 1);
  EXPECT_FALSE(step_frame(yroll));
  // In whole-map scale the vertical bar's end stops at row 50 and the horizontal one at column 53.
  origin_is(24, 50);
  mouse_set(135, 392, 0);
  EXPECT_TRUE(step_frame(yroll));
  mouse_set(400, 25, 1);
  EXPECT_FALSE(step_frame(xroll));
  mouse_set(630, 25, 1);
  EXPECT_FALSE(step_frame(xroll));
  origin_is(53, 50);
  mouse_set(630, 25, 0);
  EXPECT_TRUE(step_frame(xroll));
}

TEST_F(ViewDrag, ScrollBarDragThatEndsWhereItBeganChangesNothing) {
  vk::view_origin_x = 12;
  vk::opt_block.view_flags = vk::VIEW_DETAIL;
  auto xroll = [] { vk::map_select2(3); };
  mouse_set(400, 25, 1);
  EXPECT_FALSE(step_frame(xroll));
  EXPECT_FALSE(step_frame(xroll));
  mouse_set(400, 25, 0);
  EXPECT_TRUE(step_frame(xroll));
  // Pressing at x 400 does not jump the origin to that point: only movement shifts it, so a drag
  // with none leaves 12.
  origin_is(12, 0);
}

TEST_F(ViewDrag, ScaleButtonTogglesAndOtherEntriesDoNothing) {
  vk::view_origin_x = 40;
  EXPECT_EQ(step_run([] { vk::map_select2(2); }), 1);
  EXPECT_EQ(vk::opt_block.view_flags, vk::VIEW_DETAIL);
  // Toggling into detail scale clamps the origin from 40 to 30.
  origin_is(30, 0);
  // A click left of the main pane's first column is off the map.
  vk::menu_mouse_x = 140;
  vk::menu_mouse_y = 100;
  mouse_set(140, 100, 1);
  EXPECT_EQ(step_run([] { vk::map_select2(0); }), 1);
  // In whole-map scale a click on the sub pane right of its window's seven columns picks nothing.
  vk::opt_block.view_flags = 0;
  vk::menu_mouse_x = 3 + 8 * 16 + 4;
  vk::menu_mouse_y = 60;
  EXPECT_EQ(step_run([] { vk::map_select2(1); }), 1);
  origin_is(30, 0);
  vk::opt_block.view_flags = vk::VIEW_DETAIL;
  // Entries 5, 9 and -1 match no map entry: each returns at once, leaving scale and origin as they
  // were.
  for (int entry : {5, 9, -1}) {
    EXPECT_EQ(step_run([entry] { vk::map_select2(entry); }), 1) << entry;
  }
  EXPECT_EQ(vk::opt_block.view_flags, vk::VIEW_DETAIL);
  origin_is(30, 0);
}

TEST_F(ViewDrag, ViewBoxShowsWhileAButtonIsHeld) {
  vk::opt_block.view_flags = vk::VIEW_DETAIL;
  vk::view_origin_x = 3;
  vk::view_origin_y = 4;
  EXPECT_EQ(step_run([] { vk::view_area_box(1); }), 1);
  // Detail scale puts the box at 4 + 2 * 3 and 22 + 2 * 4, 60 pixels square for 30 hexes.
  EXPECT_EQ(vk::view_box.x, 10);
  EXPECT_EQ(vk::view_box.y, 30);
  EXPECT_EQ(vk::view_box.w, 60);
  EXPECT_EQ(vk::view_box.h, 60);

  vk::opt_block.view_flags = 0;
  mouse_set(300, 200, 2);
  auto show = [] { vk::view_area_box(0); };
  EXPECT_FALSE(step_frame(show));
  // Whole-map scale places the box at 8 * 3 and 6 * 4 pixels into the main pane; it stays while
  // any button is held and ends when none is.
  EXPECT_EQ(vk::view_box.x, 144 + 24);
  EXPECT_EQ(vk::view_box.y, 34 + 24);
  EXPECT_EQ(vk::view_box.h, 59);
  EXPECT_FALSE(step_frame(show));
  mouse_set(300, 200, 0);
  EXPECT_TRUE(step_frame(show));
}

TEST_F(ViewDrag, ScrollBarOfNoEntryEndsAtOnce) {
  vk::window_rect_set(3, vk::RECT_END, 0, 0, 0);
  mouse_set(400, 25, 1);
  // With entry 3 ended and entry -1 given, both bar routines find no entry, return at once and
  // leave the origin at (0, 0).
  EXPECT_EQ(step_run([] { vk::view_map_xroll(30, 3); }), 1);
  EXPECT_EQ(step_run([] { vk::view_map_yroll(30, -1); }), 1);
  origin_is(0, 0);
}

}  // namespace
