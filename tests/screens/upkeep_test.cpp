// The half-day upkeep: factory work and delivery, development, refinery fuel, the statistics
// row, and the rest, repair and refill of grounded troops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "small_world.h"
#include "world/plane_summary.h"
#include "world/upkeep.h"

namespace {

using namespace smallworld;

class Upkeep : public ::testing::Test {
 protected:
  void SetUp() override {
    world_reset();
    side(1, 1);
    side(2, 2);
    vk::side_table[0].stock[0] = {BOMBER, 10, 0};
    vk::plane_list[BOMBER - 1].cost = 150;
  }
  void TearDown() override { world_reset(); }
  static void collect_at(int hour) {
    vk::map_hdr.hour = static_cast<uint8_t>(hour);
    run_step([] {
      vk::collect();
      return 0;
    });
  }
};

TEST_F(Upkeep, BigFactoryFinishesThreeAndKeepsTheRemainder) {
  vk::town_rec& f = building(0, 1, vk::TOWN_BIG_FACTORY, 10, 10);
  f.strength = 200;
  f.prod_type = BOMBER;
  f.work_left = 50;
  collect_at(18);
  EXPECT_EQ(f.made, 3);
  EXPECT_EQ(+f.work_left, 100);
  collect_at(6);
  EXPECT_EQ(+vk::side_table[0].stock[0].count, 13);
  EXPECT_EQ(f.made, 0);
}

TEST_F(Upkeep, WorkThatEndsExactlyStartsTheNextAircraft) {
  vk::town_rec& f = building(0, 1, vk::TOWN_FACTORY, 10, 10);
  f.strength = 100;
  f.prod_type = BOMBER;
  f.work_left = 100;  // a small factory's power is its strength
  collect_at(18);
  EXPECT_EQ(f.made, 1);
  EXPECT_EQ(+f.work_left, 150);
}

TEST_F(Upkeep, TypeInDevelopmentHoldsProductionUntilItIsDone) {
  // The player would be shown the development-complete window and the pass would wait for a
  // click; side 1 develops here as a computer side.
  vk::opt_block.player_side = 2;
  vk::side_table[0].stock[0].dev = 5;
  vk::town_rec& f = building(0, 1, vk::TOWN_BIG_FACTORY, 10, 10);
  f.prod_type = BOMBER;
  f.work_left = vk::WORK_WAIT;
  vk::town_rec& other = building(1, 1, vk::TOWN_FACTORY, 12, 10);
  other.prod_type = FIGHTER;
  other.work_left = 10;
  vk::side_table[0].stock[1] = {FIGHTER, 0, 0};

  collect_at(18);
  EXPECT_EQ(f.made, 0);
  EXPECT_EQ(+f.work_left, vk::WORK_WAIT);
  EXPECT_GT(other.made, 0);  // other factories go on meanwhile
  collect_at(6);
  EXPECT_EQ(+vk::side_table[0].stock[0].dev, 1);  // four days a morning at a big factory
  collect_at(6);
  EXPECT_EQ(+vk::side_table[0].stock[0].dev, vk::DEV_DONE);
  EXPECT_EQ(+f.work_left, 0);
  collect_at(18);
  EXPECT_GT(f.made, 0);
}

TEST_F(Upkeep, RefineryFuelIsCappedAndAFallenSideGetsNone) {
  building(0, 1, vk::TOWN_REFINERY, 10, 10).strength = 50;
  building(1, 2, vk::TOWN_REFINERY, 30, 10).strength = 50;
  vk::side_table[0].fuel = 1000;
  vk::side_table[1].fuel = 1000;
  vk::side_table[1].defeated = 1;
  collect_at(6);
  EXPECT_EQ(vk::side_table[0].fuel, 1500);
  EXPECT_EQ(vk::side_table[1].fuel, 1000);
  vk::side_table[0].fuel = vk::SIDE_FUEL_LIMIT - 10;
  collect_at(6);
  EXPECT_EQ(vk::side_table[0].fuel, vk::SIDE_FUEL_LIMIT);
  collect_at(18);  // refineries yield in the morning only
  EXPECT_EQ(vk::side_table[0].fuel, vk::SIDE_FUEL_LIMIT);
}

TEST_F(Upkeep, StatisticsRowOfTheEveningAndOfAFallenSide) {
  vk::map_hdr.day_count = 4;
  vk::side_table[0].lost = 7;
  vk::side_table[0].kills = 9;
  vk::side_table[0].fuel = 12340;
  building(0, 1, vk::TOWN_CITY, 10, 10).strength = 100;
  building(1, 1, vk::TOWN_TOWN, 12, 10).strength = 20;
  vk::side_table[1].lost = 3;
  vk::side_table[1].defeated = 5;
  collect_at(18);
  const vk::history_rec& h = vk::war_history[5][0];
  EXPECT_EQ(h.lost, 7);
  EXPECT_EQ(h.kills, 9);
  EXPECT_EQ(h.fuel, 1234);
  EXPECT_EQ(h.town_value, 120);
  EXPECT_EQ(h.reserve, 10);
  const vk::history_rec& g = vk::war_history[5][1];
  EXPECT_EQ(g.lost, 0);
  EXPECT_EQ(g.town_value, 0);
}

TEST_F(Upkeep, LargeStocksStayPositiveInTheRow) {
  vk::side_table[0].fuel = vk::SIDE_FUEL_LIMIT;  // 50000 tens: above a 16-bit value
  for (int j = 0; j < 4; ++j) vk::side_table[0].stock[j] = {BOMBER, 20000, 0};
  collect_at(18);
  EXPECT_EQ(vk::war_history[1][0].fuel, INT16_MAX);
  EXPECT_EQ(vk::war_history[1][0].reserve, INT16_MAX);
}

TEST_F(Upkeep, NoRowIsWrittenPastTheLastDay) {
  vk::map_hdr.day_count = vk::HISTORY_DAYS - 1;
  vk::war_history[vk::HISTORY_DAYS - 1][0].lost = 42;
  vk::side_table[0].lost = 1;
  collect_at(18);  // the row of day 180 would lie past the table
  EXPECT_EQ(vk::war_history[vk::HISTORY_DAYS - 1][0].lost, 42);
}

TEST_F(Upkeep, GroundedTroopsRestRepairAndComputerTroopsRefill) {
  building(0, 1, vk::TOWN_AIRPORT, 10, 10);
  building(1, 2, vk::TOWN_AIRPORT, 30, 10);
  vk::troop_rec& a = troop(0, 1, FIGHTER, 0);
  a.hp[0] = 248;
  a.hp[1] = 100;
  a.hp[2] = 0;  // a lost aircraft stays lost for the player
  a.planes = 3;
  a.fatigue = 15;
  vk::troop_rec& b = troop(40, 2, FIGHTER, 1);
  b.planes = 8;
  for (int k = 8; k < 12; ++k) b.hp[k] = 0;
  vk::side_table[1].stock[0] = {FIGHTER, 3, 0};
  vk::turn_upkeep();
  EXPECT_EQ(a.hp[0], 250);
  EXPECT_EQ(a.hp[1], 105);
  EXPECT_EQ(a.hp[2], 0);
  EXPECT_EQ(a.fatigue, 5);
  EXPECT_EQ(a.planes, 3);  // the player refills by hand unless asked
  EXPECT_EQ(b.planes, 11);
  EXPECT_EQ(b.replaced, 3);
  EXPECT_EQ(b.hp[10], 250);
  EXPECT_EQ(+vk::side_table[1].stock[0].count, 0);
}

TEST_F(Upkeep, BuildingsAndBasesAreRepaired) {
  vk::town_rec& c = building(0, 1, vk::TOWN_CITY, 10, 10);
  c.strength = 149;
  c.damage[0] = 5;
  c.damage[1] = 6;
  vk::town_rec& out = building(1, 2, vk::TOWN_CITY, 30, 10);
  out.strength = 10;
  out.owner |= vk::TOWN_OUT;
  vk::base_rec& b = base(0, 1, 1, 12, 12);
  b.hp = 35;
  b.ammo_full[0] = 9;
  b.ammo_full[1] = 3;
  vk::turn_upkeep();
  EXPECT_EQ(c.strength, 150);
  EXPECT_EQ(c.damage[0], 0);
  EXPECT_EQ(c.damage[1], 5);
  EXPECT_EQ(c.damage[2], 6);
  EXPECT_EQ(out.strength, 10);
  vk::turn_upkeep();
  EXPECT_EQ(c.strength, 150);
  EXPECT_EQ(b.hp, 40);
  EXPECT_EQ(b.mounts[0].ammo, 9);
  EXPECT_EQ(b.mounts[1].ammo, 3);
}

}  // namespace

namespace {

TEST_F(Upkeep, EmptyComputerTroopsAreReformedAtAnAirport) {
  building(0, 2, vk::TOWN_AIRPORT, 30, 10);
  vk::side_table[1].stock[0] = {FIGHTER, 20, 0};
  vk::troop_rec& t = troop(40, 2, FIGHTER, -1);  // lost its airport and all its aircraft
  t.planes = 0;
  vk::troop_rec& p = troop(0, 1, FIGHTER, -1);  // the player's stays as it is
  p.planes = 0;
  vk::side_table[0].stock[1] = {FIGHTER, 20, 0};
  vk::turn_upkeep();
  EXPECT_EQ(t.airport, 0);
  EXPECT_EQ(vk::town_table[0].slots[0], 41);
  EXPECT_EQ(t.planes, 12);
  EXPECT_EQ(t.hp[11], 250);
  EXPECT_EQ(+vk::side_table[1].stock[0].count, 8);
  EXPECT_EQ(p.planes, 0);
}

}  // namespace

#include "install_fixture.h"
#include "world/troop.h"

namespace {

// Re-equipping reads the aircraft type from the installed data files.
class UpkeepReequip : public worldtest::Installation {
 protected:
  // The first three types of the era's file that hold aircraft.
  static void types_find(int* out) {
    int n = 0;
    for (int id = 1; id <= 60 && n < 3; ++id) {
      vk::troop_table[159] = vk::troop_rec{};
      if (vk::troop_setup(159, static_cast<int16_t>(id), 0) >= 0 &&
          vk::troop_table[159].planes_max != 0)
        out[n++] = id;
    }
    vk::troop_table[159] = vk::troop_rec{};
    ASSERT_EQ(n, 3);
  }
};

// A computer troop left without aircraft and without a reserve of its own type takes the type
// its side holds most of, when that is at least 20; the first such entry wins a tie.
TEST_F(UpkeepReequip, AnEmptyComputerTroopTakesTheTypeMostInReserve) {
  int type[3];
  types_find(type);
  struct Case {
    int16_t count_a, count_b;
    int expected;  // 0: stays empty, 1: type a, 2: type b
  };
  const Case cases[] = {{30, 30, 1}, {25, 30, 2}, {19, 19, 0}, {20, 5, 1}};
  for (const Case& c : cases) {
    vk::world_tables_clear();
    smallworld::side(2, 2);
    smallworld::building(0, 2, vk::TOWN_AIRPORT, 30, 10);
    vk::side_rec& s = vk::side_table[1];
    s.stock[0] = {static_cast<uint8_t>(type[0]), 0, 0};
    s.stock[1] = {static_cast<uint8_t>(type[1]), c.count_a, 0};
    s.stock[2] = {static_cast<uint8_t>(type[2]), c.count_b, 0};
    ASSERT_GE(vk::troop_setup(40, static_cast<int16_t>(type[0]), 0), 0);
    vk::troop_rec& t = vk::troop_table[40];
    t.side = 2;
    t.airport = 0;
    vk::town_table[0].slots[0] = 41;
    vk::turn_upkeep();
    if (c.expected == 0) {
      EXPECT_EQ(t.type, type[0]);
      EXPECT_EQ(t.planes, 0);
      continue;
    }
    const int j = c.expected;
    const int before = j == 1 ? c.count_a : c.count_b;
    EXPECT_EQ(t.type, type[j]) << c.count_a << " " << c.count_b;
    EXPECT_GT(t.planes, 0);
    EXPECT_EQ(t.planes, std::min<int>(before, t.planes_max));
    EXPECT_EQ(+s.stock[j].count, before - t.planes);
    EXPECT_EQ(t.hp[0], t.hp_max);
    EXPECT_EQ(t.airport, 0);
  }
}

}  // namespace
