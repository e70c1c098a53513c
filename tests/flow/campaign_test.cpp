// Campaign scripts and the end of a campaign map: the grammar, the table, the successor by
// outcome, the texts, the roster stock, the carried army and the unlocked single map.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "flow/camp_progress.h"
#include "flow/camp_script.h"
#include "flow/campaign.h"
#include "flow/ending.h"
#include "flow/game_files.h"
#include "flow/save_files.h"
#include "world/plane_summary.h"
#include "world_fixture.h"

namespace {

using flowtest::file_bytes;
using flowtest::file_write;
using flowtest::WorldTest;

class CampaignTest : public WorldTest {
 protected:
  // A script CAMP08.VKT in the installation, lines given without their CR LF.
  void script(const std::vector<std::string>& lines, bool ctrl_z = true) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    if (ctrl_z) text += "\x1a";
    file_write(path("MAP/CAMP08.VKT"), std::vector<uint8_t>(text.begin(), text.end()));
  }
  // The table built from CAMP08.VKT, with the nation it names.
  int build(int* nation) {
    const int fd = vk::camp_script_open(8);
    EXPECT_GE(fd, 0);
    int other = 0;
    *nation = 0;
    const int r = vk::camp_table_build(fd, vk::camp_table, nation, &other);
    ::close(fd);
    return r;
  }
  // The ended map of campaign 8, the player's side of the given nation.
  static void ended_map(int map_no, int nation) {
    vk::map_hdr.camp = 8;
    vk::map_hdr.map_no = static_cast<uint8_t>(map_no);
    vk::side_table[0].nation = static_cast<uint8_t>(nation);
    vk::opt_block.player_side = 1;
  }
};

// Every kind of line, and the numbers that are not two digits.
TEST(CampScript, LineKinds) {
  struct Case {
    const char* line;
    int kind;
    int value;
  } cases[] = {
      {"; a note", vk::CAMP_LINE_COMMENT, 0}, {":07", vk::CAMP_LINE_MAP, 7},
      {"/JMP:12", vk::CAMP_LINE_JMP, 12},     {"/WIN:03", vk::CAMP_LINE_WIN, 3},
      {"/END:00", vk::CAMP_LINE_END, 0},      {"/WEND:07", vk::CAMP_LINE_WEND, 7},
      {"/CAMP:05", vk::CAMP_LINE_CAMP, 5},    {"/NN:99", vk::CAMP_LINE_NN, 99},
      {"text", vk::CAMP_LINE_TEXT, 0},        {"/JMP:7", vk::CAMP_LINE_ERROR, 0},
      {":7", vk::CAMP_LINE_ERROR, 0},         {"/jmp:07", vk::CAMP_LINE_ERROR, 0},
      {"/GO:07", vk::CAMP_LINE_ERROR, 0},     {"/WEND:x1", vk::CAMP_LINE_ERROR, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    int value = -1;
    EXPECT_EQ(vk::camp_line_parse(c.line, &value), c.kind);
    if (c.kind > 0) {
      EXPECT_EQ(value, c.value);
    }
  }
}

// Lines end at CR LF; a longer line goes on as the next; ^Z or the end of the file end it.
TEST_F(CampaignTest, LinesOfTheScript) {
  const std::string long_line(60, 'x');
  script({"title", "", long_line, "last"}, false);
  const int fd = vk::camp_script_open(8);
  ASSERT_GE(fd, 0);
  char buf[vk::CAMP_LINE_SIZE];
  EXPECT_EQ(vk::camp_line_read(fd, buf, sizeof(buf)), 5);
  EXPECT_STREQ(buf, "title");
  EXPECT_EQ(vk::camp_line_read(fd, buf, sizeof(buf)), 0);
  EXPECT_EQ(vk::camp_line_read(fd, buf, sizeof(buf)), vk::CAMP_LINE_SIZE - 1);
  EXPECT_EQ(vk::camp_line_read(fd, buf, sizeof(buf)), 60 - (vk::CAMP_LINE_SIZE - 1));
  EXPECT_EQ(vk::camp_line_read(fd, buf, sizeof(buf)), 4);
  EXPECT_EQ(vk::camp_line_read(fd, buf, sizeof(buf)), -1) << "the end without ^Z ends it";
  ::close(fd);

  script({"title", "more"}, true);
  const int fd2 = vk::camp_script_open(8);
  EXPECT_EQ(vk::camp_line_read(fd2, buf, sizeof(buf)), 5);
  EXPECT_EQ(vk::camp_line_read(fd2, buf, sizeof(buf)), 4);
  EXPECT_EQ(vk::camp_line_read(fd2, buf, sizeof(buf)), -1);
  EXPECT_EQ(buf[0], 0) << "^Z is made 0";
  ::close(fd2);
}

// The table: successors, ends and unlocks, dates and nations from the headers.
TEST_F(CampaignTest, TableFromTheScript) {
  script({"Title", "/CAMP:04", ":01", "/WIN:03", "/JMP:02", "text", ":02", "/END:00", ":03",
          "/WEND:07", "/JMP:01", ":04"});
  int nation = 0;
  ASSERT_EQ(build(&nation), vk::CAMP_BUILD_OK);
  EXPECT_EQ(nation, 4);
  const vk::camp_entry_rec* t = vk::camp_table;
  EXPECT_EQ(t[1].map, 1);
  EXPECT_EQ(t[1].win_next, 3);
  EXPECT_EQ(t[1].lose_next, 2);
  EXPECT_EQ(t[2].lose_next, vk::CAMP_ENDS);
  EXPECT_EQ(t[2].lose_unlock, 0) << "END:00 unlocks nothing";
  EXPECT_EQ(t[2].win_next, 3) << "no victory successor: the next map line";
  EXPECT_EQ(t[3].win_next, vk::CAMP_ENDS);
  EXPECT_EQ(t[3].win_unlock, 7);
  EXPECT_EQ(t[3].lose_next, 1);
  EXPECT_EQ(t[4].map, 4);
  EXPECT_EQ(t[4].win_next, 0) << "the last map line keeps no next map";
  EXPECT_EQ(t[4].lose_next, 0);
  // MAP_01 of the kit: 1940-08-10, 60 days, so it ends on 1940-10-09.
  EXPECT_EQ(t[1].start_date[0], 40);
  EXPECT_EQ(t[1].period, 60);
  EXPECT_EQ(t[1].end_date[1], 10);
  EXPECT_EQ(t[1].end_date[2], 9);
  EXPECT_EQ(t[1].nations[0], 4);
  EXPECT_EQ(t[1].nations[1], 2);
}

TEST_F(CampaignTest, TableRefusals) {
  int nation = 0;
  script({"T", ":01", "/JMP:2"});
  EXPECT_EQ(build(&nation), vk::CAMP_BUILD_DATA_ERROR) << "a single digit";
  script({"T", ":01", "/GOTO:02"});
  EXPECT_EQ(build(&nation), vk::CAMP_BUILD_DATA_ERROR);
  script({"T", ":01", ":55"});
  EXPECT_EQ(build(&nation), vk::CAMP_BUILD_NO_MAP);

  // At most 63 map lines: the 64th is not stored.
  std::vector<std::string> many{"T"};
  for (int i = 0; i < 64; ++i) many.push_back(i == 63 ? ":02" : ":01");
  script(many);
  ASSERT_EQ(build(&nation), vk::CAMP_BUILD_OK);
  EXPECT_EQ(vk::camp_table[63].map, 1);
  EXPECT_EQ(vk::camp_table[63].win_next, 0);

  // At the end of a map, the script must name the running campaign's nation.
  script({"T", "/CAMP:03", ":01"});
  const int fd = vk::camp_script_open(8);
  int wanted = 4, other = 0;
  EXPECT_EQ(vk::camp_table_build(fd, vk::next_camp_table, &wanted, &other),
            vk::CAMP_BUILD_WRONG_NATION);
  EXPECT_EQ(other, 3);
  ::close(fd);
}

// The next map by outcome, the end of the campaign and the unlocked single map.
TEST_F(CampaignTest, SuccessorByOutcome) {
  script({"T", "/CAMP:04", ":01", "/JMP:07", "/WIN:03", ":03", "/END:12", ":07"});
  struct Case {
    int map;
    int lost;
    int next;
    int unlock;
  } cases[] = {
      {1, 1, 7, 0},   // a defeat successor
      {1, 0, 3, 0},   // a victory successor
      {3, 1, 0, 12},  // END:12 ends the campaign and unlocks MAP_12
      {3, 0, 7, 0},   // no victory successor: the next map line
      {7, 0, 0, 0},   // the last map won without successor ends the campaign
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map * 10 + c.lost);
    ended_map(c.map, 4);
    vk::unlock_map_no = 0;
    EXPECT_EQ(vk::next_map_read(c.lost), 0);
    EXPECT_EQ(vk::next_map_no, c.next);
    EXPECT_EQ(vk::unlock_map_no, c.unlock);
    if (c.next != 0) {
      EXPECT_EQ(vk::file_hdr.map_no, c.next);
      EXPECT_EQ(vk::file_hdr.camp, 8);
    }
  }
  // Another nation than the running campaign's: the campaign cannot go on.
  ended_map(1, 2);
  EXPECT_EQ(vk::next_map_read(1), -1);
  EXPECT_EQ(vk::next_map_no, 0);
}

// Campaign map 41 is corrected as it is read, when it still has the building at (62, 12).
TEST_F(CampaignTest, MapFortyOneCorrection) {
  std::vector<uint8_t> map = file_bytes(path("MAP/MAP_02.VKM"));
  ASSERT_EQ(map.size(), sizeof(vk::map_file_image));
  map[offsetof(vk::map_header, sides) + offsetof(vk::side_rec, town_count) + vk::TOWN_AIRPORT] = 3;
  for (uint8_t code : {uint8_t{38}, uint8_t{1}}) {
    SCOPED_TRACE(code);
    map[1024 + 830] = code;
    file_write(path("MAP/MAP_41.VKM"), map);
    script({"T", "/CAMP:04", ":01", "/WIN:41", ":41"});
    ended_map(1, 4);
    ASSERT_EQ(vk::next_map_read(0), 0);
    ASSERT_EQ(vk::next_map_no, 41);
    const bool fixed = code == 38;
    EXPECT_EQ(vk::search_map[830], 1);
    EXPECT_EQ(vk::file_hdr.sides[0].town_count[vk::TOWN_AIRPORT] == 7, fixed);
    EXPECT_EQ(vk::file_hdr.sides[1].troop_max == 38, fixed);
    EXPECT_EQ(vk::file_hdr.sides[2].troop_first == 58, fixed);
    EXPECT_EQ(vk::file_hdr.sides[3].troop_first == 78, fixed);
  }
}

TEST_F(CampaignTest, UnlockingWritesTheSingleMapTableOnce) {
  const std::string table = path("MAP/CAMP09.VKT");
  std::vector<uint8_t> before = file_bytes(table);
  ASSERT_GE(before.size(), 356u);
  ASSERT_EQ(before[256 + 8], 0) << "the campaign map 9 is not a single map yet";
  vk::map_tebl_now(9);
  std::vector<uint8_t> after = file_bytes(table);
  EXPECT_EQ(after[256 + 8], 9);
  before[256 + 8] = 9;
  EXPECT_EQ(after, before);
  vk::map_tebl_now(1);  // already playable
  vk::map_tebl_now(100);
  EXPECT_EQ(file_bytes(table), after);
}

// The texts of a section: 13 rows at most, the other section's lines left out.
TEST_F(CampaignTest, SectionTexts) {
  std::vector<std::string> lines{"T", "/CAMP:04", ":01", "/WIN:03", "won 1", "won 2", "/JMP:02"};
  for (int i = 0; i < 20; ++i) lines.push_back("lost " + std::to_string(i));
  lines.insert(lines.end(), {":02", "other map"});
  script(lines);
  ended_map(1, 4);
  EXPECT_EQ(vk::message_read(1, vk::SECTION_DEFEAT, vk::ending_texts[1]), 13);
  EXPECT_STREQ(vk::ending_texts[1][0], "lost 0");
  EXPECT_STREQ(vk::ending_texts[1][12], "lost 12");
  EXPECT_EQ(vk::ending_texts[1][13][0], 0);
  EXPECT_EQ(vk::message_read(1, vk::SECTION_VICTORY, vk::ending_texts[0]), 2);
  EXPECT_STREQ(vk::ending_texts[0][1], "won 2");
  EXPECT_EQ(vk::message_read(2, vk::SECTION_VICTORY, vk::ending_texts[0]), 0);
}

// A type is in the start stock from its month on, the nation's own and not special.
TEST_F(CampaignTest, RosterStockByAvailability) {
  std::memset(vk::plane_list, 0, sizeof(vk::plane_list));
  vk::map_hdr.start_year = 40;
  vk::map_hdr.start_month = 8;
  struct Type {
    int id, nation, year, month, flags;
  } types[] = {
      {3, 4, 40, 8, 0}, {5, 4, 40, 9, 0}, {6, 4, 39, 12, 0}, {7, 2, 38, 1, 0}, {9, 4, 38, 1, 1}};
  for (const Type& t : types) {
    vk::plane_list_rec& p = vk::plane_list[t.id - 1];
    p.nation = static_cast<uint8_t>(t.nation);
    p.year = static_cast<uint8_t>(t.year);
    p.month = static_cast<uint8_t>(t.month);
    p.class_flags = static_cast<uint8_t>(t.flags);
    p.planes = 12;
  }
  vk::camp_roster r{};
  vk::camp_stock_fill(r, 4);
  EXPECT_EQ(r.stock[0].type, 3) << "available in the start month";
  EXPECT_EQ(r.stock[1].type, 6);
  EXPECT_EQ(r.stock[2].type, 0) << "the month after, another nation and special types are not";
}

// The army carried over: the wiped out troop stays named, the survivor counts a map more.
TEST_F(CampaignTest, CarryOver) {
  flowtest::sample_world_make();
  vk::opt_block.player_side = 1;
  vk::map_hdr.camp = 2;
  vk::map_hdr.map_no = 1;
  vk::next_map_no = 3;
  std::strcpy(vk::file_hdr.title, "Next map");
  vk::camp_roster r{};
  r.camp = 2;
  r.map_no = 1;
  r.nation = 4;
  r.side = 1;
  r.stock[0] = vk::roster_stock_rec{1, 0, 5, 3};
  std::strcpy(r.units[0].name, "alive");
  r.units[0].type = 1;
  r.units[0].troop_no = 1;
  r.units[0].maps = 2;
  std::strcpy(r.units[1].name, "gone");
  r.units[1].type = 1;
  r.units[1].planes = 9;
  r.units[1].troop_no = 2;
  std::strcpy(r.units[2].name, "reserve");
  r.units[2].type = 1;
  r.units[2].planes = 4;
  ASSERT_EQ(vk::roster_file_write(r), 0);

  vk::troop_table[0].planes = 7;
  vk::troop_table[0].kills = 11;
  vk::troop_table[1] = vk::troop_table[0];
  vk::troop_table[1].planes = 0;
  vk::side_rec& side = vk::side_table[0];
  side.stock[0] = vk::stock_rec{1, 40, 0xFFFF};
  side.stock[1] = vk::stock_rec{2, 25, 0};  // not in the roster
  side.fuel = 123456;

  ASSERT_EQ(vk::user_unit_return(), 0);
  const vk::camp_roster& t = vk::roster_temp;
  EXPECT_EQ(t.side, 0);
  EXPECT_EQ(t.map_no, 3);
  EXPECT_STREQ(t.map_title, "Next map");
  EXPECT_EQ(+t.fuel, 123456);
  EXPECT_EQ(+t.stock[0].count, 40);
  EXPECT_EQ(+t.stock[0].dev, 0) << "just developed is stored as available";
  EXPECT_EQ(t.stock[1].type, 0) << "a type missing from the roster is not carried";
  EXPECT_EQ(t.units[0].planes, 7);
  EXPECT_EQ(+t.units[0].kills, 11);
  EXPECT_EQ(t.units[0].maps, 3);
  EXPECT_EQ(t.units[0].troop_no, 0);
  EXPECT_STREQ(t.units[1].name, "gone");
  EXPECT_EQ(t.units[1].type, 0);
  EXPECT_EQ(t.units[1].planes, 0);
  EXPECT_EQ(t.units[2].planes, 4) << "an undeployed unit is left as it was";
  EXPECT_EQ(t.units[2].maps, 0);
}

// A carry-over file of another campaign or map, or damaged, carries nothing.
TEST_F(CampaignTest, CarryOverRefusals) {
  flowtest::sample_world_make();
  vk::opt_block.player_side = 1;
  vk::map_hdr.camp = 2;
  vk::map_hdr.map_no = 1;
  std::memset(&vk::roster_temp, 0, sizeof(vk::roster_temp));
  std::strcpy(vk::roster_temp.title, "untouched");
  vk::camp_roster r{};
  r.camp = 3;
  r.map_no = 1;
  r.units[0].troop_no = 1;
  ASSERT_EQ(vk::roster_file_write(r), 0);
  EXPECT_EQ(vk::user_unit_return(), 1) << "another campaign";
  r.camp = 2;
  r.map_no = 4;
  ASSERT_EQ(vk::roster_file_write(r), 0);
  EXPECT_EQ(vk::user_unit_return(), 1) << "another map";
  file_write(path("NEXT/TEMP.VKM"), std::vector<uint8_t>(100, 7));
  EXPECT_EQ(vk::user_unit_return(), -1) << "damaged";
  ::unlink(path("NEXT/TEMP.VKM").c_str());
  EXPECT_EQ(vk::user_unit_return(), 1) << "missing";
  EXPECT_STREQ(vk::roster_temp.title, "untouched");
}

// Topping up takes the reserve of the troop's own type, up to the troop's size.
TEST_F(CampaignTest, RefillFromTheReserve) {
  flowtest::sample_world_make();
  vk::opt_block.player_side = 1;
  vk::side_table[0].stock[0] = vk::stock_rec{1, 3, 0};
  vk::troop_table[0].planes = 8;
  vk::troop_table[0].planes_max = 12;
  vk::troop_table[1] = vk::troop_table[0];
  vk::troop_table[1].planes = 0;  // wiped out: not topped up, not counted
  EXPECT_EQ(vk::roster_troops_refill(), 1);
  EXPECT_EQ(vk::troop_table[0].planes, 11);
  EXPECT_EQ(vk::troop_table[1].planes, 0);
  EXPECT_EQ(+vk::side_table[0].stock[0].count, 0);
}

// A map won early still produces what its factories and refineries make in the days left.
TEST_F(CampaignTest, RemainingProductionOfAMapWonEarly) {
  flowtest::sample_world_make();
  vk::opt_block.player_side = 1;
  std::memset(vk::plane_list, 0, sizeof(vk::plane_list));
  vk::plane_list[0].cost = 30;
  vk::map_hdr.day_count = 10;
  vk::map_hdr.period = 30;
  vk::side_rec& side = vk::side_table[0];
  side.fuel = 1000;
  side.stock[0] = vk::stock_rec{1, 0, 0};
  side.stock[1] = vk::stock_rec{2, 0, 20};  // in development
  std::memset(vk::town_table, 0, sizeof(vk::town_table));
  vk::town_rec* t = vk::town_table;
  t[0] = vk::town_rec{};
  t[0].code = 24 + 8 + vk::TOWN_FACTORY;
  t[0].owner = 1;
  t[0].prod_type = 1;
  t[0].strength = 10;  // 10 a day against a cost of 30: one aircraft every 3 days
  t[1].code = 24 + 8 + vk::TOWN_BIG_FACTORY;
  t[1].owner = 1;
  t[1].prod_type = 2;
  t[1].strength = 5;
  t[2].code = 24 + 8 + vk::TOWN_REFINERY;
  t[2].owner = 1;
  t[2].strength = 7;
  t[3].code = 24 + 16 + vk::TOWN_REFINERY;  // another side's
  t[3].owner = 2;
  t[3].strength = 50;
  vk::remaining_production_add();
  EXPECT_EQ(+side.stock[0].count, 6) << "20 days of 10 at a cost of 30";
  EXPECT_EQ(+vk::town_table[0].work_left, 10);
  EXPECT_EQ(+side.stock[1].dev, 0xFFFF) << "20 development days at 4 a day: done after 5";
  EXPECT_EQ(+side.fuel, 1000 + 20 * 70);
}

// The tabs a player can choose after each outcome.
TEST(EndingTabs, RefusalsByOutcome) {
  struct Case {
    int16_t outcome;
    int next;
    bool stock, save, next_tab;
  } cases[] = {
      {vk::END_LOST, 0, false, false, false},   {vk::END_WON, 0, false, false, false},
      {vk::END_CAMP_LOST, 5, true, true, true}, {vk::END_CAMP_WON, 0, true, true, false},
      {vk::END_CAMP_WON, 5, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome * 10 + c.next);
    vk::ending_outcome = c.outcome;
    vk::next_map_no = static_cast<int16_t>(c.next);
    EXPECT_EQ(vk::ending_tab_open(vk::TAB_STOCK), c.stock);
    EXPECT_EQ(vk::ending_tab_open(vk::TAB_SAVE), c.save);
    EXPECT_EQ(vk::ending_tab_open(vk::TAB_NEXT), c.next_tab);
    for (int tab : {vk::TAB_TEXT, vk::TAB_GRAPH, vk::TAB_ELITE, vk::TAB_END})
      EXPECT_TRUE(vk::ending_tab_open(tab));
  }
}

}  // namespace

namespace {

// Every nation's pages find palette banks and victory photos that exist; France has no banks
// of its own and takes the British ones.
TEST(EndingTabs, EveryNationHasBanksAndPhotos) {
  const int expected[] = {0, 1, 2, 3, 4, 5, 4, 0};
  for (int n = 0; n <= 7; ++n) {
    SCOPED_TRACE(n);
    const int p = vk::ending_picture_nation(n);
    EXPECT_EQ(p, expected[n]);
    if (p == 0) continue;
    EXPECT_LE(4 * p, vk::ENDING_BANKS - 1);
    EXPECT_LE(3 * p, 15);
  }
}

}  // namespace
