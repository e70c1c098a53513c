// The map pictures: the thumbnail of the map lists with its lit copy, and the sub pane's
// overview of the play area.
#include <gtest/gtest.h>

#include "engine/draw.h"
#include "engine/video.h"
#include "mapview/panel.h"
#include "nav_fixture.h"
#include "world/world.h"

namespace {

class MapPictures : public navtest::NavTest {
 protected:
  static uint32_t px(int x, int y) { return vk::draw_target->row(y)[x]; }
  static uint32_t colour(int c) { return vk::BASE_COLOR_VALUES[c]; }
};

TEST(ThumbColour, TerrainBuildingsAndOwnersHaveTheirColours) {
  const int want[][2] = {{0, 0},  {1, 12}, {3, 11},  {6, 9},   {7, 1},  {9, 4},
                         {11, 6}, {13, 2}, {15, 14}, {17, 4},  {19, 6}, {21, 2},
                         {23, 7}, {24, 8}, {31, 8},  {32, 15}, {63, 15}};
  for (const auto& w : want) EXPECT_EQ(vk::thumb_colour[w[0]], w[1]) << w[0];
}

TEST_F(MapPictures, ThumbnailKeepsItsLitCopyAndPlace) {
  uint8_t terrain[vk::MAP_CELLS] = {};
  terrain[vk::map_index(5, 0)] = 1;          // green
  terrain[vk::map_index(6, 0)] = 1 | 0x40;   // a road through it: black
  terrain[vk::map_index(7, 0)] = 33 | 0x80;  // an owned building on a railway
  vk::thumb_slot = 2;
  vk::map_thumb_draw(10, 100, terrain);
  EXPECT_EQ(vk::thumb_pos[2][0], 80);
  EXPECT_EQ(vk::thumb_pos[2][1], 100);
  EXPECT_EQ(vk::thumb_pixels[2][5], 12);
  EXPECT_EQ(vk::thumb_pixels[2][6], 0);
  EXPECT_EQ(vk::thumb_pixels[2][7], 15);
  EXPECT_EQ(vk::thumb_pixels_inv[2][5], 3);
  EXPECT_EQ(vk::thumb_pixels_inv[2][6], 15);
  EXPECT_EQ(px(85, 100), colour(12));
  EXPECT_EQ(px(86, 100), colour(0));
  EXPECT_EQ(px(87, 100), colour(15));
  vk::thumb_slot = 0;
}

TEST_F(MapPictures, OverviewPutsTwoPixelsAHexWithOddRowsShifted) {
  static uint8_t terrain[vk::MAP_CELLS];
  for (uint8_t& t : terrain) t = 7;         // deep water everywhere
  terrain[vk::map_index(3, 2)] = 1 | 0x80;  // railway: top-left pixel red
  terrain[vk::map_index(4, 3)] = 9 | 0x40;  // road: bottom-right pixel black
  vk::map_overview_draw(4, 22, terrain);
  EXPECT_EQ(px(4, 22), colour(10));
  EXPECT_EQ(px(5, 22), colour(12));
  EXPECT_EQ(px(5, 23), colour(12));
  // Row 3 is odd: hex (4, 3) starts one pixel further right, at x 4 + 2 + 1.
  EXPECT_EQ(px(7, 24), colour(4));
  EXPECT_EQ(px(8, 25), colour(0));
  EXPECT_EQ(px(5, 24), colour(1)) << "an odd row begins a pixel further right";
  // The last hex of the last row ends at x 4 + 119, y 22 + 119.
  EXPECT_EQ(px(4 + 119, 22 + 119), colour(1));
}

}  // namespace
