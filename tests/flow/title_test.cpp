// The title screen on a data-kit installation: the side panel, the two bars, the file lists, the
// side choice, and the whole road from the title bar to the planning phase played at its pixels.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/shell.h"
#include "engine/step.h"
#include "engine/surface.h"
#include "flow/base_data.h"
#include "flow/camp_progress.h"
#include "flow/game_files.h"
#include "flow/mains.h"
#include "flow/map_init.h"
#include "flow/mode_loop.h"
#include "flow/phases.h"
#include "flow/save_files.h"
#include "flow/title.h"
#include "harness/harness.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"
#include "world/plane_summary.h"
#include "world/world.h"
#include "world_fixture.h"

namespace {

using flowtest::run_step;

struct logged_text {
  int col, y, colour;
  std::string text;
};

// The texts the text log holds.
std::vector<logged_text> logged() {
  std::vector<logged_text> out;
  for (int i = 0; i < vk::text_log_count && i < vk::LABEL_COUNT; ++i) {
    const vk::item_label_rec& l = vk::item_label_table[i];
    out.push_back({l.col, l.y, l.colour, l.text});
  }
  return out;
}

// The value of a number drawn in full-width digits (full-width spaces before it).
int wide_value(const std::string& s) {
  int v = 0;
  for (size_t i = 0; i + 1 < s.size(); i += 2)
    if (static_cast<uint8_t>(s[i]) == 0x82) v = v * 10 + (static_cast<uint8_t>(s[i + 1]) - 0x4F);
  return v;
}

class TitleTest : public flowtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    vk::app_active = 1;
    vk::next_mode = 0;
    vk::ui_flags = 0;
    harness::mouse_latch(600, 390, 0);
  }

  // A step routine driven frame by frame as a player moves the mouse.
  struct Driver {
    std::function<void()> routine;
    bool ended = false;
    bool frame() {
      if (!ended) ended = harness::step_frame(routine);
      return ended;
    }
    bool frames(int n) {
      for (int i = 0; i < n && !ended; ++i) frame();
      return ended;
    }
    // The mouse rests at (x, y), presses `buttons` for a frame and lets go.
    bool click(int x, int y, int buttons = 1) {
      harness::mouse_latch(x, y, 0);
      frames(2);
      harness::mouse_latch(x, y, buttons);
      frames(1);
      harness::mouse_latch(x, y, 0);
      return frames(3);
    }
  };

  // A scenario of the kit loaded and set up by the computer, as the list leaves it before the
  // side choice.
  static void kit_map_load() { flowtest::kit_map_load(); }

  // The file number of the list's first row ("GAMEnn" or "CAMPnn"), -1 when none is shown.
  static int first_shown() {
    for (const logged_text& t : logged())
      if (t.col == 19 && t.y == 36 &&
          (t.text.rfind("GAME", 0) == 0 || t.text.rfind("CAMP", 0) == 0))
        return std::atoi(t.text.c_str() + 4);
    return -1;
  }

  // The army of a campaign save in its full form: side 1 of campaign 1's first map.
  static vk::camp_roster sample_roster() {
    vk::camp_roster roster{};
    std::strcpy(roster.title, "Test campaign");  // a save begins with its title
    roster.side = 1;
    roster.camp = 1;
    roster.map_no = 1;
    roster.nation = 4;
    return roster;
  }

  // Saved games 1..n of a sound world.
  void saves_write(int n) {
    for (int i = 1; i <= n; ++i) {
      flowtest::sample_world_make();
      ASSERT_EQ(vk::game_save_write(0, i), 0);
    }
    vk::world_tables_clear();
  }
};

// The title screen chooses its bar by the side; a campaign map asked for by the end of the last
// one is started first, and its failure leaves no side. Without BASE.VKD there is no title.
TEST_F(TitleTest, MenuMainChoosesItsBar) {
  struct Case {
    int8_t side;
    uint8_t pending;
    int bar;  // routine id, or -1: menu_main ended
  };
  const Case cases[] = {
      {0, 0, vk::ID_menu_aonS},
      {1, 0, vk::ID_menu2},
      {1, 1, vk::ID_menu_aonS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side * 10 + c.pending);
    vk::step_reset();
    vk::opt_block.player_side = c.side;
    vk::opt_block.campaign_pending = c.pending;
    Driver title{[] { vk::menu_main(); }};
    // A pending map that cannot start says so in a window first, which closes by itself.
    EXPECT_FALSE(title.frames(c.pending ? 150 : 5));
    EXPECT_TRUE(flowtest::step_running(c.bar));
    EXPECT_EQ(vk::opt_block.campaign_pending, 0);
  }
  vk::step_reset();
  ASSERT_EQ(::unlink(path("DATA2/BASE.VKD").c_str()), 0);
  Driver title{[] { vk::menu_main(); }};
  EXPECT_TRUE(title.frames(2));
  EXPECT_EQ(vk::next_mode, 0);
}

// The side panel's rows: how the title is laid out moves every row below it.
TEST_F(TitleTest, SidePanelTitleRowsAndCounts) {
  struct Case {
    const char* title;
    const char* line1;
    const char* line2;  // nullptr: one line
  };
  const Case cases[] = {
      {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN", nullptr},
      {"ABCDEFG HIJKLMNOP", "ABCDEFG", "HIJKLMNOP"},
      {"海峡の空　北の戦線", "海峡の空", "北の戦線"},
      {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP", ""},  // the panel holds 16 columns
  };
  flowtest::sample_world_make();
  vk::opt_block.player_side = 1;
  // Two of three positions placed; one troop at its airport off the map, one without airport.
  for (int i = 0; i < 3; ++i) {
    vk::base_table[i].side = 1;
    vk::base_table[i].x = i < 2 ? static_cast<int8_t>(10 + i) : -1;
  }
  vk::troop_table[1].side = 1;
  vk::troop_table[1].x = -1;
  vk::troop_table[1].airport = 0;
  vk::troop_table[2].side = 1;
  vk::troop_table[2].airport = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    std::memset(vk::map_hdr.title, 0, sizeof(vk::map_hdr.title));
    std::strcpy(vk::map_hdr.title, c.title);
    vk::text_log_reset();
    vk::text_log_on = 1;
    vk::side_panel_draw();
    vk::text_log_on = 0;
    const auto texts = logged();
    auto at = [&](int y) {
      std::vector<std::string> out;
      for (const logged_text& t : texts)
        if (t.y == y) out.push_back(t.text);
      return out;
    };
    auto trimmed = [](std::string s) {
      while (!s.empty() && s.front() == ' ') s.erase(s.begin());
      return s;
    };
    ASSERT_EQ(at(148).size(), 1u);
    EXPECT_EQ(trimmed(at(148)[0]), c.line1);
    const int nation_y = c.line2 ? 148 + 18 + 19 : 148 + 19;
    if (c.line2 && c.line2[0]) {
      ASSERT_EQ(at(166).size(), 1u);
      EXPECT_EQ(trimmed(at(166)[0]), c.line2);
    }
    if (c.line2 && !c.line2[0]) {
      EXPECT_TRUE(at(166).empty());
    }
    ASSERT_EQ(at(nation_y).size(), 1u);
    EXPECT_EQ(trimmed(at(nation_y)[0]), vk::nation_names[vk::side_table[0].nation]);
    // Rows below: names at 17, then stock at +19, factories +19+18, positions, troops.
    const int stock_y = nation_y + 17 + 19;
    const int positions_y = stock_y + 18 + 19 + 19;
    const int troops_y = positions_y + 19;
    auto number_at = [&](int col, int y) {
      for (const logged_text& t : texts)
        if (t.col == col && t.y == y) return wide_value(t.text);
      return -1;
    };
    EXPECT_EQ(number_at(12, positions_y), 2) << "positions with x set";
    EXPECT_EQ(number_at(10, troops_y + 18), 2) << "troops with an airport, on the map or not";
    EXPECT_EQ(number_at(12, troops_y), vk::side_table[0].troop_max);
  }
  // A side without positions says so.
  for (int i = 0; i < 3; ++i) vk::base_table[i].side = 2;
  vk::text_log_reset();
  vk::text_log_on = 1;
  vk::side_panel_draw();
  vk::text_log_on = 0;
  bool none = false;
  for (const logged_text& t : logged()) none = none || t.text == "配備陣地なし";
  EXPECT_TRUE(none);
}

// START refuses until a side is chosen; then its pop-up starts the planning phase.
TEST_F(TitleTest, StartOnlyAfterASideWasChosen) {
  kit_map_load();
  vk::opt_block.player_side = 0;
  ASSERT_TRUE(harness::step_frame([] { vk::game_disp_init(); }));
  Driver bar{[] { vk::menu2(); }};
  bar.frame();
  bar.click(160, 8);
  EXPECT_FALSE(flowtest::step_running(vk::ID_start_menu_m));
  EXPECT_EQ(vk::next_mode, 0);

  vk::opt_block.player_side = 1;
  bar.click(160, 8);
  EXPECT_TRUE(flowtest::step_running(vk::ID_start_menu_m));
  EXPECT_TRUE(bar.click(200, 32)) << "ゲーム開始 ends the bar";
  EXPECT_EQ(vk::next_mode, vk::MODE_SETUP);
}

// A side that cannot be chosen only beeps; the right button alone leaves the box.
TEST_F(TitleTest, SideThatCannotBeChosenKeepsTheBox) {
  kit_map_load();
  vk::side_table[0].control = 2;
  for (int s = 1; s < vk::SIDE_COUNT; ++s)
    if (vk::side_table[s].nation != 0) vk::side_table[s].control = 2;
  vk::side_table[3].nation = 0;
  int16_t result = 99;
  Driver box{[&] { result = vk::player_sel_menu(30, 150); }};
  box.frame();
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    EXPECT_FALSE(box.click(300, 186 + 19 * row));
  }
  EXPECT_EQ(vk::opt_block.player_side, 0);
  EXPECT_TRUE(box.click(300, 186, 2));
  EXPECT_EQ(result, -1);
  EXPECT_EQ(vk::opt_block.player_side, 0);
}

// A plain choice empties the side's preset forces (its stock types kept aside); with Shift the
// side keeps what the scenario and the automatic deployment gave it.
TEST_F(TitleTest, SideChoiceClearsPresetsUnlessShiftIsHeld) {
  for (const bool shift : {false, true}) {
    SCOPED_TRACE(shift);
    vk::world_tables_clear();
    kit_map_load();
    int side = 0;
    for (int s = 1; s <= vk::SIDE_COUNT && !side; ++s)
      if (vk::side_table[s - 1].nation != 0 && vk::side_table[s - 1].control == 0) side = s;
    ASSERT_NE(side, 0);
    auto own = [side] {
      int troops = 0, placed = 0;
      for (const vk::troop_rec& t : vk::troop_table) troops += t.side == side;
      for (const vk::base_rec& b : vk::base_table) placed += b.side == side && b.x != -1;
      return std::make_pair(troops, placed);
    };
    const auto before = own();
    ASSERT_GT(before.first, 0);
    const uint8_t first_type = vk::side_table[side - 1].stock[0].type;
    game().backend().set_keys(false, shift);
    int16_t result = 99;
    Driver box{[&] { result = vk::player_sel_menu(30, 150); }};
    box.frame();
    EXPECT_TRUE(box.click(300, 186 + 19 * (side - 1)));
    game().backend().set_keys(false, false);
    EXPECT_EQ(vk::opt_block.player_side, side);
    EXPECT_EQ(vk::side_table[side - 1].control, 1);
    if (shift) {
      EXPECT_EQ(result, -1);
      EXPECT_EQ(own(), before);
      EXPECT_TRUE(vk::ui_flags & vk::UI_REDRAW_MAP);
    } else {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(own(), std::make_pair(0, 0));
      EXPECT_EQ(vk::side_table[side - 1].stock[0].type, 0);
      EXPECT_EQ(vk::preset_types[0], first_type);
    }
  }
}

// The list pages by four; with four files there is nothing to scroll, with seven the down
// button shows the last four.
TEST_F(TitleTest, SaveListScrollsByPages) {
  struct Case {
    int files;
    int first_after_down;
  };
  for (const Case c : {Case{4, 0}, Case{7, 3}}) {
    SCOPED_TRACE(c.files);
    saves_write(c.files);
    ASSERT_EQ(vk::file_numbers_find(vk::FILE_GAME), c.files);
    int16_t result = 99;
    Driver list{[&] { result = vk::map_load(0, c.files, vk::LIST_GAMES); }};
    list.frame();
    EXPECT_EQ(first_shown(), 1);
    list.click(135, 378);
    EXPECT_EQ(first_shown(), c.first_after_down + 1);
    list.click(135, 50);
    EXPECT_EQ(first_shown(), 1);
    EXPECT_TRUE(list.click(300, 200, 2));
    EXPECT_EQ(result, -1);
    for (int i = 1; i <= c.files; ++i) {
      char name[vk::FILE_NAME_LEN];
      vk::file_name_make(0, i, vk::FILE_GAME, name);
      ::unlink(path(name + 2).c_str());
    }
  }
}

// A row past the files found loads nothing; a saved game the reader refuses leaves no side and
// an empty world, and the list hands back to the title bar.
TEST_F(TitleTest, EmptyRowAndRefusedSave) {
  saves_write(1);
  flowtest::sample_world_make();
  for (vk::side_rec& s : vk::map_hdr.sides) s.control = 0;
  ASSERT_EQ(vk::game_save_write(0, 2), 0);
  vk::world_tables_clear();
  ASSERT_EQ(vk::file_numbers_find(vk::FILE_GAME), 2);

  int16_t result = 99;
  Driver list{[&] { result = vk::map_load(0, 2, vk::LIST_GAMES); }};
  list.frame();
  EXPECT_FALSE(list.click(300, 34 + 90 * 2 + 40)) << "the third row holds no file";
  EXPECT_EQ(vk::opt_block.player_side, 0);
  EXPECT_EQ(vk::map_hdr.tag[0], 0);

  // The refused file: its message, then the world is empty and no side is chosen.
  list.click(300, 34 + 90 + 40);
  for (int i = 0; i < 200 && !list.ended; ++i) list.click(300, 200);
  EXPECT_TRUE(list.ended);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(vk::opt_block.player_side, 0);
  EXPECT_EQ(vk::map_hdr.tag[0], 0);
  EXPECT_EQ(vk::troop_table[0].side, 0);
  EXPECT_TRUE(vk::ui_flags & vk::UI_BREAK);
}

// Campaign saves: the one between maps is labelled in colour 10 and hands over to the start of
// the next map; the full one loads its world; the army check of a save comes back to the list.
TEST_F(TitleTest, CampaignSavesAndTheArmyCheck) {
  flowtest::sample_world_make();
  vk::camp_roster roster = sample_roster();
  ASSERT_EQ(vk::camp_save_write(0, 1, roster), 0);
  roster.side = 0;
  roster.nation = 0;  // a record without a nation: the next map cannot start from it
  ASSERT_EQ(vk::camp_next_write(0, 2, roster, vk::map_hdr, vk::terrain_map, vk::deploy_table), 0);
  vk::world_tables_clear();
  ASSERT_EQ(vk::file_numbers_find(vk::FILE_CAMP), 2);
  const int row0 = 34 + 40, row1 = 34 + 90 + 40;

  int16_t result = 99;
  Driver check{[&] { result = vk::map_load(0, 2, vk::LIST_UNITS); }};
  check.frame();
  auto label_colour = [](int y) {
    for (const logged_text& t : logged())
      if (t.col == 19 && t.y == y && t.text.rfind("CAMP", 0) == 0) return t.colour;
    return -1;
  };
  EXPECT_EQ(label_colour(36), 14);
  EXPECT_EQ(label_colour(36 + 90), 10) << "between maps";
  check.click(300, row0);
  EXPECT_TRUE(flowtest::step_running(vk::ID_camp_unit_check));
  check.click(300, 200, 2);
  EXPECT_TRUE(flowtest::step_running(vk::ID_camp_unit_check))
      << "the stock page follows the army page";
  check.click(300, 200, 2);
  EXPECT_FALSE(flowtest::step_running(vk::ID_camp_unit_check));
  EXPECT_FALSE(check.ended) << "the list is open again";
  EXPECT_EQ(label_colour(36 + 90), 10);
  EXPECT_TRUE(check.click(300, 200, 2));
  EXPECT_EQ(result, -1);

  // Between maps: the next map's start, which fails here, leaves no side.
  Driver next{[&] { result = vk::map_load(0, 2, vk::LIST_CAMPS); }};
  next.frame();
  EXPECT_FALSE(next.click(300, row1));
  EXPECT_TRUE(next.click(300, 200)) << "the start's failure is said and answered";
  EXPECT_EQ(result, 0);
  EXPECT_EQ(vk::opt_block.player_side, 0);

  Driver full{[&] { result = vk::map_load(0, 2, vk::LIST_CAMPS); }};
  full.frame();
  EXPECT_TRUE(full.click(300, row0));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(vk::opt_block.player_side, 1);
  EXPECT_EQ(vk::troop_table[0].side, 1);
}

// The army check of a file on a later page: the list comes back at its start.
TEST_F(TitleTest, ArmyCheckReopensTheListAtItsStart) {
  flowtest::sample_world_make();
  const vk::camp_roster roster = sample_roster();
  for (int n = 1; n <= 7; ++n) ASSERT_EQ(vk::camp_save_write(0, n, roster), 0);
  vk::world_tables_clear();
  ASSERT_EQ(vk::file_numbers_find(vk::FILE_CAMP), 7);
  int16_t result = 99;
  Driver check{[&] { result = vk::map_load(0, 7, vk::LIST_UNITS); }};
  check.frame();
  check.click(135, 378);
  ASSERT_EQ(first_shown(), 4);
  check.click(300, 34 + 40);
  ASSERT_TRUE(flowtest::step_running(vk::ID_camp_unit_check));
  check.click(300, 200, 2);
  check.click(300, 200, 2);
  ASSERT_FALSE(flowtest::step_running(vk::ID_camp_unit_check));
  EXPECT_EQ(first_shown(), 1);
  EXPECT_TRUE(check.click(300, 200, 2));
  EXPECT_EQ(result, -1);
}

// Without a whole CAMP09.VKT no scenario can be offered, and the player is told; the saved games
// and campaign saves are listed all the same.
TEST_F(TitleTest, DamagedSingleMapTableHidesOnlyTheScenarioMaps) {
  saves_write(2);
  vk::camp_roster roster{};
  std::strcpy(roster.title, "Test campaign");
  roster.side = 1;
  roster.camp = 1;
  roster.nation = 4;
  flowtest::sample_world_make();
  ASSERT_EQ(vk::camp_save_write(0, 3, roster), 0);
  vk::world_tables_clear();
  const std::string table = path("MAP/CAMP09.VKT");
  const std::vector<uint8_t> whole = flowtest::file_bytes(table);
  struct Case {
    const char* what;
    long size;  // -1: no file
  };
  for (const Case c : {Case{"missing", -1}, Case{"cut in the table", 300}, Case{"empty", 0}}) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(::unlink(table.c_str()), 0);
    if (c.size >= 0)
      flowtest::file_write(table, std::vector<uint8_t>(whole.begin(), whole.begin() + c.size));
    struct List {
      int kind, count;
    };
    for (const List l : {List{vk::LIST_MAPS, 0}, List{vk::LIST_GAMES, 2}, List{vk::LIST_CAMPS, 1},
                         List{vk::LIST_UNITS, 1}}) {
      SCOPED_TRACE(l.kind);
      vk::step_reset();
      vk::text_log_reset();
      vk::text_log_on = 1;
      int16_t count = 99;
      Driver find{[&] { count = vk::load_map_num_get(0, l.kind); }};
      for (int i = 0; i < 400 && !find.ended; ++i) find.click(300, 200);
      vk::text_log_on = 0;
      EXPECT_TRUE(find.ended);
      EXPECT_EQ(count, l.count);
      bool shown = false;
      for (const logged_text& t : logged())
        shown = shown || t.text.find("マップファイルがありません") != std::string::npos;
      EXPECT_EQ(shown, l.kind == vk::LIST_MAPS);
    }
    flowtest::file_write(table, whole);
  }
}

// A save folder whose entries cannot be listed: its files cannot be found by name, and the load
// list says the folder cannot be read rather than that it holds no file. Run in a child as an
// ordinary user, as the superuser lists any folder.
TEST_F(TitleTest, UnreadableSaveFolderIsSaidSo) {
  saves_write(2);
  const std::string dir = install();
  auto checks = [&] {
    if (getuid() == 0) {
      for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (chown(e.path().c_str(), 65534, 65534) != 0) std::exit(2);
      // The test's own folders above the installation must let an ordinary user through.
      const std::filesystem::path top = std::filesystem::temp_directory_path();
      for (std::filesystem::path p = std::filesystem::path(dir).parent_path();
           dir.rfind(top.string(), 0) == 0 && p.has_relative_path() && p != top;
           p = p.parent_path()) {
        struct stat st;
        if (::stat(p.c_str(), &st) == 0) ::chmod(p.c_str(), (st.st_mode & 07777) | 0005);
      }
      if (setgid(65534) != 0 || setuid(65534) != 0) std::exit(2);
    }
    if (::chmod((dir + "NEXT").c_str(), 0300) != 0) std::exit(3);
    vk::step_reset();
    vk::text_log_reset();
    vk::text_log_on = 1;
    int16_t count = 99;
    Driver find{[&] { count = vk::load_map_num_get(0, vk::LIST_GAMES); }};
    for (int i = 0; i < 400 && !find.ended; ++i) find.click(300, 200);
    vk::text_log_on = 0;
    bool said = false, none = false;
    for (const logged_text& t : logged()) {
      said = said || (t.text.find("NEXT") != std::string::npos &&
                      t.text.find("読めません") != std::string::npos);
      none = none || t.text.find("マップファイル") != std::string::npos;
    }
    if (!find.ended || count != 0 || !said || none)
      std::fprintf(stderr, "ended %d, count %d, said %d, none %d\n", find.ended, count, said, none);
    std::exit(find.ended && count == 0 && said && !none ? 0 : 1);
  };
  EXPECT_EXIT(checks(), ::testing::ExitedWithCode(0), "");
}

// The whole road as a player clicks it: title, MAP, マップ読み込み, a kit map, the overview, a side
// with Shift, the START bar; EXIT and 最初から back to an empty title bar; and once more to START
// and the planning phase.
class TitleRunTest : public flowtest::FlowTest {
 protected:
  void move(int x, int y, int frames = 3) {
    game().backend().set_cursor(x, y);
    game().run_frames(frames);
  }
  void click(int x, int y, bool right = false) {
    move(x, y);
    if (right)
      game().right_click(x, y);
    else
      game().click(x, y);
    game().run_frames(6);
  }
  void shot(const char* name) {
    const char* dir = std::getenv("VK_TITLE_SHOTS");
    if (dir && *dir) game().backend().dump_frame((std::string(dir) + "/" + name + ".png").c_str());
  }
  bool wait_for(const std::function<bool()>& done, int frames = 3000) {
    for (int i = 0; i < frames && !done(); ++i) game().run_frames(1);
    return done();
  }
  void to_title() {
    // The window comes to the front as a player's does.
    game().backend().push_message(vk::platform::WM_ACTIVATEAPP, 1);
    game().run_frames(5);
    click(320, 200);
    // The opening ends on a click; a stand-in opening is asked for the title directly.
    if (vk::shell_mode == vk::MODE_OPENING) vk::next_mode = vk::MODE_MENU;
    ASSERT_TRUE(wait_for([] { return flowtest::step_running(vk::ID_menu_aonS); }))
        << "no title bar";
  }
  // MAP, マップ読み込み, the first kit map, the overview; the side box is open afterwards.
  void map_chosen(bool shots) {
    click(150, 8);
    ASSERT_TRUE(flowtest::step_running(vk::ID_solomap_menu));
    click(200, 36);
    ASSERT_TRUE(wait_for([] { return flowtest::step_running(vk::ID_map_load); }));
    game().run_frames(3);
    if (shots) shot("file_list");
    click(300, 80);
    ASSERT_TRUE(wait_for([] { return flowtest::step_running(vk::ID_union_list); }));
    game().run_frames(3);
    click(300, 200);
    ASSERT_TRUE(wait_for([] { return flowtest::step_running(vk::ID_player_sel_menu); }));
    game().run_frames(3);
    if (shots) shot("side_choice");
  }
  int choosable_side() {
    for (int s = 1; s <= vk::SIDE_COUNT; ++s)
      if (vk::side_table[s - 1].nation != 0 && vk::side_table[s - 1].control == 0) return s;
    return 0;
  }
  void side_with_shift(int side) {
    move(300, 186 + 19 * (side - 1));
    game().backend().set_keys(false, true);
    click(300, 186 + 19 * (side - 1));
    game().backend().set_keys(false, false);
    ASSERT_TRUE(wait_for([] { return flowtest::step_running(vk::ID_menu2); })) << "no START bar";
  }
  // NEXT, past the notes on the way, and 次へ; true when the screen `screen` follows.
  bool next(int screen) {
    click(150, 8);
    for (int i = 0; i < 4 && !flowtest::step_running(vk::ID_next_menu); ++i) click(320, 200);
    click(230, 37);
    return wait_for([screen] { return flowtest::step_running(screen); });
  }
  // On the purchase screen: the first type's quantity pop-up, 30 aircraft, OK; AUTO gives every
  // factory a type; NEXT, and two troops of the type on the organisation screen.
  void buy_and_organise() {
    click(440, 65);
    for (int i = 0; i < 30; ++i) click(322, 99);
    click(293, 99);
    click(230, 8);
    ASSERT_TRUE(next(vk::ID_troop_set_menu)) << "no organisation screen";
    for (int r = 0; r < 2; ++r) {
      click(400, 65 + 21 * r);
      click(300, 117);
    }
  }
  // CAMP, 最初から, a kit campaign (the chooser's row at y, the first by default) and its
  // briefing; then the set-up screens as a player clicks them: the purchase and two troops; AUTO
  // stationing and AUTO positions, and the last NEXT. `purchase` runs when the purchase screen is
  // up.
  void campaign_set_up(
      const std::function<void()>& purchase = [] {}, int row_y = 66) {
    to_title();
    int x = 0, y = 0;
    vk::window_rect_pos_get(11, &x, &y);  // CAMP, after MAP on the title bar
    click(x + 12, 8);
    ASSERT_TRUE(flowtest::step_running(vk::ID_campmap_menu));
    shot("camp_menu");
    click(200, 36);
    ASSERT_TRUE(wait_for([] { return flowtest::step_running(vk::ID_camp_menu); }));
    game().run_frames(3);
    shot("camp_chooser");
    click(120, row_y);
    ASSERT_TRUE(wait_for([] { return flowtest::step_running(vk::ID_union_list); }));
    game().run_frames(3);
    shot("camp_briefing");
    click(300, 200);
    ASSERT_TRUE(wait_for([] { return flowtest::step_running(vk::ID_plane_set_menu); }))
        << "no purchase screen";
    game().run_frames(3);
    purchase();
    ASSERT_NO_FATAL_FAILURE(buy_and_organise());
    ASSERT_TRUE(next(vk::ID_unit_sel_menu));
    click(230, 8);
    ASSERT_TRUE(next(vk::ID_unit_sel_menu));
    click(230, 8);
    click(150, 8);
    for (int i = 0; i < 4 && !flowtest::step_running(vk::ID_next_menu); ++i) click(320, 200);
    click(230, 37);
  }
  // From the START bar: START, ゲーム開始, the planning bar with its upkeep windows read, and the
  // map won at once through GO's developer entry 勝つ; the results browser follows.
  void campaign_map_won() {
    click(160, 8);
    ASSERT_TRUE(flowtest::step_running(vk::ID_start_menu_m));
    click(200, 32);
    ASSERT_TRUE(wait_for([] { return vk::shell_mode == vk::MODE_SETUP; }));
    ASSERT_TRUE(wait_for(
        [this] {
          if (flowtest::step_running(vk::ID_setup_main) && vk::setup_state == vk::SU_BAR)
            return true;
          click(300, 200);
          return false;
        },
        300));
    vk::opt_block.sound_flags |= vk::DEV_MODE;
    game().backend().set_keys(true, true);
    click(150, 8);
    game().backend().set_keys(false, false);
    click(160, 49);
    ASSERT_TRUE(wait_for([] { return vk::shell_mode == vk::MODE_ENDING; }));
    game().run_frames(10);
  }
  // The side panel's rows end well above the foot of the panel, which stays grey; the planning
  // panel has its clock there.
  static bool side_panel_shown() {
    int grey = 0;
    for (int y = 380; y < 400; ++y)
      for (int x = 0; x <= 126; ++x) grey += vk::draw_target->row(y)[x] == vk::BASE_COLOR_VALUES[8];
    return grey == 127 * 20;
  }
};

TEST_F(TitleRunTest, TitleToPlanningPhase) {
  to_title();
  game().run_frames(3);
  shot("title");
  map_chosen(true);
  const int side = choosable_side();
  ASSERT_NE(side, 0);
  int preset = 0;
  for (const vk::troop_rec& t : vk::troop_table) preset += t.side == side;
  side_with_shift(side);
  EXPECT_EQ(vk::opt_block.player_side, side);
  int kept = 0;
  for (const vk::troop_rec& t : vk::troop_table) kept += t.side == side;
  EXPECT_EQ(kept, preset) << "Shift keeps the scenario's own troops";
  shot("start_bar");

  // EXIT, 最初から: the title bar again over an empty world.
  click(520, 8);
  ASSERT_TRUE(flowtest::step_running(vk::ID_static_exit_menu));
  click(560, 36);
  ASSERT_TRUE(wait_for([] { return flowtest::step_running(vk::ID_menu_aonS); }));
  EXPECT_EQ(vk::opt_block.player_side, 0);
  EXPECT_EQ(vk::map_hdr.title[0], 0);
  int left = 0;
  for (const vk::troop_rec& t : vk::troop_table) left += t.side != 0;
  EXPECT_EQ(left, 0);

  map_chosen(false);
  side_with_shift(side);
  click(160, 8);
  ASSERT_TRUE(flowtest::step_running(vk::ID_start_menu_m));
  click(200, 32);
  ASSERT_TRUE(wait_for([] { return vk::shell_mode == vk::MODE_SETUP; }));
  EXPECT_EQ(vk::opt_block.player_side, side);
}

// A side chosen without Shift: the purchase, the organisation and both deployments clicked as a
// player does, then START; the planning phase finds exactly the troops and positions set up.
TEST_F(TitleRunTest, NewGameSetUpToPlanningPhase) {
  to_title();
  map_chosen(false);
  const int side = choosable_side();
  ASSERT_NE(side, 0);
  click(300, 186 + 19 * (side - 1));
  ASSERT_TRUE(wait_for([] { return flowtest::step_running(vk::ID_plane_set_menu); }))
      << "no purchase screen";
  game().run_frames(3);
  shot("purchase");
  ASSERT_NO_FATAL_FAILURE(buy_and_organise());
  shot("organisation");
  ASSERT_TRUE(next(vk::ID_unit_sel_menu)) << "no deployment screen";
  click(230, 8);  // AUTO stations the two troops
  shot("stationing");
  ASSERT_TRUE(next(vk::ID_unit_sel_menu));
  click(230, 8);  // AUTO places the positions
  shot("positions");
  ASSERT_TRUE(next(vk::ID_menu2)) << "no START bar";
  click(160, 8);
  click(200, 32);
  ASSERT_TRUE(wait_for([] { return vk::shell_mode == vk::MODE_SETUP; }));

  int troops = 0;
  for (int i = 0; i < vk::TROOP_COUNT; ++i) {
    const vk::troop_rec& t = vk::troop_table[i];
    if (t.side != side) continue;
    ++troops;
    bool from_army = false;
    for (int e = 0; e < 2; ++e)
      from_army = from_army || (vk::roster_solo.units[e].troop_no == i + 1 &&
                                vk::roster_solo.units[e].type == t.type);
    EXPECT_TRUE(from_army) << "troop " << i;
  }
  EXPECT_EQ(troops, 2);
  int placed = 0;
  for (const vk::base_rec& b : vk::base_table) placed += b.side == side && b.x != -1;
  EXPECT_GT(placed, 0);
  EXPECT_EQ(vk::side_table[side - 1].stock[0].type, vk::roster_solo.stock[0].type);
}

// A campaign from the CAMP button: 最初から, the first kit campaign, the briefing; the set-up
// screens follow and the START bar waits, beside the side's panel. The developer's win ends the
// map: the results offer 次へ, and the title menu starts the campaign's next map.
TEST_F(TitleRunTest, CampaignFromTheCampButton) {
  // Rings kept from an earlier game are switched off for the set-up of the campaign.
  vk::opt_block.view_flags |= vk::VIEW_RADAR_RINGS | vk::VIEW_SIGHT_RINGS;
  ASSERT_NO_FATAL_FAILURE(campaign_set_up([] {
    EXPECT_EQ(vk::opt_block.view_flags & (vk::VIEW_RADAR_RINGS | vk::VIEW_SIGHT_RINGS), 0);
  }));
  ASSERT_TRUE(wait_for([] { return flowtest::step_running(vk::ID_menu2); })) << "no START bar";
  game().run_frames(3);
  EXPECT_TRUE(side_panel_shown());
  // The campaign record: its title, the first map, and the start stock of germany's types that
  // fly by September 1939, none special; written to TEMP.VKM for the end of the map.
  const vk::camp_roster& r = vk::roster_camp;
  EXPECT_EQ(std::string(r.title).rfind("欧州大空戦", 0), 0u);
  EXPECT_EQ(r.camp, 1);
  EXPECT_EQ(r.map_no, 4);
  EXPECT_EQ(r.nation, 2);
  EXPECT_EQ(std::strncmp(vk::map_hdr.camp_title, r.title, 32), 0);
  ASSERT_NE(r.stock[0].type, 0);
  for (const vk::roster_stock_rec& s : r.stock) {
    if (s.type == 0) break;
    const vk::plane_list_rec& p = vk::plane_list[s.type - 1];
    EXPECT_EQ(p.nation, 2);
    EXPECT_TRUE(p.year < 39 || (p.year == 39 && p.month <= 9)) << p.name;
    EXPECT_EQ(p.class_flags & 1, 0);
  }
  vk::camp_next_image back;
  EXPECT_EQ(vk::temp_file_read(back), vk::CAMP_FORM_ROSTER);
  EXPECT_EQ(back.roster.map_no, 4);
  EXPECT_EQ(vk::map_hdr.camp, 1);
  EXPECT_EQ(vk::map_hdr.map_no, 4);
  const int side = vk::opt_block.player_side;
  ASSERT_NE(side, 0);
  EXPECT_EQ(vk::side_table[side - 1].nation, 2);
  shot("camp_start_bar");

  ASSERT_NO_FATAL_FAILURE(campaign_map_won());
  shot("camp_results");
  EXPECT_EQ(vk::next_map_no, 1);
  click(8 * (11 + 9 * 5) + 30, 30);  // 次へ
  click(55 * 8 + 40, 48 + 29);       // Yes
  ASSERT_TRUE(wait_for([] { return flowtest::step_running(vk::ID_union_list); }));
  EXPECT_EQ(vk::map_hdr.map_no, 1);
  click(300, 200);
  // Factories only, the carried troops, then both deployments.
  ASSERT_TRUE(wait_for([] { return flowtest::step_running(vk::ID_plane_next_menu); }))
      << "no factory screen";
  click(230, 8);
  ASSERT_TRUE(next(vk::ID_troop_set_menu));
  ASSERT_TRUE(next(vk::ID_unit_sel_menu));
  click(230, 8);
  ASSERT_TRUE(next(vk::ID_unit_sel_menu));
  click(230, 8);
  ASSERT_TRUE(next(vk::ID_menu2)) << "no START bar";
  int carried = 0;
  for (const vk::roster_unit_rec& u : vk::roster_next.units) carried += u.type != 0 && u.maps == 1;
  EXPECT_EQ(carried, 2) << "both troops of the first map come to the second";
  EXPECT_EQ(vk::side_table[vk::opt_block.player_side - 1].nation, 2);
  EXPECT_EQ(vk::opt_block.campaign_pending, 0);
  shot("camp_next_map");
}

// The chooser's second row, the USSR's campaign, opens on its first map line, the arctic map 5;
// won there, the results show that map's victory texts and lead to the desert map 6.
TEST_F(TitleRunTest, TheSovietCampaignOpensOnItsFirstMap) {
  ASSERT_NO_FATAL_FAILURE(campaign_set_up([] {}, 85));
  ASSERT_TRUE(wait_for([] { return flowtest::step_running(vk::ID_menu2); })) << "no START bar";
  EXPECT_EQ(vk::roster_camp.camp, 2);
  EXPECT_EQ(vk::roster_camp.nation, 5);
  EXPECT_EQ(vk::roster_camp.map_no, 5);
  EXPECT_EQ(vk::map_hdr.map_no, 5);
  EXPECT_STREQ(vk::map_hdr.title, "北極圏の対決");
  ASSERT_NO_FATAL_FAILURE(campaign_map_won());
  shot("soviet_results");
  EXPECT_EQ(vk::next_map_no, 6);
  EXPECT_STREQ(vk::ending_texts[0][0], "北極圏の対決に勝利した。");
  EXPECT_STREQ(vk::ending_texts[1][0], "北極圏の攻勢は失敗した。");
}

// TEMP.VKM cannot be made at the end of a campaign's set-up: the player is told, and the title
// bar comes back with no scenario set up, since the end of the map could not take the army back.
TEST_F(TitleRunTest, CampaignStartWhoseCarryOverCannotBeWritten) {
  std::filesystem::create_directories(install() + "NEXT/TEMP.VKM.new");
  ASSERT_NO_FATAL_FAILURE(campaign_set_up());
  // "基本ファイルが作れません" waits for its click.
  ASSERT_TRUE(wait_for([] {
    return flowtest::step_running(vk::ID_camp_unit_save) &&
           flowtest::step_running(vk::ID_error_window);
  }));
  shot("camp_start_not_saved");
  click(320, 200);
  ASSERT_TRUE(wait_for([] { return flowtest::step_running(vk::ID_menu_aonS); })) << "no title bar";
  EXPECT_FALSE(flowtest::step_running(vk::ID_menu2));
  EXPECT_EQ(vk::opt_block.player_side, 0);
  game().run_frames(3);
  shot("camp_start_not_saved_title");
}

}  // namespace
