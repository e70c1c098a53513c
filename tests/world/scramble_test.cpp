// The scramble: an interceptor standing by is alerted when an enemy bomber enters its radius,
// launches, chases, comes home and stands by again; and the choice of the enemy to meet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/shell.h"
#include "engine/step.h"
#include "sim_world.h"
#include "world/game_loop.h"
#include "world/hex.h"
#include "world/mission.h"
#include "world/scramble.h"

namespace {

using namespace vk;

// Adds a side-1 bomber of type TYPE_BOMBER at the first enemy airport with a bombing order on city
// 2, and returns the table entry so the test can watch its position and altitude tick by tick.
troop_rec& bomber_sortie(const sim::Map& m, int index) {
  troop_rec& b = sim::troop_add(index, 1, sim::TYPE_BOMBER, 3, m.airport[1]);
  sim::bombing_order(b, m.city[2], 6, 0);
  return b;
}

// Adds a side-2 fighter on intercept at airport 2; radius is counted in hexes from that airport,
// the centre the scramble measures the bomber's distance from.
troop_rec& interceptor(const sim::Map& m, int index, int radius) {
  troop_rec& f = sim::troop_add(index, 2, sim::TYPE_FIGHTER, 4, m.airport[2]);
  mission_set(f, mission_kind::intercept);
  f.radius = static_cast<uint8_t>(radius);
  f.fuel_return = 0;
  return f;
}

TEST(Scramble, AlertLaunchChaseReturnAndStandBy) {
  sim::Map m = sim::world_build(6, 0);
  base_table[m.missile].mounts[1].ammo = 0;
  troop_rec& b = bomber_sortie(m, 0);
  troop_rec& f = interceptor(m, 1, 9);
  const town_rec& home = town_table[m.airport[2]];

  // Each event tick stays -1 until first seen; now counts from 1, so a recorded tick is always
  // positive.
  long now = 0, alert_tick = -1, entered_tick = -1, launch_tick = -1, chase_ticks = 0;
  long land_tick = -1;
  std::vector<std::string> broken;
  // Runs 8 * 360 ticks; after each tick the lambda checks the world invariants and records the
  // first tick of each event.
  sim::run_ticks(8 * 360, [&] {
    ++now;
    for (const std::string& s : sim::invariants_check())
      broken.push_back("tick " + std::to_string(now) + ": " + s);
    // The bomber has entered once it is airborne and within f.radius hexes of the interceptor's
    // home airport.
    if (entered_tick < 0 && b.alt > 0 && hex_distance(home.x, home.y, b.x, b.y) <= f.radius)
      entered_tick = now;
    // Being airborne also counts as alerted, because the interceptor can leave the alert state and
    // launch within the same tick.
    if (alert_tick < 0 && (f.mission_state == MSTATE_ALERT || f.alt > 0)) alert_tick = now;
    if (launch_tick < 0 && f.alt > 0) launch_tick = now;
    if (f.alt > 0 && f.phase == PHASE_COMBAT) ++chase_ticks;
    // Landing is only looked for after a launch, so the ticks spent on the ground before the alert
    // are not taken as a return.
    if (launch_tick >= 0 && land_tick < 0 && f.alt == 0) land_tick = now;
  });
  // gtest evaluates the streamed message only when the check fails, so front() is read only from a
  // non-empty list.
  EXPECT_TRUE(broken.empty()) << broken.front();
  ASSERT_GT(entered_tick, 0);
  // The bomber's own step raises the alert; the interceptor, later in the table, launches in the
  // same tick, with the bomber as its destination and its airport as the centre of its radius.
  EXPECT_EQ(alert_tick, entered_tick);
  EXPECT_EQ(launch_tick, entered_tick);
  EXPECT_GT(chase_ticks, 0);
  ASSERT_GT(land_tick, launch_tick);
  // Back home with little fatigue: it keeps its mission and stands by for 30 minutes.
  EXPECT_EQ(f.alt, 0);
  EXPECT_EQ(mission_of(f), mission_kind::intercept);
  EXPECT_EQ(f.fatigue, 5);
  EXPECT_EQ(f.airport, m.airport[2]);
  EXPECT_EQ(f.sorties, 1);
  EXPECT_EQ(quit_flag, 0);
}

// Each case places enemies around an interceptor already on alert, runs one tick and reads whom it
// launched against.
class ScrambleChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    m = sim::world_build(12, 0);
    f = &interceptor(m, 0, 8);
    // Starting on alert means a single tick decides whether it launches and at which enemy.
    f->mission_state = MSTATE_ALERT;
  }
  // An airborne enemy of side 1 at distance d (same row) from the interceptor's airport (30, 20).
  troop_rec& enemy(int index, int type, int d) {
    troop_rec& e = sim::troop_add(index, 1, type, 2, m.airport[1]);
    e.alt = ALT_MID;
    // On the interceptor airport's row at x 30, x = 30 - d gives a hex distance of d; for example
    // d 4 puts the enemy at (26, 20).
    e.x = static_cast<int8_t>(30 - d);
    e.y = 20;
    hex_flags[map_index(e.x, e.y)] |= HEX_TROOP;
    return e;
  }
  // Runs one tick and tells which enemy the interceptor took off against (-1 none).
  int chosen() {
    sim::run_ticks(1);
    if (f->alt == 0) return -1;
    // A troop destination returns its index; any other kind returns 100 plus the index, so salvo 5
    // reads as 105.
    return f->dest_kind == KIND_TROOP ? f->dest_b : 100 + f->dest_b;
  }
  sim::Map m;
  troop_rec* f = nullptr;
};

TEST_F(ScrambleChoice, NearerFighterThenBomberOnTies) {
  enemy(1, sim::TYPE_FIGHTER, 3);
  enemy(2, sim::TYPE_FIGHTER, 4);
  EXPECT_EQ(chosen(), 1);
}

TEST_F(ScrambleChoice, BomberAtEqualDistanceWins) {
  enemy(1, sim::TYPE_FIGHTER, 4);
  enemy(2, sim::TYPE_BOMBER, 4);
  EXPECT_EQ(chosen(), 2);
}

TEST_F(ScrambleChoice, InterceptorLeavesAtFullSpeedClimbing) {
  // SetUp is called again on each pass so the second case starts from a fresh world and a fresh
  // interceptor.
  for (bool r_class : {false, true}) {
    SCOPED_TRACE(r_class);
    SetUp();
    if (r_class) f->class_flags |= PLANE_R;
    enemy(1, sim::TYPE_BOMBER, 5);
    EXPECT_EQ(chosen(), 1);
    EXPECT_EQ(f->speed_mode, SPEED_FULL);
    EXPECT_EQ(f->flight_state, FLIGHT_CLIMB);
    // Only a PLANE_R interceptor leaves already at ALT_MID; any other leaves at ALT_LOW.
    EXPECT_EQ(f->alt, r_class ? ALT_MID : ALT_LOW);
    EXPECT_EQ(f->phase, PHASE_COMBAT);
    EXPECT_EQ(f->target_kind, KIND_TOWN);  // the centre of its radius: home
    EXPECT_EQ(f->target_b, m.airport[2]);
    EXPECT_EQ(f->move_wait, f->ticks_full + f->climb[0] * 6);
  }
}

// The fighter at 3 is taken even though a fighter at 2 is nearer, because a fighter must be at
// least two hexes closer to replace the current choice.
TEST_F(ScrambleChoice, FighterNeedsTwoHexesCloserToReplace) {
  enemy(1, sim::TYPE_FIGHTER, 3);
  enemy(2, sim::TYPE_FIGHTER, 2);
  EXPECT_EQ(chosen(), 1);
}

TEST_F(ScrambleChoice, RadarContactIsEnough) {
  opt_block.map_options = 0;
  troop_rec& e = enemy(1, sim::TYPE_BOMBER, 5);
  e.seen = 0x20;  // radar contact of side 2
  EXPECT_EQ(chosen(), 1);
}

TEST_F(ScrambleChoice, UnknownEnemyIsNotMet) {
  opt_block.map_options = 0;
  troop_rec& e = enemy(1, sim::TYPE_BOMBER, 5);
  // 0x01 is a side-1 bit, so side 2 neither sees nor has radar contact with the bomber; no launch
  // follows and the alert ends.
  e.seen = 0x01;
  EXPECT_EQ(chosen(), -1);
  EXPECT_EQ(f->mission_state, MSTATE_NONE);  // the alert is over
}

TEST_F(ScrambleChoice, SlowSalvoYesFastSalvoNo) {
  for (int evasion : {0, 100}) {
    SCOPED_TRACE(evasion);
    SetUp();
    // The salvo sits 3 hexes west of the airport; only the one with evasion 0 is met.
    missile_rec& s = missile_table[5];
    s.side = 1;
    s.count = 2;
    s.alt = ALT_MID;
    s.x = 27;
    s.y = 20;
    s.ticks = 24;
    s.wait = 24;
    s.evasion = static_cast<uint8_t>(evasion);
    s.target_kind = KIND_TOWN;
    s.target = static_cast<uint8_t>(m.city[2]);
    hex_flags[map_index(27, 20)] |= HEX_MISSILE;
    EXPECT_EQ(chosen(), evasion == 0 ? 105 : -1);
  }
}

TEST_F(ScrambleChoice, DamagedInterceptorNeverScrambles) {
  enemy(1, sim::TYPE_BOMBER, 3);
  f->damage_return = 60;
  // Four hp values of 5 each, with damage_return 60, keep the interceptor on the ground even with
  // a bomber 3 hexes away.
  for (int i = 0; i < 4; ++i) f->hp[i] = 5;  // 25 %
  EXPECT_EQ(chosen(), -1);
}

// chase_check returns -1 while the chase goes on; it returns 0 when the chase ends, clearing the
// destination and going back to PHASE_MOVE.
TEST(Chase, SalvoChaseEndsWhenItIsNoLongerKnown) {
  sim::Map m = sim::world_build(12, 0);
  opt_block.map_options = 0;
  cur_troop = sim::troop_add(0, 2, sim::TYPE_FIGHTER, 2, m.airport[2]);
  cur_troop_index = 0;
  mission_set(cur_troop, mission_kind::patrol);
  cur_troop.radius = 5;
  cur_troop.alt = ALT_MID;
  cur_troop.x = 28;
  cur_troop.y = 20;
  cur_troop.phase = PHASE_COMBAT;
  cur_troop.dest_kind = KIND_MISSILE;
  cur_troop.dest_a = 255;
  cur_troop.dest_b = 3;
  missile_rec& s = missile_table[3];
  s.side = 1;
  s.count = 1;
  s.alt = ALT_MID;
  s.x = 26;
  s.y = 20;
  // 0x02 is side 2's sight bit, so the chasing fighter still knows the salvo; 0x01 alone leaves it
  // unknown to side 2.
  s.seen = 0x02;
  EXPECT_EQ(chase_check(), -1);
  s.seen = 0x01;
  EXPECT_EQ(chase_check(), 0);
  EXPECT_EQ(cur_troop.dest_kind, KIND_NONE);
  EXPECT_EQ(cur_troop.phase, PHASE_MOVE);
}

// Radius 4 around the airport at x 30: the bomber at x 26 is exactly 4 away and still chased,
// while at x 24 it is 6 away and the interceptor aborts.
TEST(Chase, InterceptorGivesUpOutsideItsRadius) {
  sim::Map m = sim::world_build(12, 0);
  cur_troop = sim::troop_add(0, 2, sim::TYPE_FIGHTER, 2, m.airport[2]);
  cur_troop_index = 0;
  mission_set(cur_troop, mission_kind::intercept);
  cur_troop.radius = 4;
  cur_troop.alt = ALT_MID;
  cur_troop.x = 25;
  cur_troop.y = 20;
  cur_troop.phase = PHASE_COMBAT;
  cur_troop.dest_kind = KIND_TROOP;
  cur_troop.dest_a = 255;
  cur_troop.dest_b = 1;
  troop_rec& e = sim::troop_add(1, 1, sim::TYPE_BOMBER, 2, m.airport[1]);
  e.alt = ALT_MID;
  e.x = 26;
  e.y = 20;
  EXPECT_EQ(chase_check(), -1);  // 4 from the airport
  e.x = 24;
  EXPECT_EQ(chase_check(), 0);
  EXPECT_EQ(cur_troop.mission_state, MSTATE_ABORT);
}

}  // namespace
