// Automatic deployment: factory types, the three purchases and their caps, the failures of the
// purchase and of the troop set-up with their messages, troop names and position placing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/step.h"
#include "engine/utility.h"
#include "flow/auto_deploy.h"
#include "harness/hex_tables.h"
#include "world/hex.h"
#include "world/plane_summary.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace {

enum : uint8_t { FIGHTER = 1, BOMBER = 2, FREE_TYPE = 3 };

// Every test starts from cleared world tables and step state with two sides of 40 troop slots
// each. Side 1's slots begin at 0 and side 2's at 40. Each side's stock holds the two priced types
// at count zero.
class AutoDeploy : public ::testing::Test {
 protected:
  // The table-driven tests call SetUp again at the top of each case, so it must reset every table
  // a case can touch. Clearing plane_list before type() also drops any changed plane count left by
  // the previous case.
  void SetUp() override {
    vk::world_tables_clear();
    vk::step_reset();
    harness::hex_tables_build();
    vk::opt_block = vk::opt_rec{};
    vk::opt_block.player_side = 1;
    // A fixed seed makes every run repeat the same choices.
    vk::rand_seed = 0;
    std::memset(vk::plane_list, 0, sizeof(vk::plane_list));
    std::memset(vk::deploy_table, 0, sizeof(vk::deploy_table));
    std::memset(vk::base_spot_table, 0, sizeof(vk::base_spot_table));
    type(FIGHTER, 100, 12, vk::ROLE_INTERCEPT);
    type(BOMBER, 150, 9, vk::ROLE_BOMB);
    for (int s = 1; s <= 2; ++s) {
      vk::side_rec& r = vk::side_table[s - 1];
      std::snprintf(r.name, sizeof(r.name), "side%d", s);
      r.nation = 1;
      r.control = static_cast<uint8_t>(s == 1 ? 1 : 2);
      // Side 2's troops are therefore created from troop_table[40] on, as
      // TroopsAreCreatedAtTheirAirports checks.
      r.troop_first = static_cast<uint8_t>(40 * (s - 1));
      r.troop_max = 40;
      r.stock[0] = {FIGHTER, 0, 0};
      r.stock[1] = {BOMBER, 0, 0};
    }
  }
  void TearDown() override {
    vk::world_tables_clear();
    vk::step_reset();
    vk::opt_block = vk::opt_rec{};
  }
  // Type t is stored at plane_list[t - 1], so type numbers count from 1. cost is the price of one
  // aircraft in materials: at 100 and 150, the 10700 of the first purchase case buys 42 of each
  // for 10500.
  static void type(int t, int cost, int planes, int roles) {
    vk::plane_list_rec& l = vk::plane_list[t - 1];
    l.cost = static_cast<uint16_t>(cost);
    l.planes = static_cast<uint8_t>(planes);
    l.roles = static_cast<uint8_t>(roles);
    l.nation = 1;
  }
  // The code packs side and kind as 8 * s + 24 + kind, so a side 2 building is 40 plus its kind.
  // The same code is written into terrain_map so that the hex under the building reads as it.
  // Strength starts at the kind's maximum.
  static vk::town_rec& building(int i, int s, int kind, int x, int y) {
    vk::town_rec& b = vk::town_table[i];
    b.code = static_cast<uint8_t>(8 * s + 24 + kind);
    b.owner = static_cast<uint8_t>(s);
    b.x = static_cast<uint8_t>(x);
    b.y = static_cast<uint8_t>(y);
    b.strength = vk::town_strength_max[kind];
    vk::terrain_map[vk::map_index(x, y)] = b.code;
    return b;
  }
  // Without a level argument a record gets level 3.
  static void deploy(int i, int type, int side, int x, int y, int level = 3) {
    vk::deploy_table[i] = {static_cast<uint8_t>(type),  static_cast<uint8_t>(side),
                           static_cast<uint8_t>(level), 0,
                           static_cast<uint8_t>(x),     static_cast<uint8_t>(y)};
  }
  // Calls f once per frame between step_push and step_pop until step_pop reports that the routine
  // has ended, and returns the last call's result. The loop's bound leaves room for a message
  // window that waits for its click.
  template <typename F>
  static int16_t run(F f) {
    int16_t r = 0;
    // A refusal's message window waits up to 500 frames for a click.
    for (int i = 0; i < 5000; ++i) {
      vk::step_push();
      r = f();
      if (vk::step_pop()) break;
    }
    return r;
  }
  // In every test here, store(1) and troops(1) act on side_table[1], which is side 2.
  static int16_t store(int e) {
    return run([e] { return vk::store_unit_auto_set(static_cast<int16_t>(e)); });
  }
  static int16_t troops(int e) {
    return run([e] { return vk::troop_auto_set(static_cast<int16_t>(e)); });
  }
  // s counts sides from 1 and j is the stock slot.
  static int count(int s, int j) { return vk::side_table[s - 1].stock[j].count; }
  static std::string message() { return vk::auto_set_message; }
};

TEST_F(AutoDeploy, PurchaseFollowsNeedsThenEvenShareThenRemainder) {
  struct Case {
    const char* what;
    int materials, start1, need_troops, planes1;
    int want1, want2;
  };
  // In the need bought first case, 3 records of 12 planes need 36 fighters at 100, which takes all
  // 3600 and leaves nothing for the bomber's share.
  const Case cases[] = {
      // 10700 buys 42 of each (10500); the 200 left buys 2 more of the first type.
      {"share and remainder", 10700, 0, 0, 12, 44, 42},
      // The first type is filled up to 9999 only; the rest of its share stays in the budget
      // and goes to the remainder, half of what each type could buy, plus one.
      {"share capped at 9999", 10000, 9990, 0, 12, 9999 + 16, 40 + 6},
      // A need of 6000 is bought 5000 at first; the even share follows.
      {"first purchase capped", 1000000, 0, 30, 200, 7000, 2000},
      {"need bought first", 3600, 0, 3, 12, 36, 0},
  };
  for (const Case& c : cases) {
    // After the reset, the case's plane count replaces the 12 that SetUp gave FIGHTER.
    SetUp();
    type(FIGHTER, 100, c.planes1, vk::ROLE_INTERCEPT);
    vk::side_table[1].materials = c.materials;
    vk::side_table[1].stock[0].count = static_cast<int16_t>(c.start1);
    // Each FIGHTER record of side 2 adds a troop of planes1 aircraft to the need.
    for (int i = 0; i < c.need_troops; ++i) deploy(i, FIGHTER, 2, 30, 30);
    EXPECT_EQ(store(1), 0) << c.what;
    EXPECT_EQ(count(2, 0), c.want1) << c.what;
    EXPECT_EQ(count(2, 1), c.want2) << c.what;
    // The purchase fills the stock without taking the price from the side's materials.
    EXPECT_EQ(vk::side_table[1].materials, c.materials) << "the side keeps its materials";
  }
}

TEST_F(AutoDeploy, PurchaseFailures) {
  struct Case {
    const char* what;
    void (*make)();
    const char* text;
  };
  const Case cases[] = {
      {"materials below every price", [] { vk::side_table[1].materials = 99; },
       "side2の機体が購入できません"},
      {"a type without a price",
       [] {
         vk::side_table[1].materials = 100000;
         vk::plane_list[BOMBER - 1].cost = 0;
       },
       "side2で価格の無い機体があります"},
      {"no usable type",
       [] {
         vk::side_table[1].materials = 100000;
         vk::side_table[1].stock[0].type = 0;
       },
       "side2の配備機体がありません"},
  };
  for (const Case& c : cases) {
    SetUp();
    // Each case applies one break to the fresh setup, so the side's name in the expected text is
    // the side2 that SetUp wrote.
    c.make();
    EXPECT_EQ(store(1), -1) << c.what;
    EXPECT_EQ(message(), c.text) << c.what;
  }
  // Here the materials are below every price, but five bombers already in stock count as enough.
  // The purchase succeeds and leaves the message empty.
  SetUp();  // aircraft already in the stock are enough
  vk::side_table[1].materials = 99;
  vk::side_table[1].stock[1].count = 5;
  EXPECT_EQ(store(1), 0);
  EXPECT_EQ(message(), "");
}

TEST_F(AutoDeploy, FactoriesGetBomberTypesFirst) {
  vk::side_table[1].materials = 1000;
  vk::town_rec& big = building(0, 2, vk::TOWN_BIG_FACTORY, 30, 30);
  big.prod_type = FIGHTER;  // the scenario's type gives way to a bomber
  vk::town_rec& big2 = building(1, 2, vk::TOWN_BIG_FACTORY, 32, 30);
  vk::town_rec& small = building(2, 2, vk::TOWN_FACTORY, 34, 30);
  vk::town_rec& small2 = building(3, 2, vk::TOWN_FACTORY, 36, 30);
  // Side 1's factory keeps no type because store(1) deals only with side 2.
  vk::town_rec& other = building(4, 1, vk::TOWN_FACTORY, 10, 10);
  EXPECT_EQ(store(1), 0);
  EXPECT_EQ(big.prod_type, BOMBER);
  EXPECT_EQ(big2.prod_type, BOMBER);
  // The unary plus compares and prints work_left as an integer; 150 is BOMBER's cost.
  EXPECT_EQ(+big.work_left, 150);
  EXPECT_EQ(small.prod_type, FIGHTER);
  EXPECT_EQ(small2.prod_type, BOMBER);
  EXPECT_EQ(other.prod_type, 0);
}

TEST_F(AutoDeploy, TroopsAreCreatedAtTheirAirports) {
  building(0, 2, vk::TOWN_AIRPORT, 30, 30);
  building(1, 2, vk::TOWN_AIRPORT, 40, 30);
  deploy(0, FIGHTER, 2, 30, 30, 4);
  // Troop numbers are given to side 2's records 0, 2 and 3 in table order. This makes them 41, 42
  // and 43, which are troop_table[40] to [42]. Record 1 belongs to side 1 and is skipped.
  deploy(1, 1, 1, 10, 10);  // another side's record is not this side's business
  deploy(2, BOMBER, 2, 40, 30);
  deploy(3, FIGHTER, 2, 30, 30);
  EXPECT_EQ(troops(1), 0);
  EXPECT_EQ(vk::town_table[0].slots[0], 41);
  EXPECT_EQ(vk::town_table[0].slots[1], 43);
  EXPECT_EQ(vk::town_table[1].slots[0], 42);
  const vk::troop_rec& t = vk::troop_table[40];
  EXPECT_EQ(t.side, 2);
  // airport holds the index of the building in town_table, here 0.
  EXPECT_EQ(t.airport, 0);
  EXPECT_EQ(t.level, 4);
  EXPECT_STREQ(t.name, "第１航空隊");
  EXPECT_STREQ(vk::troop_table[42].name, "第３航空隊");
  // Only three records belong to side 2, so a fourth troop is never made.
  EXPECT_EQ(vk::troop_table[43].side, 0);
}

TEST_F(AutoDeploy, TroopSetUpFailures) {
  struct Case {
    const char* what;
    void (*make)();
    const char* text;
  };
  const Case cases[] = {
      {"no troop slot left", [] { vk::side_table[1].troop_max = 0; }, "部隊数オーバー"},
      {"no building there", [] { vk::deploy_table[0].x = 50; }, "指定の空港がありません"},
      {"another side's airport", [] { vk::town_table[0].owner = 1; }, "空港がちがいます"},
      {"not an airport", [] { vk::town_table[0].code = 8 * 2 + 24 + vk::TOWN_CITY; },
       "空港がちがいます"},
      {"a full airport", [] { std::memset(vk::town_table[0].slots, 9, 4); },
       "指定空港がいっぱいです"},
      {"no record of the side", [] { vk::deploy_table[0].side = 3; }, "side2の部隊がありません"},
  };
  for (const Case& c : cases) {
    SetUp();
    building(0, 2, vk::TOWN_AIRPORT, 30, 30);
    deploy(0, FIGHTER, 2, 30, 30);
    // Each break is applied after the valid record and its airport are made, so it can change
    // either of them. The full airport case sets the first four bytes of slots to 9, so no slot
    // reads as empty.
    c.make();
    EXPECT_EQ(troops(1), -1) << c.what;
    EXPECT_EQ(message(), c.text) << c.what;
  }
}

TEST_F(AutoDeploy, UnitAutoSetStopsAtTheFirstFailure) {
  vk::side_table[0].materials = 100000;
  vk::side_table[1].materials = 100000;
  // Side 1 has a valid record and airport; side 2 has neither.
  building(0, 1, vk::TOWN_AIRPORT, 10, 10);
  deploy(0, FIGHTER, 1, 10, 10);
  // Side 2 has no troop in the table.
  EXPECT_EQ(run([] { return vk::unit_auto_set(); }), -1);
  EXPECT_EQ(message(), "side2の部隊がありません");
  // Side 1's troop, made before side 2's refusal, stays in the table.
  EXPECT_EQ(vk::troop_table[0].side, 1);
}

TEST_F(AutoDeploy, TroopNames) {
  struct Case {
    int n;
    const char* name;
  };
  const Case cases[] = {{1, "第１航空隊"},
                        {9, "第９航空隊"},
                        {10, "第１０航空隊"},
                        {99, "第９９航空隊"},
                        {100, "第１００航空隊"}};
  for (const Case& c : cases) {
    char name[16];
    // Filling the buffer with 'x' first makes EXPECT_STREQ also prove that troop_name_make writes
    // the terminator.
    std::memset(name, 'x', sizeof(name));
    vk::troop_name_make(name, c.n);
    EXPECT_STREQ(name, c.name) << c.n;
  }
}

TEST_F(AutoDeploy, PositionsTakeSpotsOrTheRegionsNearTheFront) {
  // Open ground everywhere leaves the buildings as the only thing that limits where a base is
  // placed.
  for (int i = 0; i < vk::MAP_CELLS; ++i) vk::terrain_map[i] = 1;  // open ground everywhere
  building(0, 2, vk::TOWN_CITY, 30, 30);
  building(1, 1, vk::TOWN_AIRPORT, 10, 10);
  building(2, 1, vk::TOWN_CITY, 12, 12);
  building(3, 2, vk::TOWN_AIRPORT, 50, 50);
  vk::base_rec& spot_base = vk::base_table[0];
  spot_base.side = 2;
  spot_base.bclass = 2;
  spot_base.x = spot_base.y = -1;
  // Side 2's class 2 base is given the spot (33, 31) to take.
  vk::base_spot_table[0] = {2, 2, 33, 31};
  vk::base_rec& mine = vk::base_table[1];
  mine.side = 1;
  mine.bclass = 1;
  mine.x = mine.y = -1;
  // base_auto_place(1) places side 2's base and base_auto_place(0) places side 1's, which has no
  // spot.
  EXPECT_EQ(vk::base_auto_place(1), 1);
  EXPECT_EQ(spot_base.x, 33);
  EXPECT_EQ(spot_base.y, 31);
  EXPECT_TRUE(vk::hex_flags[vk::map_index(33, 31)] & vk::HEX_BASE);

  EXPECT_EQ(vk::base_auto_place(0), 1);
  ASSERT_NE(mine.x, -1);
  // Side 1's base must come within 3 hexes of one of its two buildings.
  EXPECT_LE(
      std::min(vk::hex_distance(mine.x, mine.y, 10, 10), vk::hex_distance(mine.x, mine.y, 12, 12)),
      3);
  EXPECT_EQ(mine.seen, 0x01);
  // Every cell is checked, so any mark the search leaves behind fails the test.
  for (int i = 0; i < vk::MAP_CELLS; ++i) ASSERT_EQ(vk::hex_flags[i] & vk::HEX_MARK, 0);
}

}  // namespace
