// Hexes and pixels of the panes at both scales, re-centring and its scroll bars.
#include <gtest/gtest.h>

#include "map_fixture.h"
#include "mapview/map_view.h"
#include "toolkit/window_table.h"
#include "world/world.h"

namespace {

using uitest::MapTest;
using uitest::SENTINEL;

class Geometry : public MapTest {};

TEST_F(Geometry, HexesOutsideThePlayAreaAreRefusedWithoutMovingTheView) {
  for (uint8_t flags : {uint8_t{0}, uint8_t{vk::VIEW_DETAIL}}) {
    vk::opt_block.view_flags = flags;
    vk::view_origin_x = 4;
    vk::view_origin_y = 6;
    int x = -7, y = -7;
    for (auto [hx, hy] : {std::pair{1, 30}, {30, 62}, {62, 30}, {30, 1}, {-1, -1}}) {
      EXPECT_EQ(vk::hex_to_screen(hx, hy, &x, &y), -1) << hx << "," << hy;
    }
    EXPECT_EQ(vk::view_origin_x, 4);
    EXPECT_EQ(vk::view_origin_y, 6);
    EXPECT_EQ(x, -7);
    EXPECT_EQ(drawn(0, 0, 639, 399), 0);  // nothing was redrawn
  }
}

TEST_F(Geometry, DetailHexOutsideTheViewRecentresAndRedrawsTheMovedBarAndThePane) {
  vk::opt_block.view_flags = vk::VIEW_DETAIL;
  int x = 0, y = 0;
  ASSERT_EQ(vk::hex_to_screen(42, 10, &x, &y), 0);
  EXPECT_EQ(vk::view_origin_x, 27);
  EXPECT_EQ(vk::view_origin_y, 0);
  EXPECT_EQ(x, 13 * 16 + 152);  // view column 13
  EXPECT_EQ(y, 8 * 12 + 38);
  // The horizontal thumb was drawn (27 of 60, 30 visible), the vertical bar was not touched.
  const vk::window_rect_rec& h = vk::window_table[3];
  const int x1 = h.x1 & ~vk::RECT_NO_HILITE;
  const int thumb = x1 + 27 * (h.x2 - x1) / 60;
  EXPECT_EQ(px(thumb + 2, 25), vk::rgb(255, 255, 0));
  EXPECT_EQ(px(x1 + 2, 25), 0u);
  EXPECT_EQ(drawn(132, 35, 139, 392), 0);
  // The main pane was redrawn in full.
  EXPECT_EQ(drawn(144, 34, 631, 393), 488 * 360);

  // Odd rows are shifted half a hex; a hex in view needs no re-centring.
  ASSERT_EQ(vk::hex_to_screen(43, 11, &x, &y), 0);
  EXPECT_EQ(x, 14 * 16 + 152 + 8);
  EXPECT_EQ(y, 9 * 12 + 38);
  EXPECT_EQ(vk::view_origin_x, 27);
}

TEST_F(Geometry, WholeMapHexesMoveOnlyTheSubWindow) {
  vk::view_origin_x = 10;
  vk::view_origin_y = 20;
  int x = 0, y = 0;
  // The eighth column of the sub window (offset 7) counts as inside: no re-centring.
  ASSERT_EQ(vk::hex_to_screen(10 + 2 + 7, 20 + 2 + 3, &x, &y), 0);
  EXPECT_EQ(vk::view_origin_x, 10);
  EXPECT_EQ(vk::view_origin_y, 20);
  EXPECT_EQ(x, 19 * 8 + 136);  // odd row
  EXPECT_EQ(y, 25 * 6 + 24);
  EXPECT_EQ(drawn(0, 0, 639, 399), 0);
  // Column offset 8 does; the sub pane is redrawn, the main pane is not.
  ASSERT_EQ(vk::hex_to_screen(20, 24, &x, &y), 0);
  EXPECT_EQ(vk::view_origin_x, 15);
  EXPECT_EQ(vk::view_origin_y, 17);
  EXPECT_EQ(x, 20 * 8 + 132);
  EXPECT_EQ(drawn(144, 34, 631, 393), 0);
  EXPECT_GT(drawn(4, 22, 123, 141), 0);
}

TEST_F(Geometry, ViewCentreClampsAtBothScales) {
  struct Case {
    uint8_t flags;
    int hx, hy, ox, oy;
  } cases[] = {{0, 2, 2, 0, 0},
               {0, 61, 61, 53, 50},
               {0, 30, 30, 25, 23},
               {vk::VIEW_DETAIL, 2, 2, 0, 0},
               {vk::VIEW_DETAIL, 61, 61, 30, 30},
               {vk::VIEW_DETAIL, 30, 40, 15, 25}};
  for (const Case& c : cases) {
    vk::opt_block.view_flags = c.flags;
    vk::view_centre(c.hx, c.hy);
    EXPECT_EQ(vk::view_origin_x, c.ox) << c.hx << "," << c.hy;
    EXPECT_EQ(vk::view_origin_y, c.oy) << c.hx << "," << c.hy;
  }
}

TEST_F(Geometry, ViewCentreRedrawsThePaneOfTheDetailEvenWhenNothingMoved) {
  vk::view_centre(5, 7);  // whole-map scale, origin stays (0, 0)
  EXPECT_EQ(drawn(132, 35, 139, 392) + drawn(145, 22, 630, 29), 0);  // no bar redrawn
  EXPECT_GT(drawn(4, 22, 123, 141), 0);                              // the sub window
  EXPECT_EQ(drawn(144, 34, 631, 393), 0);
}

// A click at the reference point of every hex gives the hex back, at both scales and on both
// row parities; the sub window's cells the same.
TEST_F(Geometry, MouseRoundTripsEveryVisibleHex) {
  auto round_trip = [](int x0, int y0, int x1, int y1) {
    for (int hy = y0; hy <= y1; ++hy)
      for (int hx = x0; hx <= x1; ++hx) {
        int x, y, rx = -1, ry = -1;
        ASSERT_EQ(vk::hex_to_screen(hx, hy, &x, &y), 0);
        vk::menu_mouse_x = x;
        vk::menu_mouse_y = y;
        ASSERT_EQ(vk::mouse_to_hex(&rx, &ry), 0);
        ASSERT_EQ(rx, hx);
        ASSERT_EQ(ry, hy);
      }
  };
  vk::opt_block.view_flags = vk::VIEW_DETAIL;
  vk::view_origin_x = 7;
  vk::view_origin_y = 12;
  round_trip(9, 14, 38, 43);
  EXPECT_EQ(vk::view_origin_x, 7);
  vk::opt_block.view_flags = 0;
  round_trip(2, 2, 61, 61);

  vk::view_origin_x = 20;
  vk::view_origin_y = 31;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 7; ++c) {
      const int row = r + 31;
      vk::menu_mouse_x = 4 + 16 * c + ((row & 1) ? 8 : 0) + 8;
      vk::menu_mouse_y = 22 + 12 * r + 6;
      int rx = -1, ry = -1;
      ASSERT_EQ(vk::sub_mouse_to_hex(&rx, &ry), 0);
      EXPECT_EQ(rx, 20 + 2 + c);
      EXPECT_EQ(ry, 31 + 2 + r);
    }
}

TEST_F(Geometry, MouseLeftOrRightOfTheHexColumnsIsRefused) {
  int hx, hy;
  vk::opt_block.view_flags = vk::VIEW_DETAIL;
  // An odd row at dx 4 lies left of its first half-shifted hex; an even row there is hex 0.
  vk::menu_mouse_x = 144 + 4;
  vk::menu_mouse_y = 34 + 12 + 5;  // view row 1: hex row 3
  EXPECT_EQ(vk::mouse_to_hex(&hx, &hy), -1);
  vk::menu_mouse_y = 34 + 5;
  EXPECT_EQ(vk::mouse_to_hex(&hx, &hy), 0);
  EXPECT_EQ(hx, 2);
  vk::menu_mouse_x = 144 + 30 * 16 + 2;  // right of the 30th column of an even row
  EXPECT_EQ(vk::mouse_to_hex(&hx, &hy), -1);

  vk::opt_block.view_flags = 0;
  vk::menu_mouse_x = 144 + 2;
  vk::menu_mouse_y = 34 + 6 + 2;  // odd row
  EXPECT_EQ(vk::mouse_to_hex(&hx, &hy), -1);
  vk::menu_mouse_x = 144 + 60 * 8 + 1;  // even row: the half cell after the last column
  vk::menu_mouse_y = 34 + 2;
  EXPECT_EQ(vk::mouse_to_hex(&hx, &hy), -1);

  // The sub pane answers only at whole-map scale, and only over its seven columns.
  vk::menu_mouse_x = 3 + 7 * 16 + 2;
  vk::menu_mouse_y = 22 + 2;
  EXPECT_EQ(vk::sub_mouse_to_hex(&hx, &hy), -1);
  vk::menu_mouse_x = 3 + 2;
  vk::menu_mouse_y = 22 + 12 + 2;  // odd row: left of its first hex
  EXPECT_EQ(vk::sub_mouse_to_hex(&hx, &hy), -1);
  vk::opt_block.view_flags = vk::VIEW_DETAIL;
  vk::menu_mouse_y = 22 + 2;
  vk::menu_mouse_x = 3 + 20;
  EXPECT_EQ(vk::sub_mouse_to_hex(&hx, &hy), -1);
}

}  // namespace
