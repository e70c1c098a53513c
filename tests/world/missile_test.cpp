// Missile salvos: a salvo's life from a base's fire order to its removal, the limits of the
// table, the alarms a slow salvo raises, and a troop's own launches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/shell.h"
#include "engine/step.h"
#include "sim_world.h"
#include "world/casualties.h"
#include "world/game_loop.h"
#include "world/hex.h"
#include "world/missile.h"

namespace {

using namespace vk;

troop_rec& flyer(const sim::Map& m, int index, int side, int x, int y) {
  troop_rec& t = sim::troop_add(index, side, sim::TYPE_BOMBER, 3, m.airport[side]);
  sim::troop_airborne(t, x, y, ALT_MID, x, y, PHASE_RETURN);  // circles where it is
  t.move_wait = 200;
  return t;
}

int salvos_in_flight() {
  int n = 0;
  for (const missile_rec& s : missile_table) n += s.side != 0;
  return n;
}

TEST(Salvo, LifeFromABaseOrderToRemoval) {
  sim::Map m = sim::world_build(6, 0);
  base_rec& site = base_table[m.missile];  // (24, 24), SAM, range 6
  troop_rec& b = sim::troop_add(0, 1, sim::TYPE_BOMBER, 3, m.airport[1]);
  sim::bombing_order(b, m.city[2], 6, 0);

  long now = 0, order_tick = -1, launch_tick = -1, gone_tick = -1;
  std::vector<std::pair<long, int>> moves;  // tick, hex distance to the bomber
  int last_x = -1, last_y = -1;
  std::vector<std::string> broken;
  sim::run_ticks(4 * 360, [&] {
    ++now;
    for (const std::string& s : sim::invariants_check())
      broken.push_back("tick " + std::to_string(now) + ": " + s);
    const missile_rec& s = missile_table[0];
    if (launch_tick < 0 && s.side != 0) {
      launch_tick = now;
      EXPECT_STREQ(s.name, "SAM");
      EXPECT_EQ(s.from_kind, KIND_BASE);
      EXPECT_EQ(s.from, m.missile);
      EXPECT_EQ(s.target_kind, KIND_TROOP);
      EXPECT_EQ(s.target, 0);
      EXPECT_EQ(s.count, site.count);
      EXPECT_EQ(s.alt, ALT_MID);
      EXPECT_EQ(s.x, 24);
      EXPECT_EQ(s.y, 24);
      EXPECT_EQ(site.mounts[1].ammo, 3);
      EXPECT_EQ(site.reload[1], 3);
      EXPECT_EQ(site.order_state, FIRE_NONE);
      last_x = s.x;
      last_y = s.y;
    }
    if (launch_tick > 0 && gone_tick < 0) {
      if (s.side == 0) {
        gone_tick = now;
      } else if (s.x != last_x || s.y != last_y) {
        moves.push_back({now, hex_distance(s.x, s.y, b.x, b.y)});
        last_x = s.x;
        last_y = s.y;
      }
    }
    if (order_tick < 0 && site.order_state != FIRE_NONE) order_tick = now;
  });
  EXPECT_TRUE(broken.empty()) << broken.front();
  // The bomber's step gives the site its order; the base phase of the same tick fires.
  ASSERT_GT(launch_tick, 0);
  EXPECT_TRUE(order_tick < 0 || order_tick >= launch_tick);
  ASSERT_FALSE(moves.empty());
  // One hex every four ticks (a SAM's pace; the salvo phase of the launch tick already counts
  // one down), closing on the bomber; then the strike and removal.
  EXPECT_EQ(moves[0].first, launch_tick + 3);
  for (size_t i = 1; i < moves.size(); ++i) EXPECT_EQ(moves[i].first - moves[i - 1].first, 4);
  ASSERT_GT(gone_tick, 0);
  EXPECT_EQ(missile_table[0].side, 0);
  EXPECT_EQ(quit_flag, 0);
}

TEST(Salvo, FullTableKeepsTheOrderForTheNextTick) {
  sim::Map m = sim::world_build(12, 0);
  flyer(m, 0, 1, 22, 24);
  base_rec& site = base_table[m.missile];
  for (missile_rec& s : missile_table) {
    s.side = 1;
    s.count = 1;
    s.x = -1;  // parked: skipped by the loop
  }
  site.order_state = FIRE_AUTO;
  site.order_kind = KIND_TROOP;
  site.order_a = 255;
  site.order_b = 0;
  sim::run_ticks(1);
  EXPECT_EQ(site.order_state, FIRE_AUTO);
  EXPECT_EQ(site.mounts[1].ammo, 4);
  missile_table[47] = missile_rec{};
  sim::run_ticks(1);
  EXPECT_EQ(site.order_state, FIRE_NONE);
  EXPECT_EQ(site.mounts[1].ammo, 3);
  EXPECT_EQ(missile_table[47].from, m.missile);
}

TEST(Salvo, EmptiedSalvoGivesItsSlotBack) {
  sim::Map m = sim::world_build(12, 0);
  flyer(m, 0, 1, 22, 24);
  // A long map: every salvo that is shot down to nothing frees its slot, so launches go on.
  for (int round = 0; round < 3 * MISSILE_COUNT; ++round) {
    SCOPED_TRACE(round);
    launch_rec req{KIND_BASE, static_cast<uint8_t>(m.missile), KIND_TROOP, 0, 2, 2, 30, 6, 50};
    ASSERT_EQ(missile_launch(2, req), 0);
    for (missile_rec& s : missile_table)
      if (s.side != 0) s.count = 0;  // a fighter's fire took all its missiles
    sim::run_ticks(1);
  }
  EXPECT_EQ(salvos_in_flight(), 0);
  EXPECT_TRUE(sim::invariants_check().empty());
}

TEST(Salvo, CountNeverExceedsTheTable) {
  sim::Map m = sim::world_build(12, 0);
  flyer(m, 0, 1, 22, 24);
  launch_rec req{KIND_BASE, static_cast<uint8_t>(m.missile), KIND_TROOP, 0, 200, 200, 30, 6, 50};
  ASSERT_EQ(missile_launch(2, req), 0);
  EXPECT_EQ(missile_table[0].count, MISSILE_COUNT);
  EXPECT_EQ(missile_table[0].hp, MISSILE_COUNT);
  // Kinds outside 1..7, a gone target or an empty launcher: no salvo.
  EXPECT_EQ(missile_launch(0, req), -1);
  EXPECT_EQ(missile_launch(8, req), -1);
  launch_rec gone = req;
  gone.target = 7;
  EXPECT_EQ(missile_launch(2, gone), -1);
  launch_rec nobody = req;
  nobody.from = 99;
  EXPECT_EQ(missile_launch(2, nobody), -1);
  EXPECT_EQ(salvos_in_flight(), 1);
}

TEST(Salvo, TargetGoneVanishesWithoutStrike) {
  sim::Map m = sim::world_build(12, 0);
  troop_rec& t = flyer(m, 0, 1, 20, 24);
  launch_rec req{KIND_BASE, static_cast<uint8_t>(m.missile), KIND_TROOP, 0, 2, 2, 30, 6, 50};
  ASSERT_EQ(missile_launch(2, req), 0);
  t.planes = 0;  // shot down by someone else
  t.x = t.y = -1;
  hex_flags_refresh(20, 24, HEX_TROOP);
  sim::run_ticks(4);
  EXPECT_EQ(missile_table[0].side, 0);
  EXPECT_TRUE(sim::invariants_check().empty());
}

TEST(Salvo, SlowSalvoRaisesAlarmsFastOneDoesNot) {
  for (int kind : {5, 1}) {  // V1 (evasion 0), AAM (evasion 100)
    SCOPED_TRACE(kind);
    sim::Map m = sim::world_build(12, 0);
    troop_rec& f = sim::troop_add(1, 2, sim::TYPE_FIGHTER, 2, m.airport[2]);
    mission_set(f, mission_kind::intercept);
    f.radius = 8;
    flyer(m, 0, 1, 16, 24);
    launch_rec req{KIND_TROOP, 0, KIND_TOWN, static_cast<uint8_t>(m.factory[2]), 2, 2, 30, 30, 50};
    ASSERT_EQ(missile_launch(kind, req), 0);
    // The V1 needs 24 ticks a hex, the AAM 4; run until it has made a few steps. The slow V1
    // may already have been shot down by the site its alarm gave an order to; the interceptor
    // then stands down again.
    sim::run_ticks(kind == 5 ? 24 * 10 : 4 * 10);
    bool shot_down = missile_table[0].count == 0;
    bool alerted =
        f.mission_state == MSTATE_ALERT || f.alt > 0 || f.sorties > 0 || (kind == 5 && shot_down);
    bool ordered = base_table[m.missile].order_kind == KIND_MISSILE ||
                   base_table[m.missile].mounts[1].ammo < 4;
    EXPECT_EQ(alerted, kind == 5);
    EXPECT_EQ(ordered, kind == 5);
  }
}

TEST(Salvo, BaseFireTakesTheHitOfTheTargetsBand) {
  struct Case {
    const char* what;
    uint8_t kind;
    int alt;    // of the target troop; -1 none
    bool gone;  // the target no longer exists
    int hit;    // of the salvo; 0 no launch
  };
  const Case cases[] = {
      {"troop at mid", KIND_TROOP, ALT_MID, false, 30},
      {"troop at high", KIND_TROOP, ALT_HIGH, false, 40},
      {"grounded troop", KIND_TROOP, 0, false, 0},
      {"gone troop", KIND_TROOP, ALT_MID, true, 0},
      {"building", KIND_TOWN, -1, false, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Map m = sim::world_build(12, 0);
    base_rec& site = base_table[m.missile];
    const uint8_t hits[4] = {10, 20, 30, 40};
    for (int b = 0; b < 4; ++b) site.mounts[1].hit[b] = hits[b];
    site.order_state = FIRE_ORDERED;
    site.order_kind = c.kind;
    site.order_a = 255;
    if (c.kind == KIND_TROOP) {
      troop_rec& t = sim::troop_add(0, 1, sim::TYPE_BOMBER, 2, m.airport[1]);
      if (c.alt > 0) sim::troop_airborne(t, 22, 24, c.alt, 22, 24, PHASE_RETURN);
      if (c.gone) t.planes = 0;
      site.order_b = 0;
    } else {
      site.order_b = static_cast<uint8_t>(m.city[1]);
    }
    base_order_fire(m.missile, 1);
    EXPECT_EQ(site.order_state, FIRE_NONE);
    EXPECT_EQ(site.order_kind, KIND_NONE);
    EXPECT_EQ(missile_table[0].side != 0, c.hit != 0);
    EXPECT_EQ(missile_table[0].hit, c.hit);
    EXPECT_EQ(site.mounts[1].ammo, c.hit != 0 ? 3 : 4);
  }
}

class TroopLaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    m = sim::world_build(12, 0);
    plane_rec p = sim::fighter_type();
    p.weapons[0] = {3, {70, 0, 0, 0}, 40, 2, 5, 0, 0};  // air-to-ground missiles
    p.weapons[1] = {};
    p.loadouts[0] = {ROLE_LOW_BOMB, {4, 0, 0, 0}, 0, 0};
    p.roles = ROLE_LOW_BOMB;
    sim::plane_type_put(3, p);
    troop_rec& t = sim::troop_add(0, 1, 3, 2, m.airport[1]);
    t.alt = ALT_LOW;
    t.x = 20;
    t.y = 22;
    mission_set(t, mission_kind::low_bomb);
    t.mission_state = MSTATE_RUN;
    t.target_kind = KIND_BASE;
    t.target_a = 255;
    t.target_b = static_cast<uint8_t>(m.gun);  // (20, 18)
    t.phase = PHASE_TARGET;
    t.dest_kind = KIND_BASE;
    t.dest_a = 255;
    t.dest_b = static_cast<uint8_t>(m.gun);
    t.line_x = 20;
    t.line_y = 22;
    t.speed_mode = SPEED_CRUISE;
    t.move_wait = 1;
    hex_flags[map_index(20, 22)] |= HEX_TROOP;
  }
  sim::Map m;
};

TEST_F(TroopLaunch, AgmCompletesTheMissionOnlyWhenItLeft) {
  for (missile_rec& s : missile_table) {
    s.side = 2;
    s.count = 1;
    s.x = -1;
  }
  sim::run_ticks(1);
  troop_rec& t = troop_table[0];
  EXPECT_EQ(t.mission_state, MSTATE_RUN);  // the table was full: nothing left
  EXPECT_EQ(t.target_kind, KIND_BASE);
  EXPECT_EQ(t.ammo[0], 4);
  for (missile_rec& s : missile_table) s = missile_rec{};
  t.move_wait = 1;
  sim::run_ticks(1);
  EXPECT_EQ(t.mission_state, MSTATE_DONE);
  EXPECT_EQ(t.target_kind, KIND_NONE);
  EXPECT_EQ(t.ammo[0], 2);
  EXPECT_EQ(missile_table[0].count, 4);  // two aircraft, two each
  EXPECT_STREQ(missile_table[0].name, "AGM");
  EXPECT_EQ(missile_find(KIND_TROOP, 0), 0);
}

TEST_F(TroopLaunch, NeverTwoSalvosOfItsOwn) {
  cur_troop = troop_table[0];
  cur_troop_index = 0;
  for (int i = 0; i < 2; ++i) {
    step_push();
    int r = unit_missail_shoot(3);
    ASSERT_EQ(step_pop(), 1);
    EXPECT_EQ(r, i == 0 ? 0 : -1);
    EXPECT_EQ(missile_launched, i == 0);
  }
  EXPECT_EQ(salvos_in_flight(), 1);
  EXPECT_EQ(quit_flag, 0);
}

}  // namespace
