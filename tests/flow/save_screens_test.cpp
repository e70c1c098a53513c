// The SAVE command of the planning bar on a map of the data kit: the saved-game list and its
// slots, a game saved and read back, and the campaign save with and without the carry-over file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "autoplay.h"
#include "engine/pages.h"
#include "engine/shell.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "engine/surface.h"
#include "engine/video.h"
#include "flow/base_data.h"
#include "flow/game_files.h"
#include "flow/mains.h"
#include "flow/map_init.h"
#include "flow/mode_loop.h"
#include "flow/phases.h"
#include "flow/save_files.h"
#include "flow/save_slots.h"
#include "flow/title.h"
#include "harness/harness.h"
#include "mapview/map_view.h"
#include "mapview/mapview_seam.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/world.h"
#include "world_fixture.h"

namespace {

using flowtest::run_step;

constexpr int SAVE_ENTRY = 15;  // the bar's SAVE word

class SaveScreensTest : public flowtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    flowtest::kit_map_load();
    if (HasFatalFailure()) return;
    // The side the player took, as the side choice leaves it.
    vk::opt_block.player_side = static_cast<int8_t>(flowtest::first_side_in_play());
    vk::side_table[vk::opt_block.player_side - 1].control = 1;
    vk::player_masks_update();
    vk::opt_block.order_flags |= vk::ORDERS_AUTO | vk::REFILL_AUTO;
    vk::app_active = 1;
    vk::next_mode = 0;
    vk::ui_flags = 0;
    std::memcpy(vk::opt_block.mode_tag, "su", 2);
    for (int i = 0; i < 5000 && vk::setup_state != vk::SU_BAR; ++i) {
      ASSERT_FALSE(frame());
      // A window of the upkeep waits for a click, as a player reading it gives.
      harness::mouse_latch(300, 200, i % 50 == 49 ? 1 : 0);
    }
    ASSERT_EQ(vk::setup_state, vk::SU_BAR);
    idle(3);
  }

  static bool frame() {
    vk::run_again = 0;
    vk::step_push();
    vk::setup_main();
    return vk::step_pop() != 0;
  }
  static void idle(int frames, int x = 300, int y = 200) {
    harness::mouse_latch(x, y, 0);
    for (int i = 0; i < frames; ++i) ASSERT_FALSE(frame());
  }
  // A press and release at (x, y), then a few frames for what it opens.
  static void click(int x, int y, int buttons = 1) {
    idle(1, x, y);
    harness::mouse_latch(x, y, buttons);
    ASSERT_FALSE(frame());
    idle(3, x, y);
  }
  static void save_click() {
    const vk::window_rect_rec& r = vk::window_table[SAVE_ENTRY];
    click((r.x1 + r.x2) / 2, 8);
  }
  static int row_y(int row) { return 34 + 90 * row + 45; }
  // The first and last pixel rows, from the row's top, of each run of rows with ink in the date
  // column (from x 456 to the row box's right edge), down to where the description begins.
  static std::vector<int> date_line_rows(int top) {
    std::vector<int> runs;
    bool inked = false;
    for (int dy = 1; dy < 18; ++dy) {
      const uint32_t* line = vk::draw_target->row(top + dy);
      bool ink = false;
      for (int x = 456; x <= 630; ++x) ink = ink || line[x] != line[630];
      if (ink != inked) runs.push_back(ink ? dy : dy - 1);
      inked = ink;
    }
    if (inked) runs.push_back(17);
    return runs;
  }
  // Frames until the save screens are gone, clicking the messages away as a player does.
  static void save_finish() {
    for (int i = 0; i < 400 && (flowtest::step_running(vk::ID_map_save) ||
                                flowtest::step_running(vk::ID_camp_map_save));
         ++i) {
      harness::mouse_latch(300, 200, i % 20 == 19 ? 1 : 0);
      ASSERT_FALSE(frame());
    }
    EXPECT_FALSE(flowtest::step_running(vk::ID_map_save) ||
                 flowtest::step_running(vk::ID_camp_map_save));
  }
  // The carry-over file of campaign 1 as the start of its map leaves it: the roster alone.
  static void army_carried() {
    vk::camp_roster roster{};
    std::strcpy(roster.title, "Test campaign");
    roster.camp = 1;
    roster.nation = 1;
    ASSERT_EQ(vk::roster_file_write(roster), 0);
  }
  std::string next_file(const char* name) const { return path(std::string("NEXT/") + name); }
  bool exists(const char* name) const { return std::filesystem::exists(next_file(name)); }
  int files_named(const char* prefix) const {
    int n = 0;
    if (!std::filesystem::exists(path("NEXT"))) return 0;
    for (const auto& e : std::filesystem::directory_iterator(path("NEXT")))
      n += e.path().filename().string().rfind(prefix, 0) == 0;
    return n;
  }
  // The page as the player sees it, when VK_SHOT_DIR names a folder.
  void shot(const char* name) {
    const char* dir = std::getenv("VK_SHOT_DIR");
    if (!dir) return;
    vk::show_page = vk::lpBackBufferP0;
    vk::compose_and_present();
    EXPECT_TRUE(game().backend().dump_frame((std::string(dir) + "/" + name + ".png").c_str()));
  }
};

TEST_F(SaveScreensTest, DownButtonStopsAtTheLastFourSlots) {
  save_click();
  ASSERT_TRUE(flowtest::step_running(vk::ID_map_save));
  EXPECT_EQ(vk::save_list.first, 0);
  const int expected[] = {4, 6, 6};
  for (int first : expected) {
    click(135, 378);
    EXPECT_EQ(vk::save_list.first, first);
  }
  click(135, 48);
  EXPECT_EQ(vk::save_list.first, 2);
  click(135, 48);
  EXPECT_EQ(vk::save_list.first, 0);
  // Cancelled: nothing written.
  click(300, 200, 2);
  save_finish();
  EXPECT_EQ(files_named("GAME"), 0);
}

TEST_F(SaveScreensTest, SavedGameReadsBackAsTheSameWorld) {
  // A slot without a file is free; one left short by a failed copy is used, and damaged.
  std::filesystem::create_directories(path("NEXT"));
  flowtest::file_write(next_file("GAME01.VKM"), std::vector<uint8_t>(1000, 7));
  vk::game_slots_read(0);
  for (int i = 0; i < vk::SAVE_SLOTS; ++i) EXPECT_EQ(vk::game_slots[i], i == 0 ? 1 : 0) << i;

  save_click();
  shot("save_list_free");
  click(300, row_y(1));
  save_finish();
  EXPECT_TRUE(vk::ui_flags & vk::UI_BREAK);
  EXPECT_EQ(std::filesystem::file_size(next_file("GAME02.VKM")), sizeof(vk::game_file_image));
  EXPECT_EQ(std::filesystem::file_size(next_file("GAME01.VKM")), 1000u);
  EXPECT_EQ(files_named("CAMP"), 0) << "a single-map save never touches the campaign slots";
  vk::game_slots_read(0);
  EXPECT_EQ(vk::game_slots[1], 2);
  EXPECT_EQ(vk::game_slots[0], 1);

  // The list shows the saved game in its row.
  idle(2);
  save_click();
  idle(2, 300, row_y(1));  // the row under the mouse lights up
  shot("save_list_used");
  // Its two date lines are whole and apart, lit or not: the first line's ink starts a row below
  // the row's frame, and a row is left between it and the file time.
  const std::vector<int> date_rows = {3, 9, 11, 17};
  EXPECT_EQ(date_line_rows(34 + 90), date_rows) << "lit";
  idle(2, 300, row_y(2));
  EXPECT_EQ(date_line_rows(34 + 90), date_rows) << "not lit";
  click(300, 200, 2);
  save_finish();

  // Loaded afresh, as the title menus do once the planning phase is left.
  const uint32_t saved = autoplay::world_hash();
  vk::step_reset();
  vk::world_tables_clear();
  ASSERT_NE(autoplay::world_hash(), saved);
  // The load list offers every file with a first byte; the saved game is the second.
  ASSERT_EQ(vk::file_numbers_find(vk::FILE_GAME), 2);
  ASSERT_EQ(vk::file_number_at(1), 2);
  // The load list's row of it, lit and not, has its date lines as the save list's.
  for (const int mouse_row : {1, 2}) {
    SCOPED_TRACE(mouse_row);
    vk::step_reset();
    for (int i = 0; i < 12; ++i) {
      harness::mouse_latch(300, row_y(mouse_row), 0);
      ASSERT_FALSE(harness::step_frame([] { vk::map_load(0, 2, vk::LIST_GAMES); }));
    }
    if (mouse_row == 1) shot("load_list_lit");
    EXPECT_EQ(date_line_rows(34 + 90), date_rows);
  }
  vk::step_reset();
  uint32_t stamp = 0;
  ASSERT_EQ(run_step([&] { return vk::game_data_load(0, 1, vk::FILE_GAME, &stamp); }, 100), 0);
  EXPECT_EQ(autoplay::world_hash(), saved);
}

TEST_F(SaveScreensTest, CampaignSaveNeedsTheCarryOverFile) {
  vk::map_hdr.camp = 1;
  std::filesystem::remove(path("NEXT/TEMP.VKM"));
  save_click();
  save_finish();
  EXPECT_EQ(files_named("CAMP"), 0);
  EXPECT_EQ(files_named("GAME"), 0);

  army_carried();
  save_click();
  ASSERT_TRUE(flowtest::step_running(vk::ID_camp_save_menu));
  shot("camp_save_menu");
  click(300, 109 + 19 * 3 + 8);
  save_finish();
  static vk::camp_full_image full;
  static vk::camp_next_image next;
  ASSERT_EQ(vk::camp_file_read(4, full, next, nullptr), vk::CAMP_FORM_FULL);
  EXPECT_EQ(full.roster.side, vk::opt_block.player_side);
  EXPECT_STREQ(full.roster.title, "Test campaign");
  EXPECT_EQ(files_named("CAMP"), 1);
  EXPECT_EQ(files_named("GAME"), 0) << "a campaign save never touches the saved-game slots";
}

// A damaged slot file is told alike by the SAVE lists and the lists of 続き読み込み: listed,
// whatever its first byte, and then never readable.
TEST_F(SaveScreensTest, DamagedSlotFilesAreShownAlike) {
  struct Case {
    const char* what;
    size_t game_size, camp_size;
    uint8_t fill;
    bool listed;
  };
  const Case cases[] = {
      {"cut short", 1000, 1000, 7, true},
      {"empty", 0, 0, 0, true},
      {"of a save's length but no save", sizeof(vk::game_file_image), sizeof(vk::camp_full_image),
       7, true},
      {"all zeros", sizeof(vk::game_file_image), sizeof(vk::camp_full_image), 0, true},
  };
  std::filesystem::create_directories(path("NEXT"));
  vk::camp_roster roster{};
  std::strcpy(roster.title, "Test campaign");
  roster.camp = 1;
  roster.nation = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    flowtest::file_write(next_file("GAME01.VKM"), std::vector<uint8_t>(c.game_size, c.fill));
    flowtest::file_write(next_file("CAMP01.VKM"), std::vector<uint8_t>(c.camp_size, c.fill));
    uint32_t stamp = 0;
    vk::game_slots_read(0);
    EXPECT_EQ(vk::game_slots[0], c.listed ? 1 : 0) << "SAVE list";
    EXPECT_EQ(vk::save_header_read(0, 1, &stamp), -1) << "SAVE list";
    for (const int kind : {vk::FILE_GAME, vk::FILE_CAMP}) {
      ASSERT_EQ(vk::file_numbers_find(kind), c.listed ? 1 : 0) << "load list " << kind;
      if (c.listed) {
        EXPECT_EQ(vk::file_preview_read(0, 0, kind, &stamp), -1) << kind;
      }
    }
    // The campaign slot menu of SAVE, then cancelled.
    vk::map_hdr.camp = 1;
    ASSERT_EQ(vk::roster_file_write(roster), 0);
    save_click();
    ASSERT_TRUE(flowtest::step_running(vk::ID_camp_save_menu));
    EXPECT_EQ(vk::camp_slots[0].damaged, c.listed ? 1 : 0) << "campaign SAVE list";
    EXPECT_EQ(vk::camp_slots[0].camp, 0);
    if (c.listed) shot("camp_save_menu_damaged");
    click(300, 200, 2);
    save_finish();
    vk::map_hdr.camp = 0;
  }
}

// The campaign SAVE whose file cannot be made, and the one whose writing fails (it cannot take
// the place of a folder of the same name), each say so; the slot keeps what it had.
TEST_F(SaveScreensTest, FailedCampaignSavesAreSaid) {
  vk::map_hdr.camp = 1;
  vk::camp_roster roster{};
  std::strcpy(roster.title, "Test campaign");
  roster.camp = 1;
  roster.nation = 1;
  ASSERT_EQ(vk::roster_file_write(roster), 0);
  struct Case {
    const char* in_the_way;
    const char* text;
  };
  const Case cases[] = {{"NEXT/CAMP04.VKM.new", "マップファイルA:NEXT/CAMP04.VKMが書けません"},
                        {"NEXT/CAMP04.VKM", "セーブに失敗しました"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in_the_way);
    std::filesystem::create_directories(path(std::string(c.in_the_way) + "/kept"));
    save_click();
    ASSERT_TRUE(flowtest::step_running(vk::ID_camp_save_menu));
    click(300, 109 + 19 * 3 + 8);
    EXPECT_EQ(std::string(vk::last_text), c.text);
    save_finish();
    EXPECT_TRUE(std::filesystem::exists(path(std::string(c.in_the_way) + "/kept")));
    std::filesystem::remove_all(path(c.in_the_way));
  }
}

// A carry-over file zeroed under a running campaign holds no army: SAVE writes nothing, says the
// save failed, and the slot keeps the save it had.
TEST_F(SaveScreensTest, CampaignSaveRefusesAnArmyWithoutItsCampaign) {
  vk::map_hdr.camp = 1;
  army_carried();
  save_click();
  click(300, 109 + 8);
  save_finish();
  const std::vector<uint8_t> kept = flowtest::file_bytes(next_file("CAMP01.VKM"));
  ASSERT_FALSE(kept.empty());

  ASSERT_EQ(vk::roster_file_write(vk::camp_roster{}), 0);
  vk::text_log_reset();
  vk::text_log_on = 1;
  save_click();
  const bool menu = flowtest::step_running(vk::ID_camp_save_menu);
  if (menu) click(300, 109 + 8);
  bool told = false;
  for (int i = 0; i < vk::text_log_count && i < vk::LABEL_COUNT; ++i)
    told = told || std::strstr(vk::item_label_table[i].text, "セーブに失敗しました") != nullptr;
  vk::text_log_on = 0;
  save_finish();
  EXPECT_FALSE(menu) << "no slot is offered for a save that cannot be made";
  EXPECT_TRUE(told);
  EXPECT_EQ(flowtest::file_bytes(next_file("CAMP01.VKM")), kept);
  EXPECT_EQ(files_named("CAMP"), 1);
}

}  // namespace
