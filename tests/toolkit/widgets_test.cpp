// Buttons, the command bar, the list window, the list pane and the choice box: their hot
// rectangles in the window table and the lines and boxes they draw.
#include <algorithm>
#include <string>

#include "mapview/map_bars.h"
#include "mapview/map_view.h"
#include "mapview/view_origin.h"
#include "popup_fixture.h"
#include "toolkit/popup.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"

namespace {

using namespace vk;
using poptest::PopTest;

using Widgets = PopTest;

::testing::AssertionResult rect_is(int entry, int x1, int y1, int x2, int y2) {
  const window_rect_rec& r = window_table[entry];
  if (r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "entry " << entry << " is (" << r.x1 << ", " << r.y1
                                       << ")-(" << r.x2 << ", " << r.y2 << ")";
}

TEST_F(Widgets, ButtonsAreInsetByTwoPixels) {
  button_frame_set(5, 100, 100, 120, 130);
  EXPECT_TRUE(rect_is(5, 102, 102, 118, 128));
  EXPECT_EQ(page(100, 100), colour(15));
  EXPECT_EQ(page(120, 130), colour(15));
  button_frame_set(6, 200 + RECT_NO_HILITE, 100, 220, 130);  // stays hit-only
  EXPECT_TRUE(rect_is(6, 202 + RECT_NO_HILITE, 102, 218, 128));
  EXPECT_EQ(page(200, 110), colour(15));

  page_pattern();
  button_box_set(-1, 300, 100, 320, 130);
  EXPECT_EQ(window_table[7].x1, RECT_END);
  EXPECT_EQ(page(310, 115), colour(0));
  EXPECT_EQ(page(300, 115), colour(15));
  EXPECT_EQ(page(321, 115), pattern(321, 115));
  button_box_set(7, 300, 100, 320, 130);
  EXPECT_TRUE(rect_is(7, 302, 102, 318, 128));
}

TEST_F(Widgets, CommandBarWithToolbarAndExit) {
  int16_t next = top_bar_build(0, 3, "MAP CAMP");
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(rect_is(k, 24 * k, 0, 24 * k + 22, 16));
  EXPECT_TRUE(rect_is(5, 144, 0, 176, 16));  // MAP at column 18
  EXPECT_TRUE(rect_is(6, 176, 0, 216, 16));  // CAMP at column 22
  EXPECT_TRUE(rect_is(7, 510, 0, 546, 16));
  EXPECT_TRUE(rect_is(8, 550 + RECT_NO_HILITE, 0, 638, 16));
  EXPECT_EQ(next, 9);
  EXPECT_EQ(next, top_bar_items(BAR_EXIT | BAR_TOOLS, "MAP CAMP"));  // what item enums count on
  EXPECT_EQ(page(140, 10), colour(8));                               // the grey bar
  EXPECT_EQ(page(600, 16), colour(8));
}

TEST_F(Widgets, CommandBarWords) {
  struct Case {
    const char* words;
    std::string lengths;  // of the words registered, in order
  };
  const Case cases[] = {
      {"A B C D E F G H I", "11111111"},  // a ninth word is ignored
      {"ABCDEFGHIJKL X", "a21"},          // cut after ten: the rest is the next word
      {"NEXT  CLR", "4"},                 // an empty word ends the list
      {"", ""},
  };
  for (const Case& c : cases) {
    for (window_rect_rec& r : window_table) r.x1 = RECT_END;
    int16_t next = top_bar_build(10, 0, c.words);
    EXPECT_EQ(next, 10 + static_cast<int>(c.lengths.size())) << c.words;
    EXPECT_EQ(next, 10 + top_bar_items(0, c.words)) << c.words;
    int col = 18;
    for (size_t i = 0; i < c.lengths.size(); ++i) {
      int n = c.lengths[i] == 'a' ? 10 : c.lengths[i] - '0';
      EXPECT_TRUE(rect_is(10 + static_cast<int>(i), col * 8, 0, col * 8 + n * 8 + 8, 16))
          << c.words;
      col += n + 1;
    }
  }
  // A word that begins with a full-width space holds its place without lighting up.
  top_bar_build(0, 0, "START 　　");
  EXPECT_TRUE(rect_is(1, 24 * 8 + RECT_NO_HILITE, 0, 24 * 8 + 40, 16));
}

TEST_F(Widgets, SpareListButtonsTrackAndRows) {
  window_rect_set(0, 0, 0, 639, 399);
  spare_list_open(20, 100, 43, 10);
  int b = window_base;
  EXPECT_EQ(b, 2);
  EXPECT_TRUE(rect_is(b + 1, 170, 110, 182, 125));
  EXPECT_TRUE(rect_is(b + 2, 170, 129, 182, 144));
  EXPECT_TRUE(rect_is(b + 0, 170 + RECT_NO_HILITE, 148, 182, 258));
  EXPECT_TRUE(rect_is(b + 3, 170, 262, 182, 277));
  EXPECT_TRUE(rect_is(b + 4, 170, 281, 182, 296));
  for (int i = 0; i < 10; ++i)
    EXPECT_TRUE(rect_is(b + 5 + i, 190, 108 + 19 * i, 20 * 8 + 43 * 8 + 33, 125 + 19 * i));
  EXPECT_EQ(window_table[b + 15].x1, RECT_END);
  spare_list_close(20, 100, 43, 10);
  EXPECT_EQ(window_base, 0);
  EXPECT_EQ(save_under_depth, 0);
}

TEST_F(Widgets, ListPaneRowsBetweenWhiteLines) {
  window_rect_set(0, 144 + RECT_NO_HILITE, 33, 631, 395);  // the main map pane
  window_rect_set(1, 0, 0, 10, 10);
  page_pattern();
  int16_t track = list_pane_open(3, 21);
  EXPECT_EQ(window_base, 3);
  EXPECT_EQ(track, window_base + 2);  // up, down, track
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(rect_is(track + 1 + i, 145, 36 + 21 * i, 630, 53 + 21 * i));
  EXPECT_EQ(window_table[track + 4].x1, RECT_END);
  EXPECT_EQ(page(300, 34), colour(0));  // no line above the first row
  EXPECT_EQ(page(145, 55), colour(15));
  EXPECT_EQ(page(629, 76), colour(15));
  EXPECT_EQ(page(300, 97), colour(15));  // the closing line
  EXPECT_EQ(page(630, 97), colour(0));   // lines end before x 630
  EXPECT_EQ(page(500, 300), colour(0));  // the pane is cleared
  EXPECT_EQ(page(143, 300), pattern(143, 300));
}

TEST_F(Widgets, ChoiceBoxTitleLineAndRows) {
  window_rect_set(0, 0, 0, 639, 399);
  page_pattern();
  choice_box_open(10, 100, 10, 2, "x");
  int b = window_base;
  EXPECT_TRUE(rect_is(b, 87, 128, 169, 145));
  EXPECT_TRUE(rect_is(b + 1, 87, 147, 169, 164));
  EXPECT_EQ(window_table[b + 2].x1, RECT_END);
  EXPECT_EQ(page(84, 126), colour(0));
  EXPECT_EQ(page(170, 126), colour(0));
  EXPECT_EQ(page(171, 126), pattern(171, 126));
  EXPECT_EQ(page(150, 140), colour(1));
  EXPECT_EQ(save_under_screen[0].right, 176);
  EXPECT_EQ(save_under_screen[0].bottom, 174);
  choice_box_close(10, 100, 10, 2);
  EXPECT_TRUE(pattern_kept(0, 0, 640, 400));
}

TEST_F(Widgets, WindowBesideAHexThatCannotBeShown) {
  int hx = 0, hy = 0, sc = 0, sy = 0, w = 20, h = 42;
  map_window_open(&hx, &hy, &sc, &sy, &w, &h, 1);
  EXPECT_EQ(hx, 30);
  EXPECT_EQ(hy, 150);
  EXPECT_EQ(sc, 30);
  EXPECT_EQ(sy, 150);
  EXPECT_EQ(w, 22);
  EXPECT_EQ(h, 58);
  popup_restore();
}

}  // namespace

namespace {

using namespace vk;
using MapWindow = poptest::PopTest;

TEST_F(MapWindow, TheWindowSitsBesideItsHexOnTheScreen) {
  struct Case {
    int hx, hy, width, height;
  };
  const Case cases[] = {{3, 3, 20, 42},   {12, 10, 20, 90},  {12, 10, 40, 42}, {30, 30, 22, 90},
                        {20, 2, 10, 126}, {25, 31, 20, 126}, {10, 10, 50, 42}};
  view_origin_x = view_origin_y = 0;
  page_pattern();
  for (const Case& c : cases) {
    int sx, sy;
    if (hex_to_screen(c.hx, c.hy, &sx, &sy) != 0) continue;  // out of this view
    // Bringing the hex into view may have redrawn a pane: the pattern goes down afresh.
    page_pattern();
    int hx = c.hx, hy = c.hy, sc = 0, sy2 = 0, w = c.width, h = c.height;
    map_window_open(&hx, &hy, &sc, &sy2, &w, &h, 1);
    int col = hx, top = hy;
    EXPECT_GE(col, 2) << c.hx << "," << c.hy;
    EXPECT_LE(col + c.width + 2, 80) << c.hx << "," << c.hy;
    EXPECT_GE(top, 20);
    EXPECT_LE(top + c.height, 384);
    // Left of a hex from x 300 on, else right of it, unless the screen's edge pushes it back.
    if (sx >= 300 && col > 2) {
      EXPECT_LT(col * 8, sx) << c.hx;
    } else if (sx < 300 && col != 78 - c.width) {
      EXPECT_GT(col * 8, sx) << c.hx;
    }
    // The saved rectangle covers the window and the hex the leader starts from.
    EXPECT_LE(sc * 8, std::min(sx, col * 8));
    EXPECT_GE((sc + w) * 8, std::max(sx, (col + c.width + 2) * 8));
    EXPECT_EQ(sy2, top);
    EXPECT_EQ(h, c.height + 15);
    popup_restore();
    EXPECT_TRUE(pattern_kept(0, 0, 640, 400)) << c.hx << "," << c.hy << " width " << c.width;
  }
  EXPECT_EQ(save_under_depth, 0);
}

}  // namespace
