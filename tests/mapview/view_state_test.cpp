// The small state of the view: night by the clock, the player's masks and the saved origin.
#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "map_fixture.h"
#include "mapview/map_view.h"
#include "world/world.h"

namespace {

using uitest::MapTest;

class ViewState : public MapTest {};

TEST_F(ViewState, NightFromTheClockHour) {
  for (auto [hour, night] : {std::pair{0, 1}, {5, 1}, {6, 0}, {12, 0}, {17, 0}, {18, 1}, {23, 1}}) {
    vk::map_hdr.hour = static_cast<uint8_t>(hour);
    vk::night_flag_update();
    EXPECT_EQ(vk::night_flag, night) << hour;
  }
}

TEST_F(ViewState, PlayerMasksOfTheSideAndItsAlly) {
  vk::map_hdr.hour = 20;
  vk::opt_block.player_side = 2;
  vk::side_table[1].ally = 4;
  vk::player_masks_update();
  EXPECT_EQ(vk::night_flag, 1);
  EXPECT_EQ(vk::player_ally, 4);
  EXPECT_EQ(vk::player_mask_seen, 0x0A);
  EXPECT_EQ(vk::player_mask_radar, 0xA0);
  EXPECT_EQ(vk::player_mask_both, 0xAA);

  vk::side_table[1].ally = 0;
  vk::player_masks_update();
  EXPECT_EQ(vk::player_mask_both, 0x22);
  // A damaged ally byte counts as none.
  vk::side_table[1].ally = 9;
  vk::player_masks_update();
  EXPECT_EQ(vk::player_ally, 0);
  EXPECT_EQ(vk::player_mask_seen, 0x02);
  // No player side: all four cleared, the night flag still follows the clock.
  vk::opt_block.player_side = 0;
  vk::map_hdr.hour = 8;
  vk::player_masks_update();
  EXPECT_EQ(vk::night_flag, 0);
  EXPECT_EQ(vk::player_ally, 0);
  EXPECT_EQ(vk::player_mask_seen | vk::player_mask_radar | vk::player_mask_both, 0);
}

TEST_F(ViewState, OriginSavedAndRestoredWithinTheScalesRange) {
  vk::view_origin_x = 27;
  vk::view_origin_y = 13;
  vk::view_origin_save();
  EXPECT_EQ(vk::opt_block.saved_view_x, 27);
  EXPECT_EQ(vk::opt_block.saved_view_y, 13);
  vk::view_origin_x = vk::view_origin_y = 0;
  vk::view_origin_restore();
  EXPECT_EQ(vk::view_origin_x, 27);
  EXPECT_EQ(vk::view_origin_y, 13);
  // A damaged option file cannot put the panes off the grid.
  vk::opt_block.saved_view_x = 200;
  vk::opt_block.saved_view_y = 52;
  vk::view_origin_restore();
  EXPECT_EQ(vk::view_origin_x, 53);
  EXPECT_EQ(vk::view_origin_y, 50);
  vk::opt_block.view_flags = vk::VIEW_DETAIL;
  vk::view_origin_restore();
  EXPECT_EQ(vk::view_origin_x, 30);
  EXPECT_EQ(vk::view_origin_y, 30);
}

}  // namespace
