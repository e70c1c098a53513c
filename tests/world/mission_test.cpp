// Mission decisions: turning home and why, the three ways of sending a troop home, the defence
// deadline, the weapons check, arrival at the target with a retarget under cloud, landing and
// standing by again.
#include <gtest/gtest.h>

#include <vector>

#include "engine/step.h"
#include "sim_world.h"
#include "world/cpu_plan_internal.h"
#include "world/fight_rules.h"
#include "world/flight.h"
#include "world/game_loop.h"
#include "world/mission.h"

namespace {

using namespace vk;

// The mission calls tested here take no troop argument and act on cur_troop, so SetUp fills it
// with a three-aircraft bomber of side 1 at mid altitude and marks slot 0 as the current index.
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
  // Wraps move_point_end between step_push and step_pop. It expects the pop to give 1 and hands
  // back the call's own result, so a test can check both.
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
  mission_set(t, mission_kind::defend);
  t.ticks_cruise = 20;  // 10 hexes home: 20 x 10 / 6 + 1 = 34 minutes
  struct Case {
    int hour, minute, want;
  };
  // Cases are hour, minute and the expected result, where 0 means the troop was turned home. The
  // border lies between 16:55 and 16:56. The times 17:00 and 5:00 also turn it home, while 3:00,
  // 20:00 and 1:00 leave it on station.
  const Case cases[] = {{17, 0, 0}, {16, 55, -1}, {16, 56, 0}, {5, 0, 0},
                        {3, 0, -1}, {20, 0, -1},  {1, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour * 100 + c.minute);
    // A case that returns 0 leaves the troop DONE and returning, so state and phase are reset
    // before each time is tried.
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

TEST_F(Mission, ReturnCheckNamesTheReason) {
  // The troop is 10 hexes from home with 25 % of its fuel; its aircraft are badly damaged (10 of
  // 100 each) unless the case says they are whole.
  struct Case {
    const char* what;
    uint8_t fuel_return, damage_return;
    uint16_t range;
    bool whole, airport;
    return_reason want;
  };
  // Read together, the rows give the order of the checks. RETURN_IGNORE as fuel return skips
  // everything, and a troop without a home airport is never sent. A manual fuel share is weighed
  // after the damage. In automatic mode the range, compared with the 10 hexes home plus 3, comes
  // first, then the damage, and the share is not asked. Fuel 100 of fuel_max 400 is 25 %, so a
  // share of 30 fails and 20 passes.
  const Case cases[] = {
      {"ignore: no check at all, not even the damage", RETURN_IGNORE, 90, 0, false, true,
       return_reason::none},
      {"no home airport: nothing to check", 30, 90, 0, false, false, return_reason::none},
      {"the damage comes before the fuel share", 30, 90, 0, false, true, return_reason::damage},
      {"the damage at 20 % with fuel enough", 20, 90, 0, false, true, return_reason::damage},
      {"damage ignored, fuel enough", 20, RETURN_IGNORE, 0, false, true, return_reason::none},
      {"damage ignored, fuel below its share", 30, RETURN_IGNORE, 0, false, true,
       return_reason::fuel_share},
      {"whole aircraft, fuel below its share", 30, 90, 0, true, true, return_reason::fuel_share},
      {"automatic: range 12 short of 10 + 3", FUEL_RETURN_AUTO, RETURN_IGNORE, 12, true, true,
       return_reason::fuel_range},
      {"automatic: range 13 reaches home", FUEL_RETURN_AUTO, RETURN_IGNORE, 13, true, true,
       return_reason::none},
      {"automatic: the range comes before the damage", FUEL_RETURN_AUTO, 90, 12, false, true,
       return_reason::fuel_range},
      {"automatic: in range, but damaged", FUEL_RETURN_AUTO, 90, 13, false, true,
       return_reason::damage},
      {"automatic: the fuel share is not asked", FUEL_RETURN_AUTO, RETURN_IGNORE, 13, true, true,
       return_reason::none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    troop_rec& t = cur_troop;
    t.fuel = 100;
    t.fuel_max = 400;
    t.fuel_return = c.fuel_return;
    t.damage_return = c.damage_return;
    t.range = c.range;
    for (int i = 0; i < 3; ++i) t.hp[i] = c.whole ? t.hp_max : 10;
    // -1 stands for no home airport, the case in which no return reason is ever given.
    t.airport = c.airport ? static_cast<int16_t>(m.airport[1]) : int16_t{-1};
    EXPECT_EQ(troop_return_check(t), c.want);
  }
}

// The condition counts the places a full troop has, against hp_max each; the planner's check
// leaves a troop with no places alone, where the return check sends it home.
TEST(TroopCondition, CountsTheFullTroopsPlaces) {
  struct Case {
    const char* what;
    uint8_t hp_max, planes_max;
    std::vector<uint8_t> hp;
    int want;
    bool planner_below_60;
  };
  // The condition is the hit points of places 0 to planes_max - 1, capped at the table, as a
  // truncated percentage of places times hp_max. So 200 of 300 gives 66, 220 of 400 gives 55, and
  // TROOP_PLANES_MAX places of 5 against 10 give 50. condition_below is false for the two rows
  // whose condition is 0 without any damage.
  const Case cases[] = {
      {"whole", 100, 3, {100, 100, 100}, 100, false},
      {"one lost of three", 100, 3, {100, 100, 0}, 66, false},
      {"damaged", 100, 4, {50, 50, 60, 60}, 55, true},
      {"a place past planes_max is not counted", 100, 2, {100, 100, 100}, 100, false},
      {"no places", 100, 0, {100}, 0, false},
      {"no hit points to have", 0, 3, {0, 0, 0}, 0, false},
      {"planes_max past the table counts the table", 10, 60,
       std::vector<uint8_t>(TROOP_PLANES_MAX, 5), 50, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    troop_rec t{};
    t.hp_max = c.hp_max;
    t.planes_max = c.planes_max;
    for (size_t i = 0; i < c.hp.size(); ++i) t.hp[i] = c.hp[i];
    EXPECT_EQ(troop_condition(t), c.want);
    EXPECT_EQ(condition_below(t, 60), c.planner_below_60);
    // With damage_return at 60, the damage check fires for every condition under 60, the two zero
    // rows included, unlike the planner's check.
    t.damage_return = 60;
    EXPECT_EQ(troop_damage_check(t), c.want < 60);
  }
}

TEST_F(Mission, SendHomeThreeWays) {
  // Each way sets the course home; only the aborts drop the mission, and only the player's recall
  // settles the flight at once.
  struct Case {
    home_send how;
    bool airport;
    bool sent;
    uint8_t state, target, route0, phase, flight, move_wait;
  };
  // This is the outbound waypoint x with ROUTE_PASSED set: the aborts mark the first waypoint
  // passed, and the plain course change leaves it live.
  const uint8_t passed = 15 | ROUTE_PASSED;
  // Columns are way, home airport and result, then the expected state, target kind, first waypoint
  // x, phase, flight state and move_wait. Without an airport the call returns false, and only the
  // aborts change anything: they set the state to ABORT, while target, route, phase, flight and
  // speed stay.
  const Case cases[] = {
      {home_send::course, true, true, MSTATE_RUN, KIND_TOWN, 15, PHASE_RETURN, FLIGHT_NORMAL, 0},
      {home_send::abort, true, true, MSTATE_ABORT, KIND_NONE, passed, PHASE_RETURN, FLIGHT_CLIMB,
       1},
      {home_send::recall, true, true, MSTATE_ABORT, KIND_NONE, passed, PHASE_RETURN, FLIGHT_NORMAL,
       1},
      {home_send::course, false, false, MSTATE_RUN, KIND_TOWN, 15, PHASE_OUT, FLIGHT_CLIMB, 0},
      {home_send::abort, false, false, MSTATE_ABORT, KIND_TOWN, 15, PHASE_OUT, FLIGHT_CLIMB, 0},
      {home_send::recall, false, false, MSTATE_ABORT, KIND_TOWN, 15, PHASE_OUT, FLIGHT_CLIMB, 0},
  };
  for (const Case& c : cases) {
    // The trace shows the way times 10, plus 1 when the troop has an airport.
    SCOPED_TRACE(static_cast<int>(c.how) * 10 + (c.airport ? 1 : 0));
    // This is a copy, because troop_send_home takes its troop as an argument; each case starts
    // again from the fixture's troop.
    troop_rec t = cur_troop;
    t.airport = c.airport ? static_cast<int16_t>(m.airport[1]) : int16_t{-1};
    t.mission_state = MSTATE_RUN;
    t.target_kind = KIND_TOWN;
    t.target_b = static_cast<uint8_t>(m.city[2]);
    t.route[0][0] = 15;
    t.route[0][1] = 20;
    t.phase = PHASE_OUT;
    t.speed_mode = SPEED_FULL;
    t.flight_state = FLIGHT_CLIMB;
    t.move_wait = 0;
    EXPECT_EQ(troop_send_home(t, c.how), c.sent);
    EXPECT_EQ(t.mission_state, c.state);
    EXPECT_EQ(t.target_kind, c.target);
    EXPECT_EQ(t.route[0][0], c.route0);
    EXPECT_EQ(t.route[0][1], 20);
    EXPECT_EQ(t.phase, c.phase);
    EXPECT_EQ(t.flight_state, c.flight);
    EXPECT_EQ(t.move_wait, c.move_wait);
    if (c.sent) {
      // Being sent sets the destination to the home point (10, 20) and drops the speed to cruise.
      EXPECT_EQ(t.dest_kind, KIND_POINT);
      EXPECT_EQ(t.dest_a, 10);
      EXPECT_EQ(t.dest_b, 20);
      EXPECT_EQ(t.speed_mode, SPEED_CRUISE);
    } else {
      EXPECT_EQ(t.speed_mode, SPEED_FULL);
    }
  }
}

TEST_F(Mission, WeaponsCheck) {
  troop_rec& t = cur_troop;
  mission_set(t, mission_kind::patrol);
  t.walt[0] = 0x0e;
  t.walt[1] = 0x0e;
  t.wclass[1] = 2;
  t.ammo_total = 100;
  struct Case {
    int ammo0, ammo1, want;
  };
  // A patrol passes with 30 and 20 or with 10 and 30 rounds. It fails with 0 and 40, with 10 and
  // 19, or with none at all.
  const Case cases[] = {{30, 20, 0}, {10, 30, 0}, {0, 40, -1}, {10, 19, -1}, {0, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ammo0 * 100 + c.ammo1);
    t.ammo[0] = static_cast<uint8_t>(c.ammo0);
    t.ammo[1] = static_cast<uint8_t>(c.ammo1);
    // alt_mask is kept in step with the ammo and is cleared only when both weapons are empty.
    t.alt_mask = (c.ammo0 || c.ammo1) ? 0x0e : 0;
    EXPECT_EQ(weapons_check(), c.want);
  }
  // A bombing mission passes even with both weapons empty, as the last case left them.
  mission_set(t, mission_kind::bomb);
  EXPECT_EQ(weapons_check(), 0);
}

TEST_F(Mission, AbortWithoutAirportKeepsTheRoute) {
  troop_rec& t = cur_troop;
  t.airport = -1;
  t.target_kind = KIND_TOWN;
  t.target_b = static_cast<uint8_t>(m.city[2]);
  t.route[0][0] = 15;
  t.route[0][1] = 20;
  // Without a home airport the abort only changes the state; target and route stay as they were.
  mission_abort();
  EXPECT_EQ(t.mission_state, MSTATE_ABORT);
  EXPECT_EQ(t.target_kind, KIND_TOWN);
  EXPECT_EQ(t.route[0][0], 15);
  t.airport = static_cast<int16_t>(m.airport[1]);
  // move_wait is cleared first, so the 1 seen afterwards is set by the abort.
  t.move_wait = 0;
  // With an airport, the abort drops the target, marks the first waypoint passed and sets a return
  // course to the point at x 10.
  mission_abort();
  EXPECT_EQ(t.target_kind, KIND_NONE);
  EXPECT_EQ(t.route[0][0], 15 | ROUTE_PASSED);
  EXPECT_EQ(t.phase, PHASE_RETURN);
  EXPECT_EQ(t.dest_kind, KIND_POINT);
  EXPECT_EQ(t.dest_a, 10);
  EXPECT_EQ(t.move_wait, 1);
}

TEST_F(Mission, TargetUnderCloudTurnsToAClearNeighbour) {
  // Bombing finds cloud over the city at (22, 20): the first clear enemy building among the
  // neighbours becomes the target.
  troop_rec& t = cur_troop;
  mission_set(t, mission_kind::bomb);
  t.phase = PHASE_TARGET;
  t.x = 22;
  t.y = 20;
  t.target_kind = KIND_TOWN;
  t.target_a = 255;
  t.target_b = static_cast<uint8_t>(m.city[2]);
  // Town codes are 24 + 8 × side + kind, so both new towns belong to side 2, the enemy of this
  // side-1 troop. They sit west and east of the target.
  int west = sim::town_add(24 + 16 + TOWN_TOWN, 21, 20);
  int east = sim::town_add(24 + 16 + TOWN_TOWN, 23, 20);
  // Cloud over the target and the west neighbour leaves the east town as the only clear building.
  hex_flags[map_index(22, 20)] |= HEX_CLOUD;
  hex_flags[map_index(21, 20)] |= HEX_CLOUD;
  EXPECT_EQ(bomb_target_retarget(), 0);
  EXPECT_EQ(t.target_b, east);
  EXPECT_EQ(t.dest_b, east);
  // After the retarget the troop goes on with the new target instead of ending its run.
  EXPECT_EQ(t.mission_state, MSTATE_CONTINUE);
  // All neighbours clouded or fallen: no new target.
  t.target_b = static_cast<uint8_t>(m.city[2]);
  hex_flags[map_index(23, 20)] |= HEX_CLOUD;
  // Strength 0 counts as fallen, so with the east hex now clouded no neighbour is left.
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
  // The troop stands on the first two waypoints, both at (20, 20). Arrival marks each of them with
  // the top bit, leaves the third live and clears the destination. Choosing again then heads for
  // the third at x 25 without leaving the outbound phase.
  EXPECT_EQ(run_move_point_end(), 0);
  EXPECT_EQ(t.route[0][0], 20 | 0x80);
  EXPECT_EQ(t.route[1][0], 20 | 0x80);
  EXPECT_EQ(t.route[2][0], 25);
  EXPECT_EQ(t.dest_kind, KIND_NONE);
  EXPECT_EQ(troop_dest_choose(), 0);
  EXPECT_EQ(t.phase, PHASE_OUT);
  EXPECT_EQ(t.dest_a, 25);
}

// Every kind as the screens name it, the role it needs and how much it tires a troop in a fight
// and on landing (from a fatigue past the limit, so that no kind goes out again); a byte past the
// last kind names nothing and tires no one.
TEST_F(Mission, EachKindNamesItsRoleAndFatigue) {
  struct Case {
    uint8_t stored;
    const char* name;
    uint8_t role;
    int fight, landing;
    bool raid;
  };
  const Case cases[] = {
      {0, "休養", 0, 0, 0, false},
      {1, "高空爆撃", ROLE_HIGH_BOMB, 2, 15, true},
      {2, "爆撃", ROLE_BOMB, 2, 15, true},
      {3, "低空爆撃", ROLE_LOW_BOMB, 2, 20, true},
      {4, "護衛", ROLE_ESCORT, 2, 15, false},
      {5, "迎撃", ROLE_INTERCEPT, 4, 5, false},
      {6, "防衛", ROLE_DEFEND, 4, 7, false},
      {7, "哨戒", ROLE_PATROL, 1, 10, false},
      {8, "配置転換", ROLE_FEINT, 1, 10, false},
      {9, "偽装飛行", ROLE_FEINT, 1, 10, false},
      {MISSION_COUNT, "", 0, 0, 0, false},
  };
  // Ties the table to MISSION_COUNT, so adding a kind without a row fails to build.
  static_assert(sizeof(cases) / sizeof(cases[0]) == MISSION_COUNT + 1, "a row for every kind");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // The stored byte is cast straight to mission_kind, as a troop record holds it; the row after
    // the last kind gives an empty name.
    const mission_row& row = mission_info(static_cast<mission_kind>(c.stored));
    EXPECT_STREQ(row.name, c.name);
    EXPECT_EQ(row.role_bit, c.role);
    EXPECT_EQ(row.raid, c.raid);
    troop_rec& t = cur_troop;
    t.mission = c.stored;
    t.fatigue = 50;
    fatigue_add(t);
    EXPECT_EQ(t.fatigue, 50 + c.fight);
    t.fatigue = 50;
    // The troop is placed at the home airport's column (10) and in the landing state before
    // troop_land runs.
    t.x = 10;
    t.flight_state = FLIGHT_LANDING;
    troop_land();
    EXPECT_EQ(t.fatigue, 50 + c.landing);
  }
}

TEST_F(Mission, InterceptorStandsByAgainAfterLanding) {
  troop_rec& t = cur_troop;
  mission_set(t, mission_kind::intercept);
  t.fatigue = 30;
  t.x = 10;
  t.flight_state = FLIGHT_LANDING;
  troop_land();
  // Landing from fatigue 30 adds 5 and keeps the interceptor on its mission, with service_wait 180
  // and take_off_min 255.
  EXPECT_EQ(mission_of(t), mission_kind::intercept);
  EXPECT_EQ(t.fatigue, 35);
  EXPECT_EQ(t.service_wait, 180);
  EXPECT_EQ(t.take_off_min, 255);
  EXPECT_EQ(t.exp, 0);
  // Tired: the mission ends, with one experience point.
  t.fatigue = 40;
  troop_land();
  EXPECT_EQ(mission_of(t), mission_kind::rest);
  EXPECT_EQ(t.exp, 1);
}

TEST_F(Mission, DefenderRelaunchesWithItsRouteLive) {
  troop_rec& t = cur_troop;
  mission_set(t, mission_kind::defend);
  t.plan_kind = KIND_TOWN;
  t.plan_a = 255;
  t.plan_b = static_cast<uint8_t>(m.city[1]);
  t.route[0][0] = 15 | 0x80;
  t.route[0][1] = 20;
  // Landing at 10:40 sets a take-off 32 minutes later, at 11:12. It also takes the target from the
  // plan fields and clears the passed bit of the first waypoint.
  map_hdr.hour = 10;
  map_hdr.minute = 40;
  troop_land();
  EXPECT_EQ(mission_of(t), mission_kind::defend);
  EXPECT_EQ(t.take_off_hour, 11);
  EXPECT_EQ(t.take_off_min, 12);
  EXPECT_EQ(t.target_b, m.city[1]);
  EXPECT_EQ(t.route[0][0], 15);
  EXPECT_EQ(t.route[1][0], 255);  // an empty waypoint stays empty
  // At 14:00 it stays down.
  map_hdr.hour = 14;
  troop_land();
  EXPECT_EQ(t.take_off_hour, 255);
  EXPECT_EQ(mission_of(t), mission_kind::rest);
}

}  // namespace
