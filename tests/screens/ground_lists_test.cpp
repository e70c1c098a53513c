// The lists of ground assets against a small world: which bases are listed, an airport row field
// by field, factory output and development, the production list's figures and the building
// counts with their rates.
#include <gtest/gtest.h>

#include <cstring>

#include "mapview/mapview_seam.h"
#include "screens/lists.h"
#include "screens_fixture.h"
#include "world/base.h"
#include "world/game_loop.h"
#include "world/plane_summary.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace {

class GroundLists : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    vk::side_table[0].nation = 1;
    vk::side_table[1].nation = 2;
    std::memset(vk::plane_list, 0, sizeof(vk::plane_list));
    vk::ui_flags = 0;
  }
  static vk::town_rec& town(int index, int code, int x, int y, int strength) {
    vk::town_rec& t = vk::town_table[index];
    t.code = static_cast<uint8_t>(code);
    t.owner = static_cast<uint8_t>(vk::town_code_owner(static_cast<uint8_t>(code)));
    t.x = static_cast<uint8_t>(x);
    t.y = static_cast<uint8_t>(y);
    t.strength = static_cast<uint8_t>(strength);
    return t;
  }
  static void plane_type(int type, int cost, const char* name) {
    vk::plane_list_rec& p = vk::plane_list[type - 1];
    p.nation = 1;
    p.cost = static_cast<uint16_t>(cost);
    p.planes = 6;
    std::strcpy(p.name, name);
  }
};

TEST_F(GroundLists, BasesListed) {
  vk::player_mask_seen = 0x01;
  auto base = [](int i, int side, int count, int seen) {
    vk::base_rec& b = vk::base_table[i];
    b.side = static_cast<uint8_t>(side);
    b.count = static_cast<uint8_t>(count);
    b.seen = static_cast<uint8_t>(seen);
  };
  base(0, 2, 3, 0x01);  // seen enemy
  base(1, 1, 0, 0);     // own and destroyed: still listed
  base(2, 2, 3, 0x00);  // never seen
  base(3, 2, 0, 0x01);  // seen, nothing left
  base(4, 3, 2, 0x11);
  base(5, 1, 4, 0);
  uint8_t list[vk::BASE_LIST_MAX];
  ASSERT_EQ(vk::base_list_build(list), 4);
  EXPECT_EQ(list[0], 2);
  EXPECT_EQ(list[1], 6) << "own bases first";
  EXPECT_EQ(list[2], 1);
  EXPECT_EQ(list[3], 5) << "then side by side";
  vk::opt_block.map_options = vk::MAP_SEARCH_OFF;
  EXPECT_EQ(vk::base_list_build(list), 5) << "search off: every base with elements";
}

TEST_F(GroundLists, AirportRowAndItsChoice) {
  town(0, 1 * 8 + 30, 12, 20, 150);
  town(1, 2 * 8 + 30, 30, 30, 100);  // another side's
  town(2, 0 * 8 + 30, 5, 5, 50);     // no owner
  vk::troop_rec& t = vk::troop_table[7];
  t.side = 1;
  t.icon = 3;
  std::strcpy(t.type_name, "Falconwing Mk II");
  vk::town_table[0].slots[1] = 8;
  auto list = [] { vk::airport_list(); };
  log_start();
  EXPECT_FALSE(frame(list));
  EXPECT_EQ(at(22, 37), filled("000 X00､Y00", 150, 11, 19));
  EXPECT_EQ(at(19 + 15 + 3, 34 + 21), "Falconwing M") << "twelve bytes of the type";
  EXPECT_EQ(at(22, 37 + 40), "") << "only the side's airports";
  EXPECT_TRUE(click(list, 300, 50, 1));
  EXPECT_EQ(vk::picked_kind, 4);
  EXPECT_EQ(vk::picked_index, 0);
  EXPECT_EQ(vk::ui_flags, vk::UI_BREAK);

  // Without a side the airports without an owner are listed.
  vk::opt_block.player_side = 0;
  log_start();
  EXPECT_FALSE(frame(list));
  EXPECT_EQ(at(22, 37), filled("000 X00､Y00", 50, 4, 4));
  EXPECT_TRUE(click(list, 300, 200, 2));
}

TEST_F(GroundLists, FactoryOutputAndDevelopment) {
  plane_type(1, 100, "Alpha");
  plane_type(2, 0, "Free");
  const struct {
    int kind, strength, type;
    int output, points;
  } cases[] = {
      {vk::TOWN_BIG_FACTORY, 200, 1, 40, 4},
      {vk::TOWN_FACTORY, 150, 1, 15, 1},
      {vk::TOWN_FACTORY, 150, 2, 0, 1},  // no cost: nothing made
  };
  for (const auto& c : cases) {
    vk::town_rec f{};
    f.code = static_cast<uint8_t>(32 + c.kind);
    f.strength = static_cast<uint8_t>(c.strength);
    f.prod_type = static_cast<uint8_t>(c.type);
    EXPECT_EQ(vk::factory_output(f), c.output);
    EXPECT_EQ(vk::factory_dev_points(f), c.points);
  }

  // A factory still developing its type says so; another shows made and output.
  town(0, 32 + vk::TOWN_BIG_FACTORY, 10, 10, 200).prod_type = 1;
  vk::town_table[0].work_left = 0xFFFF;
  vk::town_rec& g = town(1, 32 + vk::TOWN_FACTORY, 11, 12, 150);
  g.prod_type = 1;
  g.work_left = 10;
  g.made = 2;
  auto list = [] { vk::factory_list(); };
  log_start();
  EXPECT_FALSE(frame(list));
  EXPECT_EQ(at(42, 37), "開発中");
  EXPECT_EQ(at(38, 37 + 21), filled("００機(00.0)", 2, 1, 5));
  EXPECT_EQ(at(54, 37), "Alpha");
  EXPECT_TRUE(click(list, 300, 200, 2));
}

TEST_F(GroundLists, ProductionFigures) {
  plane_type(1, 100, "Alpha");
  plane_type(2, 100, "Beta");
  plane_type(3, 100, "Gamma");
  vk::stock_rec* s = vk::side_table[0].stock;
  s[0] = {1, 7, 10};      // in development, 10 days' work
  s[1] = {2, 25, 0};      // ready
  s[2] = {3, 3, 0xFFFF};  // just completed; nobody makes it
  town(0, 32 + vk::TOWN_BIG_FACTORY, 10, 10, 200).prod_type = 1;
  town(1, 32 + vk::TOWN_FACTORY, 11, 10, 150).prod_type = 2;
  auto list = [] { vk::store_unit_list(); };
  log_start();
  EXPECT_FALSE(frame(list));
  EXPECT_EQ(at(48, 37), filled("開発 残００００日００００pt", 3, 10)) << "4 points a day";
  EXPECT_EQ(at(46, 37 + 21), filled("０００００機 +000.0機", 25, 1, 5));
  EXPECT_EQ(at(46, 37 + 42), filled("０００００機 +000.0機", 3, 0, 0));
  EXPECT_EQ(at(68, 37 + 42), "新型機");
  // Every row of the page is numbered, also those below the last entry.
  for (int i = 0; i < 17; ++i) EXPECT_EQ(at(18, 37 + 21 * i + 1), filled("000", i + 1)) << i;
  EXPECT_TRUE(click(list, 300, 200, 2));
}

TEST_F(GroundLists, BuildingCountsAndRates) {
  vk::side_table[0].town_count[vk::TOWN_CITY] = 2;
  vk::side_table[0].town_value_start = 20;
  town(0, 32 + vk::TOWN_CITY, 5, 5, 10);
  town(1, 32 + vk::TOWN_CITY, 6, 5, 10).owner |= vk::TOWN_OUT;  // out: not counted
  auto list = [] { vk::town_list(); };
  log_start();
  EXPECT_FALSE(frame(list));
  const int y = 108 + 21 * vk::TOWN_CITY;
  EXPECT_EQ(at(29, y), filled("000/000", 1, 2));
  EXPECT_EQ(at(28, 299), filled("０００％", 50));
  const int score = 1 * vk::town_weight[vk::TOWN_CITY] * 100 / 20;
  EXPECT_EQ(at(28, 319), filled("０００％", score));
  // A side not in play: its nation shown as not yet appeared, and rates of 100.
  ASSERT_NE(find("未登場"), nullptr);
  EXPECT_EQ(at(27 + 22 + 1, 299), filled("０００％", 100));
  EXPECT_EQ(at(27 + 22 + 1, 319), filled("０００％", 100));
  EXPECT_TRUE(click(list, 300, 200, 1));
}

}  // namespace
