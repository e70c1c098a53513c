// Bombing, ground attack and the anti-aircraft fire of buildings and bases.
#include <gtest/gtest.h>

#include <vector>

#include "combat_fixture.h"
#include "engine/utility.h"
#include "world/casualties.h"
#include "world/combat.h"
#include "world/hex.h"
#include "world/world_seam.h"

namespace {

using namespace vk;
using combat_test::CombatWorld;
using combat_test::world_snapshot;

// CombatWorld with helpers that put the working troop over a target and run bombing or attacking
// as a step routine.
class Ground : public CombatWorld {
 protected:
  // Troop 0 of side 1 over the target hex with the building or base as its target.
  void flyer_over(uint8_t kind, int type, std::vector<int> hp, int target, int level = 0) {
    troop_rec& t = troop(0, 1, type, hp);
    t.level = static_cast<int8_t>(level);
    t.target_kind = kind;
    // A building or base target is named by 255 in target_a and its index in target_b.
    t.target_a = 255;
    t.target_b = static_cast<uint8_t>(target);
    // Loaded after the target is set, so the working copy carries it.
    cur_troop_load(0);
  }
  void bomber_over(int type, std::vector<int> hp, int town, int level = 0) {
    flyer_over(KIND_TOWN, type, hp, town, level);
  }
  void attacker_over(int type, std::vector<int> hp, int base, int level = 0) {
    flyer_over(KIND_BASE, type, hp, base, level);
  }
  int bomb() {
    // Starts at 99 so a routine that never set its result shows up.
    int result = 99;
    run([&result] { result = bombing(); });
    return result;
  }
  int attack() {
    int result = 99;
    run([&result] { result = attacking(); });
    return result;
  }
};

// With 120 shots each, 20 aircraft could drop 2400 bombs. The replay draws only 2000 bomb rolls,
// then one flak roll per aircraft, and a damage roll on a roll under 5. A matching seed proves
// both the cap and the order of the draws.
TEST_F(Ground, TwentyAircraftDropAtMost2000Bombs) {
  types[1].weapons[3].shots = 120;
  types_write();
  building(3, 2, TOWN_CITY, 255);
  bomber_over(combat_test::BOMBER, std::vector<int>(20, 30), 3);
  rand_seed = 4242;
  ASSERT_EQ(bomb(), 0);
  uint32_t after = rand_seed;
  // The same draws by hand: 2000 bomb rolls, then one flak roll per aircraft.
  rand_seed = 4242;
  for (int i = 0; i < 2000; ++i) rand_range(101);
  for (int i = 0; i < 20; ++i)
    if (rand_range(100) < 5) rand_range(20);
  EXPECT_EQ(after, rand_seed);
}

TEST_F(Ground, BombTotalEqualToTheStrengthDestroysTheBuilding) {
  for (int strength : {40, 41}) {
    SCOPED_TRACE(strength);
    // Each case starts from a fresh world.
    SetUp();
    types[3].weapons[2] = {4, {100, 0, 0, 0}, 10, 1, 1, 0x10, 0};  // level 1: hit 102, no miss
    types_write();
    building(0, 2, TOWN_CITY, 60, 30, 30);  // another building of the owner still stands
    town_rec& t = building(3, 2, TOWN_FACTORY, strength);
    // Preset near the top, so the bombs reach the marks: 255 for a destroyed building, 254 for one
    // left standing.
    t.damage[0] = 250;
    // 999 shows whether the destruction recomputes the side's town_value.
    map_hdr.sides[1].town_value = 999;
    bomber_over(combat_test::STRIKER, {30, 30, 30, 30}, 3, 1);
    ASSERT_EQ(bomb(), 0);
    EXPECT_EQ(cur_troop.strikes, 1);
    EXPECT_EQ(cur_troop.ammo[2], 9);
    // At 40 the building falls. It ends at strength 0 as a neutral ruin with TOWN_OUT set, the
    // troop gains 15 instead of 10 experience, and town_value drops to the one standing city's
    // weight. At 41 it keeps strength 1.
    if (strength == 40) {
      EXPECT_EQ(t.strength, 0);
      EXPECT_EQ(t.damage[0], 255);
      EXPECT_EQ(cur_troop.exp, 15);
      EXPECT_EQ(t.code, TOWN_CODE_FIRST + TOWN_FACTORY);  // the neutral ruin of its kind
      EXPECT_EQ(t.owner, 2 | TOWN_OUT);
      EXPECT_EQ(terrain_map[map_index(20, 20)], 0x40 | t.code);
      EXPECT_EQ(map_hdr.sides[1].town_value, town_weight[TOWN_CITY]);
    } else {
      EXPECT_EQ(t.strength, 1);
      EXPECT_EQ(t.damage[0], 254);  // kept below the mark of a destroyed building
      EXPECT_EQ(cur_troop.exp, 10);
      EXPECT_EQ(map_hdr.sides[1].town_value, 999);
    }
  }
}

TEST_F(Ground, RefusedRunsAndTheirResults) {
  struct Case {
    const char* what;
    int owner;
    bool cloud;
    bool elsewhere;
    int result;
  };
  // Own and neutral buildings give -1, a cloud 2, and a building on another hex 1. Every refusal
  // leaves the world snapshot untouched.
  const Case cases[] = {
      {"own building", 1, false, false, -1},
      {"neutral building", 0, false, false, -1},
      {"cloud", 2, true, false, 2},
      {"not at the hex", 2, false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    building(3, c.owner, TOWN_CITY, 50, c.elsewhere ? 21 : 20, 20);
    if (c.cloud) hex_flags[map_index(20, 20)] |= HEX_CLOUD;
    bomber_over(combat_test::BOMBER, {30}, 3);
    world_snapshot before = world_snapshot::take();
    EXPECT_EQ(bomb(), c.result);
    EXPECT_TRUE(world_snapshot::take() == before);
  }
}

// An unarmed bomber still counts a strike and gains 10 experience and 1 fatigue, while the
// building keeps strength 50.
TEST_F(Ground, BomberWithoutBombsStillCompletesTheRun) {
  town_rec& t = building(3, 2, TOWN_CITY, 50);
  bomber_over(combat_test::UNARMED, {30, 30}, 3);
  ASSERT_EQ(bomb(), 0);
  EXPECT_EQ(t.strength, 50);
  EXPECT_EQ(cur_troop.exp, 10);
  EXPECT_EQ(cur_troop.strikes, 1);
  EXPECT_EQ(cur_troop.fatigue, 1);
}

TEST_F(Ground, CloudStopsAnAttackOnlyInBadWeather) {
  for (int weather : {4, 5}) {
    SCOPED_TRACE(weather);
    SetUp();
    map_hdr.weather = static_cast<uint8_t>(weather);
    hex_flags[map_index(20, 20)] |= HEX_CLOUD;
    base(2, 2, 2, 100);
    attacker_over(combat_test::FIGHTER, {30}, 2);
    // With a cloud on the hex, weather 4 still lets the attack run (0), and weather 5 refuses it
    // (2).
    EXPECT_EQ(attack(), weather == 4 ? 0 : 2);
  }
}

// Two fighters do no damage to the 100-hp base. The gun still spends a round, and the troop keeps
// its ammo and gains 5 experience for one strike.
TEST_F(Ground, AttackWithoutAHitAtTheBaseBandStillDrawsTheGuns) {
  base_rec& b = base(2, 2, 2, 100);
  attacker_over(combat_test::FIGHTER, {30, 30}, 2);
  ASSERT_EQ(attack(), 0);
  EXPECT_EQ(b.hp, 100);
  EXPECT_EQ(b.count, 2);
  EXPECT_EQ(b.mounts[0].ammo, 19);  // the gun fired back
  EXPECT_EQ(cur_troop.ammo[0], 10);
  EXPECT_EQ(cur_troop.exp, 5);
  EXPECT_EQ(cur_troop.strikes, 1);
}

// Troop 5 of side 2 aims at the base, so its target must be dropped when the base goes. The wreck
// keeps its side but moves off the map, and its hex loses the base bit. The unary + promotes the
// byte so the counts compare and print as numbers.
TEST_F(Ground, BaseWhoseGunsAreAllSilencedIsDestroyed) {
  base_rec& b = base(2, 2, 2, 100);
  troop(5, 2, combat_test::FIGHTER, {30}, 40, 40);
  troop_table[5].target_kind = KIND_BASE;
  troop_table[5].target_a = 255;
  troop_table[5].target_b = 2;
  attacker_over(combat_test::STRIKER, {30, 30}, 2, 1);
  ASSERT_EQ(attack(), 0);
  EXPECT_EQ(b.count, 0);
  EXPECT_EQ(b.hp, 0);
  EXPECT_EQ(b.x, -1);
  EXPECT_EQ(b.side, 2);
  EXPECT_EQ(hex_flags[map_index(20, 20)] & HEX_BASE, 0);
  EXPECT_EQ(troop_table[5].target_kind, KIND_NONE);
  EXPECT_EQ(cur_troop.exp, 10);
  EXPECT_EQ(+map_hdr.sides[1].kills, map_hdr.sides[0].lost);
}

// The grounded troop loses its 3 aircraft, which count as side 2's losses. The airborne one moves
// to the nearest airport of its side with a free slot. The full airport is passed over, and the
// other side's airport on the spot is ignored. Of the two at 8 hexes, index 5 wins, and troop 11
// takes its second slot as 12 because the first holds 50. Three standing airports remain in side
// 2's town_value.
TEST_F(Ground, DestroyedAirportTakesGroundedTroopsAndRehomesAirborneOnes) {
  town_rec& port = building(3, 2, TOWN_AIRPORT, 10);
  town_rec& full = building(4, 2, TOWN_AIRPORT, 10, 32, 30);
  town_rec& near = building(5, 2, TOWN_AIRPORT, 10, 38, 30);
  town_rec& tie = building(6, 2, TOWN_AIRPORT, 10, 22, 30);
  building(7, 1, TOWN_AIRPORT, 10, 30, 30);  // another side's, on the spot
  // Every slot this test fills makes the airport full.
  full.slots[0] = full.slots[1] = full.slots[2] = full.slots[3] = 100;
  near.slots[0] = 50;
  troop_rec& grounded = troop(10, 2, combat_test::FIGHTER, {30, 30, 30}, 20, 20, ALT_NONE);
  troop_rec& airborne = troop(11, 2, combat_test::FIGHTER, {30}, 30, 30);
  grounded.airport = airborne.airport = 3;
  port.slots[0] = 11;
  port.slots[2] = 12;
  town_destroy(3);
  EXPECT_EQ(grounded.planes, 0);
  EXPECT_EQ(grounded.airport, -1);
  EXPECT_EQ(+map_hdr.sides[1].lost, 3);
  // Both free airports lie 8 hexes away; the first found keeps the tie.
  ASSERT_EQ(hex_distance(30, 30, 38, 30), hex_distance(30, 30, 22, 30));
  EXPECT_EQ(airborne.airport, 5);
  EXPECT_EQ(near.slots[1], 12);
  EXPECT_EQ(tie.slots[0], 0);
  EXPECT_EQ(port.slots[0], 11);  // the ruin's slots keep their values
  EXPECT_EQ(map_hdr.sides[1].town_value, 3 * town_weight[TOWN_AIRPORT]);
}

// The destroyed airport was side 2's only one, so the troop ends with no airport.
TEST_F(Ground, AirborneTroopWithNoFreeAirportStaysHomeless) {
  town_rec& port = building(3, 2, TOWN_AIRPORT, 10);
  troop_rec& airborne = troop(11, 2, combat_test::FIGHTER, {30}, 30, 30);
  airborne.airport = 3;
  port.slots[1] = 12;
  town_destroy(3);
  EXPECT_EQ(airborne.airport, -1);
}

// A troop at ALT_HIGH leaves the world unchanged; the same troop at ALT_MID gains 1 experience.
// town_fire gets -1 here, and the salvo's index in the salvo test below.
TEST_F(Ground, HighTroopDrawsNoBuildingFireAndALowOneGainsExperience) {
  building(3, 2, TOWN_CITY, 50);
  troop(0, 1, combat_test::FIGHTER, {30}, 20, 20, ALT_HIGH);
  cur_troop_load(0);
  world_snapshot before = world_snapshot::take();
  run([] { town_fire(-1); });
  EXPECT_TRUE(world_snapshot::take() == before);
  troop(0, 1, combat_test::FIGHTER, {30}, 20, 20, ALT_MID);
  cur_troop_load(0);
  run([] { town_fire(-1); });
  EXPECT_EQ(cur_troop.exp, 1);
}

TEST_F(Ground, SalvoLosesMissilesToFlakWithoutExperienceForAnyone) {
  bool hit = false;
  // Seeds are tried until the flak takes missiles from the salvo. The EXPECT_TRUE at the end
  // requires such a seed below 400.
  for (uint32_t seed = 1; seed < 400 && !hit; ++seed) {
    SetUp();
    building(3, 2, TOWN_CITY, 50);
    missile_rec& m = salvo(6, 1, 10, 10);  // one strength point a missile
    troop(0, 1, combat_test::FIGHTER, {30}, 40, 40);
    cur_troop_load(0);
    rand_seed = seed;
    run([] { town_fire(6); });
    if (m.count == 10) continue;
    hit = true;
    // One point per missile, so the salvo's hp follows its count. Neither the working troop nor
    // any other troop gains experience.
    EXPECT_EQ(m.hp, m.count);
    EXPECT_EQ(cur_troop.exp, 0);
    for (const troop_rec& t : troop_table) EXPECT_EQ(t.exp, 0);
  }
  EXPECT_TRUE(hit);
}

TEST_F(Ground, BaseGunsDamageTheFlyerWhicheverViewIsChosen) {
  std::vector<world_snapshot> outcomes;
  // All 256 battle_view values: the two aircraft in the guns' reach lose 8 each, and every
  // snapshot must equal the first.
  for (int view = 0; view < 256; ++view) {
    SetUp();
    opt_block.player_side = 1;
    opt_block.battle_view = static_cast<uint8_t>(view);
    base_rec& b = base(2, 2, 2, 100);
    b.mounts[0].hit[3] = 200;  // never misses a high flyer
    troop(0, 1, combat_test::FIGHTER, {30, 30, 30}, 20, 20, ALT_HIGH);
    cur_troop_load(0);
    run([] { base_fire(2, -1); });
    EXPECT_EQ(cur_troop.hp[0], 22);
    EXPECT_EQ(cur_troop.hp[1], 22);
    EXPECT_EQ(cur_troop.hp[2], 30);  // beyond the guns
    EXPECT_EQ(cur_troop.exp, 1);
    EXPECT_EQ(b.mounts[0].ammo, 19);
    outcomes.push_back(world_snapshot::take());
    ASSERT_TRUE(outcomes.back() == outcomes.front()) << "battle_view " << view;
  }
}

TEST_F(Ground, BaseMountThatCannotFireAtFlyersStillSpendsARound) {
  base_rec& b = base(2, 2, 2, 100);
  // Whatever this mount is, one round is spent: ammo 5 becomes 4, with no damage and no
  // experience.
  b.mounts[0] = {WKIND_SSM, {0, 50, 50, 50}, 30, 5, 9};
  troop(0, 1, combat_test::FIGHTER, {30}, 20, 20, ALT_MID);
  cur_troop_load(0);
  run([] { base_fire(2, -1); });
  EXPECT_EQ(b.mounts[0].ammo, 4);
  EXPECT_EQ(cur_troop.exp, 0);
  EXPECT_EQ(cur_troop.hp[0], 30);
}

TEST_F(Ground, EveryViewChoiceLeavesTheSameWorldAfterBombingAttackAndFlak) {
  // kind 0 bombs, 1 attacks a base, and 2 draws building fire. player_side 2 is the defender. For
  // each kind, all 256 views must leave the same world.
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind);
    std::vector<world_snapshot> outcomes;
    for (int view = 0; view < 256; ++view) {
      SetUp();
      opt_block.player_side = 2;
      opt_block.battle_view = static_cast<uint8_t>(view);
      if (kind == 0) {
        building(3, 2, TOWN_CITY, 120);
        bomber_over(combat_test::BOMBER, std::vector<int>(12, 25), 3, 2);
        ASSERT_EQ(bomb(), 0);
      } else if (kind == 2) {
        building(3, 2, TOWN_CITY, 120);
        troop(0, 1, combat_test::FIGHTER, std::vector<int>(40, 12), 20, 20, ALT_LOW);
        cur_troop_load(0);
        run([] { town_fire(-1); });
        EXPECT_LT(cur_troop.planes, 40);  // this seed's flak downs at least one
      } else {
        types[0].weapons[0].hit[0] = 60;
        types_write();
        base(2, 2, 6, 200);
        attacker_over(combat_test::FIGHTER, std::vector<int>(8, 25), 2, 3);
        ASSERT_EQ(attack(), 0);
      }
      outcomes.push_back(world_snapshot::take());
      ASSERT_TRUE(outcomes.back() == outcomes.front()) << "battle_view " << view;
    }
  }
}

// The draws of an attack in their order: every attacker's volley first, then for every attacker
// the evasion roll and the two rolls of the answering gun.
TEST_F(Ground, AttackDrawsEveryVolleyBeforeTheAntiAircraftFire) {
  types[0].weapons[0].hit[0] = 60;  // power 10, 2 shots
  types_write();
  base_rec& b = base(2, 2, 2, 200);
  attacker_over(combat_test::FIGHTER, {30, 30, 30}, 2);
  const uint32_t seed = 31337;
  rand_seed = seed;
  ASSERT_EQ(attack(), 0);
  uint32_t after = rand_seed;

  rand_seed = seed;
  int dealt = 0;
  // Six volleys at rand_range(101) < 60 for 10 each. Two hits leave the base at 180.
  for (int i = 0; i < 3; ++i)
    for (int n = 0; n < 2; ++n) dealt += rand_range(101) < 60 ? 10 : 0;
  std::vector<int> hp;
  for (int i = 0; i < 3; ++i) {
    int aa = 0;
    // A roll of 20 or more fails the evasion, and the gun then fires 2 shots hitting under 40 for
    // 8 each. A troop that evades takes no roll for the gun.
    if (rand_range(101) >= 20)  // the fighter's evasion at the middle band
      for (int n = 0; n < 2; ++n) aa += rand_range(101) < 40 ? 8 : 0;
    hp.push_back(30 - aa);
  }
  EXPECT_EQ(after, rand_seed);
  EXPECT_EQ(b.hp, 200 - dealt);
  EXPECT_EQ(b.count, 2);
  EXPECT_EQ(std::vector<int>(cur_troop.hp, cur_troop.hp + 3), hp);
  EXPECT_EQ(b.mounts[0].ammo, 19);
  EXPECT_EQ(cur_troop.ammo[0], 9);
}

// Building fire: one roll per aircraft in order, a second for the damage of a hit.
TEST_F(Ground, BuildingFireDrawsOneRollPerAircraftAndASecondForAHit) {
  building(3, 2, TOWN_CITY, 120);
  troop(0, 1, combat_test::FIGHTER, std::vector<int>(40, 12), 20, 20, ALT_LOW);
  cur_troop_load(0);
  const uint32_t seed = 555;
  rand_seed = seed;
  run([] { town_fire(-1); });
  uint32_t after = rand_seed;

  rand_seed = seed;
  std::vector<int> alive;
  for (int i = 0; i < 40; ++i) {
    // A hit (under 5 of 100) does 1 to 20. An aircraft with 12 hp survives up to 11, and the
    // survivors close up in hp in their order.
    int damage = rand_range(100) < 5 ? rand_range(20) + 1 : 0;
    if (damage < 12) alive.push_back(12 - damage);
  }
  EXPECT_EQ(after, rand_seed);
  ASSERT_LT(alive.size(), 40u);
  EXPECT_EQ(cur_troop.planes, alive.size());
  EXPECT_EQ(std::vector<int>(cur_troop.hp, cur_troop.hp + alive.size()), alive);
  // Each downed aircraft counts as a kill for side 2, the building's owner.
  EXPECT_EQ(+map_hdr.sides[1].kills, 40 - static_cast<int>(alive.size()));
  EXPECT_EQ(cur_troop.exp, 1);
}

}  // namespace
