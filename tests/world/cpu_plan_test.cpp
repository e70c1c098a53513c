// The computer player's planning over four small sides: repeatable plans, targets that are
// hostile and valid, take-offs inside the phase, weather, used-up targets, missile sites and
// standing orders.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/utility.h"
#include "small_world.h"
#include "world/cpu_plan.h"
#include "world/cpu_plan_internal.h"
#include "world/hex.h"

namespace {

using namespace smallworld;

class CpuPlan : public ::testing::Test {
 protected:
  // Four sides on the corners of a square 12 hexes wide; sides 3 and 4 are allies. Each has two
  // airports, a city, a factory and a damaged refinery (one unbroken run of the building list,
  // which ends at its first empty entry), a position and five troops.
  void SetUp() override {
    world_reset();
    static const int corner[4][2] = {{20, 20}, {32, 20}, {20, 32}, {32, 32}};
    for (int s = 1; s <= 4; ++s) {
      side(s, s == 1 ? 1 : 2, s == 3 ? 4 : s == 4 ? 3 : 0);
      vk::side_rec& r = vk::side_table[s - 1];
      r.stock[0] = {FIGHTER, 30, 0};
      r.stock[1] = {BOMBER, 30, 0};
      r.stock[2] = {ATTACKER, 30, 0};
      const int x = corner[s - 1][0], y = corner[s - 1][1], b = 5 * (s - 1);
      building(b, s, vk::TOWN_AIRPORT, x, y);
      building(b + 1, s, vk::TOWN_AIRPORT, x + 2, y + 2);
      building(b + 2, s, vk::TOWN_CITY, x + 3, y);
      building(b + 3, s, vk::TOWN_FACTORY, x, y + 3);
      building(b + 4, s, vk::TOWN_REFINERY, x - 2, y + 1).strength = 100;  // damaged
      vk::base_rec& p = base(s - 1, s, 2, x + 1, y + 4);
      p.seen = 0x0f;
      const int first = 40 * (s - 1);
      troop(first, s, BOMBER, b);
      troop(first + 1, s, BOMBER, b);
      troop(first + 2, s, FIGHTER, b);
      troop(first + 3, s, FIGHTER, b + 1);
      troop(first + 4, s, ATTACKER, b + 1);
    }
  }
  void TearDown() override { world_reset(); }

  struct Snapshot {
    std::vector<uint8_t> bytes;
    void take() {
      bytes.clear();
      add(vk::troop_table, sizeof(vk::troop_table));
      add(vk::town_table, sizeof(vk::town_table));
      add(vk::base_table, sizeof(vk::base_table));
      add(&vk::map_hdr, sizeof(vk::map_hdr));
    }
    void add(const void* p, size_t n) {
      const uint8_t* b = static_cast<const uint8_t*>(p);
      bytes.insert(bytes.end(), b, b + n);
    }
    void restore() const {
      size_t at = 0;
      for (auto [p, n] : {std::pair<void*, size_t>{vk::troop_table, sizeof(vk::troop_table)},
                          {vk::town_table, sizeof(vk::town_table)},
                          {vk::base_table, sizeof(vk::base_table)},
                          {&vk::map_hdr, sizeof(vk::map_hdr)}}) {
        std::memcpy(p, bytes.data() + at, n);
        at += n;
      }
    }
  };

  static void plan() {
    vk::standing_orders_renew();
    vk::cpu_plan();
  }
  static int count_missions(int lo, int hi) {
    int n = 0;
    for (const vk::troop_rec& t : vk::troop_table)
      if (t.side != 0 && t.mission >= lo && t.mission <= hi) ++n;
    return n;
  }
  static bool hostile(int a, int b) {
    return b >= 1 && b <= 4 && a != b && vk::side_table[a - 1].ally != b;
  }
};

TEST_F(CpuPlan, TheSameStatePlansTheSameWay) {
  Snapshot before;
  before.take();
  vk::rand_seed = 1234;
  plan();
  Snapshot first;
  first.take();
  before.restore();
  vk::rand_seed = 1234;
  plan();
  Snapshot second;
  second.take();
  EXPECT_EQ(first.bytes, second.bytes);
  EXPECT_GT(count_missions(1, 3), 0);
  EXPECT_GT(count_missions(4, 9), 0);
}

TEST_F(CpuPlan, PlansNameHostileValidTargetsAndTakeOffInThePhase) {
  for (int hour : {6, 18}) {
    for (uint32_t seed : {1u, 99u, 4242u}) {
      SetUp();
      vk::map_hdr.hour = static_cast<uint8_t>(hour);
      vk::rand_seed = seed;
      plan();
      int planned = 0;
      for (int i = 0; i < vk::TROOP_COUNT; ++i) {
        const vk::troop_rec& t = vk::troop_table[i];
        if (t.side == 0 || t.mission == 0) continue;
        ++planned;
        EXPECT_NE(t.side, 1) << "the player's troops are planned only on request";
        switch (mission_of(t)) {
          case vk::mission_kind::high_bomb:
          case vk::mission_kind::bomb: {
            ASSERT_EQ(t.target_kind, vk::KIND_TOWN);
            const vk::town_rec& b = vk::town_table[t.target_b];
            EXPECT_GE(b.code & 0x3f, vk::TOWN_CODE_OWNED);
            EXPECT_TRUE(hostile(t.side, b.owner)) << i;
            break;
          }
          case vk::mission_kind::low_bomb: {
            ASSERT_EQ(t.target_kind, vk::KIND_BASE);
            const vk::base_rec& b = vk::base_table[t.target_b];
            EXPECT_NE(b.count, 0);
            EXPECT_TRUE(hostile(t.side, b.side)) << i;
            break;
          }
          case vk::mission_kind::escort: {
            ASSERT_EQ(t.target_kind, vk::KIND_TROOP);
            const vk::troop_rec& b = vk::troop_table[t.target_b];
            EXPECT_EQ(b.side, t.side);
            EXPECT_TRUE(mission_of(b) == vk::mission_kind::bomb ||
                        mission_of(b) == vk::mission_kind::low_bomb);
            break;
          }
          case vk::mission_kind::intercept:
            EXPECT_EQ(t.target_kind, vk::KIND_NONE);
            EXPECT_GE(t.radius, 2);
            EXPECT_LE(t.radius, 10);
            break;
          case vk::mission_kind::defend:
          case vk::mission_kind::feint:
            EXPECT_EQ(t.target_kind, vk::KIND_POINT);
            EXPECT_TRUE(vk::hex_in_play(t.target_a, t.target_b));
            break;
          default: ADD_FAILURE() << "mission " << int{t.mission};
        }
        if (t.take_off_min == 255) continue;  // stand-by
        int at = t.take_off_hour * 60 + t.take_off_min;
        if (hour == 18 && at < 12 * 60) at += 24 * 60;
        EXPECT_GE(at, hour * 60) << i;
        EXPECT_LT(at, hour * 60 + 12 * 60) << i;
      }
      EXPECT_GT(planned, 0);
    }
  }
}

TEST_F(CpuPlan, WeatherGroundsTheBombers) {
  vk::map_hdr.weather = 6;
  plan();
  EXPECT_EQ(count_missions(1, 3), 0);

  SetUp();
  vk::map_hdr.weather = 5;
  for (vk::troop_rec& t : vk::troop_table) t.fatigue = 35;
  plan();
  EXPECT_EQ(count_missions(1, 3), 0);

  SetUp();
  vk::map_hdr.weather = 5;
  for (vk::troop_rec& t : vk::troop_table) t.fatigue = 20;
  plan();
  EXPECT_GT(count_missions(1, 3), 0);
}

TEST_F(CpuPlan, ARaidUsesUpItsTarget) {
  // Only side 2 plans, and side 1's city is the one building its bombers can reach; the first
  // raid's expected damage is far above its value.
  for (int s = 3; s <= 4; ++s) vk::side_table[s - 1].nation = 0;
  for (int b = 0; b < 20; ++b)
    if (b != 2 && b / 5 != 1) vk::town_table[b].owner = 0;
  for (int i = 0; i < 4; ++i)
    if (i != 1) vk::base_table[i].count = 0;
  vk::town_table[2].strength = 10;
  int raided = 0;
  for (int seed = 0; seed < 20; ++seed) {
    vk::rand_seed = static_cast<uint32_t>(seed);
    for (int i = 40; i < 42; ++i) {
      mission_set(vk::troop_table[i], vk::mission_kind::rest);
      vk::troop_table[i].target_kind = 255;
    }
    vk::cpu_plan();
    int raids = 0;
    for (int i = 40; i < 42; ++i) raids += mission_of(vk::troop_table[i]) == vk::mission_kind::bomb;
    EXPECT_LE(raids, 1) << seed;
    raided += raids;
  }
  EXPECT_GT(raided, 0);
}

TEST_F(CpuPlan, MissileSitesOfEverySideGetFireOrders) {
  vk::base_rec& m = base(10, 1, 4, 24, 22);  // the player's
  m.mounts[1].ammo = 4;
  m.mounts[1].range = 9;
  vk::base_rec& far = base(11, 2, 3, 60, 60);
  far.mounts[1].ammo = 4;
  far.mounts[1].range = 3;
  vk::cpu_plan();
  EXPECT_EQ(m.order_state, vk::FIRE_ORDERED);
  EXPECT_EQ(m.order_kind, vk::KIND_TOWN);
  const vk::town_rec& t = vk::town_table[m.order_b];
  EXPECT_TRUE(hostile(1, t.owner));
  EXPECT_LT(vk::hex_distance(24, 22, t.x, t.y), 9);
  EXPECT_EQ(far.order_state, vk::FIRE_NONE);  // nothing within its range
}

TEST_F(CpuPlan, StandingOrdersAreRenewedForThePhase) {
  struct Case {
    int phase, order_bits, order_hour, hour;
    vk::mission_kind mission;
  };
  const Case cases[] = {
      {6, vk::ORDER_DAY, 9, 9, vk::mission_kind::bomb},
      {6, vk::ORDER_DAY, 20, 8, vk::mission_kind::bomb},
      {18, vk::ORDER_NIGHT, 9, 21, vk::mission_kind::bomb},
      {18, vk::ORDER_NIGHT, 2, 2, vk::mission_kind::bomb},
      {6, vk::ORDER_NIGHT, 9, 9, vk::mission_kind::rest},
  };
  for (const Case& c : cases) {
    SetUp();
    vk::map_hdr.hour = static_cast<uint8_t>(c.phase);
    vk::troop_rec& t = vk::troop_table[40];
    t.order = vk::order_make(vk::mission_kind::bomb, static_cast<uint8_t>(c.order_bits));
    t.order_hour = static_cast<uint8_t>(c.order_hour);
    t.order_min = 30;
    t.plan_kind = vk::KIND_TOWN;
    t.plan_a = 255;
    t.plan_b = 2;
    t.fatigue = 20;
    t.route[0][0] = 0x80 | 25;
    t.route[0][1] = 21;
    vk::standing_orders_renew();
    EXPECT_EQ(mission_of(t), c.mission) << c.phase << " " << c.order_hour;
    if (c.mission != vk::mission_kind::rest) {
      EXPECT_EQ(t.take_off_hour, c.hour) << c.phase << " " << c.order_hour;
      EXPECT_EQ(t.take_off_min, 30);
      EXPECT_EQ(t.target_b, 2);
      EXPECT_EQ(t.route[0][0], 25);  // the route is flown again
      EXPECT_EQ(t.fatigue, 20);
    } else {
      EXPECT_EQ(t.fatigue, 10);
      EXPECT_NE(t.order, 0);  // kept for its own phase
    }
  }
}

TEST_F(CpuPlan, AnOrderOnAFallenTargetIsDropped) {
  vk::troop_rec& t = vk::troop_table[40];
  t.order = vk::order_make(vk::mission_kind::bomb, vk::ORDER_DAY);
  t.plan_kind = vk::KIND_TOWN;
  t.plan_b = 2;
  vk::town_table[2].owner |= vk::TOWN_OUT;
  vk::standing_orders_renew();
  EXPECT_EQ(t.mission, 0);
  EXPECT_EQ(t.order, 0);
  EXPECT_EQ(t.plan_kind, vk::KIND_NONE);
}

}  // namespace

namespace {

using namespace smallworld;

// Side 2's raid from its airport at (20, 20) on the player's city at (target_x, 20), taking off
// at the phase's hour, and a feint troop at the same airport in a region 3 from the front.
void feint_world(int hour, int target_x) {
  world_reset();
  vk::map_hdr.hour = static_cast<uint8_t>(hour);
  side(1, 1);
  side(2, 2);
  building(0, 2, vk::TOWN_AIRPORT, 20, 20);
  building(1, 1, vk::TOWN_CITY, target_x, 20);
  vk::troop_rec& raid = troop(40, 2, BOMBER, 0);
  mission_set(raid, vk::mission_kind::bomb);
  raid.target_kind = vk::KIND_TOWN;
  raid.target_b = 1;
  raid.take_off_hour = static_cast<uint8_t>(hour);
  troop(41, 2, ATTACKER, 0);
  vk::plan_side = 2;
  std::memset(vk::plan_regions, 0, sizeof(vk::plan_regions));
  vk::plan_regions[vk::region_index(20, 20)].front = 3;
  vk::front_min = 1;
}

// The feint is rolled for with one seed after another; true once it is planned.
bool feint_try() {
  for (uint32_t seed = 0; seed < 10; ++seed) {
    vk::rand_seed = seed;
    vk::cur_troop_load(41);
    EXPECT_EQ(vk::plane_load(0, ATTACKER), 0);
    if (vk::plan_feint() == 0) return true;
  }
  return false;
}

// A feint timed off a raid that arrives soon after the phase starts would take off before the
// phase, and so never; it leaves at the phase's start instead.
TEST(CpuPlanTiming, AFeintTimedBeforeThePhaseLeavesAtItsStart) {
  for (int hour : {6, 18}) {
    feint_world(hour, 26);
    ASSERT_TRUE(feint_try());
    EXPECT_EQ(mission_of(vk::cur_troop), vk::mission_kind::feint);
    EXPECT_EQ(vk::cur_troop.target_a, 26);
    // The raid is over its target at hh:13; the feint needs 13 minutes and 20 to spare.
    EXPECT_EQ(vk::cur_troop.take_off_hour, hour);
    EXPECT_EQ(vk::cur_troop.take_off_min, 0);
  }
}

// A feint looks for raids within the reach of the patrol load of its type: a load of its own
// with drop tanks does not widen it.
TEST(CpuPlanTiming, AFeintLooksAsFarAsThePatrolLoadReaches) {
  struct Case {
    int target_x;
    bool planned;
  };
  // Without drop tanks the reach is ((400 / 10) + 1) x 2 / 5 = 16 hexes; with the feint load's
  // 2000 it would be 96.
  for (const Case& c : {Case{35, true}, Case{40, false}}) {
    feint_world(6, c.target_x);
    vk::plane_rec& type = vk::plane_cache[ATTACKER - 1];
    type.loadouts[0].missions = vk::ROLE_LOW_BOMB;
    type.loadouts[1] = {vk::ROLE_FEINT, {0, 0, 0, 0}, 2000, 0};
    EXPECT_EQ(feint_try(), c.planned) << c.target_x;
  }
}

}  // namespace

namespace {

using namespace smallworld;

// One computer side 2 with an airport at (10, 30) and a troop there, and the player's side 1.
class CpuPlanRules : public ::testing::Test {
 protected:
  void SetUp() override {
    world_reset();
    side(1, 1);
    side(2, 2);
    building(0, 2, vk::TOWN_AIRPORT, 10, 30);
    vk::plan_side = 2;
    vk::plan_timing_roll = 0;
    vk::plan_route_roll = 0;
    std::memset(vk::threat_map, 0, vk::MAP_CELLS);
    std::memset(vk::plan_regions, 0, sizeof(vk::plan_regions));
  }
  void TearDown() override { world_reset(); }
  static void load(int index, int type) {
    vk::cur_troop_load(index);
    ASSERT_EQ(vk::plane_load(0, type), 0);
  }
};

// The detour rolls its chance first, then the cost of A and of B, each with its own roll.
TEST_F(CpuPlanRules, DetourDrawsItsChanceThenOneRollPerCandidate) {
  building(1, 1, vk::TOWN_CITY, 30, 30);
  vk::troop_rec& t = troop(40, 2, BOMBER, 0);
  t.target_kind = vk::KIND_TOWN;
  t.target_b = 1;
  // From (10, 30) to (30, 30): A = (20, 35), B = (20, 25).
  for (int threat_on_b : {0, 30}) {
    vk::threat_map[vk::map_index(20, 25)] = static_cast<uint8_t>(threat_on_b);
    for (uint32_t seed = 0; seed < 24; ++seed) {
      vk::rand_seed = seed;
      const bool detour = vk::rand_range(3) != 0;
      int a = 0, b = 0;
      if (detour) {
        a = vk::rand_range(10);
        b = vk::rand_range(10) + 2 * threat_on_b;  // on both lines, from home and from the target
      }
      const uint32_t after = vk::rand_seed;
      vk::rand_seed = seed;
      load(40, BOMBER);
      vk::cur_troop.route[0][0] = 7;
      vk::detour_choose();
      EXPECT_EQ(vk::rand_seed, after) << seed;
      const uint8_t* w = vk::cur_troop.route[0];
      if (!detour) {
        EXPECT_EQ(w[0], 255) << seed;
        EXPECT_EQ(w[1], 255) << seed;
      } else {
        EXPECT_EQ(w[0], 20) << seed;
        EXPECT_EQ(w[1], b < a ? 25 : 35) << seed << " " << threat_on_b;
      }
    }
  }
}

// Each building within reach is weighed with its own roll in list order; with no threats all
// score alike and the last one considered is taken.
TEST_F(CpuPlanRules, RaidTargetsAreRolledForInListOrder) {
  building(1, 1, vk::TOWN_CITY, 16, 30);
  building(2, 1, vk::TOWN_TOWN, 18, 32);
  building(3, 1, vk::TOWN_FACTORY, 40, 30);  // beyond the bomber's reach of 16 hexes: no roll
  building(4, 1, vk::TOWN_PORT, 14, 28);
  troop(40, 2, BOMBER, 0);
  int raids = 0;
  for (uint32_t seed = 0; seed < 24; ++seed) {
    // Each raid takes its expected damage off its target: every seed starts afresh.
    for (int b = 0; b < 5; ++b) vk::target_value[b] = vk::town_table[b].strength;
    vk::rand_seed = seed;
    int expected = -1;
    for (int b : {1, 2, 4})
      if (vk::rand_range(10) > 3) expected = b;
    vk::rand_seed = seed;
    load(40, BOMBER);
    const int r = vk::plan_bombing();
    if (expected < 0) {
      EXPECT_EQ(r, -1) << seed;
      continue;
    }
    ++raids;
    ASSERT_EQ(r, 0) << seed;
    EXPECT_EQ(mission_of(vk::cur_troop), vk::mission_kind::bomb);
    EXPECT_EQ(vk::cur_troop.target_kind, vk::KIND_TOWN);
    EXPECT_EQ(vk::cur_troop.target_b, expected) << seed;
    EXPECT_EQ(vk::cur_troop.take_off_hour, 6);
    EXPECT_EQ(vk::cur_troop.take_off_min, 0);
  }
  EXPECT_GT(raids, 0);
}

// An interceptor is based only where its region is near enough the front; one whose load
// reaches more than 28 hexes only in a front-most region. Its radius is half its reach, kept
// within 2..10.
TEST_F(CpuPlanRules, InterceptorsStandByNearTheFront) {
  struct Case {
    int fuel, front;
    int radius;  // 0: not planned
  };
  const Case cases[] = {
      {400, 2, 8},   // reach 16
      {800, 2, 0},   // reach 32: not front-most
      {800, 1, 10},  // reach 32 in a front-most region: 16, kept at 10
      {10, 1, 2},    // reach 0 becomes 2
      {400, 3, 0},   // beyond the front limit
  };
  for (const Case& c : cases) {
    SetUp();
    troop(40, 2, FIGHTER, 0);
    vk::region_rec& g = vk::plan_regions[vk::region_index(10, 30)];
    g.front = static_cast<uint8_t>(c.front);
    vk::front_min = 1;
    vk::front_limit = 2;
    load(40, FIGHTER);
    vk::plane_slot[0].fuel = static_cast<uint16_t>(c.fuel);
    const int r = vk::plan_intercept();
    EXPECT_EQ(r, c.radius != 0 ? 0 : -1) << c.fuel << " " << c.front;
    if (r != 0) continue;
    EXPECT_EQ(vk::cur_troop.radius, c.radius) << c.fuel << " " << c.front;
    EXPECT_EQ(mission_of(vk::cur_troop), vk::mission_kind::intercept);
    EXPECT_EQ(vk::cur_troop.take_off_hour, 0);
    EXPECT_EQ(vk::cur_troop.take_off_min, 255);
    EXPECT_EQ(g.defenders, 1);
  }
}

}  // namespace

namespace {

// An escort whose airport lies off a raid's straight course meets it at the course's point
// nearest to that airport, put into both courses, and takes off so as to be there with it.
TEST_F(CpuPlanRules, AnEscortMeetsItsRaidWhereTheCoursePassesNearest) {
  building(1, 1, vk::TOWN_CITY, 30, 30);
  building(2, 2, vk::TOWN_AIRPORT, 20, 34);
  vk::troop_rec& raid = troop(40, 2, BOMBER, 0);
  mission_set(raid, vk::mission_kind::bomb);
  raid.target_kind = vk::KIND_TOWN;
  raid.target_b = 1;
  troop(41, 2, FIGHTER, 2);
  int planned = 0;
  for (uint32_t seed = 0; seed < 12; ++seed) {
    raid.route[0][0] = raid.route[0][1] = 255;
    vk::rand_seed = seed;
    const bool considered = vk::rand_range(10) > 3;
    vk::rand_seed = seed;
    load(41, FIGHTER);
    const int r = vk::plan_escort();
    EXPECT_EQ(r, considered ? 0 : -1) << seed;
    if (r != 0) continue;
    ++planned;
    const vk::troop_rec& e = vk::cur_troop;
    EXPECT_EQ(mission_of(e), vk::mission_kind::escort);
    EXPECT_EQ(e.radius, 4);
    EXPECT_EQ(e.target_kind, vk::KIND_TROOP);
    EXPECT_EQ(e.target_b, 40);
    const int mx = e.route[0][0], my = e.route[0][1];
    EXPECT_EQ(raid.route[0][0], mx);
    EXPECT_EQ(raid.route[0][1], my);
    EXPECT_EQ(my, 30);  // on the raid's straight course
    const int d = vk::hex_distance(20, 34, static_cast<int16_t>(mx), static_cast<int16_t>(my));
    for (int x = 10; x <= 30; ++x) EXPECT_LE(d, vk::hex_distance(20, 34, x, 30)) << x;
    // The raid climbs 7 minutes and flies 6 ticks a hex; so does the escort.
    const int raid_at = (6 * 360 + 42 + 6 * vk::hex_distance(10, 30, mx, my)) / 6;
    const int escort_needs = (42 + 6 * d) / 6;
    EXPECT_EQ(e.take_off_hour * 60 + e.take_off_min, raid_at - escort_needs) << seed;
  }
  EXPECT_GT(planned, 0);
}

}  // namespace

namespace {

// A bomber out of its phase, not rested and with its reserve all planned has no flag set, and
// still bombs: the flags open escort and intercept, not raids.
TEST_F(CpuPlanRules, ABomberWithoutFlagsStillBombs) {
  vk::map_hdr.hour = 18;
  building(1, 1, vk::TOWN_CITY, 16, 30);
  vk::side_table[1].stock[0] = {BOMBER, 4, 0};
  vk::planned_est[0] = 9;
  troop(40, 2, BOMBER, 0).fatigue = 10;
  bool bombed = false;
  for (uint32_t seed = 0; seed < 10 && !bombed; ++seed) {
    vk::target_value[1] = vk::town_table[1].strength;
    vk::rand_seed = seed;
    vk::mission_pass(0x70);
    bombed = mission_of(vk::troop_table[40]) == vk::mission_kind::bomb;
  }
  ASSERT_TRUE(bombed);
  const vk::troop_rec& t = vk::troop_table[40];
  EXPECT_EQ(t.target_b, 1);
  EXPECT_EQ(t.fuel_return, 100);
  EXPECT_EQ(t.damage_return, 60);
  EXPECT_EQ(t.take_off_hour, 18);
}

// The planner's line measures read the line in one pass; held here against the hexes
// hex_line_next gives one by one: the threat summed up to the end (or the map's edge), and the
// hex nearest a point before the line turns away from it again.
TEST(CpuPlanLines, LineMeasuresFollowTheStepByStepLine) {
  uint32_t r = 99;
  auto next = [&r](int n) {
    r = r * 1103515245u + 12345u;
    return static_cast<int>((r >> 8) % static_cast<uint32_t>(n));
  };
  for (uint8_t& t : vk::threat_map) t = static_cast<uint8_t>(next(256));
  for (int i = 0; i < 4000; ++i) {
    const int x0 = next(68) - 2, y0 = next(68) - 2, x1 = next(64), y1 = next(64);
    const int ex = next(64), ey = next(64);
    SCOPED_TRACE(testing::Message() << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")");
    int sum = 0, x = x0, y = y0;
    for (int steps = 0; steps < 256 && (x != x1 || y != y1); ++steps) {
      if (vk::hex_line_next(x0, y0, x1, y1, &x, &y) != 0 || !vk::hex_on_map(x, y)) break;
      sum += vk::threat_map[vk::map_index(x, y)];
    }
    EXPECT_EQ(vk::line_threat(x0, y0, x1, y1), sum);

    x = x0;
    y = y0;
    int best = vk::hex_distance(static_cast<int16_t>(x), static_cast<int16_t>(y),
                                static_cast<int16_t>(ex), static_cast<int16_t>(ey));
    int bx = x, by = y;
    for (int steps = 0; steps < 256 && (x != x1 || y != y1); ++steps) {
      if (vk::hex_line_next(x0, y0, x1, y1, &x, &y) != 0) break;
      const int d = vk::hex_distance(static_cast<int16_t>(x), static_cast<int16_t>(y),
                                     static_cast<int16_t>(ex), static_cast<int16_t>(ey));
      if (d > best) break;
      best = d;
      bx = x;
      by = y;
    }
    int mx = -1, my = -1;
    vk::line_nearest_point(x0, y0, x1, y1, ex, ey, &mx, &my);
    EXPECT_EQ(mx, bx);
    EXPECT_EQ(my, by);
  }
}

}  // namespace
