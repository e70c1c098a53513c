// Missile strikes on troops, bases, salvos and buildings, and the removal of what they destroy.
#include <gtest/gtest.h>

#include <vector>

#include "combat_fixture.h"
#include "engine/utility.h"
#include "world/casualties.h"
#include "world/combat.h"
#include "world/world_seam.h"

namespace {

using namespace vk;
using combat_test::CombatWorld;
using combat_test::world_snapshot;

// Each test builds its world through the CombatWorld helpers, then runs the attack of salvo 8.
// Calling SetUp again inside a test starts the next case from a fresh world.
class Strike : public CombatWorld {
 protected:
  // Salvo 8 of side 1 with `count` missiles of `power` that never miss, fired by troop 7.
  missile_rec& sure_salvo(int count, int power, uint8_t kind, uint8_t target) {
    // Troop 7 of side 1 is the firer. The tests read its exp and strikes to see what the strike
    // credited.
    troop(7, 1, combat_test::FIGHTER, {30}, 40, 40);
    missile_rec& m = salvo(8, 1, count, 10 * count);
    m.hit = 200;  // read as a percentage above 100
    m.power = static_cast<uint8_t>(power);
    m.target_kind = kind;
    m.target = target;
    m.from_kind = KIND_TROOP;
    m.from = 7;
    return m;
  }
  void strike() {
    // Only salvo 8, the one sure_salvo fills, attacks. Any other salvo in a test is a target or a
    // bystander.
    run([] { missail_attack(8); });
  }
};

TEST_F(Strike, MissilesStrikeTheAircraftInTurnAndHitsOnADownedOneAreLost) {
  troop_rec& t = troop(2, 2, combat_test::FIGHTER, {30, 50});
  sure_salvo(5, 20, KIND_TROOP, 2);
  strike();
  // Aircraft 1 takes missiles 1, 3 and 5 (the last one lost); aircraft 2 takes 2 and 4.
  EXPECT_EQ(t.planes, 1);
  // The downed aircraft's slot is dropped. The survivor (50, less two hits of 20) moves to slot 0
  // with 10, and slot 1 reads 0.
  EXPECT_EQ(t.hp[0], 10);
  EXPECT_EQ(t.hp[1], 0);
  // Side 1's counters sit at sides[0] and side 2's at sides[1]. The unary + makes the byte
  // counters compare and print as numbers.
  EXPECT_EQ(+map_hdr.sides[0].kills, 1);
  EXPECT_EQ(+map_hdr.sides[1].lost, 1);
  EXPECT_EQ(t.fatigue, 1);
  // Downing an aircraft gives the firing troop 1 exp and no strike.
  EXPECT_EQ(troop_table[7].exp, 1);
  EXPECT_EQ(troop_table[7].strikes, 0);
}

TEST_F(Strike, BuildingWearsDownHitByHitAndIsDestroyed) {
  // Strength 40 falls within three hits of 30, while strength 100 survives them.
  for (int strength : {40, 100}) {
    SCOPED_TRACE(strength);
    SetUp();
    town_rec& b = building(3, 2, TOWN_FACTORY, strength);
    sure_salvo(3, 30, KIND_TOWN, 3);
    strike();
    EXPECT_EQ(troop_table[7].strikes, 1);
    if (strength == 40) {
      // When destroyed, damage reads 255 and the code is TOWN_CODE_FIRST plus the type alone.
      EXPECT_EQ(b.strength, 0);
      EXPECT_EQ(b.damage[0], 255);
      EXPECT_EQ(b.code, TOWN_CODE_FIRST + TOWN_FACTORY);
      EXPECT_EQ(troop_table[7].exp, 15);
    } else {
      // Worked: 100 goes to 70, then 40, then 10. damage[0] records the 90 taken, and a damaged
      // building gives 10 exp where a destroyed one gives 15.
      EXPECT_EQ(b.strength, 10);
      EXPECT_EQ(b.damage[0], 90);
      EXPECT_EQ(troop_table[7].exp, 10);
    }
  }
}

TEST_F(Strike, BuildingOfStrengthZeroIsDestroyedWithoutDividingByIt) {
  // A building already at strength 0 still ends marked destroyed, as a strength-40 building does.
  town_rec& b = building(3, 2, TOWN_CITY, 0);
  sure_salvo(3, 30, KIND_TOWN, 3);
  strike();
  EXPECT_EQ(b.damage[0], 255);
  EXPECT_EQ(b.code, TOWN_CODE_FIRST + TOWN_CITY);
}

TEST_F(Strike, BaseLosesItsGunsAndAnotherSalvoAimedAtItGoesWithIt) {
  base_rec& b = base(2, 2, 2, 100);
  missile_rec& other = salvo(9, 1, 2, 20, 30, 30);
  other.target_kind = KIND_BASE;
  other.target = 2;
  sure_salvo(3, 30, KIND_BASE, 2);
  strike();
  EXPECT_EQ(b.count, 1);
  EXPECT_EQ(b.hp, 20);
  EXPECT_EQ(troop_table[7].exp, 10);
  EXPECT_EQ(troop_table[7].strikes, 1);
  // Salvo 9 aimed at the base keeps its missiles because the base survives.
  EXPECT_EQ(other.count, 2);

  SetUp();
  base_rec& gone = base(2, 2, 2, 100);
  missile_rec& aimed = salvo(9, 1, 2, 20, 30, 30);
  aimed.target_kind = KIND_BASE;
  aimed.target = 2;
  missile_rec& m = sure_salvo(4, 50, KIND_BASE, 2);
  m.from_kind = KIND_BASE;  // a base's salvo credits nobody
  m.from = 0;
  strike();
  EXPECT_EQ(gone.count, 0);
  EXPECT_EQ(gone.x, -1);
  // A destroyed base moves to x -1 and clears the HEX_BASE flag of its hex.
  EXPECT_EQ(hex_flags[map_index(20, 20)] & HEX_BASE, 0);
  EXPECT_EQ(aimed.count, 0);
  EXPECT_EQ(troop_table[7].exp, 0);

  // A troop's salvo is cleared with the base it destroyed, and its troop is still credited.
  SetUp();
  base(2, 2, 2, 100);
  missile_rec& own = sure_salvo(4, 50, KIND_BASE, 2);
  strike();
  EXPECT_EQ(own.count, 0);
  EXPECT_EQ(troop_table[7].exp, 10);
  EXPECT_EQ(troop_table[7].strikes, 1);
}

TEST_F(Strike, SalvoAgainstSalvoAndItsRemovalKeepsTheBaseVisible) {
  base(2, 1, 1, 10);
  missile_rec& target = salvo(4, 2, 3, 30);
  sure_salvo(3, 10, KIND_MISSILE, 4);
  strike();
  EXPECT_EQ(target.count, 0);
  EXPECT_EQ(target.x, -1);
  // Destroying a salvo of three gives the firing troop 3 exp.
  EXPECT_EQ(troop_table[7].exp, 3);
  uint8_t cell = hex_flags[map_index(20, 20)];
  // Removing the salvo clears HEX_MISSILE only, so the base sharing the hex stays flagged.
  EXPECT_NE(cell & HEX_BASE, 0);
  // Every salvo aimed at the removed one leaves with it, the striking salvo too.
  EXPECT_EQ(missile_table[8].count, 0);
  EXPECT_EQ(cell & HEX_MISSILE, 0);
}

TEST_F(Strike, TargetsThatCannotFightEndTheStrikeWithoutEffect) {
  struct Case {
    const char* what;
    uint8_t kind;
  };
  const Case cases[] = {{"ruin", KIND_TOWN}, {"gone base", KIND_BASE}, {"point", KIND_POINT}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // A side-0 city at strength 0 with its bare code serves as the ruin. No base 3 exists, which
    // makes the "gone base" case.
    building(3, 0, TOWN_CITY, 0).code = TOWN_CODE_FIRST + TOWN_CITY;
    sure_salvo(3, 30, c.kind, 3);
    world_snapshot before = world_snapshot::take();
    strike();
    // Comparing whole snapshots shows that not even fatigue, exp or the random seed moved.
    EXPECT_TRUE(world_snapshot::take() == before);
  }
  // A landed troop still grows tired.
  SetUp();
  // ALT_NONE makes the troop a landed one. It gains fatigue, but its hp stays 30.
  troop_rec& t = troop(2, 2, combat_test::FIGHTER, {30}, 20, 20, ALT_NONE);
  sure_salvo(3, 30, KIND_UFO, 2);
  strike();
  EXPECT_EQ(t.fatigue, 1);
  EXPECT_EQ(t.hp[0], 30);
}

TEST_F(Strike, EveryViewChoiceLeavesTheSameWorld) {
  for (uint8_t kind : {KIND_TROOP, KIND_BASE, KIND_TOWN}) {
    SCOPED_TRACE(int(kind));
    std::vector<world_snapshot> outcomes;
    // All 256 battle_view values must yield the snapshot of view 0, so the view option changes
    // only what is shown.
    for (int view = 0; view < 256; ++view) {
      SetUp();
      opt_block.player_side = 1;
      opt_block.battle_view = static_cast<uint8_t>(view);
      troop(2, 2, combat_test::FIGHTER, {30, 40, 50});
      base(2, 2, 3, 120);
      building(3, 2, TOWN_CITY, 90);
      missile_rec& m = sure_salvo(6, 25, kind, kind == KIND_TOWN ? 3 : 2);
      m.hit = 60;
      strike();
      outcomes.push_back(world_snapshot::take());
      ASSERT_TRUE(outcomes.back() == outcomes.front()) << "battle_view " << view;
    }
  }
}

// One roll per missile in order; the building's strength wears down hit by hit.
TEST_F(Strike, OneRollPerMissileWearsTheBuildingDown) {
  town_rec& b = building(3, 2, TOWN_CITY, 90);
  missile_rec& m = sure_salvo(7, 20, KIND_TOWN, 3);
  m.hit = 60;
  const uint32_t seed = 9001;
  rand_seed = seed;
  strike();
  uint32_t after = rand_seed;

  // Replays the same seed with one rand_range(101) roll per missile, hitting below 60. If the seed
  // ends equal, exactly seven rolls were drawn.
  rand_seed = seed;
  int strength = 90;
  for (int i = 0; i < 7; ++i)
    if (rand_range(101) < 60) strength = strength > 20 ? strength - 20 : 0;
  EXPECT_EQ(after, rand_seed);
  EXPECT_EQ(b.strength, strength);
  // At strength 0, damage reads 255 instead, so the difference is only checked while the building
  // stands.
  if (strength != 0) {
    EXPECT_EQ(b.damage[0], 90 - strength);
    EXPECT_EQ(troop_table[7].exp, 10);
  }
  EXPECT_EQ(troop_table[7].strikes, 1);
}

}  // namespace
