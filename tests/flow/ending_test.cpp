// The results browser at the end of a kit map, driven as a player clicks it: the tabs each
// outcome offers, the pages, going on to the next campaign map and starting it with the army
// carried over, and ending. With VK_SHOTS=dir set, every page is written there as a PNG.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/shell.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "engine/video.h"
#include "flow/base_data.h"
#include "flow/camp_progress.h"
#include "flow/campaign.h"
#include "flow/ending.h"
#include "flow/game_files.h"
#include "flow/mains.h"
#include "flow/map_init.h"
#include "flow/mode_loop.h"
#include "flow/phases.h"
#include "flow/save_files.h"
#include "harness/harness.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/world.h"
#include "world_fixture.h"

namespace {

using flowtest::run_step;

constexpr int TAB_Y = 30;
int tab_x(int tab) {
  return 8 * (11 + 9 * tab) + 30;
}

// The first type side `s` has in production (not in development) on the kit map.
int produced_type(int s) {
  for (const auto& st : vk::side_table[s - 1].stock)
    if (st.type != 0 && st.dev == 0) return st.type;
  return 0;
}

class EndingTest : public flowtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    flowtest::kit_map_load();  // MAP_01: side 1 britain, side 2 germany
    if (HasFatalFailure()) return;
    vk::app_active = 1;
    vk::next_mode = 0;
    vk::ui_flags = 0;
    mouse(300, 390, 0);
  }

  static void mouse(int x, int y, int buttons) { harness::mouse_latch(x, y, buttons); }
  static bool frame() {
    vk::run_again = 0;
    vk::step_push();
    vk::ending_main();
    return vk::step_pop() != 0;
  }
  // The browser's entry, up to its first choice; false when it ended.
  static bool enter(int player) {
    std::memcpy(vk::opt_block.mode_tag, "en", 2);
    vk::opt_block.player_side = static_cast<int8_t>(player);
    for (int i = 0; i < 200; ++i) {
      if (frame()) return false;
      if (vk::window_table[6].x1 != vk::RECT_END && i > 5) return true;
    }
    return true;
  }
  // A click at (x, y), then frames until the browser waits again; true when it ended.
  static bool click(int x, int y, int frames = 30) {
    mouse(x, y, 0);
    if (frame()) return true;
    mouse(x, y, 1);
    if (frame()) return true;
    mouse(x, y, 0);
    for (int i = 0; i < frames; ++i)
      if (frame()) return true;
    return false;
  }
  void shot(const char* name) {
    const char* dir = std::getenv("VK_SHOTS");
    if (!dir) return;
    vk::compose_and_present();
    std::string p = std::string(dir) + "/" + name + ".png";
    game().backend().dump_frame(p.c_str());
  }
  // CAMP01's first map won by germany, side 2, after twenty days; TEMP.VKM holds the army with
  // one veteran troop on the map.
  void camp_won_set() {
    vk::map_hdr.camp = 1;  // CAMP01: germany, MAP_01 then MAP_02 after a victory
    vk::map_hdr.map_no = 1;
    vk::map_hdr.day_count = 20;
    for (int d = 0; d <= 20; ++d) {  // twenty days of a war that went the player's way
      vk::war_history[d][0].town_value = static_cast<int16_t>(300 - 9 * d);
      vk::war_history[d][1].town_value = static_cast<int16_t>(280 - 2 * d);
      vk::war_history[d][1].kills = static_cast<int16_t>(d % 7 + 3);
      vk::war_history[d][1].lost = static_cast<int16_t>(d % 5 + 1);
    }
    vk::camp_roster r{};
    std::strcpy(r.title, "Test campaign");
    r.camp = 1;
    r.map_no = 1;
    r.nation = 2;
    r.side = 2;
    int deployed = -1;
    for (int i = 0; i < vk::TROOP_COUNT; ++i)
      if (vk::troop_table[i].side == 2 && vk::troop_table[i].planes > 0) {
        deployed = i;
        break;
      }
    ASSERT_GE(deployed, 0);
    vk::troop_table[deployed].level = 5;
    r.units[0].type = vk::troop_table[deployed].type;
    std::strcpy(r.units[0].name, "Veterans");
    r.units[0].troop_no = static_cast<uint8_t>(deployed + 1);
    r.stock[0].type = static_cast<uint8_t>(produced_type(2));
    ASSERT_EQ(vk::roster_file_write(r), 0);
    vk::side_table[0].defeated = 19;
  }
  // A tab clicked; the page that is then shown.
  bool tab(int t, const char* name) {
    const bool ended = click(tab_x(t), TAB_Y);
    shot(name);
    return ended;
  }
};

// The planning phase's end check finds the enemy without a building and asks for the results,
// which then open on their first page; a player clicks a tab and leaves.
TEST_F(EndingTest, TheMapsEndOpensTheResults) {
  vk::opt_block.player_side = 1;
  vk::side_table[0].control = 1;
  vk::map_hdr.hour = 18;
  vk::map_hdr.minute = 0;
  vk::map_hdr.turn_flags = 3;
  for (vk::town_rec& t : vk::town_table)
    if (t.owner == 2) t.owner = 0;
  std::memcpy(vk::opt_block.mode_tag, "su", 2);
  bool ended = false;
  for (int i = 0; i < 3000 && !ended; ++i) {
    mouse(300, 200, i % 50 == 49 ? 1 : 0);  // the upkeep's windows are read and clicked
    ended = harness::step_frame([] { vk::setup_main(); });
  }
  ASSERT_TRUE(ended);
  ASSERT_EQ(vk::next_mode, vk::MODE_ENDING);
  vk::next_mode = 0;
  vk::step_reset();
  ASSERT_TRUE(enter(1));
  EXPECT_EQ(vk::ending_outcome, vk::END_WON);
  shot("end_check_won_text");
  ASSERT_FALSE(tab(vk::TAB_GRAPH, "end_check_won_graph"));
  ASSERT_FALSE(tab(vk::TAB_END, "end_check_won_end"));
  ASSERT_TRUE(click(64 * 8 + 40, 48 + 29));
  EXPECT_EQ(vk::next_mode, vk::MODE_MENU);
}

// A single map won: 開発, 記録 and 次へ are refused; 終了 with Yes goes back to the title menu.
TEST_F(EndingTest, SingleMapWon) {
  vk::side_table[1].defeated = 3;
  ASSERT_TRUE(enter(1));
  EXPECT_EQ(vk::ending_outcome, vk::END_WON);
  EXPECT_EQ(std::memcmp(vk::map_hdr.tag, "VLK_END ", 8), 0);
  shot("single_won_text");
  ASSERT_FALSE(tab(vk::TAB_GRAPH, "single_won_graph"));
  ASSERT_FALSE(tab(vk::TAB_ELITE, "single_won_elite"));
  for (int t : {vk::TAB_STOCK, vk::TAB_SAVE, vk::TAB_NEXT}) {
    ASSERT_FALSE(click(tab_x(t), TAB_Y));
    EXPECT_EQ(vk::item_table[0].lit, 0);
  }
  // A right click changes nothing.
  mouse(300, 200, 2);
  ASSERT_FALSE(frame());
  mouse(300, 200, 0);
  for (int i = 0; i < 5; ++i) ASSERT_FALSE(frame());
  ASSERT_FALSE(tab(vk::TAB_END, "single_won_end"));
  // "Ｎｏ" stays, "Ｙｅｓ" ends with the title menu and the world empty.
  ASSERT_FALSE(click(64 * 8 + 40, 48 + 49));
  ASSERT_FALSE(tab(vk::TAB_END, "single_won_end2"));
  ASSERT_TRUE(click(64 * 8 + 40, 48 + 29));
  EXPECT_EQ(vk::next_mode, vk::MODE_MENU);
  EXPECT_EQ(vk::opt_block.player_side, 0);
  EXPECT_EQ(vk::side_table[0].nation, 0);
}

// The elite page lists 13 troops and says the rest are left out.
TEST_F(EndingTest, EliteRowsAndTheRestLeftOut) {
  for (int i = 0; i < 15; ++i) {
    vk::troop_rec& t = vk::troop_table[i];
    t.side = 1;
    t.planes = 6;
    t.level = static_cast<int8_t>(1 + i % 9);
    std::snprintf(t.name, sizeof(t.name), "第%d飛行隊", i + 1);
  }
  vk::side_table[0].defeated = 4;
  ASSERT_TRUE(enter(1));
  EXPECT_EQ(vk::ending_outcome, vk::END_LOST);
  int16_t picked[14];
  EXPECT_EQ(vk::ending_elite_collect(picked, 14), 14);
  EXPECT_EQ(vk::troop_table[picked[0]].level, 9);
  ASSERT_FALSE(tab(vk::TAB_ELITE, "lost_elite"));
  EXPECT_STREQ(vk::last_text, "以 下　省 略");
  EXPECT_EQ(vk::last_text_y, 117 + 20 * 13);
}

// A campaign map won: the army carried over, every tab, a save between maps, 次へ, and the
// next map started from the carry-over file with the army.
TEST_F(EndingTest, CampaignMapWonGoesOnWithTheArmy) {
  ASSERT_NO_FATAL_FAILURE(camp_won_set());

  ASSERT_TRUE(enter(2));
  EXPECT_EQ(vk::ending_outcome, vk::END_CAMP_WON);
  EXPECT_EQ(vk::next_map_no, 2);
  shot("camp_won_text");
  EXPECT_STREQ(vk::ending_texts[0][0], "海峡の空を制した。");
  for (int t = vk::TAB_GRAPH; t <= vk::TAB_STOCK; ++t) {
    const char* names[] = {"", "camp_won_graph", "camp_won_elite", "camp_won_stock"};
    ASSERT_FALSE(tab(t, names[t]));
  }
  // 記録: the save between maps.
  ASSERT_FALSE(tab(vk::TAB_SAVE, "camp_won_slots"));
  ASSERT_FALSE(click(200, 115));  // the first slot
  shot("camp_won_saved");
  EXPECT_EQ(vk::ending_saved, 1);
  EXPECT_EQ(access(path("NEXT/CAMP01.VKM").c_str(), F_OK), 0);
  // 次へ: the briefing of the next map, then Yes.
  ASSERT_FALSE(tab(vk::TAB_NEXT, "camp_won_next"));
  ASSERT_TRUE(click(55 * 8 + 40, 48 + 29));
  EXPECT_EQ(vk::next_mode, vk::MODE_MENU);
  EXPECT_EQ(vk::opt_block.campaign_pending, 1);

  // The title menu starts the next map from TEMP.VKM: the army is there, a map more.
  vk::step_reset();
  ASSERT_EQ(flowtest::run_step_clicking([] { return vk::campaign_next(0, 0); }, 300, 390), 0);
  EXPECT_EQ(vk::map_hdr.map_no, 2);
  EXPECT_EQ(vk::map_hdr.camp, 1);
  EXPECT_EQ(vk::side_table[vk::opt_block.player_side - 1].nation, 2);
  EXPECT_STREQ(vk::roster_next.units[0].name, "Veterans");
  EXPECT_EQ(vk::roster_next.units[0].maps, 1);
  EXPECT_EQ(vk::roster_next.units[0].level, 5);
  EXPECT_EQ(vk::roster_next.side, vk::opt_block.player_side);
  // The same from the save between maps.
  vk::step_reset();
  ASSERT_EQ(flowtest::run_step_clicking([] { return vk::campaign_next(0, 1); }, 300, 390), 0);
  EXPECT_EQ(vk::map_hdr.map_no, 2);
}

// The next campaign map's file is read four times at most, each failure said in the long
// window that names the file, one window after the other; a file mended meanwhile is taken at
// the next attempt.
TEST_F(EndingTest, EveryFailedReadOfTheNextMapIsSaid) {
  ASSERT_NO_FATAL_FAILURE(camp_won_set());
  const std::string next = path("MAP/MAP_02.VKM");
  const std::vector<uint8_t> whole = flowtest::file_bytes(next);
  struct Case {
    const char* what;
    int windows;  // the file is mended while the last of them is up; 4: never
    int16_t next_map;
  };
  const Case cases[] = {{"mended during the first window", 1, 2},
                        {"mended during the second", 2, 2},
                        {"never mended", 4, 0}};
  int window_frames = 0;  // of one window, from the first case
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Its header still there for the script's check, the rest cut off.
    flowtest::file_write(next, std::vector<uint8_t>(whole.begin(), whole.begin() + 2000));
    vk::step_reset();
    std::memcpy(vk::opt_block.mode_tag, "en", 2);
    vk::opt_block.player_side = 2;
    int in_frames = 0, after = 0;
    bool mended = false, ended = false;
    for (int i = 0; i < 4000 && !ended && after < 60; ++i) {
      ended = frame();
      const bool in = flowtest::step_running(vk::ID_errors_window);
      after = in ? 0 : after + 1;
      if (!in) continue;
      ++in_frames;
      if (c.windows < 4 && !mended && in_frames == (c.windows - 1) * window_frames + 1) {
        flowtest::file_write(next, whole);
        mended = true;
      }
    }
    if (!mended) flowtest::file_write(next, whole);
    if (window_frames == 0) window_frames = in_frames;
    EXPECT_FALSE(ended);
    EXPECT_GE(window_frames, 400) << "the long window";
    EXPECT_EQ(in_frames, c.windows * window_frames);
    EXPECT_EQ(vk::next_map_no, c.next_map);
    EXPECT_EQ(vk::ending_outcome, vk::END_CAMP_WON);
    ASSERT_NO_FATAL_FAILURE(camp_won_set());
  }
}

// The saves between maps that cannot be written say why: a file that cannot be made, and one
// made whose writing fails (here it cannot take the place of a folder of the same name).
TEST_F(EndingTest, FailedSavesBetweenMapsAreSaid) {
  struct Case {
    const char* what;
    const char* in_the_way;  // made a folder, with a file inside it
    int tab;
    const char* text;
  };
  const Case cases[] = {
      {"slot cannot be made", "NEXT/CAMP01.VKM.new", vk::TAB_SAVE, "ファイルが書き込めません"},
      {"slot cannot be written", "NEXT/CAMP01.VKM", vk::TAB_SAVE, "セーブに失敗しました"},
      {"carry-over cannot be made", "NEXT/TEMP.VKM.new", vk::TAB_NEXT, "基本ファイルが作れません"},
      {"carry-over cannot be written", "NEXT/TEMP.VKM", vk::TAB_NEXT, "データのセーブできません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vk::step_reset();
    ASSERT_NO_FATAL_FAILURE(camp_won_set());
    ASSERT_TRUE(enter(2));
    // TEMP.VKM was read on the way in; from here on a folder stands where a file is written.
    std::filesystem::remove(path(c.in_the_way));
    std::filesystem::create_directories(path(std::string(c.in_the_way) + "/kept"));
    ASSERT_FALSE(tab(c.tab, "camp_save_failed"));
    if (c.tab == vk::TAB_SAVE)
      ASSERT_FALSE(click(200, 115));  // the first slot
    else
      ASSERT_FALSE(click(55 * 8 + 40, 48 + 29));  // Yes
    EXPECT_EQ(std::string(vk::last_text), c.text);
    ASSERT_FALSE(click(300, 200, 30));
    EXPECT_EQ(vk::ending_saved, 0);
    EXPECT_EQ(vk::next_mode, 0);
    EXPECT_TRUE(std::filesystem::exists(path(std::string(c.in_the_way) + "/kept")));
    std::filesystem::remove_all(path(c.in_the_way));
  }
}

// A kit campaign played through two hand-overs: started from its chooser, each map ended won
// and 次へ chosen, the next map started from the carry-over file with the army.
TEST_F(EndingTest, CampaignThroughTwoMaps) {
  // MAP_01 played as the second map of CAMP01 (germany): MAP_02, then MAP_09, follow victories.
  vk::opt_block.player_side = 2;
  vk::map_hdr.camp = 1;
  vk::map_hdr.map_no = 1;
  vk::roster_camp = vk::camp_roster{};
  vk::roster_camp.camp = 1;
  vk::roster_camp.map_no = 1;
  vk::roster_camp.nation = 2;
  vk::roster_camp.side = 2;
  vk::roster_camp.stock[0].type = static_cast<uint8_t>(produced_type(2));
  // The organisation and deployment screens form the army in the side's troop slots: three
  // units of the roster's first type, deployed.
  auto deploy = [](vk::camp_roster& r) {
    const int s = vk::opt_block.player_side;
    ASSERT_GE(s, 1);
    const vk::side_rec& side = vk::side_table[s - 1];
    for (int k = 0; k < 3; ++k) {
      vk::troop_rec& t = vk::troop_table[side.troop_first + k];
      std::memset(&t, 0, sizeof(t));
      t.side = static_cast<int8_t>(s);
      t.type = r.stock[0].type;
      t.planes = t.planes_max = 12;
      t.level = static_cast<int8_t>(2 + k);
      if (r.units[k].name[0] == 0) std::snprintf(r.units[k].name, 16, "unit %d", k);
      r.units[k].type = t.type;
      r.units[k].troop_no = static_cast<uint8_t>(side.troop_first + k + 1);
    }
  };
  deploy(vk::roster_camp);
  ASSERT_EQ(vk::roster_file_write(vk::roster_camp), 0);

  const int maps[] = {2, 9};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    if (round == 1) {
      // On the second map the third unit is shot down to the last aircraft.
      ASSERT_GT(vk::roster_next.units[2].troop_no, 0);
      vk::troop_table[vk::roster_next.units[2].troop_no - 1].planes = 0;
    }
    vk::step_reset();
    ASSERT_TRUE(enter(vk::opt_block.player_side));
    EXPECT_EQ(vk::ending_outcome, vk::END_CAMP_WON);
    ASSERT_EQ(vk::next_map_no, maps[round]);
    ASSERT_FALSE(tab(vk::TAB_NEXT, round == 0 ? "two_maps_next1" : "two_maps_next2"));
    ASSERT_TRUE(click(55 * 8 + 40, 48 + 29));
    EXPECT_EQ(vk::opt_block.campaign_pending, 1);
    vk::step_reset();
    ASSERT_EQ(flowtest::run_step_clicking([] { return vk::campaign_next(0, 0); }, 300, 390), 0);
    EXPECT_EQ(vk::map_hdr.map_no, maps[round]);
    EXPECT_EQ(vk::roster_next.units[0].maps, round + 1);
    EXPECT_NE(vk::roster_next.units[0].type, 0);
    if (round == 1) {
      EXPECT_STREQ(vk::roster_next.units[2].name, "unit 2");
      EXPECT_EQ(vk::roster_next.units[2].type, 0) << "wiped out: named but empty";
    }
    deploy(vk::roster_next);
    ASSERT_EQ(vk::roster_file_write(vk::roster_next), 0);
  }
}

// A campaign map lost with no troop left: annihilated, and the campaign cannot go on.
TEST_F(EndingTest, CampaignMapLostWithNoTroopLeft) {
  vk::map_hdr.camp = 1;
  vk::map_hdr.map_no = 1;
  for (vk::troop_rec& t : vk::troop_table)
    if (t.side == 2) t.planes = 0;
  vk::side_table[1].defeated = 5;
  ASSERT_TRUE(enter(2));
  EXPECT_EQ(vk::ending_outcome, vk::END_LOST);
  EXPECT_EQ(vk::ending_wiped_out, 1);
  EXPECT_EQ(vk::next_map_no, 0);
  shot("camp_wiped_text");
  ASSERT_FALSE(click(tab_x(vk::TAB_NEXT), TAB_Y));
  ASSERT_FALSE(tab(vk::TAB_END, "camp_wiped_end"));
}

// Without a player side the browser still draws its tabs, so it can be left.
TEST_F(EndingTest, NoPlayerSideCanStillBeLeft) {
  ASSERT_TRUE(enter(0));
  ASSERT_FALSE(tab(vk::TAB_END, "no_side_end"));
  ASSERT_TRUE(click(64 * 8 + 40, 48 + 29));
  EXPECT_EQ(vk::next_mode, vk::MODE_MENU);
}

// Each nation's results show pictures of its own: the victory photo of the first page, and the
// background of the other pages with the marking beside the tabs, differ from every other
// nation's.
TEST_F(EndingTest, EveryNationShowsPicturesOfItsOwn) {
  auto area = [&](int left, int top, int w, int h) {
    vk::compose_and_present();
    const std::vector<uint32_t>& f = game().backend().last_frame();
    std::vector<uint32_t> out;
    for (int y = top; y < top + h; ++y)
      out.insert(out.end(), f.begin() + y * 640 + left, f.begin() + y * 640 + left + w);
    return out;
  };
  std::vector<std::vector<uint32_t>> photos, marks;
  for (int n = 1; n <= vk::NATION_COUNT; ++n) {
    SCOPED_TRACE(n);
    if (n > 1) flowtest::kit_map_load();
    vk::side_table[0].nation = static_cast<uint8_t>(n);
    vk::side_table[1].defeated = 3;
    ASSERT_TRUE(enter(1));
    ASSERT_EQ(vk::ending_outcome, vk::END_WON);
    photos.push_back(area(88, 112, 256, 272));
    ASSERT_FALSE(tab(vk::TAB_GRAPH, "nation_graph"));
    marks.push_back(area(584, 4, 52, 40));
    ASSERT_FALSE(tab(vk::TAB_END, "nation_end"));
    ASSERT_TRUE(click(64 * 8 + 40, 48 + 29));
  }
  for (size_t a = 0; a < photos.size(); ++a)
    for (size_t b = a + 1; b < photos.size(); ++b) {
      EXPECT_NE(photos[a], photos[b]) << "nations " << a + 1 << " and " << b + 1;
      EXPECT_NE(marks[a], marks[b]) << "nations " << a + 1 << " and " << b + 1;
    }
}

// A palette file shorter than its 21 banks still opens the results, whose tabs and 終了 work as
// with a whole one: the banks it lacks have no visible effect.
TEST_F(EndingTest, ShortPaletteFileStillOpensTheResults) {
  for (const size_t size : {size_t{1000}, size_t{47}, size_t{0}}) {
    SCOPED_TRACE(size);
    flowtest::file_write(path("DATA1/ENDINGP.VKD"), std::vector<uint8_t>(size, 1));
    vk::step_reset();
    vk::next_mode = 0;
    vk::side_table[1].defeated = 3;
    ASSERT_TRUE(enter(1));
    EXPECT_EQ(vk::ending_outcome, vk::END_WON);
    ASSERT_FALSE(tab(vk::TAB_GRAPH, "short_palette_graph"));
    ASSERT_FALSE(tab(vk::TAB_END, "short_palette_end"));
    ASSERT_TRUE(click(64 * 8 + 40, 48 + 29));
    EXPECT_EQ(vk::next_mode, vk::MODE_MENU);
  }
}

}  // namespace
