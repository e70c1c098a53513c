// Course timing against legs worked out by hand, and the region survey's counts and fronts.
#include <gtest/gtest.h>

#include "small_world.h"
#include "world/course.h"
#include "world/region.h"

namespace {

using namespace smallworld;

class Course : public ::testing::Test {
 protected:
  // Home at (10,10); outbound waypoint 0 at (16,10), the target building at (22,10), homeward
  // waypoint 8 at (16,10): four legs of six hexes. Climb 3/4/5 minutes, 6 ticks a hex cruising
  // and 2 more with the load.
  void SetUp() override {
    world_reset();
    side(1, 2);
    side(2, 2);
    building(0, 1, vk::TOWN_AIRPORT, 10, 10);
    building(1, 2, vk::TOWN_CITY, 22, 10);
    vk::troop_rec& t = troop(0, 1, BOMBER, 0);
    mission_set(t, vk::mission_kind::bomb);
    t.tank_delay = 2;
    t.target_kind = vk::KIND_TOWN;
    t.target_b = 1;
    t.route[0][0] = 16;
    t.route[0][1] = 10;
    t.route[8][0] = 16;
    t.route[8][1] = 10;
    vk::scratch_troop = t;
  }
  void TearDown() override { world_reset(); }
  static int at(int n, int* minutes = nullptr, int* hexes = nullptr) {
    int m = 0, h = 0;
    int r = vk::course_time(&m, &h, n);
    if (minutes) *minutes = m;
    if (hexes) *hexes = h;
    return r;
  }
};

TEST_F(Course, LegByLeg) {
  // 06:00 is 2160 ticks; climbing 3 + 4 minutes is 42 ticks; a loaded leg 48, an empty one 36.
  int m, h;
  EXPECT_EQ(at(0, &m, &h), (2160 + 42 + 48) / 6);
  EXPECT_EQ(m, 15);
  EXPECT_EQ(h, 6);
  EXPECT_EQ(at(vk::POINT_TARGET, &m, &h), (2160 + 42 + 96) / 6);
  EXPECT_EQ(m, 23);
  EXPECT_EQ(at(8), (2160 + 42 + 96 + 36) / 6);
  EXPECT_EQ(at(vk::POINT_HOME, &m, &h), (2160 + 42 + 96 + 72) / 6);
  EXPECT_EQ(m, 35);
  EXPECT_EQ(h, 24);
  EXPECT_EQ(at(1), -1);  // an empty waypoint
  EXPECT_EQ(at(9), -1);
}

TEST_F(Course, ClimbByMission) {
  mission_set(vk::scratch_troop, vk::mission_kind::high_bomb);
  EXPECT_EQ(at(0), (2160 + 72 + 48) / 6);
  mission_set(vk::scratch_troop, vk::mission_kind::low_bomb);
  EXPECT_EQ(at(0), (2160 + 18 + 48) / 6);
  vk::scratch_troop.take_off_hour = 23;  // the clock is not wrapped at midnight
  EXPECT_EQ(at(0), (23 * 360 + 18 + 48) / 6);
}

TEST_F(Course, PassedWaypointAndMissingTarget) {
  vk::scratch_troop.route[0][0] |= 0x80;
  vk::scratch_troop.route[0][1] = 4;  // the row of a passed point does not matter
  EXPECT_EQ(at(0), -1);
  EXPECT_EQ(at(vk::POINT_TARGET), (2160 + 42 + 96) / 6);
  vk::scratch_troop.target_kind = vk::KIND_NONE;
  EXPECT_EQ(at(vk::POINT_TARGET), -1);
  // Home is still timed: to the homeward waypoint (6 hexes) and back (6).
  int h;
  EXPECT_EQ(at(vk::POINT_HOME, nullptr, &h), (2160 + 42 + 72) / 6);
  EXPECT_EQ(h, 12);
}

class Regions : public ::testing::Test {
 protected:
  void SetUp() override {
    world_reset();
    side(1, 2, 3);
    side(2, 2);
    side(3, 2, 1);
  }
  void TearDown() override { world_reset(); }
  vk::region_rec r[vk::REGION_COUNT];
};

TEST_F(Regions, CountsAndFronts) {
  vk::town_rec& home = building(0, 1, vk::TOWN_AIRPORT, 3, 3);  // region 0
  home.slots[0] = 1;
  home.slots[2] = 7;
  building(1, 1, vk::TOWN_CITY, 4, 4).strength = 10;     // damaged
  building(2, 1, vk::TOWN_TOWN, 3, 30).strength = 0;     // region 60: destroyed
  building(3, 1, vk::TOWN_CITY, 0, 0);                   // clamped into region 0
  building(4, 2, vk::TOWN_AIRPORT, 18, 3).slots[0] = 3;  // region 3
  building(5, 3, vk::TOWN_AIRPORT, 8, 3);                // the ally's, region 1
  building(6, 2, vk::TOWN_AIRPORT, 43, 44);              // region 8 + 8 x 12
  building(7, 1, vk::TOWN_CITY, 44, 44);                 // beside an enemy airport
  base(0, 1, 1, 5, 5);
  base(1, 1, 2, 6, 6);
  base(2, 1, 4, 6, 2);
  vk::region_survey(0, r);
  EXPECT_EQ(r[0].own_airports, 1);
  EXPECT_EQ(r[0].own_slots, 2);
  EXPECT_EQ(r[0].own_towns, 3);
  EXPECT_EQ(r[0].damaged, 1);
  EXPECT_EQ(r[0].bases_21, 1);
  EXPECT_EQ(r[0].bases_20, 1);
  EXPECT_EQ(r[0].bases_other, 1);
  EXPECT_EQ(r[1].ally_airports, 1);
  EXPECT_EQ(r[1].ally_towns, 1);
  EXPECT_EQ(r[3].enemy_airports, 1);
  EXPECT_EQ(r[3].enemy_slots, 1);
  EXPECT_EQ(r[3].enemy_towns, 1);
  EXPECT_EQ(r[0].front, 3);   // the ally's airport is no front
  EXPECT_EQ(r[60].front, 0);  // no building standing
  EXPECT_EQ(r[60].damaged, 1);
  EXPECT_EQ(r[104].front, 1);  // an enemy airport in the region itself
  EXPECT_EQ(r[1].front, 0);
}

TEST_F(Regions, NoEnemyAirportAnywhere) {
  building(0, 1, vk::TOWN_CITY, 3, 3);
  building(1, 1, vk::TOWN_CITY, 50, 50);
  building(2, 2, vk::TOWN_CITY, 30, 30);
  vk::region_survey(0, r);
  EXPECT_EQ(r[0].front, vk::FRONT_NONE);
  EXPECT_EQ(r[vk::region_index(50, 50)].front, vk::FRONT_NONE);
}

}  // namespace
