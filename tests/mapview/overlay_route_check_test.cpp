// The course check: the hexes of a straight line, the dots in each view, the time labels cut at
// the pane's right edge, and the screen that ends on a right click.
#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "engine/step.h"
#include "mapview/overlays.h"
#include "mapview/view_origin.h"
#include "overlay_fixture.h"
#include "toolkit/window_table.h"
#include "world/hex.h"
#include "world/options.h"

namespace {

using overlaytest::OverlayTest;

using OverlayRouteCheck = OverlayTest;

TEST_F(OverlayRouteCheck, HexOnLineIsTheWalkAfterTheStart) {
  struct Case {
    int hx, hy;
    int16_t result;
  } cases[] = {{10, 10, -1}, {12, 10, 0}, {15, 10, 0}, {16, 10, -1}, {12, 11, -1}};
  for (const Case& k : cases) {
    EXPECT_EQ(vk::hex_on_line(10, 10, 15, 10, k.hx, k.hy), k.result) << k.hx << "," << k.hy;
  }
  // Every hex of a slanted line is one step from the one before.
  int steps = 0;
  for (int y = 4; y <= 40; ++y)
    for (int x = 4; x <= 30; ++x)
      if (vk::hex_on_line(4, 4, 30, 40, x, y) == 0) ++steps;
  EXPECT_EQ(steps, vk::hex_distance(4, 4, 30, 40));
}

TEST_F(OverlayRouteCheck, DotsOnTheDetailPaneInTheLineMapsColour) {
  vk::route_line_draw(10, 10, 14, 10, 1);
  // The dot of (12, 10): column 2 * 12 + 14, y 12 * 10 + 8, on a square of colour 7.
  const int x = 8 * (2 * 12 + 14), y = 12 * 10 + 8;
  EXPECT_GT(count(x, y, x + 15, y + 11, 7), 0);
  // Not on the start hex.
  const int x0 = 8 * (2 * 10 + 14);
  EXPECT_EQ(count(x0, y, x0 + 15, y + 11, 7), 0);
  // The tile map draws them black, or white with the hex frame on.
  page_black();
  vk::opt_block.view_flags = vk::VIEW_DETAIL;
  vk::opt_block.map_options = vk::MAP_HEX_FRAME;
  vk::route_line_draw(10, 10, 14, 10, 1);
  EXPECT_GT(count(x, y, x + 15, y + 11, 15), 0);
}

TEST_F(OverlayRouteCheck, DotsOfTheWholeMapAndOfTheSubPanesWindow) {
  vk::opt_block.view_flags = vk::VIEW_LINE_MAP;
  vk::view_origin_x = 5, vk::view_origin_y = 4;
  // Whole-map main pane: (12, 10) at column 12 + 16, y 6 * 10 + 21; an odd row 4 px right.
  vk::route_dot_draw(12, 10, 0);
  EXPECT_GT(count(8 * 28, 81, 8 * 28 + 7, 88, 7), 0);
  vk::route_dot_draw(12, 11, 0);
  EXPECT_GT(count(8 * 28 + 4, 87, 8 * 28 + 11, 94, 7), 0);
  // Nothing outside the play area.
  page_black();
  vk::route_dot_draw(1, 10, 0);
  vk::route_dot_draw(12, 62, 0);
  EXPECT_EQ(count(0, 0, 639, 399, 7), 0);
  // The sub pane's window holds columns 7..13 and rows 6..15 of this origin; its dots keep the
  // tile colour (black without the hex frame, so white with it).
  vk::opt_block.map_options = vk::MAP_HEX_FRAME;
  vk::route_dot_draw(10, 8, 2);
  const int x = 8 * (2 * 5 - 4) + 4, y = 12 * 4 - 4;
  EXPECT_GT(count(x, y, x + 15, y + 11, 15), 0);
  page_black();
  vk::route_dot_draw(14, 8, 2);
  vk::route_dot_draw(10, 16, 2);
  EXPECT_EQ(count(0, 0, 639, 399, 15), 0) << "outside the window";
}

TEST_F(OverlayRouteCheck, SmallTimeLabelIsCutAtTheRightEdge) {
  // View column 28: on an even row all five characters fit, on an odd row the fifth would start
  // right of x 624 and is left out.
  vk::hex_time_draw(30, 10, 6 * 360);
  const int even_y = 40 + 12 * 8 - 2;
  const int even_x = 152 + 16 * 28 - 12;
  EXPECT_GT(count(even_x + 20, even_y, even_x + 27, even_y + 4, 15), 0) << "fifth character";
  vk::hex_time_draw(30, 11, 6 * 360);
  const int odd_y = 40 + 12 * 9 - 2;
  const int odd_x = even_x + 8;
  EXPECT_GT(count(odd_x + 15, odd_y, odd_x + 19, odd_y + 4, 15), 0) << "fourth character";
  EXPECT_EQ(count(odd_x + 24, odd_y, odd_x + 27, odd_y + 4, 15), 0) << "no fifth";
}

TEST_F(OverlayRouteCheck, RightClickEndsTheCheckAndClosesItsLevel) {
  const int16_t base = vk::window_base;
  navtest::mouse_set(300, 200, 0);
  EXPECT_FALSE(navtest::step_frame([] { vk::route_check_map(10, 10, 20, 15); }));
  EXPECT_GT(vk::window_base, base) << "a level of its own";
  EXPECT_NE(vk::window_table[vk::window_base].x1, vk::RECT_END) << "the main pane entry";
  bool ended = false;
  for (int i = 0; i < 20 && !ended; ++i) {
    navtest::mouse_set(300, 200, (i % 4 == 1) ? 2 : 0);
    ended = navtest::step_frame([] { vk::route_check_map(10, 10, 20, 15); });
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(vk::window_base, base);
}

}  // namespace
