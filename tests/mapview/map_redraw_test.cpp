// The redraw entries of the panes: the four main-map modes, the composed whole-map line map,
// single hexes and the areas redrawn around a changed object.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sprite.h"
#include "engine/video.h"
#include "map_fixture.h"
#include "mapview/cell_redraw.h"
#include "mapview/line_map.h"
#include "mapview/map_view.h"
#include "mapview/tile_map.h"
#include "world/world.h"

namespace {

using uitest::MapTest;
using uitest::SENTINEL;

class Redraw : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    // Something to tell the renderers apart: a coast, a road and a mountain range.
    for (int y = 2; y < 62; ++y)
      for (int x = 2; x < 20; ++x) terrain(x, y, 6);
    for (int x = 22; x < 50; ++x) terrain(x, 30, 1 | 0x40);
    for (int y = 10; y < 20; ++y) terrain(30, y, 12);
    vk::line_map_render(0, 0, 0, 0, 0, 0, vk::opt_block.line_map_features, vk::LINE_PRECOMPUTE);
  }
  void TearDown() override {
    vk::redraw_whole_areas = false;
    MapTest::TearDown();
  }
  // The areas the clock's redraws stand for; the cells drawn in their place are proven equal to
  // them in cell_redraw_test.
  static void whole_areas() { vk::redraw_whole_areas = true; }
};

TEST_F(Redraw, MainMapDrawPicksTheRendererByScaleAndStyle) {
  vk::view_origin_x = 5;
  vk::view_origin_y = 8;
  struct Mode {
    uint8_t flags;
    void (*direct)();
  } modes[] = {{0, [] { vk::tile_area_whole_draw(18, 34, 2, 2, 60, 60, 0); }},
               {vk::VIEW_DETAIL, [] { vk::tile_area_detail_draw(18, 34, 7, 10, 30, 30, 0); }},
               {vk::VIEW_LINE_MAP, [] { vk::line_map_render(18, 34, 2, 2, 60, 60, 0x36, 2); }},
               {vk::VIEW_DETAIL | vk::VIEW_LINE_MAP,
                [] { vk::line_map_render(18, 34, 7, 10, 30, 30, 0x36, 0); }}};
  std::vector<std::vector<uint32_t>> seen;
  for (const Mode& m : modes) {
    page_fill(0, 0, 639, 399, SENTINEL);
    m.direct();
    std::vector<uint32_t> want = snapshot(144, 34, 631, 393);
    page_fill(0, 0, 639, 399, SENTINEL);
    vk::opt_block.view_flags = m.flags;
    vk::main_map_draw();
    EXPECT_EQ(snapshot(144, 34, 631, 393), want) << "view flags " << int(m.flags);
    EXPECT_EQ(drawn(0, 0, 143, 399) + drawn(632, 0, 639, 399), 0);
    for (const auto& s : seen) EXPECT_NE(s, want);
    seen.push_back(want);
  }
}

TEST_F(Redraw, PaneRedrawFillsTheWholeMapStripAndDrawsBothThumbs) {
  vk::map_pane_redraw();
  for (int y = 34; y <= 393; y += 17) EXPECT_EQ(px(629, y), vk::rgb(102, 102, 102)) << y;
  EXPECT_EQ(drawn(144, 34, 631, 393), 488 * 360);
  EXPECT_EQ(drawn(145, 22, 630, 29), 486 * 8);
  EXPECT_EQ(drawn(132, 35, 139, 392), 8 * 358);
}

TEST_F(Redraw, WholeMapLineMapIsComposedOnPage1AndCopied) {
  vk::opt_block.view_flags = vk::VIEW_LINE_MAP;
  vk::map_redraw();
  // The pane came over whole, the page around it is untouched, and page 1 holds the same.
  EXPECT_EQ(drawn(144, 34, 631, 393), 488 * 360);
  EXPECT_EQ(drawn(132, 34, 143, 393) + drawn(632, 34, 639, 393) + drawn(144, 394, 631, 399), 0);
  for (int y = 34; y <= 393; y += 7)
    for (int x = 144; x <= 631; x += 5) ASSERT_EQ(px(x, y, 1), px(x, y, 0));
  EXPECT_GT(drawn(4, 22, 123, 141), 0);  // the sub window first
  EXPECT_EQ(vk::draw_target, vk::lpBackBufferP0);
}

TEST_F(Redraw, SingleHexRedrawsMatchTheArea) {
  troop_at(0, 1, 5, 25, 31, 0x01);
  for (uint8_t flags : {uint8_t{0}, uint8_t{vk::VIEW_DETAIL}, uint8_t{vk::VIEW_LINE_MAP},
                        uint8_t{vk::VIEW_DETAIL | vk::VIEW_LINE_MAP}}) {
    vk::opt_block.view_flags = flags;
    vk::view_origin_x = 10;
    vk::view_origin_y = 20;
    vk::main_map_draw();
    std::vector<uint32_t> want = snapshot(144, 34, 631, 393);
    page_fill(144, 34, 631, 393, SENTINEL);
    for (int hy = 29; hy <= 33; ++hy)
      for (int hx = 22; hx <= 27; ++hx) vk::main_map_hex_draw(hx, hy);
    int same = 0, total = 0;
    std::vector<uint32_t> got = snapshot(144, 34, 631, 393);
    for (size_t i = 0; i < got.size(); ++i)
      if (got[i] != SENTINEL) {
        ++total;
        same += got[i] == want[i];
      }
    EXPECT_GT(total, 0) << int(flags);
    EXPECT_EQ(same, total) << "view flags " << int(flags);
  }
  // Hexes outside the view or the play area draw nothing.
  vk::opt_block.view_flags = vk::VIEW_DETAIL;
  page_fill(0, 0, 639, 399, SENTINEL);
  vk::main_map_hex_draw(11, 25);
  vk::main_map_hex_draw(42, 25);
  vk::main_map_hex_draw(20, 19);
  vk::opt_block.view_flags = 0;
  vk::main_map_hex_draw(1, 25);
  vk::main_map_hex_draw(25, 62);
  EXPECT_EQ(drawn(0, 0, 639, 399), 0);
}

// The area a changed object's hex is redrawn with on the detail line map.
TEST_F(Redraw, HexRefreshOnTheDetailLineMapCopiesTheAreaAroundTheHex) {
  vk::opt_block.view_flags = vk::VIEW_DETAIL | vk::VIEW_LINE_MAP;
  vk::view_origin_x = 0;
  vk::view_origin_y = 0;
  struct Case {
    int hx, hy, kind;
    uint8_t labels;
    int x0, y0, x1, y1;  // hexes redrawn, x1 and y1 excluded
  } cases[] = {
      {30, 28, 1, vk::SHOW_TROOP_NAMES, 23, 24, 32, 32},  // far from the origin: 7 left, 4 up
      {10, 10, 1, vk::SHOW_TROOP_NAMES, 9, 9, 17, 14},    // near it: from 1 left and 1 up
      {10, 10, 1, 0, 9, 9, 13, 12},                       // no names: 3 x 2
      {10, 10, 2, vk::SHOW_MISSILE_NAMES, 9, 9, 16, 14},
      {10, 10, 3, vk::SHOW_BASE_NAMES, 9, 9, 15, 14},
      {10, 10, 3, vk::SHOW_TROOP_NAMES, 9, 9, 13, 12},  // another kind's names do not count
      {2, 2, 1, 0, 2, 2, 5, 4},                         // cut to the view
  };
  for (const Case& c : cases) {
    page_fill(0, 0, 639, 399, SENTINEL);
    vk::opt_block.line_map_labels = c.labels;
    vk::map_hex_refresh(c.hx, c.hy, c.kind);
    const int col = 2 * (c.x0 - 2) + 18, width = std::min(2 * (c.x1 - c.x0) + 1, 79 - col);
    const int x1 = col * 8, x2 = (col + width) * 8 - 1;
    const int y1 = (c.y0 - 2) * 12 + 34, y2 = y1 + 12 * (c.y1 - c.y0) - 1;
    SCOPED_TRACE(testing::Message() << "hex " << c.hx << "," << c.hy << " kind " << c.kind);
    EXPECT_EQ(drawn(x1, y1, x2, y2), (x2 - x1 + 1) * (y2 - y1 + 1));
    EXPECT_EQ(drawn(0, 0, 639, 399), (x2 - x1 + 1) * (y2 - y1 + 1));
  }
  // The step's overlays stay in place: no frame is composed on the way.
  vk::overlay_reset();
  vk::overlay_box(10, 10, 20, 20, 15);
  vk::map_hex_refresh(10, 10, 1);
  EXPECT_EQ(vk::overlay_count, vk::OVERLAY_FIRST + 1);
  EXPECT_EQ(vk::draw_target, vk::lpBackBufferP0);
  vk::overlay_reset();
  // No hex: nothing.
  page_fill(0, 0, 639, 399, SENTINEL);
  vk::map_hex_refresh(-1, 10, 1);
  vk::map_hex_refresh(10, -1, 1);
  EXPECT_EQ(drawn(0, 0, 639, 399), 0);
}

TEST_F(Redraw, HexRefreshAtWholeMapScaleAlsoRedrawsTheSubWindow) {
  whole_areas();
  vk::view_origin_x = 20;
  vk::view_origin_y = 20;
  vk::map_hex_refresh(25, 25, 1);  // inside the sub window's reach
  EXPECT_EQ(drawn(144, 34, 631, 393), 8 * 6);
  EXPECT_EQ(drawn(4, 22, 123, 141), 10 * 12 * (7 * 16 + 8));
  page_fill(0, 0, 639, 399, SENTINEL);
  EXPECT_EQ(vk::sub_map_hex_draw(40, 25), -1);
  EXPECT_EQ(vk::sub_map_hex_draw(21, 33), 0);
  EXPECT_EQ(vk::sub_map_hex_draw(21, 34), -1);
  EXPECT_EQ(vk::sub_map_hex_draw(30, 33), 0);
  EXPECT_EQ(vk::sub_map_hex_draw(31, 25), -1);
  EXPECT_EQ(vk::sub_map_hex_draw(25, 19), -1);
}

TEST_F(Redraw, MoveRefreshOfSeenAndUnseenFlyers) {
  whole_areas();
  // Whole-map tile map, the old hex outside the sub window: the new one is drawn there.
  vk::view_origin_x = 20;
  vk::view_origin_y = 20;
  vk::map_move_refresh(40, 40, 30, 30, 1, 1);
  EXPECT_EQ(drawn(144, 34, 631, 393), 2 * 8 * 6);
  EXPECT_GT(drawn(4, 22, 123, 141), 0);
  // Not seen: only the old hex of a tile map; nothing on a line map.
  page_fill(0, 0, 639, 399, SENTINEL);
  vk::map_move_refresh(40, 40, 41, 40, 2, 0);
  EXPECT_EQ(drawn(0, 0, 639, 399), 8 * 6);
  EXPECT_EQ(drawn(144 + 8 * 38, 34 + 6 * 38, 151 + 8 * 38, 39 + 6 * 38), 8 * 6);
  page_fill(0, 0, 639, 399, SENTINEL);
  vk::opt_block.view_flags = vk::VIEW_LINE_MAP | vk::VIEW_DETAIL;
  vk::map_move_refresh(10, 10, 11, 10, 2, 0);
  EXPECT_EQ(drawn(0, 0, 639, 399), 0);
  // Seen on the detail line map: the area around the old hex.
  vk::view_origin_x = vk::view_origin_y = 0;
  vk::map_move_refresh(10, 10, 11, 10, 2, 1);
  EXPECT_EQ(drawn(0, 0, 639, 399), (2 * 4 + 1) * 8 * 3 * 12);
}

TEST_F(Redraw, CloudsRefreshSkipsTheLineMapAndTheSubMapOfTheDetailView) {
  whole_areas();
  vk::opt_block.view_flags = vk::VIEW_LINE_MAP;
  vk::map_clouds_refresh();
  EXPECT_EQ(drawn(144, 34, 631, 393), 0);
  EXPECT_GT(drawn(4, 22, 123, 141), 0);
  page_fill(0, 0, 639, 399, SENTINEL);
  vk::opt_block.view_flags = vk::VIEW_DETAIL;
  vk::map_clouds_refresh();
  EXPECT_EQ(drawn(144, 34, 631, 393), 488 * 360);
  EXPECT_EQ(drawn(0, 0, 143, 399), 0);
}

// The world asks for redraws also when it runs without a screen (the soak run, its tests).
TEST_F(Redraw, RequestsOfTheWorldWithoutAScreenDrawNothing) {
  vk::Surface* page = vk::draw_target;
  vk::draw_target = nullptr;
  vk::map_hex_refresh(10, 10, 1);
  vk::map_move_refresh(10, 10, 11, 10, 1, 1);
  vk::map_clouds_refresh();
  vk::main_map_hex_draw(10, 10);
  vk::draw_target = page;
  EXPECT_EQ(drawn(0, 0, 639, 399), 0);
  EXPECT_EQ(drawn(0, 0, 639, 399, 1), 0);
}

}  // namespace
