// Aerial fights: targeting, the order of damage, the night and altitude rules, whole fights
// through the step stack and the independence of the outcome from the chosen view.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "combat_fixture.h"
#include "engine/utility.h"
#include "world/casualties.h"
#include "world/combat.h"
#include "world/fight_rules.h"
#include "world/world_seam.h"

namespace {

using namespace vk;
using combat_test::CombatWorld;
using combat_test::world_snapshot;

std::vector<int> head(const uint8_t* list, int n) {
  return std::vector<int>(list, list + n);
}

TEST(FightTargets, AttackersCycleOverDefendersAndAlertDefendersAnswerTheRest) {
  struct Case {
    int a, d, alert;
    std::vector<int> a_targets, d_targets;
  };
  const Case cases[] = {
      {5, 3, 1, {1, 2, 3, 1, 2}, {0, 0, 0}}, {2, 5, 1, {1, 2}, {0, 0, 1, 2, 1}},
      {2, 5, 0, {1, 2}, {0, 0, 0, 0, 0}},    {3, 3, 1, {1, 2, 3}, {0, 0, 0}},
      {1, 4, 1, {1}, {0, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " vs " << c.d << " alert " << c.alert);
    fight_side a{}, d{};
    a.count = static_cast<uint8_t>(c.a);
    d.count = static_cast<uint8_t>(c.d);
    fight_targets_set(a, d, c.alert);
    EXPECT_EQ(head(a.targets, c.a), c.a_targets);
    EXPECT_EQ(head(d.targets, c.d), c.d_targets);
  }
}

// Five attackers of strength 30 against three defenders that each answer with 50.
fight_set five_against_three() {
  fight_set f;
  fight_set_clear(f);
  f.a.count = 5;
  f.d.count = 3;
  for (int i = 0; i < 5; ++i) f.a.hp[i] = 30;
  for (int j = 0; j < 3; ++j) f.d.hp[j] = 100;
  fight_targets_set(f.a, f.d, 1);
  for (int i = 0; i < 5; ++i) f.a_hits[i] = 10;
  for (int j = 0; j < 3; ++j) f.d_hits[j] = 50;
  return f;
}

TEST(FightApply, EachReturnFireIsSpentOnceOnTheFirstAttackerOfItsDefender) {
  fight_set f = five_against_three();
  fight_set_apply(f);
  // Attackers 1-3 take their defenders' fire; 4 and 5 meet defenders that already answered.
  EXPECT_EQ(head(f.a.hp, 5), (std::vector<int>{0, 0, 0, 30, 30}));
  EXPECT_EQ(head(f.d.hp, 3), (std::vector<int>{80, 80, 90}));
  // The copies hold the strengths and lists before the damage, with the survivors.
  EXPECT_EQ(head(f.a_view.hp, 5), (std::vector<int>{30, 30, 30, 30, 30}));
  EXPECT_EQ(head(f.d_hits_view, 3), (std::vector<int>{50, 50, 50}));
  EXPECT_EQ(f.a_view.survivors, 2);
  EXPECT_EQ(f.d_view.survivors, 3);
}

TEST(FightApply, DownedDefenderStillFiresAndEvadedOrLostFireDoesNothing) {
  fight_set f = five_against_three();
  f.d.hp[0] = 10;            // downed by attacker 1, still answers it
  f.a_hits[1] = HIT_EVADED;  // attacker 2 was evaded
  f.d_hits[2] = HIT_EVADED;  // defender 3's fire was evaded
  f.a.hp[3] = 0;             // fire at an attacker already down would be lost
  fight_set_apply(f);
  EXPECT_EQ(head(f.d.hp, 3), (std::vector<int>{0, 90, 90}));
  EXPECT_EQ(head(f.a.hp, 5), (std::vector<int>{0, 0, 30, 0, 30}));
  EXPECT_EQ(f.d_view.survivors, 2);
}

TEST(FightApply, AlertDefendersBeyondTheAttackersFireAtTheirOwnTargets) {
  fight_set f;
  fight_set_clear(f);
  f.a.count = 2;
  f.d.count = 5;
  f.a.hp[0] = f.a.hp[1] = 100;
  for (int j = 0; j < 5; ++j) f.d.hp[j] = 50;
  fight_targets_set(f.a, f.d, 1);
  for (int j = 0; j < 5; ++j) f.d_hits[j] = static_cast<uint8_t>(j + 1);
  fight_set_apply(f);
  // Attacker 1 takes defender 1, 3 and 5 (1 + 3 + 5); attacker 2 takes defenders 2 and 4.
  EXPECT_EQ(f.a.hp[0], 100 - 9);
  EXPECT_EQ(f.a.hp[1], 100 - 6);
}

TEST(FightRules, NightAndAltitudeHalveTheSideThatLacksTheEquipment) {
  struct Case {
    int night;
    uint8_t flags;
    bool high;
    bool dimmed;
  };
  const Case cases[] = {
      {0, 0, false, false},
      {1, 0, false, true},
      {1, PLANE_NIGHT, false, false},
      {0, 0, true, true},
      {0, PLANE_HIGH_ALT, true, false},
      {1, PLANE_HIGH_ALT, true, true},
      {1, PLANE_NIGHT | PLANE_HIGH_ALT, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "night " << c.night << " flags " << int(c.flags));
    night_flag = static_cast<int8_t>(c.night);
    EXPECT_EQ(fight_dimmed(c.flags, c.high), c.dimmed);
  }
  night_flag = 0;
  // Halving truncates; a slot with power never drops to 0, one without power stays at 0.
  fight_side f{};
  f.evasion = 45;
  f.slots[0] = {1, 1, 10, 2};
  f.slots[1] = {2, 35, 0, 1};
  fight_side_halve(f);
  slot_hit_floor(f);
  EXPECT_EQ(f.evasion, 22);
  EXPECT_EQ(f.slots[0].hit, 1);
  EXPECT_EQ(f.slots[1].hit, 17);
  fight_side g{};
  g.slots[0] = {1, 1, 0, 2};
  fight_side_halve(g);
  slot_hit_floor(g);
  EXPECT_EQ(g.slots[0].hit, 0);
}

TEST(FightRules, HitOfOneHundredStillMissesWhenTheRollIsOneHundred) {
  fight_side f{};
  f.slots[0] = {1, 100, 1, 1};
  int misses = 0;
  for (uint32_t seed = 0; seed < 3000; ++seed) {
    rand_seed = seed;
    int damage = volley_roll(f, 2);
    rand_seed = seed;
    int roll = rand_range(101);
    EXPECT_EQ(damage, roll < 100 ? 1 : 0);
    misses += damage == 0;
  }
  EXPECT_GT(misses, 0);
  EXPECT_LT(misses, 100);
}

TEST(FightRules, OneElementDealsAtMost250) {
  fight_side f{};
  f.slots[0] = {1, 127, 200, 10};
  f.slots[1] = {1, 127, 200, 10};
  rand_seed = 7;
  EXPECT_EQ(volley_roll(f, 2), 250);
}

TEST(FightRules, HitValuesAndFatigueSaturate) {
  troop_rec t{};
  t.level = 9;
  EXPECT_EQ(slot_hit_for(80, t), 90);  // 80 + 45, capped
  t.level = 0;
  t.fatigue = 100;
  EXPECT_EQ(slot_hit_for(30, t), 1);  // 30 - 50, at least 1
  t.fatigue = 200;                    // read as -56: a bonus
  EXPECT_EQ(slot_hit_for(30, t), 55);
  t.fatigue = 254;
  mission_set(t, mission_kind::intercept);
  fatigue_add(t);
  EXPECT_EQ(t.fatigue, 255);
  EXPECT_EQ(level_bonus(9), 45);
  EXPECT_EQ(level_bonus(4), 10);
}

class Fight : public CombatWorld {
 protected:
  // A random fight between two troops of sides 1 and 2.
  void random_fight(uint32_t seed);
};

TEST_F(Fight, WholeFightCompactsTheLossesAndCreditsTheKills) {
  troop(0, 1, combat_test::STRIKER, {30, 30});
  troop_rec& d = troop(1, 2, combat_test::UNARMED, {30, 30, 30, 30});
  d.hp[2] = 25;
  attacker(0, KIND_TROOP, 1);
  run([] { fighting(); });
  // The two defenders attacked are down; the others move to the front in their old order.
  EXPECT_EQ(d.planes, 2);
  EXPECT_EQ(head(d.hp, 4), (std::vector<int>{25, 30, 0, 0}));
  EXPECT_EQ(+d.losses, 2);
  EXPECT_EQ(+map_hdr.sides[1].lost, 2);
  EXPECT_EQ(+map_hdr.sides[0].kills, 2);
  EXPECT_EQ(+cur_troop.kills, 2);
  EXPECT_EQ(cur_troop.exp, 4);
  EXPECT_EQ(cur_troop.planes, 2);
  EXPECT_EQ(cur_troop.ammo[2], 9);
  EXPECT_EQ(cur_troop.fatigue, 1);  // patrol
  EXPECT_EQ(d.fatigue, 1);
}

TEST_F(Fight, AlertDecidesTheWeaponsOfBothSides) {
  // Not alert: the defender bombs, the attacker may use its surprise missile, the defender only
  // its defensive gun.
  troop(0, 1, combat_test::FIGHTER, {30});
  troop_rec& bomber = troop(1, 2, combat_test::BOMBER, {30});
  mission_set(bomber, mission_kind::bomb);
  attacker(0, KIND_TROOP, 1);
  run([] { fighting(); });
  EXPECT_EQ(fight_alert, 0);
  EXPECT_EQ(cur_troop.ammo[0], 9);
  EXPECT_EQ(cur_troop.ammo[1], 9);
  EXPECT_EQ(bomber.ammo[0], 9);
  EXPECT_EQ(bomber.ammo[3], 10);

  // Alert: a high defender that is hard to surprise; the attacker leaves its surprise weapon,
  // the defender brings its attack weapons.
  SetUp();
  types[0].evasion[3] = 100;
  types_write();
  troop_rec& a = troop(0, 1, combat_test::FIGHTER, {30}, 20, 20, ALT_MID);
  a.level = 9;
  a.class_flags = PLANE_HIGH_ALT;
  troop_rec& f = troop(1, 2, combat_test::FIGHTER, {30}, 20, 20, ALT_HIGH);
  f.class_flags = PLANE_HIGH_ALT;
  attacker(0, KIND_TROOP, 1);
  run([] { fighting(); });
  EXPECT_EQ(fight_alert, 1);
  EXPECT_EQ(cur_troop.ammo[0], 9);
  EXPECT_EQ(cur_troop.ammo[1], 10);
  EXPECT_EQ(f.ammo[0], 9);
  EXPECT_EQ(f.ammo[1], 9);
}

TEST_F(Fight, RefusedFightsChangeNothingOrOnlyTheFatigue) {
  // Same side, a landed enemy, no destination, an enemy without a type: nothing at all.
  for (int which = 0; which < 4; ++which) {
    SCOPED_TRACE(which);
    SetUp();
    troop(0, 1, combat_test::FIGHTER, {30});
    troop_rec& d = troop(1, which == 0 ? 1 : 2, combat_test::FIGHTER, {30});
    if (which == 1) d.alt = 0;
    if (which == 3) d.type = 0;  // no aircraft type to fight with
    attacker(0, which == 2 ? KIND_NONE : KIND_TROOP, 1);
    world_snapshot before = world_snapshot::take();
    run([] { fighting(); });
    EXPECT_TRUE(world_snapshot::take() == before);
  }
  // An attacker without a usable weapon: the report and both fatigues, then nothing.
  SetUp();
  opt_block.player_side = 1;
  troop(0, 1, combat_test::UNARMED, {30});
  troop_rec& d = troop(1, 2, combat_test::FIGHTER, {30});
  attacker(0, KIND_TROOP, 1);
  run([] { fighting(); });
  EXPECT_EQ(cur_troop.fatigue, 1);
  EXPECT_EQ(d.fatigue, 1);
  EXPECT_EQ(d.ammo[0], 10);
  EXPECT_EQ(cur_troop.hp[0], 30);
}

// One aircraft a side, each with a gun of 100 shots of power 1 that hits 80 % at every band, no
// evasion and no alert (the defender is on a bombing run): the damage each deals is the number
// of its rolls below its hit value, 80 or 40 when its side fights at half strength.
TEST_F(Fight, NightAndAltitudeHalveTheRightPartyInAWholeFight) {
  struct Case {
    const char* what;
    int night;
    uint8_t a_flags, d_flags;
    int a_alt, d_alt;
    bool a_half, d_half;
  };
  const Case cases[] = {
      {"day, both mid", 0, 0, 0, ALT_MID, ALT_MID, false, false},
      {"night, no night equipment", 1, 0, 0, ALT_MID, ALT_MID, true, true},
      {"night, attacker equipped", 1, PLANE_NIGHT, 0, ALT_MID, ALT_MID, false, true},
      {"night, defender equipped", 1, 0, PLANE_NIGHT, ALT_MID, ALT_MID, true, false},
      {"defender high, nobody equipped", 0, 0, 0, ALT_MID, ALT_HIGH, true, true},
      {"defender high, attacker equipped", 0, PLANE_HIGH_ALT, 0, ALT_MID, ALT_HIGH, false, true},
      {"defender high, defender equipped", 0, 0, PLANE_HIGH_ALT, ALT_MID, ALT_HIGH, true, false},
      {"only the attacker high", 0, 0, 0, ALT_HIGH, ALT_MID, false, false},
      {"night and high, both equipped for height only", 1, PLANE_HIGH_ALT, PLANE_HIGH_ALT, ALT_MID,
       ALT_HIGH, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    plane_rec gunship = types[combat_test::UNARMED - 1];
    gunship.weapons[0] = {1, {0, 80, 80, 80}, 1, 100, 0, 0x01, 0x01};
    types.push_back(gunship);
    types_write();
    const int type = static_cast<int>(types.size());
    night_flag = static_cast<int8_t>(c.night);
    troop_rec& a = troop(0, 1, type, {250}, 20, 20, c.a_alt);
    a.class_flags = c.a_flags;
    troop_rec& d = troop(1, 2, type, {250}, 20, 20, c.d_alt);
    d.class_flags = c.d_flags;
    mission_set(d, mission_kind::bomb);
    attacker(0, KIND_TROOP, 1);
    const uint32_t seed = 777;
    rand_seed = seed;
    run([] { fighting(); });
    uint32_t after = rand_seed;

    // The same draws by hand: the two alert rolls, the attacker's evasion roll and volley, the
    // defender's evasion roll and volley.
    rand_seed = seed;
    rand_range(11);
    rand_range(101);
    auto volley = [](int hit) {
      rand_range(101);  // against an evasion of 0: never evaded
      int n = 0;
      for (int k = 0; k < 100; ++k) n += rand_range(101) < hit;
      return n;
    };
    int dealt = volley(c.a_half ? 40 : 80);
    int taken = volley(c.d_half ? 40 : 80);
    EXPECT_EQ(after, rand_seed);
    EXPECT_EQ(troop_table[1].hp[0], 250 - dealt);
    EXPECT_EQ(cur_troop.hp[0], 250 - taken);
  }
  night_flag = 0;
}

void Fight::random_fight(uint32_t seed) {
  rand_seed = seed;
  auto pick = [](int n) { return rand_range(static_cast<int16_t>(n)); };
  const int kinds[] = {combat_test::FIGHTER, combat_test::BOMBER, combat_test::STRIKER};
  for (int t = 0; t < 2; ++t) {
    std::vector<int> hp(1 + pick(12));
    for (int& h : hp) h = 1 + pick(60);
    troop_rec& r = troop(t, 1 + t, kinds[pick(3)], hp, 20, 20, 2 + pick(3));
    r.level = static_cast<int8_t>(pick(10));
    r.fatigue = static_cast<uint8_t>(pick(60));
    r.mission = static_cast<uint8_t>(pick(MISSION_COUNT));
    if (pick(2)) r.class_flags = PLANE_NIGHT;
  }
  night_flag = static_cast<int8_t>(pick(2));
}

TEST_F(Fight, KillsOfOneSideEqualLossesOfTheOtherOverManyFights) {
  int downed = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    SetUp();
    random_fight(seed);
    attacker(0, KIND_TROOP, 1);
    run([] { fighting(); });
    const side_rec* s = map_hdr.sides;
    EXPECT_EQ(s[0].kills, s[1].lost);
    EXPECT_EQ(s[1].kills, s[0].lost);
    EXPECT_EQ(cur_troop.kills, troop_table[1].losses);
    EXPECT_EQ(troop_table[1].kills, cur_troop.losses);
    downed += s[0].lost + s[1].lost;
  }
  EXPECT_GT(downed, 0);
  night_flag = 0;
}

TEST_F(Fight, EveryViewChoiceLeavesTheSameWorld) {
  for (int player : {1, 3}) {
    SCOPED_TRACE(player);
    std::vector<world_snapshot> outcomes;
    for (int view = 0; view < 256; ++view) {
      SetUp();
      random_fight(99);
      opt_block.player_side = static_cast<int8_t>(player);
      opt_block.battle_view = static_cast<uint8_t>(view);
      attacker(0, KIND_TROOP, 1);
      run([] { fighting(); });
      outcomes.push_back(world_snapshot::take());
      if (view > 0) {
        ASSERT_TRUE(outcomes[view] == outcomes[0]) << "battle_view " << view;
      }
    }
  }
  night_flag = 0;
}

TEST_F(Fight, MissileSalvoIsShotDownWithoutFiringBack) {
  troop(0, 1, combat_test::STRIKER, {30, 30, 30});
  salvo(4, 2, 3, 30);
  attacker(0, KIND_MISSILE, 4);
  run([] { fight_to_missail(); });
  const missile_rec& m = missile_table[4];
  EXPECT_EQ(m.count, 0);
  EXPECT_EQ(m.x, -1);
  EXPECT_EQ(hex_flags[map_index(20, 20)] & HEX_MISSILE, 0);
  EXPECT_EQ(cur_troop.exp, 3);
  EXPECT_EQ(head(cur_troop.hp, 3), (std::vector<int>{30, 30, 30}));
  EXPECT_EQ(cur_troop.fatigue, 1);
}

TEST_F(Fight, MissileFightWithoutWeaponsStillFliesThePass) {
  troop(0, 1, combat_test::UNARMED, {30, 30});
  salvo(4, 2, 3, 30);
  attacker(0, KIND_MISSILE, 4);
  run([] { fight_to_missail(); });
  EXPECT_EQ(missile_table[4].count, 3);
  EXPECT_EQ(missile_table[4].hp, 30);
  EXPECT_EQ(cur_troop.exp, 0);
  EXPECT_EQ(cur_troop.fatigue, 1);
}

TEST_F(Fight, MissileFightUnderEveryViewLeavesTheSameWorld) {
  for (int player : {1, 2, 3}) {
    SCOPED_TRACE(player);
    std::vector<world_snapshot> outcomes;
    for (int view = 0; view < 256; ++view) {
      SetUp();
      troop(0, 1, combat_test::FIGHTER, {30, 25, 20, 30, 10});
      missile_rec& m = salvo(4, 2, 6, 40);
      m.evasion = 30;
      opt_block.player_side = static_cast<int8_t>(player);
      opt_block.battle_view = static_cast<uint8_t>(view);
      attacker(0, KIND_MISSILE, 4);
      rand_seed = 2024;
      run([] { fight_to_missail(); });
      outcomes.push_back(world_snapshot::take());
      if (view == 0) {
        // This seed downs some missiles and leaves others.
        EXPECT_LT(missile_table[4].count, 6);
        EXPECT_GT(missile_table[4].count, 0);
      }
      ASSERT_TRUE(outcomes.back() == outcomes.front()) << "battle_view " << view;
    }
  }
}

TEST_F(Fight, RefusedMissileFightsChangeNothing) {
  struct Case {
    const char* what;
    int salvo_side, salvo_count;
    uint8_t dest_kind;
  };
  const Case cases[] = {
      {"own side's salvo", 1, 3, KIND_MISSILE},
      {"salvo already gone", 2, 0, KIND_MISSILE},
      {"no destination", 2, 3, KIND_NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    troop(0, 1, combat_test::STRIKER, {30, 30});
    salvo(4, c.salvo_side, c.salvo_count, 30);
    attacker(0, c.dest_kind, 4);
    world_snapshot before = world_snapshot::take();
    run([] { fight_to_missail(); });
    EXPECT_TRUE(world_snapshot::take() == before);
  }
}

}  // namespace
