// A bombing sortie traced hex by hex: take-off, the timing of every step, fuel, altitude bands,
// arrival, the way home, landing with fatigue and experience; and the flight rules one by one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/shell.h"
#include "sim_world.h"
#include "world/flight.h"
#include "world/game_loop.h"
#include "world/mission.h"

namespace {

using namespace vk;

struct Sample {
  long tick;
  int x, y, alt, fuel, wait, phase;
};

TEST(Flight, BombingSortieHexByHex) {
  sim::Map m = sim::world_build(6, 0);
  base_table[m.missile].mounts[1].ammo = 0;  // no salvos in this trace
  troop_rec& t = sim::troop_add(0, 1, sim::TYPE_BOMBER, 3, m.airport[1]);
  sim::bombing_order(t, m.city[2], 6, 0);
  t.fuel_return = 0;
  const int start_fuel = t.fuel;

  std::vector<Sample> trace;
  std::vector<std::string> broken;
  long now = 0;
  sim::run_ticks(6 * 360, [&] {
    ++now;
    for (const std::string& s : sim::invariants_check())
      broken.push_back("tick " + std::to_string(now) + ": " + s);
    const troop_rec& r = troop_table[0];
    Sample s{now, r.x, r.y, r.alt, r.fuel, r.move_wait, r.phase};
    if (trace.empty() || trace.back().x != s.x || trace.back().y != s.y ||
        trace.back().alt != s.alt || trace.back().fuel != s.fuel || s.wait > trace.back().wait)
      trace.push_back(s);
  });
  EXPECT_TRUE(broken.empty()) << broken.front();
  ASSERT_GE(trace.size(), 4u);

  // Take-off in the first tick of 06:00, on the airport's hex at low level; the first hex takes
  // the cruise ticks plus the first band's climb.
  EXPECT_EQ(trace[0].tick, 1);
  EXPECT_EQ(trace[0].x, 10);
  EXPECT_EQ(trace[0].y, 20);
  EXPECT_EQ(trace[0].alt, ALT_LOW);
  EXPECT_EQ(trace[0].fuel, start_fuel);
  EXPECT_EQ(trace[0].wait, 12 + 1 * 6);

  // Every later step comes exactly move_wait ticks after the one before; the band changes by at
  // most one a step; fuel drops by the cruise or full-speed burn.
  int max_alt = 0;
  size_t landed = 0;
  for (size_t i = 1; i < trace.size(); ++i) {
    SCOPED_TRACE(i);
    const Sample &a = trace[i - 1], &b = trace[i];
    if (b.alt == 0) {
      landed = i;
      EXPECT_EQ(b.tick, a.tick + a.wait);
      break;
    }
    EXPECT_EQ(b.tick, a.tick + a.wait);
    EXPECT_LE(std::abs(b.alt - a.alt), 1);
    EXPECT_TRUE(a.fuel - b.fuel == 10 || a.fuel - b.fuel == 15) << a.fuel - b.fuel;
    if (b.alt > max_alt) max_alt = b.alt;
  }
  ASSERT_NE(landed, 0u);
  // Climb: the first hex stays low (take-off becomes climb), the second gains a band and takes
  // the mid band's climb time; a bomber's wanted band is mid.
  EXPECT_EQ(trace[1].alt, ALT_LOW);
  EXPECT_EQ(trace[1].wait, 12 + 2 * 6);
  EXPECT_EQ(trace[2].alt, ALT_MID);
  EXPECT_EQ(trace[2].wait, 12);
  EXPECT_EQ(max_alt, ALT_MID);
  // It turned at the target's hex and came down to low before landing.
  bool over_target = false;
  for (const Sample& s : trace) over_target = over_target || (s.x == 22 && s.y == 20);
  EXPECT_TRUE(over_target);
  EXPECT_EQ(trace[landed - 1].alt, ALT_LOW);
  EXPECT_EQ(trace[landed - 1].x, 10);

  // Landed: off the map, mission over, still in its airport slot. Fatigue: the bombing run's
  // mission fatigue (2) and the landing's (15); experience: 15 for the destroyed building and 1
  // for the landing.
  EXPECT_EQ(t.x, -1);
  EXPECT_EQ(t.alt, 0);
  EXPECT_EQ(mission_of(t), mission_kind::rest);
  EXPECT_EQ(t.fatigue, 17);
  EXPECT_EQ(t.exp, 16);
  EXPECT_EQ(t.sorties, 1);
  EXPECT_EQ(t.target_kind, KIND_NONE);
  EXPECT_FALSE(hex_flags[map_index(10, 20)] & HEX_TROOP);
  EXPECT_EQ(quit_flag, 0);
}

class FlightRules : public ::testing::Test {
 protected:
  void SetUp() override {
    m = sim::world_build(12, 0);
    cur_troop = sim::troop_add(0, 1, sim::TYPE_BOMBER, 3, m.airport[1]);
    cur_troop_index = 0;
  }
  sim::Map m;
};

TEST_F(FlightRules, MoveWaitByFlightState) {
  struct Case {
    uint8_t speed, state;
    int8_t alt;
    uint8_t tank_delay;
    int want;
  };
  const Case cases[] = {
      {SPEED_STOP, FLIGHT_NORMAL, 3, 0, 77},  // unchanged
      {SPEED_CRUISE, FLIGHT_NORMAL, 3, 0, 12},
      {SPEED_FULL, FLIGHT_NORMAL, 3, 0, 9},
      {SPEED_CRUISE, FLIGHT_TAKEOFF, 2, 0, 18},
      {SPEED_CRUISE, FLIGHT_LANDING, 2, 0, 9},
      {SPEED_CRUISE, FLIGHT_CLIMB, 3, 0, 30},
      {SPEED_CRUISE, FLIGHT_DESCEND, 3, 0, 9},
      {SPEED_CRUISE, FLIGHT_GLIDE, 3, 2, 16},
      {SPEED_CRUISE, FLIGHT_NORMAL, 3, 250, 250},  // never above 250
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    cur_troop.move_wait = 77;
    cur_troop.speed_mode = c.speed;
    cur_troop.flight_state = c.state;
    cur_troop.alt = c.alt;
    cur_troop.tank_delay = c.tank_delay;
    troop_move_wait_set();
    EXPECT_EQ(cur_troop.move_wait, c.want);
  }
  cur_troop.ticks_cruise = 2;
  cur_troop.speed_mode = SPEED_CRUISE;
  cur_troop.flight_state = FLIGHT_DESCEND;
  cur_troop.tank_delay = 0;
  troop_move_wait_set();
  EXPECT_EQ(cur_troop.move_wait, 1);
}

TEST_F(FlightRules, SpeedAndWantedBand) {
  struct Case {
    mission_kind mission;
    uint8_t phase, dest_kind;
    int8_t alt;
    int want_speed, want_state;
  };
  // The troop is at (16, 20); a point destination lies at (20, 20), the enemy gun at (20, 18).
  const Case cases[] = {
      {mission_kind::bomb, PHASE_OUT, KIND_POINT, ALT_LOW, SPEED_CRUISE,
       FLIGHT_CLIMB},  // point: mid
      {mission_kind::bomb, PHASE_OUT, KIND_POINT, ALT_MID, SPEED_CRUISE, FLIGHT_NORMAL},
      {mission_kind::high_bomb, PHASE_OUT, KIND_POINT, ALT_MID, SPEED_CRUISE, FLIGHT_CLIMB},
      {mission_kind::low_bomb, PHASE_OUT, KIND_POINT, ALT_MID, SPEED_CRUISE, FLIGHT_DESCEND},
      {mission_kind::low_bomb, PHASE_TARGET, KIND_BASE, ALT_LOW, SPEED_CRUISE,
       FLIGHT_NORMAL},  // ground
      {mission_kind::patrol, PHASE_COMBAT, KIND_POINT, ALT_MID, SPEED_FULL, FLIGHT_NORMAL},
      {mission_kind::bomb, PHASE_HOME, KIND_POINT, ALT_MID, SPEED_FULL, FLIGHT_NORMAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(mission_index(c.mission) * 1000 + c.phase * 100 + c.dest_kind * 10 + c.alt);
    troop_rec& t = cur_troop;
    t.x = 16;
    t.y = 20;
    t.alt = c.alt;
    mission_set(t, c.mission);
    t.phase = c.phase;
    t.flight_state = FLIGHT_CLIMB;
    t.fuel = 400;
    t.dest_kind = c.dest_kind;
    t.dest_a = c.dest_kind == KIND_POINT ? 20 : 255;
    t.dest_b = c.dest_kind == KIND_POINT ? 20 : static_cast<uint8_t>(m.gun);
    troop_speed_alt_set();
    EXPECT_EQ(t.speed_mode, c.want_speed);
    EXPECT_EQ(t.flight_state, c.want_state);
  }
  // Coming home at mid level, one hex out: it starts its descent and nothing else changes.
  troop_rec& t = cur_troop;
  t.phase = PHASE_RETURN;
  t.dest_kind = KIND_POINT;
  t.dest_a = 10;
  t.dest_b = 20;
  t.x = 11;
  t.alt = ALT_MID;
  t.flight_state = FLIGHT_NORMAL;
  troop_speed_alt_set();
  EXPECT_EQ(t.flight_state, FLIGHT_DESCEND);
}

TEST_F(FlightRules, HomeSpareRange) {
  troop_rec& t = cur_troop;
  t.x = 16;
  t.y = 20;
  t.alt = ALT_MID;
  t.fuel = 200;
  t.tank_fuel = 0;
  // 6 hexes home: need (6 + 2) x 10 = 80; (200 - 80) / 15 = 8.
  EXPECT_EQ(home_spare_range(), 8);
  t.route[8][0] = 16;  // a homeward waypoint 4 hexes further out, 10 from home
  t.route[8][1] = 24;
  EXPECT_LT(home_spare_range(), 8);
  t.route[8][0] |= 0x80;  // passed
  EXPECT_EQ(home_spare_range(), 8);
  t.fuel = 50;
  EXPECT_EQ(home_spare_range(), 0);
  t.fuel_full = 0;
  t.fuel = 200;
  EXPECT_EQ(home_spare_range(), 0);
}

TEST_F(FlightRules, EmptyTanksCrashWherever) {
  troop_rec& t = troop_table[0];
  sim::troop_airborne(t, 14, 20, ALT_MID, 10, 20, PHASE_RETURN);
  t.fuel = 0;
  t.tank_fuel = 0;
  sim::run_ticks(1);
  EXPECT_EQ(t.planes, 0);
  EXPECT_EQ(t.x, -1);
  EXPECT_FALSE(hex_flags[map_index(14, 20)] & HEX_TROOP);
  EXPECT_TRUE(sim::invariants_check().empty());
}

TEST_F(FlightRules, NoClimbTimeNoBandAbove) {
  for (int climb : {2, 0}) {
    SCOPED_TRACE(climb);
    SetUp();
    troop_rec& t = troop_table[0];
    t.climb[1] = static_cast<uint8_t>(climb);
    sim::troop_airborne(t, 14, 20, ALT_LOW, 20, 20, PHASE_OUT);
    t.flight_state = FLIGHT_CLIMB;
    t.route[0][0] = 20;
    t.route[0][1] = 20;
    sim::run_ticks(1);
    EXPECT_EQ(t.x, 15);
    EXPECT_EQ(t.alt, climb ? ALT_MID : ALT_LOW);
  }
}

TEST_F(FlightRules, DropTanksFirstThenInternalFuel) {
  troop_rec& t = troop_table[0];
  sim::troop_airborne(t, 14, 20, ALT_MID, 10, 20, PHASE_RETURN);
  t.fuel = 100;
  t.tank_fuel = 4;
  t.tank_delay = 3;
  t.alt_mask = 0x0e;  // no ground weapons: the tanks' drag goes with them
  sim::run_ticks(1);
  EXPECT_EQ(t.tank_fuel, 0);
  EXPECT_EQ(t.fuel, 94);
  EXPECT_EQ(t.tank_delay, 0);
  EXPECT_EQ(t.x, 13);
  EXPECT_EQ(t.range, 94 / 10);
}

TEST_F(FlightRules, OneAircraftNeverLostOnTakeOff) {
  troop_rec& t = troop_table[0];
  t.planes = 1;
  t.planes_max = 1;
  t.accident = 100;
  t.fatigue = 90;
  sim::bombing_order(t, m.city[2], 12, 0);
  sim::run_ticks(1);
  EXPECT_EQ(t.alt, ALT_LOW);
  EXPECT_EQ(t.planes, 1);
  EXPECT_GT(t.hp[0], 0);
  // With more aircraft a certain accident keeps only the first.
  sim::Map m2 = sim::world_build(12, 0);
  troop_rec& u = sim::troop_add(0, 1, sim::TYPE_BOMBER, 3, m2.airport[1]);
  u.accident = 101;
  sim::bombing_order(u, m2.city[2], 12, 0);
  sim::run_ticks(1);
  EXPECT_EQ(u.planes, 1);
  EXPECT_EQ(u.alt, ALT_LOW);
}

TEST_F(FlightRules, RedeploymentToAFullAirportAborts) {
  int port2 = sim::town_add(24 + 8 + TOWN_AIRPORT, 14, 14);
  for (int k = 0; k < 4; ++k) sim::troop_add(10 + k, 1, sim::TYPE_BOMBER, 1, port2);
  troop_rec& t = troop_table[0];
  mission_set(t, mission_kind::transfer);
  t.target_kind = KIND_TOWN;
  t.target_a = 255;
  t.target_b = static_cast<uint8_t>(port2);
  t.take_off_hour = 12;
  t.take_off_min = 0;
  sim::run_ticks(1);
  EXPECT_EQ(t.mission_state, MSTATE_ABORT);
  EXPECT_EQ(t.phase, PHASE_RETURN);
  EXPECT_EQ(t.airport, m.airport[1]);
  EXPECT_TRUE(sim::invariants_check().empty());
  // With a free slot the troop moves its home at take-off.
  troop_rec& last = troop_table[13];
  town_table[port2].slots[3] = 0;
  last.side = 0;
  last.planes = 0;
  last.airport = -1;
  troop_rec& u = sim::troop_add(1, 1, sim::TYPE_BOMBER, 2, m.airport[1]);
  mission_set(u, mission_kind::transfer);
  u.target_kind = KIND_TOWN;
  u.target_a = 255;
  u.target_b = static_cast<uint8_t>(port2);
  u.take_off_hour = 12;
  u.take_off_min = 1;
  sim::run_ticks(6);
  EXPECT_EQ(u.airport, port2);
  EXPECT_EQ(town_table[port2].slots[3], 2);
  EXPECT_TRUE(sim::invariants_check().empty());
}

}  // namespace

namespace {

// A flyer reaching a hex alarms the interceptors standing by around their airports and the
// bases that can fire on it; every rule that keeps one quiet is tried on its own.
TEST(FlyerAlarms, InterceptorsAndBasesOfEveryEnemyOnly) {
  struct Case {
    const char* name;
    int8_t troop_side;
    mission_kind mission;
    uint8_t radius, state;
    int8_t alt;
    uint8_t order;
    int flyer_side, ally_of_flyer, dx;  // the flyer is dx hexes east of the airport
    uint8_t want_state;
  };
  constexpr mission_kind ICPT = mission_kind::intercept;
  const Case cases[] = {
      {"enemy at the edge of the radius", 2, ICPT, 5, MSTATE_NONE, 0, 0, 1, 0, 5, MSTATE_ALERT},
      {"enemy beyond the radius", 2, ICPT, 5, MSTATE_NONE, 0, 0, 1, 0, 6, MSTATE_NONE},
      {"own side", 2, ICPT, 5, MSTATE_NONE, 0, 0, 2, 0, 1, MSTATE_NONE},
      {"the flyer's ally", 2, ICPT, 5, MSTATE_NONE, 0, 0, 1, 2, 1, MSTATE_NONE},
      {"another side's ally", 2, ICPT, 5, MSTATE_NONE, 0, 0, 1, 3, 1, MSTATE_ALERT},
      {"a flyer of no side", 2, ICPT, 5, MSTATE_NONE, 0, 0, 0, 0, 1, MSTATE_ALERT},
      {"a flyer of a side off the table", 2, ICPT, 5, MSTATE_NONE, 0, 0, 9, 0, 1, MSTATE_ALERT},
      {"in the air", 2, ICPT, 5, MSTATE_NONE, 2, 0, 1, 0, 1, MSTATE_NONE},
      {"no radius", 2, ICPT, 0, MSTATE_NONE, 0, 0, 1, 0, 0, MSTATE_NONE},
      {"on alert already", 2, ICPT, 5, MSTATE_WAIT, 0, 0, 1, 0, 1, MSTATE_WAIT},
      {"not an interceptor", 2, mission_kind::rest, 5, MSTATE_NONE, 0, 0, 1, 0, 1, MSTATE_NONE},
      {"a night order by day", 2, ICPT, 5, MSTATE_NONE, 0, ORDER_NIGHT, 1, 0, 1, MSTATE_NONE},
      {"a day order by day", 2, ICPT, 5, MSTATE_NONE, 0, ORDER_DAY, 1, 0, 1, MSTATE_ALERT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const sim::Map m = sim::world_build(12, 0);
    troop_rec& t = sim::troop_add(1, 2, sim::TYPE_FIGHTER, 3, m.airport[2]);
    t.side = c.troop_side;
    mission_set(t, c.mission);
    t.radius = c.radius;
    t.mission_state = c.state;
    t.alt = c.alt;
    t.order = c.order;
    if (c.flyer_side >= 1 && c.flyer_side <= SIDE_COUNT)
      side_table[c.flyer_side - 1].ally = static_cast<uint8_t>(c.ally_of_flyer);
    const town_rec& port = town_table[m.airport[2]];
    flyer_alarms_raise(port.x + c.dx, port.y, c.flyer_side, 0, KIND_TROOP, 0);
    EXPECT_EQ(t.mission_state, c.want_state);
  }
}

TEST(FlyerAlarms, BasesThatCanHitTheFlyerGetAnAutomaticOrder) {
  struct Case {
    const char* name;
    int base_side, band, index;
    uint8_t range, ammo, reload, hit, order_state;
    int dx;
    bool fires;
  };
  const Case cases[] = {
      {"enemy in range", 2, 2, 7, 4, 3, 0, 50, FIRE_NONE, 4, true},
      {"out of range", 2, 2, 7, 4, 3, 0, 50, FIRE_NONE, 5, false},
      {"own side", 1, 2, 7, 4, 3, 0, 50, FIRE_NONE, 1, false},
      {"no band", 2, 0, 7, 4, 3, 0, 50, FIRE_NONE, 1, false},
      {"no such flyer", 2, 2, 255, 4, 3, 0, 50, FIRE_NONE, 1, false},
      {"no ammunition", 2, 2, 7, 4, 0, 0, 50, FIRE_NONE, 1, false},
      {"reloading", 2, 2, 7, 4, 3, 1, 50, FIRE_NONE, 1, false},
      {"cannot hit the band", 2, 2, 7, 4, 3, 0, 0, FIRE_NONE, 1, false},
      {"already ordered", 2, 2, 7, 4, 3, 0, 50, FIRE_ORDERED, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::world_build(12, 0);
    const int i = sim::base_add(c.base_side, 30, 30, 3, c.range, c.ammo, c.hit);
    base_rec& b = base_table[i];
    b.reload[1] = c.reload;
    b.order_state = c.order_state;
    flyer_alarms_raise(30 + c.dx, 30, 1, c.band, KIND_MISSILE, c.index);
    EXPECT_EQ(b.order_state, c.fires ? FIRE_AUTO : c.order_state);
    EXPECT_EQ(b.order_kind, c.fires ? KIND_MISSILE : KIND_NONE);
    EXPECT_EQ(b.order_b, c.fires ? c.index : 255);
  }
}

}  // namespace
