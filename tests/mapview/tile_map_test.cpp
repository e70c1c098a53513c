// Cells of the tile map on a small hand-made world, checked against what the engine's tile
// cache must hold for the layers each hex calls for; the row ends, and the blink lists.
#include <gtest/gtest.h>

#include "engine/shell.h"
#include "engine/sprite.h"
#include "map_fixture.h"
#include "mapview/map_view.h"
#include "mapview/tile_map.h"
#include "world/search.h"
#include "world/world.h"

namespace {

using uitest::CellModel;
using uitest::MapTest;
using uitest::SENTINEL;

class TileMap : public MapTest {
 protected:
  // Page position of a hex in the detail area drawn from (2, 2) at column 18, y 34.
  static int dx(int hx, int hy) { return 144 + 16 * (hx - 2) + ((hy & 1) ? 8 : 0); }
  static int dy(int hy) { return 34 + 12 * (hy - 2); }
  static int wx(int hx, int hy) { return 144 + 8 * (hx - 2) + ((hy & 1) ? 4 : 0); }
  static int wy(int hy) { return 34 + 6 * (hy - 2); }
  static void detail(int flags = 0) { vk::tile_area_detail_draw(18, 34, 2, 2, 30, 30, flags); }
  static void whole(int flags = 0) { vk::tile_area_whole_draw(18, 34, 2, 2, 60, 60, flags); }
  static CellModel big() { return CellModel(16, 12); }
  static CellModel small() { return CellModel(8, 6); }
  // The six neighbours of an even-row hex: W, NW, NE, E, SE, SW.
  static void around(int x, int y, uint8_t byte) {
    const int n[6][2] = {{-1, 0}, {-1, -1}, {0, -1}, {1, 0}, {0, 1}, {-1, 1}};
    for (const auto& d : n) terrain(x + d[0], y + d[1], byte);
  }
};

TEST_F(TileMap, DetailTerrainCellsAndTheirJoins) {
  // A hill among hills and mountains: the interior cell alone.
  terrain(10, 10, 10);
  around(10, 10, 12);
  terrain(11, 10, 10);
  // A hill with a plain neighbour to the west only: interior, then the edge cell with overlay 32.
  terrain(20, 10, 10);
  around(20, 10, 11);
  terrain(19, 10, 1);
  // A mountain next to a hill (east): mountains join mountains only.
  terrain(10, 20, 12);
  around(10, 20, 13);
  terrain(11, 20, 18);
  // Water with a field to the north-east: the shore overlay 762 + 8 on cell 2.
  terrain(20, 20, 5);
  around(20, 20, 6);
  terrain(20, 19, 3);
  // Shallow water between deep water (W, NW, SW) and land: cell 2, cell 4 with 826 + 1 and 826 + 6.
  terrain(24, 20, 4);
  around(24, 20, 1);
  terrain(23, 20, 6);
  terrain(23, 19, 7);
  terrain(23, 21, 4);
  detail();

  CellModel c = big();
  c.cell(11, true);
  EXPECT_TRUE(c.on_page(dx(10, 10), dy(10)));
  c = big();
  c.cell(11, true);
  c.cell_mount(10, 32);
  EXPECT_TRUE(c.on_page(dx(20, 10), dy(10)));
  c = big();
  c.cell(13, true);
  c.cell_mount(12, 4);
  EXPECT_TRUE(c.on_page(dx(10, 20), dy(20)));
  c = big();
  c.cell(5, true);
  c.cell_mount(2, 64 + 8);
  EXPECT_TRUE(c.on_page(dx(20, 20), dy(20)));
  c = big();
  c.cell(2, true);
  c.cell_mount(4, 128 + (0x31 & 7));
  c.cell_mount(4, 128 + ((0x31 >> 3) & 7));
  EXPECT_TRUE(c.on_page(dx(24, 20), dy(20)));
  c = big();
  c.cell(1, true);
  EXPECT_TRUE(c.on_page(dx(5, 5), dy(5)));
}

TEST_F(TileMap, RoadsRailwaysAndBridges) {
  // Road with road neighbours to the east and south-east only: piece 650 + 6, no second piece.
  terrain(10, 10, 1 | 0x40);
  terrain(11, 10, 1 | 0x40);
  terrain(10, 11, 1 | 0x40);
  // A road over water with road to the west: bridge 666 + 0 and 674 + 4, road 650 + 0, 658 + 4.
  terrain(20, 10, 7 | 0x40);
  terrain(19, 10, 1 | 0x40);
  // Railway to the north-west: 682 + 0 and 689 + 2; a building carries neither.
  terrain(10, 20, 1 | 0x80);
  terrain(9, 19, 1 | 0x80);
  terrain(20, 20, 32 | 0xC0);
  terrain(21, 20, 1 | 0xC0);
  detail();

  CellModel c = big();
  c.cell(1, true);
  c.sprite(650 + 6);
  EXPECT_TRUE(c.on_page(dx(10, 10), dy(10)));
  c = big();
  c.cell(7, true);
  c.sprite(666 + 0);
  c.sprite(674 + 4);
  c.sprite(650 + 0);
  c.sprite(658 + 4);
  EXPECT_TRUE(c.on_page(dx(20, 10), dy(10)));
  c = big();
  c.cell(1, true);
  c.sprite(682 + 0);
  c.sprite(689 + 2);
  EXPECT_TRUE(c.on_page(dx(10, 20), dy(20)));
  c = big();
  c.cell(32, true);
  EXPECT_TRUE(c.on_page(dx(20, 20), dy(20)));

  // The whole-map scale: one road piece by the full mask; the railway centre and one spoke per
  // neighbour.
  whole();
  c = small();
  c.cell(1, false);
  c.sprite(576 + 6);
  EXPECT_TRUE(c.on_page(wx(10, 10), wy(10)));
  c = small();
  c.cell(1, false);
  c.sprite(569);
  c.sprite(569 + 2);
  EXPECT_TRUE(c.on_page(wx(10, 20), wy(20)));
}

TEST_F(TileMap, FrameCloudMarkAndNight) {
  vk::hex_flags[vk::map_index(10, 10)] = vk::HEX_CLOUD;
  vk::hex_flags[vk::map_index(12, 10)] = vk::HEX_MARK;
  detail(vk::MAP_HEX_FRAME);
  CellModel c = big();
  c.cell(1, true);
  c.sprite(645);
  c.sprite(649);
  EXPECT_TRUE(c.on_page(dx(10, 10), dy(10)));
  c = big();
  c.cell(1, true);
  c.sprite(645);
  c.sprite(648);
  EXPECT_TRUE(c.on_page(dx(12, 10), dy(10)));
  ASSERT_EQ(vk::blink_count[1], 1);
  EXPECT_EQ(vk::blink_lists[1][0].kind, vk::BLINK_DETAIL);
  EXPECT_EQ(vk::blink_lists[1][0].x, dx(12, 10));
  EXPECT_EQ(vk::blink_lists[1][0].y, dy(10));
  EXPECT_EQ(vk::blink_lists[1][0].hex, vk::map_index(12, 10));

  // Clouds switched off; night cells.
  vk::night_flag = 1;
  detail(vk::MAP_CLOUDS_OFF);
  c = big();
  c.cell(1, true);
  EXPECT_TRUE(c.on_page(dx(10, 10), dy(10)));
  vk::night_flag = 0;
  CellModel day = big();
  day.cell(1, true);
  EXPECT_FALSE(day.on_page(dx(10, 10), dy(10)));

  whole(vk::MAP_HEX_FRAME);
  c = small();
  c.cell(1, false);
  c.sprite(640);
  c.sprite(644);
  EXPECT_TRUE(c.on_page(wx(10, 10), wy(10)));
}

TEST_F(TileMap, MarkersOverColourSquaresByFogOfWar) {
  troop_at(0, 2, 5, 10, 10, 0x01);  // identified
  troop_at(1, 2, 6, 12, 10, 0x10);  // radar contact: colour 15, icon 0
  troop_at(2, 2, 7, 14, 10, 0x02);  // seen by side 2 only: nothing
  base_at(0, 3, 20, 16, 10, 0x01);  // base and troop on one hex: both at detail scale
  troop_at(3, 1, 8, 16, 10, 0x01);
  detail();
  CellModel c = big();
  c.cell(1, true);
  c.sprite(473 + 5, 10);
  EXPECT_TRUE(c.on_page(dx(10, 10), dy(10)));
  c = big();
  c.cell(1, true);
  c.sprite(473 + 0, 15);
  EXPECT_TRUE(c.on_page(dx(12, 10), dy(10)));
  c = big();
  c.cell(1, true);
  EXPECT_TRUE(c.on_page(dx(14, 10), dy(10)));
  c = big();
  c.cell(1, true);
  c.sprite(473 + 20, 12);
  c.sprite(473 + 8, 9);
  EXPECT_TRUE(c.on_page(dx(16, 10), dy(10)));

  // Whole-map scale: one marker, the topmost object, as the 8 x 7 icon.
  whole();
  c = small();
  c.cell(1, false);
  c.sprite(521 + 8, 9);
  EXPECT_TRUE(c.on_page(wx(16, 10), wy(10)));
  // With the search option off every object counts as seen.
  vk::opt_block.map_options = vk::MAP_SEARCH_OFF;
  whole(vk::MAP_SEARCH_OFF);
  c = small();
  c.cell(1, false);
  c.sprite(521 + 7, 10);
  EXPECT_TRUE(c.on_page(wx(14, 10), wy(10)));
}

// The whole-map area fills its rectangle row by row: odd rows begin with the right half of the
// hex before the area, even rows end with the left half of the hex after it, and the half cells
// show a marker only for a base.
TEST_F(TileMap, WholeMapRowEndsAndTheirMarkers) {
  whole();
  EXPECT_EQ(drawn(144, 34, 627, 393), 484 * 360);
  EXPECT_EQ(drawn(628, 34, 639, 399) + drawn(0, 394, 639, 399), 0);

  terrain(1, 3, 3);
  terrain(62, 4, 14);
  troop_at(0, 1, 5, 62, 6, 0x01);  // a troop alone on a half cell: no marker
  base_at(0, 2, 9, 1, 5, 0x01);    // a base: shown
  troop_at(1, 1, 4, 1, 7, 0x01);   // base and troop: the troop, topmost
  base_at(1, 2, 9, 1, 7, 0x01);
  whole();
  CellModel c = small();
  c.cell(3, false);
  EXPECT_TRUE(c.on_page(144, wy(3), 4, 8));
  c = small();
  c.cell(14, false);
  EXPECT_TRUE(c.on_page(624, wy(4), 0, 4));
  c = small();
  c.cell(1, false);
  EXPECT_TRUE(c.on_page(624, wy(6), 0, 4));
  c = small();
  c.cell(1, false);
  c.sprite(521 + 9, 10);
  EXPECT_TRUE(c.on_page(144, wy(5), 4, 8));
  c = small();
  c.cell(1, false);
  c.sprite(521 + 4, 9);
  EXPECT_TRUE(c.on_page(144, wy(7), 4, 8));
}

TEST_F(TileMap, BlinkEntriesFollowTheMarksOfRedrawnHexes) {
  vk::hex_flags[vk::map_index(10, 10)] |= vk::HEX_MARK;
  vk::hex_flags[vk::map_index(1, 11)] |= vk::HEX_MARK;   // odd row: right half at the start
  vk::hex_flags[vk::map_index(62, 12)] |= vk::HEX_MARK;  // even row: left half at the end
  whole();
  ASSERT_EQ(vk::blink_count[0], 3);
  EXPECT_EQ(vk::blink_lists[0][0].kind, vk::BLINK_WHOLE);
  EXPECT_EQ(vk::blink_lists[0][0].x, wx(10, 10));
  EXPECT_EQ(vk::blink_lists[0][1].kind, vk::BLINK_WHOLE_RIGHT);
  EXPECT_EQ(vk::blink_lists[0][1].x, 144);
  EXPECT_EQ(vk::blink_lists[0][2].kind, vk::BLINK_WHOLE_LEFT);
  EXPECT_EQ(vk::blink_lists[0][2].x, 624);
  EXPECT_EQ(vk::blink_lists[0][2].hex, vk::map_index(62, 12));

  // Still marked and redrawn: the same entry; mark cleared and redrawn: the entry is freed.
  vk::tile_hex_whole_draw(18, 34, 2, 2, 10, 10, 0);
  EXPECT_EQ(vk::blink_count[0], 3);
  EXPECT_EQ(vk::blink_lists[0][0].kind, vk::BLINK_WHOLE);
  vk::hex_flags[vk::map_index(10, 10)] &= static_cast<uint8_t>(~vk::HEX_MARK);
  vk::tile_hex_whole_draw(18, 34, 2, 2, 10, 10, 0);
  EXPECT_EQ(vk::blink_lists[0][0].kind, vk::BLINK_FREE);
  // A new mark takes the free entry first.
  vk::hex_flags[vk::map_index(20, 20)] |= vk::HEX_MARK;
  vk::tile_hex_whole_draw(18, 34, 2, 2, 20, 20, 0);
  EXPECT_EQ(vk::blink_count[0], 3);
  EXPECT_EQ(vk::blink_lists[0][0].x, wx(20, 20));
  // Hexes before the area's first hex are not drawn.
  page_fill(0, 0, 639, 399, SENTINEL);
  vk::tile_hex_whole_draw(18, 34, 2, 2, 1, 20, 0);
  vk::tile_hex_detail_draw(18, 34, 2, 2, 20, 1, 0);
  EXPECT_EQ(drawn(0, 0, 639, 399), 0);

  // Detail areas empty list 1 only; redrawn detail hexes add and free their entries.
  detail();
  EXPECT_EQ(vk::blink_count[0], 3);
  ASSERT_EQ(vk::blink_count[1], 2);
  EXPECT_EQ(vk::blink_lists[1][0].kind, vk::BLINK_DETAIL_RIGHT);  // hex 1 of odd row 11
  EXPECT_EQ(vk::blink_lists[1][0].x, 144);
  EXPECT_EQ(vk::blink_lists[1][1].kind, vk::BLINK_DETAIL);
  EXPECT_EQ(vk::blink_lists[1][1].x, dx(20, 20));
  vk::hex_flags[vk::map_index(20, 20)] &= static_cast<uint8_t>(~vk::HEX_MARK);
  vk::tile_hex_detail_draw(18, 34, 2, 2, 20, 20, 0);
  EXPECT_EQ(vk::blink_lists[1][1].kind, vk::BLINK_FREE);
}

TEST_F(TileMap, FullBlinkListTakesNoMore) {
  for (int i = 0; i < vk::BLINK_LIST_SIZE; ++i) vk::blink_add(i % 640, i / 640, 1, 0);
  ASSERT_EQ(vk::blink_count[0], vk::BLINK_LIST_SIZE);
  vk::hex_flags[vk::map_index(10, 60)] |= vk::HEX_MARK;
  vk::tile_hex_whole_draw(18, 34, 2, 2, 10, 60, 0);
  EXPECT_EQ(vk::blink_count[0], vk::BLINK_LIST_SIZE);
  for (int i = 0; i < vk::BLINK_LIST_SIZE; ++i)
    ASSERT_FALSE(vk::blink_lists[0][i].x == wx(10, 60) && vk::blink_lists[0][i].y == wy(60));
  vk::blink_remove(5, 0, 0);
  EXPECT_EQ(vk::blink_lists[0][5].kind, vk::BLINK_FREE);
  EXPECT_EQ(vk::blink_lists[0][6].kind, 1);
}

TEST_F(TileMap, BlinkUpdateDrawsBothListsWhenTheCountdownRunsOut) {
  vk::blink_add(200, 100, vk::BLINK_DETAIL, 1);
  vk::blink_add(300, 100, vk::BLINK_WHOLE, 0);
  vk::blink_add(400, 100, vk::BLINK_WHOLE, 0);
  vk::blink_remove(400, 100, 0);
  vk::tick_countdown = 0;
  vk::blink_update();  // blinking is off
  EXPECT_EQ(drawn(0, 0, 639, 399), 0);
  vk::blink_on = 20;
  vk::tick_countdown = 3;
  vk::blink_update();  // not yet
  EXPECT_EQ(drawn(0, 0, 639, 399), 0);
  vk::tick_countdown = 0;
  vk::blink_update();
  EXPECT_EQ(vk::tick_countdown, 16);
  EXPECT_EQ(vk::blink_phase, 1);
  CellModel b = CellModel(16, 12);
  b.sprite(1257 + 4 + 6);
  int set = 0;
  for (int j = 0; j < 12; ++j)
    for (int i = 0; i < 16; ++i)
      if (b.at(i, j) != 0x777777) set += px(200 + i, 100 + j) != SENTINEL;
  EXPECT_GT(set, 0);
  EXPECT_GT(drawn(300, 100, 307, 105), 0);
  EXPECT_EQ(drawn(400, 100, 407, 105), 0);  // a free entry draws nothing
  EXPECT_EQ(drawn(0, 0, 639, 99) + drawn(0, 112, 639, 399), 0);
  vk::tick_countdown = 0;
  vk::blink_update();
  EXPECT_EQ(vk::blink_phase, 0);
}

}  // namespace
