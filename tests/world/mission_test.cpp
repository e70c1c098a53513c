// Mission decisions: turning home, the defence deadline, the weapons check, arrival at the
// target with a retarget under cloud, landing and standing by again.
#include <gtest/gtest.h>

#include "engine/step.h"
#include "sim_world.h"
#include "world/flight.h"
#include "world/game_loop.h"
#include "world/mission.h"

namespace {

using namespace vk;

class Mission : public ::testing::Test {
 protected:
  void SetUp() override {
    m = sim::world_build(12, 0);
    cur_troop = sim::troop_add(0, 1, sim::TYPE_BOMBER, 3, m.airport[1]);
    cur_troop_index = 0;
    cur_troop.alt = ALT_MID;
    cur_troop.x = 20;
    cur_troop.y = 20;  // 10 hexes from home (10, 20)
  }
  int run_move_point_end() {
    step_push();
    int r = move_point_end();
    EXPECT_EQ(step_pop(), 1);
    return r;
  }
  sim::Map m;
};

TEST_F(Mission, DefenceDeadline) {
  troop_rec& t = cur_troop;
  t.mission = MISSION_DEFEND;
  t.ticks_cruise = 20;  // 10 hexes home: 20 x 10 / 6 + 1 = 34 minutes
  struct Case {
    int hour, minute, want;
  };
  const Case cases[] = {{17, 0, 0}, {16, 55, -1}, {16, 56, 0}, {5, 0, 0},
                        {3, 0, -1}, {20, 0, -1},  {1, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour * 100 + c.minute);
    t.mission_state = MSTATE_RUN;
    t.phase = PHASE_MOVE;
    map_hdr.hour = static_cast<uint8_t>(c.hour);
    map_hdr.minute = static_cast<uint8_t>(c.minute);
    EXPECT_EQ(defence_time_check(), c.want);
    if (c.want == 0) {
      EXPECT_EQ(t.mission_state, MSTATE_DONE);
      EXPECT_EQ(t.phase, PHASE_RETURN);
    }
  }
}

TEST_F(Mission, ReturnCheck) {
  troop_rec& t = cur_troop;
  t.fuel = 100;
  t.fuel_max = 400;
  t.damage_return = 90;
  for (int i = 0; i < 3; ++i) t.hp[i] = 10;  // badly damaged
  t.fuel_return = 0;                         // ignore: no check at all, not even the damage
  EXPECT_EQ(troop_return_check(), 0);
  t.fuel_return = 20;  // 25 % of fuel: the damage sends it home
  EXPECT_EQ(troop_return_check(), -1);
  t.damage_return = 0;
  EXPECT_EQ(troop_return_check(), 0);
  t.fuel_return = 30;
  EXPECT_EQ(troop_return_check(), -1);
  t.fuel_return = 100;  // automatic: range 10 is short of 10 + 3
  t.range = 12;
  EXPECT_EQ(troop_return_check(), -1);
  t.range = 13;
  EXPECT_EQ(troop_return_check(), 0);
  t.airport = -1;
  t.range = 0;
  EXPECT_EQ(troop_return_check(), 0);
}

TEST_F(Mission, WeaponsCheck) {
  troop_rec& t = cur_troop;
  t.mission = MISSION_PATROL;
  t.walt[0] = 0x0e;
  t.walt[1] = 0x0e;
  t.wclass[1] = 2;
  t.ammo_total = 100;
  struct Case {
    int ammo0, ammo1, want;
  };
  const Case cases[] = {{30, 20, 0}, {10, 30, 0}, {0, 40, -1}, {10, 19, -1}, {0, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ammo0 * 100 + c.ammo1);
    t.ammo[0] = static_cast<uint8_t>(c.ammo0);
    t.ammo[1] = static_cast<uint8_t>(c.ammo1);
    t.alt_mask = (c.ammo0 || c.ammo1) ? 0x0e : 0;
    EXPECT_EQ(weapons_check(), c.want);
  }
  t.mission = MISSION_BOMB;
  EXPECT_EQ(weapons_check(), 0);
}

TEST_F(Mission, AbortWithoutAirportKeepsTheRoute) {
  troop_rec& t = cur_troop;
  t.airport = -1;
  t.target_kind = KIND_TOWN;
  t.target_b = static_cast<uint8_t>(m.city[2]);
  t.route[0][0] = 15;
  t.route[0][1] = 20;
  mission_abort();
  EXPECT_EQ(t.mission_state, MSTATE_ABORT);
  EXPECT_EQ(t.target_kind, KIND_TOWN);
  EXPECT_EQ(t.route[0][0], 15);
  t.airport = static_cast<int16_t>(m.airport[1]);
  t.move_wait = 0;
  mission_abort();
  EXPECT_EQ(t.target_kind, KIND_NONE);
  EXPECT_EQ(t.route[0][0], 15 | 0x80);
  EXPECT_EQ(t.phase, PHASE_RETURN);
  EXPECT_EQ(t.dest_kind, KIND_POINT);
  EXPECT_EQ(t.dest_a, 10);
  EXPECT_EQ(t.move_wait, 1);
}

TEST_F(Mission, TargetUnderCloudTurnsToAClearNeighbour) {
  // Bombing finds cloud over the city at (22, 20): the first clear enemy building among the
  // neighbours becomes the target.
  troop_rec& t = cur_troop;
  t.mission = MISSION_BOMB;
  t.phase = PHASE_TARGET;
  t.x = 22;
  t.y = 20;
  t.target_kind = KIND_TOWN;
  t.target_a = 255;
  t.target_b = static_cast<uint8_t>(m.city[2]);
  int west = sim::town_add(24 + 16 + TOWN_TOWN, 21, 20);
  int east = sim::town_add(24 + 16 + TOWN_TOWN, 23, 20);
  hex_flags[map_index(22, 20)] |= HEX_CLOUD;
  hex_flags[map_index(21, 20)] |= HEX_CLOUD;
  EXPECT_EQ(bomb_target_retarget(), 0);
  EXPECT_EQ(t.target_b, east);
  EXPECT_EQ(t.dest_b, east);
  EXPECT_EQ(t.mission_state, MSTATE_CONTINUE);
  // All neighbours clouded or fallen: no new target.
  t.target_b = static_cast<uint8_t>(m.city[2]);
  hex_flags[map_index(23, 20)] |= HEX_CLOUD;
  town_table[west].strength = 0;
  EXPECT_EQ(bomb_target_retarget(), -1);
}

TEST_F(Mission, ArrivalAtOutboundWaypointMarksItPassed) {
  troop_rec& t = cur_troop;
  t.phase = PHASE_OUT;
  t.route[0][0] = 20;
  t.route[0][1] = 20;
  t.route[1][0] = 20;
  t.route[1][1] = 20;
  t.route[2][0] = 25;
  t.route[2][1] = 20;
  EXPECT_EQ(run_move_point_end(), 0);
  EXPECT_EQ(t.route[0][0], 20 | 0x80);
  EXPECT_EQ(t.route[1][0], 20 | 0x80);
  EXPECT_EQ(t.route[2][0], 25);
  EXPECT_EQ(t.dest_kind, KIND_NONE);
  EXPECT_EQ(troop_dest_choose(), 0);
  EXPECT_EQ(t.phase, PHASE_OUT);
  EXPECT_EQ(t.dest_a, 25);
}

TEST_F(Mission, InterceptorStandsByAgainAfterLanding) {
  troop_rec& t = cur_troop;
  t.mission = MISSION_INTERCEPT;
  t.fatigue = 30;
  t.x = 10;
  t.flight_state = FLIGHT_LANDING;
  troop_land();
  EXPECT_EQ(t.mission, MISSION_INTERCEPT);
  EXPECT_EQ(t.fatigue, 35);
  EXPECT_EQ(t.service_wait, 180);
  EXPECT_EQ(t.take_off_min, 255);
  EXPECT_EQ(t.exp, 0);
  // Tired: the mission ends, with one experience point.
  t.fatigue = 40;
  troop_land();
  EXPECT_EQ(t.mission, MISSION_REST);
  EXPECT_EQ(t.exp, 1);
}

TEST_F(Mission, DefenderRelaunchesWithItsRouteLive) {
  troop_rec& t = cur_troop;
  t.mission = MISSION_DEFEND;
  t.plan_kind = KIND_TOWN;
  t.plan_a = 255;
  t.plan_b = static_cast<uint8_t>(m.city[1]);
  t.route[0][0] = 15 | 0x80;
  t.route[0][1] = 20;
  map_hdr.hour = 10;
  map_hdr.minute = 40;
  troop_land();
  EXPECT_EQ(t.mission, MISSION_DEFEND);
  EXPECT_EQ(t.take_off_hour, 11);
  EXPECT_EQ(t.take_off_min, 12);
  EXPECT_EQ(t.target_b, m.city[1]);
  EXPECT_EQ(t.route[0][0], 15);
  EXPECT_EQ(t.route[1][0], 255);  // an empty waypoint stays empty
  // At 14:00 it stays down.
  map_hdr.hour = 14;
  troop_land();
  EXPECT_EQ(t.take_off_hour, 255);
  EXPECT_EQ(t.mission, MISSION_REST);
}

}  // namespace
