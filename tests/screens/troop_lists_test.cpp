// The list menu's entries and the two troop lists: the five sort orders of the player's troops,
// the first row kept between openings, the spotted enemies, and a row handed to the bar.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/pages.h"
#include "mapview/mapview_seam.h"
#include "screens/lists.h"
#include "screens_fixture.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace {

class TroopLists : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    vk::side_table[0].nation = 1;
    vk::side_table[1].nation = 2;
    vk::unit_list_key = 0;
    vk::unit_list_first = 0;
    vk::ui_flags = 0;
  }
  void TearDown() override {
    vk::unit_list_key = 0;
    vk::unit_list_first = 0;
    ScreenTest::TearDown();
  }
  static vk::troop_rec& troop(int index, int side, int airport, int mission, int icon, int type,
                              int level) {
    vk::troop_rec& t = vk::troop_table[index];
    t.side = static_cast<int8_t>(side);
    t.airport = static_cast<int16_t>(airport);
    t.mission = static_cast<uint8_t>(mission);
    t.icon = static_cast<uint8_t>(icon);
    t.type = static_cast<uint8_t>(type);
    t.level = static_cast<int8_t>(level);
    t.planes = t.planes_max = 6;
    std::snprintf(t.name, sizeof(t.name), "T%d", index);
    return t;
  }
  static std::vector<int> order(int key) {
    vk::unit_list_key = static_cast<int16_t>(key);
    uint8_t list[vk::TROOP_LIST_MAX];
    const int n = vk::troop_list_build(99, list);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(list[i] - 1);
    return out;
  }
};

TEST_F(TroopLists, EntriesNeedingASideAreGreyWithoutOne) {
  const bool needs_side[13] = {true, true, true,  false, true, true, true,
                               true, true, false, true,  true, true};
  for (int side : {0, 1}) {
    vk::opt_block.player_side = static_cast<int8_t>(side);
    for (int e = 0; e < 13; ++e)
      EXPECT_EQ(vk::list_menu_entry_colour(e), side == 0 && needs_side[e] ? vk::TEXT_GREYED : 15)
          << "entry " << e << " side " << side;
  }
  // Without a side the troop list still opens from the menu and ends at once.
  vk::opt_block.player_side = 0;
  troop(0, 1, 0, 0, 1, 1, 0);
  EXPECT_TRUE(frame([] { vk::unit_list(); }));
  EXPECT_TRUE(frame([] { vk::ununit_list(); }));
}

TEST_F(TroopLists, FiveSortOrders) {
  // slot: airport, mission, icon, type, level
  troop(2, 1, 5, 3, 4, 9, 1);
  troop(5, 1, -1, 0, 2, 7, 5);
  troop(7, 2, 0, 0, 0, 0, 9);  // another side's troop is never listed
  troop(9, 1, 5, 1, 4, 3, 6);
  troop(11, 1, 2, 3, 2, 7, 8);
  troop(14, 1, 5, 3, 4, 9, 1);  // ties troop 2 on everything: slot order
  const struct {
    int key;
    std::vector<int> expected;
  } cases[] = {
      {0, {2, 5, 9, 11, 14}}, {1, {11, 9, 2, 14, 5}},  // airport, no airport last; then icon, type
      {2, {5, 9, 11, 2, 14}},                          // mission; then icon
      {3, {11, 5, 9, 2, 14}},                          // icon, type, level descending
      {4, {11, 9, 5, 2, 14}},                          // level descending; then icon
  };
  for (const auto& c : cases) EXPECT_EQ(order(c.key), c.expected) << "key " << c.key;
}

TEST_F(TroopLists, SortWordsAndTheKeptFirstRow) {
  for (int i = 0; i < 12; ++i) troop(i, 1, i, 0, 1, 1, i % 3);
  auto list = [] { vk::unit_list(); };
  vk::unit_list_first = 2;
  log_start();
  EXPECT_FALSE(frame(list));
  EXPECT_EQ(at(19, 36), " 3") << "the first row of the last opening";
  EXPECT_EQ(at(26, 37), "T2");
  // 練度 sorts by level, highest first; the word in force only beeps.
  EXPECT_FALSE(click(list, 38 * 8 + 4, 8, 1));
  EXPECT_EQ(vk::unit_list_key, 4);
  EXPECT_EQ(vk::unit_list_first, 2);
  EXPECT_TRUE(click(list, 300, 200, 2));

  // Fewer troops than the kept first row: it starts from the top again.
  vk::unit_list_first = 12;
  EXPECT_FALSE(frame(list));
  EXPECT_EQ(vk::unit_list_first, 0);
  // The row zone of the first row hands the troop to the bar and closes everything.
  EXPECT_TRUE(click(list, 150, 34 + 30, 1));
  EXPECT_EQ(vk::picked_kind, 1);
  EXPECT_EQ(vk::picked_index, 2) << "level 2 troops come first, in slot order";
  EXPECT_TRUE(vk::ui_flags & vk::UI_BREAK);
  EXPECT_EQ(vk::window_base, 0);
}

TEST_F(TroopLists, SpottedEnemiesOnly) {
  vk::player_mask_seen = 0x01;
  vk::player_mask_both = 0x11;
  auto flyer = [](int index, int side, int seen) -> vk::troop_rec& {
    vk::troop_rec& t = troop(index, side, 0, 0, 1, 1, 0);
    t.alt = 2;
    t.x = 10;
    t.y = 12;
    t.seen = static_cast<uint8_t>(seen);
    return t;
  };
  flyer(0, 1, 0x11);             // own troop
  flyer(1, 2, 0x01);             // identified
  flyer(2, 2, 0x10);             // radar contact
  flyer(3, 2, 0x02);             // seen only by another side
  flyer(4, 2, 0x01).alt = 0;     // landed
  flyer(5, 2, 0x01).planes = 0;  // destroyed
  flyer(6, 3, 0x01);
  uint8_t list[vk::TROOP_LIST_MAX];
  ASSERT_EQ(vk::spotted_list_build(list), 3);
  EXPECT_EQ(list[0], 2);
  EXPECT_EQ(list[1], 3);
  EXPECT_EQ(list[2], 7);
  vk::opt_block.map_options = vk::MAP_SEARCH_OFF;
  EXPECT_EQ(vk::spotted_list_build(list), 4) << "with search off every flying enemy";
  vk::opt_block.map_options = 0;

  // The contact shows no type; the identified troop its type and strength.
  log_start();
  auto spotted = [] { vk::ununit_list(); };
  EXPECT_FALSE(frame(spotted));
  EXPECT_EQ(at(46, 37), filled("00u X00,Y00", 6, 9, 11));
  EXPECT_EQ(at(30, 37 + 21), "未確認機");
  EXPECT_EQ(at(46, 37 + 21), filled("??u X00,Y00", 9, 11));
  // A row opens the troop's window over a copy of the list; a click brings the list back.
  log_start();
  EXPECT_FALSE(click(spotted, 300, 37 + 5, 1));
  EXPECT_EQ(vk::page_shown_no, 1);
  EXPECT_NE(find(filled("00u Lv00 00R ", 6, 0, 0)), nullptr);
  EXPECT_FALSE(click(spotted, 300, 37 + 5, 1));
  EXPECT_EQ(vk::page_shown_no, 0);
  // A troop that landed since the list was built does nothing.
  vk::troop_table[1].x = -1;
  EXPECT_FALSE(click(spotted, 300, 37 + 5, 1));
  EXPECT_EQ(vk::page_shown_no, 0);
  EXPECT_TRUE(click(spotted, 300, 200, 2));
}

}  // namespace
