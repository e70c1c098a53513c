// The rules of the type list: AUTO's three passes over the free factories, the recount from the
// buildings, the checks of NEXT in their order and the commit into the army record's stock.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/step.h"
#include "flow/game_files.h"
#include "flow/setup_menus.h"
#include "world/options.h"
#include "world/plane_summary.h"
#include "world/troop.h"
#include "world/world.h"

namespace {

// Buildings of SIDE belong to the player's side; buildings marked ENEMY go to side 1.
constexpr int SIDE = 2;
enum : uint8_t { FIGHTER = 1, BOMBER = 2, HEAVY = 3, NEWTYPE = 4, OTHER = 5 };
enum : char { BIG = 'B', SMALL = 's', CITY = 'c', ENEMY = 'e' };

// list is the type list under test. roster_ptr points at roster_solo, so a commit writes there.
// Each type has 12 planes and nation 1.
class BuyList : public ::testing::Test {
 protected:
  void SetUp() override {
    vk::world_tables_clear();
    vk::step_reset();
    std::memset(vk::plane_list, 0, sizeof(vk::plane_list));
    std::memset(&vk::roster_solo, 0, sizeof(vk::roster_solo));
    vk::roster_ptr = &vk::roster_solo;
    std::memset(list, 0, sizeof(list));
    vk::opt_block = vk::opt_rec{};
    vk::opt_block.player_side = SIDE;
    type(FIGHTER, 100, vk::ROLE_INTERCEPT);
    type(BOMBER, 300, vk::ROLE_BOMB);
    type(HEAVY, 500, vk::ROLE_HIGH_BOMB);
    type(NEWTYPE, 200, vk::ROLE_INTERCEPT);
    type(OTHER, 150, vk::ROLE_LOW_BOMB);
  }
  void TearDown() override {
    vk::world_tables_clear();
    vk::opt_block = vk::opt_rec{};
  }
  static void type(int t, int cost, int roles) {
    vk::plane_list_rec& p = vk::plane_list[t - 1];
    p.cost = static_cast<uint16_t>(cost);
    p.roles = static_cast<uint8_t>(roles);
    p.planes = 12;
    p.nation = 1;
  }
  // Buildings in table order from a string: B big factory, s factory, c a city of the side, e an
  // enemy factory.
  static void buildings(const char* kinds) {
    for (int i = 0; kinds[i]; ++i) {
      vk::town_rec& b = vk::town_table[i];
      const int side = kinds[i] == ENEMY ? 1 : SIDE;
      // Any letter but B and c makes a factory, and that includes ENEMY.
      const int kind = kinds[i] == BIG    ? vk::TOWN_BIG_FACTORY
                       : kinds[i] == CITY ? vk::TOWN_CITY
                                          : vk::TOWN_FACTORY;
      b.code = static_cast<uint8_t>(8 * side + 24 + kind);
      b.owner = static_cast<uint8_t>(side);
      // x = 10 + i gives each building a hex of its own.
      b.x = static_cast<uint8_t>(10 + i);
      b.y = 10;
    }
  }
  void entry(int i, int t, uint8_t status, int count, int dev = 0) {
    list[i] = vk::buy_rec{static_cast<uint8_t>(t),    status, static_cast<uint16_t>(count),
                          static_cast<uint16_t>(dev), 0,      0};
  }
  // Returns the prod_type of the first n buildings in table order.
  static std::vector<int> productions(int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(vk::town_table[i].prod_type);
    return v;
  }
  vk::buy_rec list[vk::BUY_LIST_SIZE];
};

// In "sBsBsss", the development NEWTYPE takes factory 0. BOMBER and HEAVY then take the big
// factories 1 and 3. The bought types share out factories 2, 4, 5 and 6 in turn as FIGHTER,
// BOMBER, HEAVY, FIGHTER. In "Bss", HEAVY finds no big factory left and takes the last factory.
TEST_F(BuyList, AutoAssignsInThreePasses) {
  struct Case {
    const char* what;
    const char* kinds;
    std::vector<int> want;
    int free;
  };
  // The list: NEWTYPE in development, FIGHTER bought, BOMBER and HEAVY bought, OTHER not bought.
  const Case cases[] = {
      {"development on factories, bombers on big factories first, then the bought types in turn",
       "sBsBsss",
       {NEWTYPE, BOMBER, FIGHTER, HEAVY, BOMBER, HEAVY, FIGHTER},
       0},
      {"bombers go on to factories when the big ones are used up",
       "Bss",
       {BOMBER, NEWTYPE, HEAVY},
       0},
      {"buildings of other kinds and sides are left alone", "ceBs", {0, 0, BOMBER, NEWTYPE}, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    buildings(c.kinds);
    entry(0, NEWTYPE, vk::BUY_DEV, 0, 40);
    entry(1, FIGHTER, vk::BUY_NEW, 5);
    entry(2, BOMBER, vk::BUY_NEW, 5);
    entry(3, HEAVY, vk::BUY_NEW, 5);
    entry(4, OTHER, vk::BUY_PLAN, 0, 10);
    // The result is the number of factories left without a type, which is zero in every case.
    EXPECT_EQ(vk::factory_auto_assign(list), c.free) << c.what;
    EXPECT_EQ(productions(static_cast<int>(std::strlen(c.kinds))), c.want) << c.what;
    // A type in development keeps its days of work; the others the work of one aircraft.
    for (int i = 0; c.kinds[i]; ++i) {
      const vk::town_rec& b = vk::town_table[i];
      if (b.prod_type == NEWTYPE) {
        EXPECT_EQ(static_cast<int>(b.work_left), 40) << c.what;
      }
      if (b.prod_type == BOMBER) {
        // 300 is BOMBER's cost, the work of one aircraft.
        EXPECT_EQ(static_cast<int>(b.work_left), 300) << c.what;
      }
    }
    EXPECT_EQ(list[4].big + list[4].small, 0) << "a planned type is never assigned";
  }
}

// NEWTYPE takes the first factory, building 1. The big factory and building 2 stay free, so
// buy_next_check refuses with 1.
TEST_F(BuyList, AutoWithOnlyDevelopmentLeavesFactoriesFree) {
  buildings("Bss");
  entry(0, NEWTYPE, vk::BUY_DEV, 0, 40);
  EXPECT_EQ(vk::factory_auto_assign(list), 2);
  EXPECT_EQ(productions(3), (std::vector<int>{0, NEWTYPE, 0}));
  bool more = false;
  EXPECT_EQ(vk::buy_next_check(list, 0, false, &more), 1) << "工場を指定してください";
}

// The preset big count of 5 is replaced by counts taken from the buildings. Building 0 is big and
// makes BOMBER, and building 2 makes FIGHTER. The result of 1 matches building 1, which is left
// without a type.
TEST_F(BuyList, RecountFollowsTheBuildings) {
  buildings("Bss");
  entry(0, FIGHTER, vk::BUY_NEW, 1);
  entry(1, BOMBER, vk::BUY_NEW, 1);
  list[0].big = 5;
  vk::town_table[0].prod_type = BOMBER;
  vk::town_table[2].prod_type = FIGHTER;
  EXPECT_EQ(vk::factory_counts_recount(list), 1);
  EXPECT_EQ(list[0].big, 0);
  EXPECT_EQ(list[0].small, 1);
  EXPECT_EQ(list[1].big, 1);
}

// The checks return 0 when nothing is bought, 1 when a factory is free and 2 when 25 types hold
// factories. A pass returns -1, and *more tells whether the materials still buy one aircraft of
// some type.
TEST_F(BuyList, NextChecksInTheirOrder) {
  struct Case {
    const char* what;
    int bought;    // aircraft of FIGHTER
    int assigned;  // factories given FIGHTER
    int types;     // further types with a factory each
    int32_t materials;
    int want;
    bool more;
  };
  const Case cases[] = {
      {"nothing bought", 0, 0, 0, 0, 0, false},
      {"a free factory", 3, 1, 0, 0, 1, false},
      {"25 types with factories", 3, 1, 24, 0, 2, false},
      {"24 types pass", 3, 1, 23, 0, -1, false},
      {"materials left for one more", 3, 1, 0, 100, -1, true},
      {"materials below every price", 3, 1, 0, 99, -1, false},
  };
  for (const Case& c : cases) {
    SetUp();
    // There is one factory for FIGHTER and one per further type, plus one unassigned factory in
    // the free factory case only.
    std::string kinds(static_cast<size_t>(1 + c.types + (c.want == 1 ? 1 : 0)), SMALL);
    buildings(kinds.c_str());
    entry(0, FIGHTER, vk::BUY_NEW, c.bought);
    if (c.assigned) {
      vk::town_table[0].prod_type = FIGHTER;
      list[0].small = 1;
    }
    for (int k = 0; k < c.types; ++k) {
      const int t = 10 + k;
      // The further types cost 1000, so FIGHTER's 100 is the cheapest price. 100 in materials buys
      // one more and 99 buys none.
      type(t, 1000, 0);
      entry(1 + k, t, vk::BUY_NEW, 0);
      list[1 + k].small = 1;
      vk::town_table[1 + k].prod_type = static_cast<uint8_t>(t);
    }
    bool more = false;
    EXPECT_EQ(vk::buy_next_check(list, c.materials, true, &more), c.want) << c.what;
    if (c.want == -1) {
      EXPECT_EQ(more, c.more) << c.what;
    }
  }
}

TEST_F(BuyList, CommitIntoTheRoster) {
  entry(0, FIGHTER, vk::BUY_NEW, 7);
  entry(1, NEWTYPE, vk::BUY_PLAN, 0, 30);
  list[1].small = 1;
  entry(2, OTHER, vk::BUY_PLAN, 0, 10);  // neither bought nor assigned: skipped
  vk::roster_solo.stock[0] = vk::roster_stock_rec{FIGHTER, 0, 0, 0};
  // FIGHTER is already in stock slot 0, so its count becomes 7. NEWTYPE is planned but has a
  // factory, so it takes the next slot as a development. OTHER has neither and leaves slot 2
  // empty.
  EXPECT_EQ(vk::buy_list_commit(list), 0);
  EXPECT_EQ(vk::roster_solo.stock[0].count, 7);
  EXPECT_EQ(vk::roster_solo.stock[1].type, NEWTYPE) << "a planned type with a factory is developed";
  EXPECT_EQ(vk::roster_solo.stock[1].dev, 30);
  EXPECT_EQ(vk::roster_solo.stock[1].factories, 1);
  EXPECT_EQ(vk::roster_solo.stock[2].type, 0);
}

TEST_F(BuyList, CommitWithAFullRosterDropsTheNewType) {
  // Every roster slot holds a type, types 100 on.
  for (int k = 0; k < vk::ROSTER_STOCKS; ++k)
    vk::roster_solo.stock[k] = vk::roster_stock_rec{static_cast<uint8_t>(100 + k), 0, 1, 0};
  entry(0, FIGHTER, vk::BUY_NEW, 7);
  entry(1, 100, vk::BUY_PROD, 9);
  // Capturing stdout keeps the commit's printed output out of the test log.
  testing::internal::CaptureStdout();
  // The commit returns 1 because FIGHTER finds no free slot.
  EXPECT_EQ(vk::buy_list_commit(list), 1);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(vk::roster_solo.stock[0].count, 9) << "a type already held is still written";
  for (const vk::roster_stock_rec& s : vk::roster_solo.stock) EXPECT_NE(s.type, FIGHTER);
}

}  // namespace
