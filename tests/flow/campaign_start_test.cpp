// The starts of a campaign that are refused: a script whose nation has no side on its first
// map, a damaged script, and a next map without its carry-over file. The start of a kit
// campaign itself is played from the title bar (title_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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
#include "toolkit/window_table.h"
#include "world/plane_summary.h"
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

// The chooser lists each script by its first line, also when that line is ended by ^Z or by the
// end of the file rather than by CR LF.
TEST_F(CampaignStartTest, ChooserKeepsATitleEndedByZOrTheFile) {
  struct Case {
    const char* script;
    const char* title;
  };
  const Case cases[] = {
      {"Whole line\r\n/CAMP:01\r\n:01\r\n\x1a", "Whole line"},
      {"Ended by Z\x1a", "Ended by Z"},
      {"Ended by the file", "Ended by the file"},
  };
  for (int n = 1; n <= 8; ++n) std::remove(path("MAP/CAMP0" + std::to_string(n) + ".VKT").c_str());
  for (int n = 1; n <= 3; ++n) {
    const std::string text = cases[n - 1].script;
    flowtest::file_write(path("MAP/CAMP0" + std::to_string(n) + ".VKT"),
                         std::vector<uint8_t>(text.begin(), text.end()));
  }
  vk::text_log_reset();
  vk::text_log_on = 1;
  char title[64] = {};
  flowtest::run_step_clicking([&] { return vk::camp_menu(0, title); }, ROW_X, ROW_Y);
  vk::text_log_on = 0;
  std::vector<std::string> drawn;
  for (int i = 0; i < vk::text_log_count && i < vk::LABEL_COUNT; ++i)
    drawn.emplace_back(vk::item_label_table[i].text);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), c.title), drawn.end());
  }
  EXPECT_EQ(std::find(drawn.begin(), drawn.end(), std::string("テーブルなし")), drawn.end());
}

}  // namespace
