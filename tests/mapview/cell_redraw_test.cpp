// The single cells the clock's redraws draw in place of whole areas: for a changed or moved
// object in the sub window and for a drift step of the clouds in every view, the page ends as
// the whole areas leave it, and a marked hex brings the whole area back.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/sprite.h"
#include "map_fixture.h"
#include "mapview/cell_redraw.h"
#include "mapview/line_map.h"
#include "mapview/map_view.h"
#include "mapview/tile_map.h"
#include "world/game_loop.h"
#include "world/world.h"

namespace {

using uitest::MapTest;
using uitest::SENTINEL;

constexpr int ORIGIN = 20;  // of the sub window: hexes 22-28, rows 22-31

class CellRedraw : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    // Joined terrain in and around the sub window: hills, a coast and a road.
    for (int y = 18; y < 36; ++y)
      for (int x = 18; x < 24; ++x) terrain(x, y, 6);
    for (int y = 18; y < 36; ++y) terrain(26, y, 12);
    for (int x = 18; x < 34; ++x) terrain(x, 27, 1 | 0x40);
    vk::view_origin_x = vk::view_origin_y = ORIGIN;
    vk::line_map_render(0, 0, 0, 0, 0, 0, vk::opt_block.line_map_features, vk::LINE_PRECOMPUTE);
  }
  void TearDown() override {
    vk::redraw_whole_areas = false;
    MapTest::TearDown();
  }
  // The page after `change` and `refresh`, from the panes drawn whole before the change.
  template <typename C, typename R>
  std::vector<uint32_t> page_after(bool whole, C change, R refresh) {
    vk::redraw_whole_areas = whole;
    vk::map_pane_redraw();
    vk::sub_map_draw();
    change();
    refresh();
    return snapshot(0, 0, 639, 399);
  }
};

TEST_F(CellRedraw, AChangedOrMovedFlyerRedrawsTheSubWindowAsTheWholeWindowDid) {
  struct Case {
    const char* name;
    int x, y;    // where the flyer was
    int nx, ny;  // where it moved to; -1: it only changed (map_hex_refresh)
  } cases[] = {
      {"inside", 24, 25, -1, 0},
      {"on the hills", 22, 26, -1, 0},
      {"right half at an odd row's start", 21, 25, -1, 0},
      {"left half at an even row's end", 29, 24, -1, 0},
      {"top row", 25, 22, -1, 0},
      {"bottom row", 27, 31, -1, 0},
      {"near, no cell of its own", 30, 33, -1, 0},
      {"moved inside", 24, 25, 25, 25},
      {"moved in from outside", 40, 40, 28, 30},
      {"moved out to the near margin", 28, 31, 29, 32},
      {"moved along an odd row's start", 21, 25, 22, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool moves = c.nx >= 0;
    auto place = [&] {  // the flyer as it was when the panes were drawn
      std::memset(vk::hex_flags, 0, sizeof vk::hex_flags);
      vk::troop_table[0] = vk::troop_rec{};
      if (moves) troop_at(0, 1, 5, c.x, c.y, 0x01);
      page_fill(0, 0, 639, 399, SENTINEL);
    };
    auto change = [&] {
      if (moves) vk::hex_flags[vk::map_index(c.x, c.y)] &= ~vk::HEX_TROOP;
      troop_at(0, 1, 5, moves ? c.nx : c.x, moves ? c.ny : c.y, 0x01);
    };
    auto refresh = [&] {
      if (moves)
        vk::map_move_refresh(c.x, c.y, c.nx, c.ny, 1, 1);
      else
        vk::map_hex_refresh(c.x, c.y, 1);
    };
    place();
    const std::vector<uint32_t> want = page_after(true, change, refresh);
    place();
    const std::vector<uint32_t> got = page_after(false, change, refresh);
    EXPECT_TRUE(got == want);
  }
}

TEST_F(CellRedraw, OnlyTheFlyersCellIsDrawnUnlessAHexOfTheWindowIsMarked) {
  vk::sub_map_draw();
  troop_at(0, 1, 5, 24, 26, 0x01);
  page_fill(0, 0, 639, 399, SENTINEL);
  vk::map_hex_refresh(24, 26, 1);
  // The main pane's hex, and in the sub window the hex with the half of its neighbour.
  EXPECT_EQ(drawn(144, 34, 631, 393), 8 * 6);
  EXPECT_EQ(drawn(4, 22, 123, 141), 16 * 12 + 8 * 12);
  // A mark blinks in the window: the whole window again, and its blink listed as before.
  vk::hex_flags[vk::map_index(27, 29)] |= vk::HEX_MARK;
  vk::sub_map_draw();
  page_fill(0, 0, 639, 399, SENTINEL);
  vk::map_hex_refresh(24, 26, 1);
  EXPECT_EQ(drawn(4, 22, 123, 141), 10 * 12 * (7 * 16 + 8));
  ASSERT_EQ(vk::blink_count[1], 1);
  EXPECT_EQ(vk::blink_lists[1][0].hex, vk::map_index(27, 29));
}

// The hexes of the window and its half cells are looked at for marks, a row's columns eight at
// a time: a mark in any of them, at either end of a row or in the first and last rows, brings
// the whole window back for a changed flyer and for a moved one; a mark beside them does not.
TEST_F(CellRedraw, AMarkAnywhereInTheWindowsHexesBringsTheWholeWindowBack) {
  struct Case {
    int x, y;
    bool whole;
  } cases[] = {
      {21, 22, true},  {28, 22, true},  {29, 22, true},  {25, 31, true},  {29, 31, true},
      {20, 25, false}, {30, 25, false}, {25, 21, false}, {25, 32, false},
  };
  const int cells = 16 * 12 + 8 * 12, whole = 10 * 12 * (7 * 16 + 8);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mark at " << c.x << "," << c.y);
    std::memset(vk::hex_flags, 0, sizeof vk::hex_flags);
    vk::hex_flags[vk::map_index(c.x, c.y)] |= vk::HEX_MARK;
    troop_at(0, 1, 5, 24, 26, 0x01);
    vk::sub_map_draw();
    page_fill(0, 0, 639, 399, SENTINEL);
    vk::map_hex_refresh(24, 26, 1);
    EXPECT_EQ(drawn(4, 22, 123, 141), c.whole ? whole : cells);
    // Moved to the next hex of the row: its cell and the first one's, or the whole window.
    vk::hex_flags[vk::map_index(24, 26)] &= ~vk::HEX_TROOP;
    troop_at(0, 1, 5, 25, 26, 0x01);
    vk::sub_map_draw();
    page_fill(0, 0, 639, 399, SENTINEL);
    vk::map_move_refresh(24, 26, 25, 26, 1, 1);
    EXPECT_EQ(drawn(4, 22, 123, 141), c.whole ? whole : 16 * 12 * 2 + 8 * 12) << "moved";
  }
}

TEST_F(CellRedraw, ADriftStepOfTheCloudsRedrawsEveryViewAsTheWholeMapsDid) {
  vk::map_hdr.weather = 1;
  // Cloud banks of every width, reaching the grid's edges and the halves at the rows' ends.
  uint8_t clouds[vk::MAP_CELLS];
  for (int i = 0; i < vk::MAP_CELLS; ++i)
    clouds[i] = ((i * 7919) % 13 < 5 || (i / 64) % 9 == 0) ? vk::HEX_CLOUD : 0;
  troop_at(0, 1, 5, 30, 30, 0x01);  // a marker under a cloud that comes or goes
  troop_at(1, 2, 6, 62, 30, 0x01);  // a troop in a half cell, which shows no marker
  const uint8_t views[] = {0, vk::VIEW_DETAIL, vk::VIEW_LINE_MAP,
                           vk::VIEW_DETAIL | vk::VIEW_LINE_MAP};
  for (uint8_t view : views) {
    SCOPED_TRACE(int(view));
    vk::opt_block.view_flags = view;
    vk::view_origin_x = vk::view_origin_y = view & vk::VIEW_DETAIL ? 15 : ORIGIN;
    // The other clouds: another map's (-1), or the same with the cloud of one hex changed: the
    // first and the last of eight hexes compared at once, and the last hex shown.
    for (int changed : {-1, vk::map_index(40, 30), vk::map_index(47, 30), vk::map_index(61, 61)}) {
      SCOPED_TRACE(changed);
      std::vector<uint32_t> pages[2];
      for (int whole = 0; whole < 2; ++whole) {
        for (int i = 0; i < vk::MAP_CELLS; ++i)
          vk::hex_flags[i] = static_cast<uint8_t>((vk::hex_flags[i] & ~vk::HEX_CLOUD) | clouds[i]);
        page_fill(0, 0, 639, 399, SENTINEL);
        // Three steps, then other clouds drawn whole and two steps more.
        pages[whole] = page_after(
            whole == 1, [] {},
            [&] {
              for (int step = 0; step < 3; ++step) vk::cloud_drift();
              if (changed < 0) {
                for (int i = 0; i < vk::MAP_CELLS; ++i)
                  vk::hex_flags[i] = static_cast<uint8_t>((vk::hex_flags[i] & ~vk::HEX_CLOUD) |
                                                          (clouds[(i * 31) % vk::MAP_CELLS]));
              } else {
                vk::hex_flags[changed] ^= vk::HEX_CLOUD;
              }
              vk::map_pane_redraw();
              vk::sub_map_draw();
              for (int step = 0; step < 2; ++step) vk::cloud_drift();
            });
      }
      EXPECT_TRUE(pages[0] == pages[1]);
    }
  }
}

}  // namespace
