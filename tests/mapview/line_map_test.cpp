// The line map on a small hand-made world: the precompute pass, the drawing programs' pieces
// and colours, buildings, markers, the row ends and the value stack.
#include <gtest/gtest.h>

#include "map_fixture.h"
#include "mapview/line_map.h"
#include "mapview/map_view.h"
#include "world/world.h"

namespace {

using uitest::CellModel;
using uitest::MapTest;
using uitest::SENTINEL;

constexpr int ALL = 0xFE;  // every feature

class LineMap : public MapTest {
 protected:
  static int dx(int hx, int hy) { return 144 + 16 * (hx - 2) + ((hy & 1) ? 8 : 0); }
  static int dy(int hy) { return 34 + 12 * (hy - 2); }
  static int wx(int hx, int hy) { return 144 + 8 * (hx - 2) + ((hy & 1) ? 4 : 0); }
  static int wy(int hy) { return 34 + 6 * (hy - 2); }
  static void precompute(int features) { vk::line_map_render(0, 0, 0, 0, 0, 0, features, 4); }
  static void detail(int features, int mode = vk::LINE_DETAIL_AREA) {
    vk::line_map_render(18, 34, 2, 2, 30, 30, features, mode);
  }
  static void whole(int features, int mode = vk::LINE_WHOLE_AREA) {
    vk::line_map_render(18, 34, 2, 2, 60, 60, features, mode);
  }
  static bool terrain_flag(int x, int y) {
    return vk::hex_flags[vk::map_index(x, y)] & vk::HEX_TERRAIN;
  }
  // A blank cell: black where the blank picture has no ink.
  static CellModel blank(bool big) {
    CellModel c(big ? 16 : 8, big ? 12 : 6);
    c.sprite(big ? 1178 : 970, 0);
    return c;
  }
  // A water field with a land coast on its west side.
  static void sea() {
    for (int y = 2; y < 62; ++y)
      for (int x = 30; x < 62; ++x) terrain(x, y, 6);
  }
};

TEST_F(LineMap, PrecomputeMarksTheHexesWhoseOutlinesDrawNothing) {
  sea();
  terrain(10, 10, 40);  // a building always draws
  terrain(12, 10, 1 | 0x40);
  vk::hex_flags[vk::map_index(5, 5)] = vk::HEX_TROOP | vk::HEX_CLOUD;
  vk::hex_flags[vk::map_index(40, 40)] = vk::HEX_TERRAIN | vk::HEX_MARK;
  precompute(ALL);
  EXPECT_TRUE(terrain_flag(5, 5));  // plain land
  EXPECT_EQ(vk::hex_flags[vk::map_index(5, 5)], vk::HEX_TROOP | vk::HEX_CLOUD | vk::HEX_TERRAIN);
  EXPECT_TRUE(terrain_flag(12, 10));   // a road does not count: its step is not in the program
  EXPECT_TRUE(terrain_flag(40, 40));   // open water
  EXPECT_FALSE(terrain_flag(30, 20));  // the coast
  EXPECT_FALSE(terrain_flag(10, 10));
  EXPECT_TRUE(terrain_flag(0, 0));  // the border rows: coast of the map's edge is land
  // Without the coast feature the coast hexes draw nothing too.
  precompute(ALL & ~vk::LINE_COAST);
  EXPECT_TRUE(terrain_flag(30, 20));
  EXPECT_TRUE(vk::hex_flags[vk::map_index(40, 40)] & vk::HEX_MARK);
  int marked = 0;
  for (uint8_t f : vk::hex_flags) marked += (f & vk::HEX_TERRAIN) != 0;
  EXPECT_EQ(marked, vk::MAP_CELLS - 1);  // all but the building
}

TEST_F(LineMap, CoastOutlinesAppearOnlyAfterThePrecomputeWithTheCoastOn) {
  sea();
  // Hex (30, 20), even row: land to the W, NW and SW.
  precompute(ALL & ~vk::LINE_COAST);
  detail(ALL);
  EXPECT_TRUE(blank(true).on_page(dx(30, 20), dy(20)));  // still marked as drawing nothing
  precompute(ALL);
  detail(ALL);
  CellModel c(16, 12);
  c.sprite(1178 + 0x31, 5);
  EXPECT_TRUE(c.on_page(dx(30, 20), dy(20)));
  // Whole-map scale, odd row 21: land to the W only.
  whole(ALL);
  CellModel w(8, 6);
  w.sprite(970 + 0x20, 5);
  EXPECT_TRUE(w.on_page(wx(30, 21), wy(21)));
  EXPECT_TRUE(blank(false).on_page(wx(40, 21), wy(21)));
}

TEST_F(LineMap, ProgramsComposeTheirPiecesInOrder) {
  // A plain hex with a road: only the road piece of its road neighbours (NW and E).
  terrain(10, 10, 1 | 0x40);
  terrain(9, 9, 1 | 0x40);
  terrain(11, 10, 1 | 0x40);
  // A mountain: hill outline towards the plain (W), mountain outline towards plain and hill (E).
  terrain(20, 20, 12);
  terrain(19, 20, 1);
  terrain(21, 20, 10);
  for (auto [x, y] : {std::pair{19, 19}, {20, 19}, {20, 21}, {19, 21}}) terrain(x, y, 13);
  // A coast hex with a road: the coast outline, then the road.
  sea();
  terrain(29, 30, 1 | 0x40);
  terrain(30, 30, 6 | 0x40);
  precompute(ALL);
  detail(ALL);
  CellModel c(16, 12);
  c.sprite(1114 + 0x14, 9);
  EXPECT_TRUE(c.on_page(dx(10, 10), dy(10)));
  c = CellModel(16, 12);
  c.sprite(1178 + 32, 6);
  c.sprite(1178 + 36);
  EXPECT_TRUE(c.on_page(dx(20, 20), dy(20)));
  c = CellModel(16, 12);
  c.sprite(1178 + 0x31, 5);  // land to the W, NW and SW
  c.sprite(1114 + 32);       // road to the W
  EXPECT_TRUE(c.on_page(dx(30, 30), dy(30)));

  whole(ALL);
  CellModel w(8, 6);
  w.sprite(906 + 0x14, 9);
  EXPECT_TRUE(w.on_page(wx(10, 10), wy(10)));
  w = CellModel(8, 6);
  w.sprite(970 + 32, 6);
  w.sprite(970 + 36);
  EXPECT_TRUE(w.on_page(wx(20, 20), wy(20)));

  // A feature switched off draws nothing of its step.
  whole(ALL & ~vk::LINE_ROADS);
  EXPECT_TRUE(blank(false).on_page(wx(10, 10), wy(10)));
  w = CellModel(8, 6);
  w.sprite(970 + 36, 2);
  whole(ALL & ~vk::LINE_HILLS);
  EXPECT_TRUE(w.on_page(wx(20, 20), wy(20)));
}

TEST_F(LineMap, BuildingsInTheirOwnersColours) {
  terrain(10, 10, 24 + 2);       // a neutral town
  terrain(12, 10, 24 + 8 + 1);   // a city of side 1
  terrain(14, 10, 24 + 24 + 6);  // an airport of side 3
  precompute(ALL);
  whole(ALL);
  CellModel w(8, 6);
  w.sprite(1034 + 3, 8);  // grey at whole-map scale
  EXPECT_TRUE(w.on_page(wx(10, 10), wy(10)));
  w = CellModel(8, 6);
  w.sprite(1034 + 2, 15);  // owned: white
  EXPECT_TRUE(w.on_page(wx(12, 10), wy(10)));
  detail(ALL);
  CellModel c(16, 12);
  c.sprite(1242 + 3, 8);
  EXPECT_TRUE(c.on_page(dx(10, 10), dy(10)));
  c = CellModel(16, 12);
  c.sprite(1242 + 2, 9);
  EXPECT_TRUE(c.on_page(dx(12, 10), dy(10)));
  c = CellModel(16, 12);
  c.sprite(1242 + 7, 4);
  EXPECT_TRUE(c.on_page(dx(14, 10), dy(10)));
  // Without the building feature: blank.
  detail(ALL & ~vk::LINE_BUILDINGS);
  EXPECT_TRUE(blank(true).on_page(dx(14, 10), dy(10)));
}

TEST_F(LineMap, MarkersOnBlankAndComposedCells) {
  troop_at(0, 2, 5, 10, 10, 0x01);
  base_at(0, 3, 20, 12, 10, 0x01);
  troop_at(1, 1, 8, 12, 10, 0x01);
  troop_at(2, 2, 6, 14, 10, 0x02);  // not seen
  precompute(ALL);
  detail(ALL);
  CellModel c = blank(true);
  c.sprite(473 + 5, 10);
  EXPECT_TRUE(c.on_page(dx(10, 10), dy(10)));
  c = blank(true);
  c.sprite(473 + 20, 12);
  c.sprite(473 + 8, 9);
  EXPECT_TRUE(c.on_page(dx(12, 10), dy(10)));
  EXPECT_TRUE(blank(true).on_page(dx(14, 10), dy(10)));
  whole(ALL);
  CellModel w = blank(false);
  w.sprite(521 + 8, 9);  // one marker: the topmost
  EXPECT_TRUE(w.on_page(wx(12, 10), wy(10)));
  // Mode bit 0x08: no markers.
  whole(ALL, vk::LINE_WHOLE_AREA | vk::LINE_NO_MARKERS);
  EXPECT_TRUE(blank(false).on_page(wx(12, 10), wy(10)));
}

TEST_F(LineMap, RowEndsFillTheAreaExactly) {
  terrain(62, 10, 40);  // the hex after an even row's last column
  terrain(1, 11, 40);   // the hex before an odd row's first column
  troop_at(0, 1, 5, 1, 13, 0x01);
  precompute(ALL);
  whole(ALL);
  EXPECT_EQ(drawn(144, 34, 631, 393), 488 * 360);
  EXPECT_EQ(drawn(0, 0, 143, 399) + drawn(632, 0, 639, 399) + drawn(144, 394, 631, 399), 0);
  for (int y = 34; y <= 393; ++y)
    for (int x = 628; x <= 631; ++x) ASSERT_EQ(px(x, y), 0u) << x << "," << y;
  CellModel w(8, 6);
  w.sprite(1034 + 1, 15);
  EXPECT_TRUE(w.on_page(624, wy(10), 0, 4));
  EXPECT_TRUE(w.on_page(144, wy(11), 4, 8));
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 4; ++i) ASSERT_EQ(px(144 + i, wy(13) + j), 0u);  // no marker on halves

  // Detail: the half cells carry markers; the area stops at the map's bottom row.
  page_fill(0, 0, 639, 399, SENTINEL);
  vk::line_map_render(18, 34, 2, 12, 30, 30, ALL, vk::LINE_DETAIL_AREA);
  CellModel c = blank(true);
  c.sprite(473 + 5, 9);
  EXPECT_TRUE(c.on_page(144, 34 + 12, 8, 16));
  page_fill(0, 0, 639, 399, SENTINEL);
  vk::line_map_render(18, 34, 2, 60, 30, 30, ALL, vk::LINE_DETAIL_AREA);
  EXPECT_EQ(drawn(144, 34, 631, 34 + 4 * 12 - 1), 488 * 48);
  EXPECT_EQ(drawn(0, 34 + 48, 639, 399), 0);
}

TEST_F(LineMap, ValueStackRefusesOverflowAndUnderflow) {
  vk::vstack_top = 0;
  vk::vstack_error = 0;
  precompute(ALL);
  whole(ALL);
  EXPECT_EQ(vk::vstack_top, 0);  // the renderer leaves it as it found it
  EXPECT_EQ(vk::vstack_error, 0);
  for (int i = 0; i < vk::VSTACK_SIZE; ++i) vk::vstack_push(i);
  EXPECT_EQ(vk::vstack_error, 0);
  vk::vstack_push(99);
  EXPECT_EQ(vk::vstack_error, 1);
  EXPECT_EQ(vk::vstack_top, vk::VSTACK_SIZE);
  int v = -1;
  vk::vstack_pop(&v);
  EXPECT_EQ(v, vk::VSTACK_SIZE - 1);
  vk::vstack_top = 0;
  vk::vstack_error = 0;
  v = -1;
  vk::vstack_pop(&v);
  EXPECT_EQ(vk::vstack_error, 1);
  EXPECT_EQ(v, -1);
  EXPECT_EQ(vk::vstack_top, 0);
  // A full stack does not stop the drawing.
  for (int i = 0; i < vk::VSTACK_SIZE; ++i) vk::vstack_push(i);
  whole(ALL);
  EXPECT_EQ(drawn(144, 34, 631, 393), 488 * 360);
  vk::vstack_top = 0;
  vk::vstack_error = 0;
}

}  // namespace
