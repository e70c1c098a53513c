// The start of a kit campaign from its chooser: the first map set up for the campaign's
// nation, the start stock of the roster and the carry-over file; and the starts refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/shell.h"
#include "engine/step.h"
#include "flow/base_data.h"
#include "flow/camp_script.h"
#include "flow/campaign.h"
#include "flow/game_files.h"
#include "flow/map_init.h"
#include "flow/save_files.h"
#include "ui/window_table.h"
#include "world/map_load_calls.h"
#include "world/world.h"
#include "world_fixture.h"

namespace {

// The chooser's first row, and the side overview that follows answered at the page's foot.
constexpr int ROW_X = 120, ROW_Y = 66;

class CampaignStartTest : public flowtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ASSERT_EQ(vk::base_data_load(), 0);
    vk::app_active = 1;
  }
  static int16_t start() {
    return flowtest::run_step_clicking([] { return vk::campaign_init(0); }, ROW_X, ROW_Y);
  }
};

TEST_F(CampaignStartTest, FirstCampaignOfTheKit) {
  ASSERT_EQ(start(), 0) << vk::last_text << " "
                        << (vk::map_init_message ? vk::map_init_message : "");
  // CAMP01: germany, its first map MAP_04.
  EXPECT_EQ(vk::map_hdr.camp, 1);
  EXPECT_EQ(vk::map_hdr.map_no, 4);
  const int side = vk::opt_block.player_side;
  ASSERT_GE(side, 1);
  EXPECT_EQ(vk::side_table[side - 1].nation, 2);
  EXPECT_EQ(vk::side_table[side - 1].control, 1);
  const vk::camp_roster& r = vk::roster_camp;
  EXPECT_EQ(r.camp, 1);
  EXPECT_EQ(r.map_no, 4);
  EXPECT_EQ(r.nation, 2);
  EXPECT_EQ(r.side, side);
  EXPECT_EQ(std::string(r.title).rfind("欧州大空戦", 0), 0u);
  EXPECT_EQ(std::strncmp(vk::map_hdr.camp_title, r.title, 32), 0);
  EXPECT_EQ(std::strncmp(r.map_title, vk::map_hdr.title, 32), 0);
  // The stock: germany's types of the era that fly by September 1939, none special.
  ASSERT_NE(r.stock[0].type, 0);
  for (const vk::roster_stock_rec& s : r.stock) {
    if (s.type == 0) break;
    const vk::plane_list_rec& p = vk::plane_list[s.type - 1];
    EXPECT_EQ(p.nation, 2);
    EXPECT_TRUE(p.year < 39 || (p.year == 39 && p.month <= 9)) << p.name;
    EXPECT_EQ(p.class_flags & 1, 0);
  }
  // The roster went to TEMP.VKM, where the end of the map finds it.
  vk::camp_next_image back;
  EXPECT_EQ(vk::temp_file_read(back), vk::CAMP_FORM_ROSTER);
  EXPECT_EQ(back.roster.camp, 1);
  EXPECT_EQ(back.roster.map_no, 4);
}

TEST_F(CampaignStartTest, StartsRefused) {
  // A script whose nation has no side on its first map.
  const std::string text = "Nowhere\r\n/CAMP:01\r\n:01\r\n\x1a";
  for (int n = 1; n <= 2; ++n)
    flowtest::file_write(path("MAP/CAMP0" + std::to_string(n) + ".VKT"),
                         std::vector<uint8_t>(text.begin(), text.end()));
  EXPECT_EQ(start(), -1);
  EXPECT_EQ(vk::opt_block.player_side, 0);
  // A damaged script.
  const std::string bad = "Bad\r\n/CAMP:04\r\n:1\r\n";
  flowtest::file_write(path("MAP/CAMP01.VKT"), std::vector<uint8_t>(bad.begin(), bad.end()));
  EXPECT_EQ(start(), -1);
  // No carry-over file: the next map cannot start.
  EXPECT_EQ(flowtest::run_step_clicking([] { return vk::campaign_next(0, 0); }, 300, 390), -1);
}

}  // namespace
